#pragma once

#include "mobile/attendee/AttendeeFrame.h"

namespace vx::mobile {

// The tablet frame. Full screen and full window hide the top bar; the
// location area then takes the whole frame.
class AttendeeApplicationContainer : public AttendeeFrame {
    Q_OBJECT
public:
    explicit AttendeeApplicationContainer(QWidget* parent = nullptr);
    ~AttendeeApplicationContainer() override;

protected:
    void addFrameStates() override;
};

} // namespace vx::mobile
