#include "common/systemlang/control/SystemLanguageCommand.h"

#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/systemlang/SystemLanguageNotificationNames.h"
#include "common/systemlang/view/mediators/SystemLanguageSelectionMediator.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"

namespace vx::common::systemlang {

void SystemLanguageCommand::execute(const platform::mvc::Notification& notification)
{
    using Self = SystemLanguageCommand;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(SystemLanguageNotificationNames::OPEN_SYSTEM_LANGUAGE_SELECTION_POPUP,
                [](Self& self) {
                    auto payload = std::make_shared<infra::PopupNotificationPayload>();
                    payload->mediatorClass = infra::MediatorClass::of<SystemLanguageSelectionMediator>();
                    payload->mediatorClassName = infra::CommonInfraMediatorNames::SYSTEM_LANGUAGE_SELECTION_MEDIATOR;
                    payload->pk = infra::EntityPK(self.globalPK());
                    payload->title = infra::CaptionDictionary::instance().translate(
                        QStringLiteral("common.systemlang.title"), QStringLiteral("Select a Language"));
                    self.createPopup(payload);
                })
            .otherwise([](Self& self, const platform::mvc::Notification& n) { self.BaseSimpleCommand::execute(n); });
    table.dispatch(*this, notification);
}

void SystemLanguageCommand::registerProxies()
{
    if (!facade()->hasProxy(infra::InfraModelProxiesNames::USER_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::user::UserServiceProxy>());
}

void SystemLanguageCommand::registerCommands()
{
    facade()->registerCommand(SystemLanguageNotificationNames::OPEN_SYSTEM_LANGUAGE_SELECTION_POPUP,
                              platform::mvc::CommandClass::of<SystemLanguageCommand>());
}

} // namespace vx::common::systemlang
