/*
 * Turns a whole area into one button that dispatches USER_SWITCH for a left click. Press and
 * release share _pressed: the press records whether it was the left button, the release decides.
 * The swap picture follows the current state, but the mouse handlers do not look at it, so the
 * area can be clicked while the picture is hidden.
 */
#include "attendee/webcast/infra/view/components/SwitchStateButton.h"

#include "platform/ui/Icon.h"
#include "platform/ui/IconView.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::webcast {

namespace {

} // namespace

SwitchStateButton::SwitchStateButton(QWidget* parent, const SwitchButtonStyle& style)
    : Component(parent), _st(style),
      // Two arrows chasing each other round: slides and video change places.
      _switchBtn(new platform::ui::IconView(_st.swap, {}, this))
{
    setObjectName(QStringLiteral("switchStateButton"));
    _switchBtn->setObjectName(QStringLiteral("switchBtn"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    addState(platform::ui::State(VISIBLE_STATE).set(_switchBtn, "visible", true));
    addState(platform::ui::State(HIDDEN_STATE).set(_switchBtn, "visible", false));
    setCurrentState(HIDDEN_STATE);
}

SwitchStateButton::~SwitchStateButton() = default;

void SwitchStateButton::setSeperator(bool shown)
{
    _seperator = shown;
    update();
}

void SwitchStateButton::paintEvent(QPaintEvent*)
{
    if (!_seperator)
        return;
    QPainter p(this);
    // A strip along the top edge, as wide as the area.
    p.fillRect(QRect(0, 0, width(), _st.separatorWidth), _st.separator);
}

void SwitchStateButton::resizeEvent(QResizeEvent* event)
{
    const int side = _st.markSize;
    _switchBtn->setGeometry((width() - side) / 2, (height() - side) / 2, side, side);
    Component::resizeEvent(event);
}

void SwitchStateButton::mousePressEvent(QMouseEvent* event)
{
    // Assigned on every press, so pressing another button clears an earlier left press.
    _pressed = event->button() == Qt::LeftButton;
    event->accept();
}

// On a desktop the pointer entering the area is a click: moving over the
// screen must not swap its content.
void SwitchStateButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the area cancels the click.
    if (_pressed && rect().contains(event->position().toPoint()))
        dispatchEvent(USER_SWITCH);
    // Cleared after every release, so one press gives one event at most.
    _pressed = false;
    event->accept();
}

} // namespace vx::attendee::webcast
