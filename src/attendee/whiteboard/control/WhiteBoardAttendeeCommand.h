#pragma once

#include "common/infra/control/BaseSimpleCommand.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::attendee::whiteboard {

// On tablets: makes the attendee's whiteboard mediator, under the
// application-wide key, on the board of the webcast module that starts,
// and removes it when the webcast unregisters.
class WhiteBoardAttendeeCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.whiteboard.control.WhiteBoardAttendeeCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override {}
    void registerCommands() override {}
    void registerMediators(QWidget*) override {}

private:
    // The webcast's start-up and unregistering, each with its answer.
    static const platform::mvc::NotificationTable<WhiteBoardAttendeeCommand>& notifications();
};

} // namespace vx::attendee::whiteboard
