/*
 * Finds the main top bar through the application frame and hands it to a new mediator under the
 * command's global key.
 */
#include "mobile/phone/attendee/control/PhoneMainTopBarAttendeeCommand.h"

#include "attendee/infra/view/AttendeeInterface.h"
#include "mobile/phone/attendee/PhoneMainTopBarView.h"
#include "mobile/phone/attendee/mediators/PhoneMainTopBarMediator.h"

namespace vx::mobile {

void PhoneMainTopBarAttendeeCommand::registerMediators(QWidget* applicationFrame)
{
    // A frame or bar of another type gives null, and no mediator is made.
    auto* frame = dynamic_cast<attendee::AttendeeInterface*>(applicationFrame);
    auto* bar = frame ? qobject_cast<PhoneMainTopBarView*>(frame->phoneMainTopBar()) : nullptr;
    if (bar)
        PhoneMainTopBarMediator::createUsingComponent(infra::EntityPK(globalPK()), bar);
}

} // namespace vx::mobile
