#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::common::systemlang {

// Registers the user service and opens the language popup, once.
class SystemLanguageCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.common.systemLanguage.control.SystemLanguageCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget*) override {}
};

} // namespace vx::common::systemlang
