/*
 * Paints an icon in the look of the button's current state and turns mouse events into clicks. The
 * handlers feed a PressTracker, whose state selects the look that paintEvent draws and whose
 * release result decides whether clicked is emitted.
 */
#include "platform/ui/IconButton.h"

#include "platform/ui/StateLook.h"

#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vx::platform::ui {

IconButton::IconButton(Icon icon, const IconButtonStyle& style, QWidget* parent)
    : Component(parent), _icon(std::move(icon)), _st(style)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // With an empty size the box is left to the layout, and sizeHint() offers the icon's design
    // size.
    if (!_st.size.isEmpty())
        setFixedSize(_st.size);
}

void IconButton::setIcon(const Icon& icon)
{
    if (icon == _icon)
        return;
    _icon = icon;
    update();
}

QString IconButton::lookState() const
{
    return _press.state();
}

const IconLook& IconButton::look() const
{
    return lookOfState(lookState(), _st.up, _st.over, _st.down, _st.disabled);
}

QSize IconButton::sizeHint() const
{
    return _st.size.isEmpty() ? _icon.designSize() : _st.size;
}

void IconButton::paintEvent(QPaintEvent*)
{
    const IconLook& l = look();
    if (l.opacity <= 0.0)
        return;
    // A box of 40 and an icon of 21 leave an offset of 9.5, kept as a fraction because Icon::paint
    // takes such targets.
    const QSize iconSize = _st.iconSize.isEmpty() ? size() : _st.iconSize;
    const QRectF target(QPointF((width() - iconSize.width()) / 2.0, (height() - iconSize.height()) / 2.0),
                        QSizeF(iconSize));
    QPainter p(this);
    // The look's tint replaces that of the first layer only, on a copy, so _icon keeps its own
    // colours for the other states.
    p.setOpacity(l.opacity);
    (l.tint.isValid() ? _icon.tinted(l.tint) : _icon).paint(p, target);
}

void IconButton::enterEvent(QEnterEvent* event)
{
    _press.enter();
    Component::enterEvent(event);
}

void IconButton::leaveEvent(QEvent* event)
{
    _press.leave();
    Component::leaveEvent(event);
}

void IconButton::mousePressEvent(QMouseEvent* event)
{
    // A press the tracker refuses stays unaccepted, and Qt then offers it to the parent widget.
    event->setAccepted(_press.press(*event));
}

void IconButton::mouseMoveEvent(QMouseEvent* event)
{
    _press.move(*event);
    event->accept();
}

void IconButton::mouseReleaseEvent(QMouseEvent* event)
{
    const PressTracker::Release release = _press.release(*event);
    event->setAccepted(release != PressTracker::Release::Ignored);
    if (release == PressTracker::Release::Click && isEnabled())
        emit clicked();
}

void IconButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Forgets the press in progress; otherwise a button disabled and enabled again before the
        // release could still click.
        if (!isEnabled())
            _press.drop();
        update();
    }
    Component::changeEvent(event);
}

} // namespace vx::platform::ui
