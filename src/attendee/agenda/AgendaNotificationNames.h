#pragma once

#include <QString>

#define VX_AGENDA_POSTFIX "_com.kestrova.attendee.agenda.AgendaNotificationNames"

namespace vx::attendee::agenda {

class AgendaNotificationNames {
public:
    // No body: opens the agenda popup.
    static inline const QString SHOW_AGENDA_WINDOW = QStringLiteral("show_agenda_window" VX_AGENDA_POSTFIX);
    // Body: the FailureException of the item list.
    static inline const QString GET_AGENDA_FAILED = QStringLiteral("get_agenda_failed" VX_AGENDA_POSTFIX);
};

} // namespace vx::attendee::agenda
