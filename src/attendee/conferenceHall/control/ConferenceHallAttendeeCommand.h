#pragma once

#include "attendee/infra/AttendeePayloads.h"
#include "common/infra/control/NotificationTableCommand.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::attendee::conferenceHall {

// The conference hall's feature command: the stubs the hall and its popups
// use, the reminder popup, and the hall's mediator (on tablets while the
// module is on stage; on phones a stand-in screen for the whole run).
class ConferenceHallAttendeeCommand : public infra::NotificationTableCommand<ConferenceHallAttendeeCommand> {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.conferenceHall.control.ConferenceHallAttendeeCommand")
public:
    ConferenceHallAttendeeCommand();
    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget* view) override;
    void unregister() override;

private:
    friend NotificationTableCommand;
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<ConferenceHallAttendeeCommand>& notifications();
    void showReminder(const std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO>& webcast);
};

} // namespace vx::attendee::conferenceHall
