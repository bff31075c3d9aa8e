#pragma once

#include "mobile/attendee/AttendeeFrame.h"

namespace vx::mobile {

// The phone frame. It has no side menu yet, so the menu stays closed; full
// screen hides the top bar, full window changes nothing on a phone.
class AttendeePhoneApplicationContainer : public AttendeeFrame {
    Q_OBJECT
public:
    explicit AttendeePhoneApplicationContainer(QWidget* parent = nullptr);
    ~AttendeePhoneApplicationContainer() override;

protected:
    void addFrameStates() override;
};

} // namespace vx::mobile
