#pragma once

#include "common/infra/control/ModuleCommand.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::infra {

// A command whose notifications are one table: Self's static
// `notifications()` names what the command is registered for and answers
// each. Self befriends this class when its table is private; a Self that
// registers more calls this registerCommands first.
template <typename Self, typename Base = ModuleCommand>
class NotificationTableCommand : public Base {
public:
    using Base::Base;

    void execute(const platform::mvc::Notification& notification) override
    {
        Self::notifications().dispatch(static_cast<Self&>(*this), notification);
    }
    void registerCommands() override
    {
        const auto self = platform::mvc::CommandClass::of<Self>();
        for (const QString& name : Self::notifications().names(static_cast<const Self&>(*this)))
            this->facade()->registerCommand(name, self);
    }
};

} // namespace vx::infra
