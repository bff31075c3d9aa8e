#include "common/multiLang/MultiLangCommand.h"

#include "common/infra/control/InfraControlNotificationNames.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::common::multiLang {

void MultiLangCommand::execute(const platform::mvc::Notification& notification)
{
    static const auto table =
        platform::mvc::NotificationTable<MultiLangCommand>()
            .on(infra::InfraControlNotificationNames::OPEN_MULTI_LANGUAGE_WINDOW,
                [](MultiLangCommand& self) { self.logger().info(QStringLiteral("language selection requested")); })
            .otherwise([](MultiLangCommand& self, const platform::mvc::Notification& n) {
                self.BaseSimpleCommand::execute(n);
            });
    table.dispatch(*this, notification);
}

} // namespace vx::common::multiLang
