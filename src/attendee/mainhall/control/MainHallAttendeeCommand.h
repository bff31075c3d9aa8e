#pragma once

#include "common/infra/control/ModuleCommand.h"

namespace vx::attendee::mainhall {

// The main hall's feature command: on tablets it makes and removes the
// hall's mediator while the module is on stage; on phones it is one of the
// start-up feature commands and puts the phone's hall screen in place.
class MainHallAttendeeCommand : public infra::ModuleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.mainhall.control.MainHallAttendeeCommand")
public:
    MainHallAttendeeCommand();
    void registerProxies() override;
    void registerCommands() override {}
    void registerMediators(QWidget* view) override;
    void unregister() override;
};

} // namespace vx::attendee::mainhall
