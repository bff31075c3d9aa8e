#pragma once

#include "common/infra/control/ModuleCommand.h"

namespace vx::attendee::conferenceHall {

// The conference hall's feature command: the stubs the hall and its popups
// use, the reminder popup, and the hall's mediator (on tablets while the
// module is on stage; on phones a stand-in screen for the whole run).
class ConferenceHallAttendeeCommand : public infra::ModuleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.conferenceHall.control.ConferenceHallAttendeeCommand")
public:
    ConferenceHallAttendeeCommand();
    void execute(const platform::mvc::Notification& notification) override;
    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget* view) override;
    void unregister() override;

private:
    void showReminder(const platform::mvc::Notification& notification);
};

} // namespace vx::attendee::conferenceHall
