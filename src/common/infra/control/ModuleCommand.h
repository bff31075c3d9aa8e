#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::infra {

// The base of a module's command: the module's start-up registers the
// command's commands, its proxies and its mediators (these on the module's
// view, the start-up's body), in that order; the module's unregister calls
// unregister(). Other names go to the registration passes of the base.
class ModuleCommand : public BaseSimpleCommand {
public:
    void execute(const platform::mvc::Notification& notification) override;

protected:
    // The module's start-up and unregister names.
    ModuleCommand(QString startUp, QString unregister);

private:
    QString _startUp;
    QString _unregister;
};

} // namespace vx::infra
