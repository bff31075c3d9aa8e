/*
 * Switches the attendee frame's shadow, window state, menu and orientation lock on request. The
 * frame is looked up afresh through the given function on each call and may be null, in which case
 * nothing on screen changes. Only the full-window choice is remembered here, so that leaving full
 * screen can return to it.
 */
#include "attendee/infra/view/FrameChrome.h"

#include "platform/runtime/DeviceKeys.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include "attendee/infra/view/AttendeeInterface.h"

#include <QWidget>

namespace vx::attendee {

FrameChrome::FrameChrome(std::function<AttendeeInterface*()> frame) : _frame(std::move(frame)) {}

void FrameChrome::setBackgroundShadow(bool shown, bool blockInput)
{
    AttendeeInterface* frame = _frame();
    if (!frame)
        return;
    if (blockInput) {
        // With shown true the mouse passes through these parts; undoing it takes a call with shown
        // false and blockInput true again, as blockInput false leaves them as they were.
        for (QWidget* part : {frame->directory(), frame->networkingView()}) {
            if (part)
                part->setAttribute(Qt::WA_TransparentForMouseEvents, shown);
        }
    }
    if (QWidget* shadow = frame->backgroundShadow()) {
        shadow->setVisible(shown);
        if (shown)
            shadow->raise();
    }
}

void FrameChrome::fullWindow(bool on)
{
    if (on == _isFullWindow)
        return;
    // Stored even when there is no frame, so a later fullScreen(false) still picks the right
    // state.
    _isFullWindow = on;
    if (AttendeeInterface* frame = _frame())
        frame->setCurrentState(on ? AttendeeInterface::FULL_WINDOW_STATE : AttendeeInterface::NORMAL_STATE);
}

void FrameChrome::fullScreen(bool on)
{
    AttendeeInterface* frame = _frame();
    if (!frame)
        return;
    if (on)
        frame->setCurrentState(AttendeeInterface::FULL_SCREEN_STATE);
    else
        frame->setCurrentState(_isFullWindow ? AttendeeInterface::FULL_WINDOW_STATE : AttendeeInterface::NORMAL_STATE);
}

void FrameChrome::hideMenu()
{
    if (AttendeeInterface* frame = _frame())
        frame->hideMenu(false);
}

void FrameChrome::applyOrientationLock(const QString& locationType)
{
    AttendeeInterface* frame = _frame();
    if (!frame || !platform::runtime::RunningDevice::isPhone())
        return;
    using Types = flashproxy::LocationTypeConstants;
    auto& orientation = platform::runtime::OrientationWatch::instance();
    const bool webcast = locationType == Types::LIVE_WEBCAST || locationType == Types::ON_DEMAND_WEBCAST;
    // A live webcast with the menu closed may rotate; the same webcast with the menu open is held
    // in portrait.
    if (!frame->isMenuOpen() && webcast)
        orientation.unlock();
    else
        orientation.lockTo(platform::runtime::Orientation::Portrait);
}

void FrameChrome::toggleMenu()
{
    AttendeeInterface* frame = _frame();
    if (!frame)
        return;
    if (frame->isMenuOpen())
        frame->hideMenu(false);
    else
        frame->showMenu();
}

} // namespace vx::attendee
