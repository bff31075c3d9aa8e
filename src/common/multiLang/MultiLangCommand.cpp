#include "common/multiLang/MultiLangCommand.h"

#include "common/infra/control/InfraControlNotificationNames.h"

namespace vx::common::multiLang {

void MultiLangCommand::execute(const platform::mvc::Notification& notification)
{
    if (notification.getName() == infra::InfraControlNotificationNames::OPEN_MULTI_LANGUAGE_WINDOW) {
        logger().info(QStringLiteral("language selection requested"));
        return;
    }
    BaseSimpleCommand::execute(notification);
}

} // namespace vx::common::multiLang
