/*
 * Connects the promotional board to its logic when the application frame is set up: a phone is
 * left alone, and on other devices the frame's board gets a mediator.
 */
#include "attendee/promotion/control/PromotionAttendeeCommand.h"

#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/promotion/view/PromotionViewMediator.h"
#include "mobile/infra/MobileAccessLayer.h"

namespace vx::attendee::promotion {

void PromotionAttendeeCommand::registerMediators(QWidget* applicationFrame)
{
    if (mobile::MobileAccessLayer::manager().isPhone())
        return;
    // A null frame, a frame of another type or one without a board ends up as null here, and
    // nothing is registered.
    auto* frame = dynamic_cast<AttendeeInterface*>(applicationFrame);
    if (auto* board = frame ? frame->promotion() : nullptr)
        PromotionViewMediator::createUsingComponent(infra::EntityPK(globalPK()), board);
}

} // namespace vx::attendee::promotion
