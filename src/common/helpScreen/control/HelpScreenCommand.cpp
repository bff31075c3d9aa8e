/*
 * Finds the application frame's help overlay and creates its mediator, or logs and registers
 * nothing without one.
 */
#include "common/helpScreen/control/HelpScreenCommand.h"

#include "common/helpScreen/view/components/HelpScreenView.h"
#include "common/helpScreen/view/mediators/HelpScreenViewMediator.h"
#include "common/infra/model/EntityPK.h"
#include "mobile/infra/interfaces/MobileApplicationInterface.h"

namespace vx::common::helpScreen {

void HelpScreenCommand::registerMediators(QWidget* applicationFrame)
{
    // Casts across to an interface QWidget knows nothing of; a plain widget or null gives null.
    auto* frame = dynamic_cast<mobile::MobileApplicationInterface*>(applicationFrame);
    auto* view = frame ? qobject_cast<HelpScreenView*>(frame->helpScreenView()) : nullptr;
    if (!view) {
        logger().info(QStringLiteral("the frame offers no help screen"));
        return;
    }
    // Registered as the mediator's NAME plus this key, so removal needs both.
    HelpScreenViewMediator::createUsingComponent(infra::EntityPK(globalPK()), view);
}

} // namespace vx::common::helpScreen
