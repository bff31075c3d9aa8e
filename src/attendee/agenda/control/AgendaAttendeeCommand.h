#pragma once

#include "common/infra/control/NotificationTableCommand.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::attendee::agenda {

// Registers the agenda service's stub, binds the agenda's two notifications
// and opens the agenda popup, a dominant popup under the global key; a
// failed item list becomes an alert with the server's message.
class AgendaAttendeeCommand : public infra::NotificationTableCommand<AgendaAttendeeCommand, infra::BaseSimpleCommand> {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.agenda.control.AgendaAttendeeCommand")
public:
    static inline const QString WINDOW_ICON = QStringLiteral("assets/attendee/agenda/icon_agenda.png");

    void registerProxies() override;
    void registerMediators(QWidget*) override {}

private:
    friend NotificationTableCommand;
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<AgendaAttendeeCommand>& notifications();
    void showAgendaWindow();
};

} // namespace vx::attendee::agenda
