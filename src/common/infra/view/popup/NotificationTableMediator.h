#pragma once

#include "common/infra/view/popup/BaseMediator.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::infra {

// A mediator whose notifications are one table: Self's static
// `notifications()` lists the names it listens to, after its base's, and
// answers them. Self befriends this class when its table is private.
template <typename Self, typename Base = BaseMediator>
class NotificationTableMediator : public Base {
public:
    using Base::Base;

    QStringList listNotificationInterests() const override
    {
        return Base::listNotificationInterests() << Self::notifications().names(static_cast<const Self&>(*this));
    }
    void execute(const platform::mvc::Notification& notification) override
    {
        Self::notifications().dispatch(static_cast<Self&>(*this), notification);
    }
};

} // namespace vx::infra
