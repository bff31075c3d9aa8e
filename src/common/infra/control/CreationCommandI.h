#pragma once

#include "platform/mvc/Command.h"

class QWidget;

namespace vx::infra {

// A command that takes part in the three registration passes.
class CreationCommandI : public platform::mvc::ICommand {
public:
    virtual void registerProxies() = 0;
    virtual void registerCommands() = 0;
    virtual void registerMediators(QWidget* applicationFrame) = 0;
};

} // namespace vx::infra
