#pragma once

#include "common/infra/control/BaseSimpleCommand.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Message.h"
#include "platform/mvc/NotificationTable.h"

#include <memory>

class QWidget;

namespace vx::infra {

// The base of a module's command: the module's start-up registers the
// command's commands, its proxies and its mediators (these on the module's
// view, the start-up's body), in that order; the module's unregister calls
// unregister(). Other names go to the registration passes of the base.
class ModuleCommand : public BaseSimpleCommand {
public:
    void execute(const platform::mvc::Notification& notification) override;

protected:
    // The module's start-up, whose body is the module's view (null when the
    // module starts in two steps), and its unregister.
    ModuleCommand(platform::mvc::Message<QWidget*> startUp, QString unregister);

private:
    // The module's own two names, each with its answer.
    static const platform::mvc::NotificationTable<ModuleCommand>& notifications();

    platform::mvc::Message<QWidget*> _startUp;
    QString _unregister;
};

} // namespace vx::infra
