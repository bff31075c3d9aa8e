#pragma once

#include "common/infra/control/BaseSimpleCommand.h"
#include "common/systemlang/SystemLanguageCommandNames.h"

namespace vx::common::systemlang {

// Registers the user service and opens the language popup, once.
class SystemLanguageCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS(SystemLanguageCommandNames::Qualified::SYSTEM_LANGUAGE_COMMAND)
public:
    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget*) override {}
};

} // namespace vx::common::systemlang
