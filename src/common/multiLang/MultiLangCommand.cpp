#include "common/multiLang/MultiLangCommand.h"

#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/multiLang/view/MultiLanguageSelectionMediator.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::common::multiLang {

void MultiLangCommand::execute(const platform::mvc::Notification& notification)
{
    static const auto table =
        platform::mvc::NotificationTable<MultiLangCommand>()
            .on(infra::InfraControlNotificationNames::OPEN_MULTI_LANGUAGE_WINDOW,
                [](MultiLangCommand& self, QWidget* host) {
                    auto payload = std::make_shared<infra::PopupNotificationPayload>();
                    payload->container = host;
                    payload->mediatorClass = infra::MediatorClass::of<MultiLanguageSelectionMediator>();
                    payload->mediatorClassName = DromletMediatorNameConstants::MULTI_LANGUAGE_SELECTION;
                    payload->pk = infra::EntityPK(self.globalPK());
                    payload->title = QStringLiteral("Multi Language Selection");
                    self.createPopup(payload);
                })
            .otherwise([](MultiLangCommand& self, const platform::mvc::Notification& n) {
                self.BaseSimpleCommand::execute(n);
            });
    table.dispatch(*this, notification);
}

} // namespace vx::common::multiLang
