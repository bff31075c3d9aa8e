#include "attendee/infra/features/AboutWindowCommand.h"

#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "mobile/infra/view/mediators/AboutWindowMediator.h"
#include "platform/mvc/Facade.h"

namespace vx::attendee {

void AboutWindowCommand::execute(const platform::mvc::Notification& notification)
{
    if (notification.getName() == AboutWindowNotificationNames::SHOW_ABOUT_WINDOW) {
        const auto vars = flashVarsProxy();
        const QString key = vars ? vars->globalPK() : infra::FlashVarsProxyI::GLOBAL_PK;
        sendNotification(infra::InfraControlNotificationNames::OPEN_POPUP, mobile::AboutWindowMediator::popupPayload(key));
        return;
    }
    BaseSimpleCommand::execute(notification);
}

void AboutWindowCommand::registerCommands()
{
    facade()->registerCommand(AboutWindowNotificationNames::SHOW_ABOUT_WINDOW,
                              platform::mvc::CommandClass::of<AboutWindowCommand>());
}

} // namespace vx::attendee
