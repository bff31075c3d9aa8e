#include "mobile/attendee/AttendeeApplicationContainer.h"

#include "attendee/header/view/HeaderComponent.h"
#include "platform/ui/ViewState.h"

namespace vx::mobile {

AttendeeApplicationContainer::AttendeeApplicationContainer(QWidget* parent) : AttendeeFrame(parent)
{
    setObjectName(QStringLiteral("AttendeeApplicationContainer"));
}

AttendeeApplicationContainer::~AttendeeApplicationContainer() = default;

attendee::header::HeaderComponent* AttendeeApplicationContainer::headerComponent()
{
    return static_cast<attendee::header::HeaderComponent*>(_header);
}

void AttendeeApplicationContainer::createChildren()
{
    _header = new attendee::header::HeaderComponent(attendee::header::HeaderStyle::standard(), this);
    AttendeeFrame::createChildren();
}

void AttendeeApplicationContainer::addFrameStates()
{
    for (const QString& name : {FULL_SCREEN_STATE, FULL_WINDOW_STATE})
        addState(platform::ui::State(name).set(_topBar, "visible", false).set(_header, "visible", false));
}

} // namespace vx::mobile
