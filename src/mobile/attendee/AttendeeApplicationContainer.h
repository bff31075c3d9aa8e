#pragma once

#include "mobile/attendee/AttendeeFrame.h"

namespace vx::mobile {

// The tablet frame: the top bar, the header under it, the location area.
// Full screen and full window hide both bars; the location area then takes
// the whole frame.
class AttendeeApplicationContainer : public AttendeeFrame {
    Q_OBJECT
public:
    explicit AttendeeApplicationContainer(QWidget* parent = nullptr);
    ~AttendeeApplicationContainer() override;

    attendee::header::HeaderComponent* headerComponent() override;

protected:
    void createChildren() override;
    void addFrameStates() override;
};

} // namespace vx::mobile
