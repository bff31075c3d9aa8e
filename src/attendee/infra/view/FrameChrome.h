#pragma once

#include <QString>
#include <functional>

namespace vx::attendee {

class AttendeeInterface;

// The frame's chrome as the attendee mediator drives it: the dimming layer
// behind popups, the full-window and full-screen states and the phone menu.
class FrameChrome {
public:
    // The frame, or none once it has gone.
    explicit FrameChrome(std::function<AttendeeInterface*()> frame);

    // Shows or hides the dimming layer; blocking input also makes the
    // directory and networking view let clicks through while it shows.
    void setBackgroundShadow(bool shown, bool blockInput);
    // Changes the state only when full window changes.
    void fullWindow(bool on);
    // Leaving full screen returns to full window while it is on.
    void fullScreen(bool on);
    void hideMenu();
    void toggleMenu();
    // The phone's rotation rule: portrait while the menu is open; in a live
    // or on-demand webcast the orientation follows the device; else portrait.
    void applyOrientationLock(const QString& locationType);

private:
    std::function<AttendeeInterface*()> _frame;
    bool _isFullWindow = false;
};

} // namespace vx::attendee
