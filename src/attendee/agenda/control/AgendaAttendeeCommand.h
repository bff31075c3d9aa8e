#pragma once

#include "common/infra/control/BaseSimpleCommand.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::attendee::agenda {

// Registers the agenda service's stub, binds the agenda's two notifications
// and opens the agenda popup, a dominant popup under the global key; a
// failed item list becomes an alert with the server's message.
class AgendaAttendeeCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.agenda.control.AgendaAttendeeCommand")
public:
    static inline const QString WINDOW_ICON = QStringLiteral("assets/attendee/agenda/icon_agenda.png");

    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget*) override {}

private:
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<AgendaAttendeeCommand>& notifications();
    void showAgendaWindow();
};

} // namespace vx::attendee::agenda
