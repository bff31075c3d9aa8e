#pragma once

#include <QString>

namespace vx::common::poll {

// The poll notifications. Their values are bare: the postfix is declared
// but never appended.
class PollsNotificationNames {
public:
    static inline const QString POSTFIX = QStringLiteral("_com.kestrova.common.poll.PollsNotificationNames");
    // Body: the PollQuestionFDTO to answer.
    static inline const QString SHOW_POLL = QStringLiteral("SHOW_POLL");
    // Body: the PollQuestionFDTO with its answers' vote counts.
    static inline const QString SHOW_RESULTS = QStringLiteral("SHOW_RESULTS");
    // Body: the poll's questionId, as a number or as text.
    static inline const QString CLOSE_POLL = QStringLiteral("CLOSE_POLL");
};

} // namespace vx::common::poll
