#include "common/infra/control/ModuleCommand.h"

#include "platform/mvc/Notification.h"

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

void ModuleCommand::execute(const platform::mvc::Notification& notification)
{
    if (notification.getName() == _startUp) {
        registerCommands();
        registerProxies();
        registerMediators(moduleOf(notification));
    } else if (notification.getName() == _unregister) {
        unregister();
    } else {
        BaseSimpleCommand::execute(notification);
    }
}

} // namespace vx::infra
