#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::infra {

// Signs a launched event in and answers the client's error and connection
// notifications. Bound to START_UP by the facade.
class MobileStartupCommand : public BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.common.infra.control.MobileStartupCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;
};

} // namespace vx::infra
