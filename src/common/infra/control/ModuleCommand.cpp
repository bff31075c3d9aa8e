#include "common/infra/control/ModuleCommand.h"

#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"

#include <QPointer>
#include <QWidget>

namespace vx::infra {

namespace {

// The module that sent the start-up; a start-up without a view has none.
QWidget* moduleOf(const platform::mvc::Notification& notification)
{
    if (notification.bodyIs<QWidget*>())
        return notification.bodyAs<QWidget*>();
    if (notification.bodyIs<QPointer<QWidget>>())
        return notification.bodyAs<QPointer<QWidget>>().data();
    return nullptr;
}

} // namespace

ModuleCommand::ModuleCommand(QString startUp, QString unregister)
    : _startUp(std::move(startUp)), _unregister(std::move(unregister))
{
}

const platform::mvc::NotificationTable<ModuleCommand>& ModuleCommand::notifications()
{
    using Notification = platform::mvc::Notification;
    static const auto table =
        platform::mvc::NotificationTable<ModuleCommand>()
            .onNameOf([](const ModuleCommand& self) { return self._startUp; },
                      [](ModuleCommand& self, const Notification& n) {
                          self.registerCommands();
                          self.registerProxies();
                          self.registerMediators(moduleOf(n));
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
