/*
 * Answers a module's start-up and unregister notifications by passing each to a table, which picks
 * the handler by name and hands every other name to the base command.
 */
#include "common/infra/control/ModuleCommand.h"

#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::infra {

ModuleCommand::ModuleCommand(platform::mvc::Message<QWidget*> startUp, QString unregister)
    : _startUp(std::move(startUp)), _unregister(std::move(unregister))
{
}

const platform::mvc::NotificationTable<ModuleCommand>& ModuleCommand::notifications()
{
    using Notification = platform::mvc::Notification;
    // Built once and shared by all instances, so names are read from the command at dispatch,
    // since each module has its own. The fallback names BaseSimpleCommand explicitly: a virtual
    // execute() would come back to this table and never end.
    static const auto table =
        platform::mvc::NotificationTable<ModuleCommand>()
            .onNameOf([](const ModuleCommand& self) { return self._startUp.name(); },
                      [](ModuleCommand& self, QWidget* module) {
                          self.registerCommands();
                          self.registerProxies();
                          self.registerMediators(module);
                      })
            .onNameOf([](const ModuleCommand& self) { return self._unregister; },
                      [](ModuleCommand& self) { self.unregister(); })
            .otherwise([](ModuleCommand& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    return table;
}

void ModuleCommand::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

} // namespace vx::infra
