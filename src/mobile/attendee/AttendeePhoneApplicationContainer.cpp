#include "mobile/attendee/AttendeePhoneApplicationContainer.h"

#include "platform/ui/ViewState.h"

namespace vx::mobile {

AttendeePhoneApplicationContainer::AttendeePhoneApplicationContainer(QWidget* parent) : AttendeeFrame(parent)
{
    setObjectName(QStringLiteral("AttendeePhoneApplicationContainer"));
}

AttendeePhoneApplicationContainer::~AttendeePhoneApplicationContainer() = default;

void AttendeePhoneApplicationContainer::addFrameStates()
{
    addState(platform::ui::State(FULL_SCREEN_STATE).set(_topBar, "visible", false));
    addState(platform::ui::State(FULL_WINDOW_STATE));
}

} // namespace vx::mobile
