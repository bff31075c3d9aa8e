#include "platform/ui/IconButton.h"

#include "platform/ui/StateLook.h"

#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace vx::platform::ui {

IconButton::IconButton(Icon icon, const IconButtonStyle& style, QWidget* parent)
    : Component(parent), _icon(std::move(icon)), _st(style)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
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
    if (!isEnabled())
        return QStringLiteral("disabled");
    if (_down)
        return QStringLiteral("down");
    if (_over)
        return QStringLiteral("over");
    return QStringLiteral("up");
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
    const QSize iconSize = _st.iconSize.isEmpty() ? size() : _st.iconSize;
    const QRectF target(QPointF((width() - iconSize.width()) / 2.0, (height() - iconSize.height()) / 2.0),
                        QSizeF(iconSize));
    QPainter p(this);
    p.setOpacity(l.opacity);
    (l.tint.isValid() ? _icon.tinted(l.tint) : _icon).paint(p, target);
}

void IconButton::setOver(bool over)
{
    if (over == _over)
        return;
    _over = over;
    update();
}

void IconButton::setDown(bool down)
{
    if (down == _down)
        return;
    _down = down;
    update();
}

void IconButton::enterEvent(QEnterEvent* event)
{
    setOver(true);
    // A press that left the button comes back down when it returns.
    setDown(_pressed);
    Component::enterEvent(event);
}

void IconButton::leaveEvent(QEvent* event)
{
    setOver(false);
    setDown(false);
    Component::leaveEvent(event);
}

void IconButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    _pressed = true;
    setDown(true);
    event->accept();
}

void IconButton::mouseMoveEvent(QMouseEvent* event)
{
    if (_pressed) {
        const bool inside = rect().contains(event->position().toPoint());
        setOver(inside);
        setDown(inside);
    }
    event->accept();
}

void IconButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !_pressed) {
        event->ignore();
        return;
    }
    _pressed = false;
    const bool inside = rect().contains(event->position().toPoint());
    setDown(false);
    event->accept();
    if (inside && isEnabled())
        emit clicked();
}

void IconButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled()) {
            _pressed = false;
            _down = false;
        }
        update();
    }
    Component::changeEvent(event);
}

} // namespace vx::platform::ui
