#include "attendee/infra/features/AboutWindowCommand.h"

#include "platform/mvc/Facade.h"

namespace vx::attendee {

void AboutWindowCommand::execute(const platform::mvc::Notification& notification)
{
    if (notification.getName() == AboutWindowNotificationNames::SHOW_ABOUT_WINDOW) {
        logger().info(QStringLiteral("The About window is not available in this build"));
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
