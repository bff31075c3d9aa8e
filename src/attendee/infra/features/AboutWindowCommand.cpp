#include "attendee/infra/features/AboutWindowCommand.h"

#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "mobile/infra/view/mediators/AboutWindowMediator.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::attendee {

void AboutWindowCommand::execute(const platform::mvc::Notification& notification)
{
    static const auto table =
        platform::mvc::NotificationTable<AboutWindowCommand>()
            .on(AboutWindowNotificationNames::SHOW_ABOUT_WINDOW,
                [](AboutWindowCommand& self) {
                    const auto vars = self.flashVarsProxy();
                    const QString key = vars ? vars->globalPK() : infra::FlashVarsProxyI::GLOBAL_PK;
                    self.sendNotification(infra::InfraControlNotificationNames::OPEN_POPUP,
                                          mobile::AboutWindowMediator::popupPayload(key));
                })
            .otherwise([](AboutWindowCommand& self, const platform::mvc::Notification& n) {
                self.BaseSimpleCommand::execute(n);
            });
    table.dispatch(*this, notification);
}

void AboutWindowCommand::registerCommands()
{
    facade()->registerCommand(AboutWindowNotificationNames::SHOW_ABOUT_WINDOW,
                              platform::mvc::CommandClass::of<AboutWindowCommand>());
}

} // namespace vx::attendee
