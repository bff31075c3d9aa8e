#include "mobile/attendee/AttendeeApplicationContainer.h"

#include "platform/ui/ViewState.h"

namespace vx::mobile {

AttendeeApplicationContainer::AttendeeApplicationContainer(QWidget* parent) : AttendeeFrame(parent)
{
    setObjectName(QStringLiteral("AttendeeApplicationContainer"));
}

AttendeeApplicationContainer::~AttendeeApplicationContainer() = default;

void AttendeeApplicationContainer::addFrameStates()
{
    for (const QString& name : {FULL_SCREEN_STATE, FULL_WINDOW_STATE})
        addState(platform::ui::State(name).set(_topBar, "visible", false));
}

} // namespace vx::mobile
