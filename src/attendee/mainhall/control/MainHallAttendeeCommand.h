#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::attendee::mainhall {

// The main hall's feature command: on tablets it makes and removes the
// hall's mediator while the module is on stage; on phones it is one of the
// start-up feature commands and puts the phone's hall screen in place.
class MainHallAttendeeCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.mainhall.control.MainHallAttendeeCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;
    void registerProxies() override;
    void registerCommands() override {}
    void registerMediators(QWidget* applicationFrame) override;
    void unregister() override;
};

} // namespace vx::attendee::mainhall
