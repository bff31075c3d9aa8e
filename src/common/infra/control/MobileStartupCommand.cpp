#include "common/infra/control/MobileStartupCommand.h"

namespace vx::infra {

void MobileStartupCommand::execute(const platform::mvc::Notification& notification)
{
    // The sign-in sequence joins here with the connection service.
    BaseSimpleCommand::execute(notification);
}

} // namespace vx::infra
