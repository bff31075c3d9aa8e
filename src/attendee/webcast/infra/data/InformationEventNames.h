#pragma once

#include <QString>

namespace vx::attendee::webcast {

// The bubbling events of the phone webcast's information area. The area
// lives with the phone screens, above the webcast core whose main mediator
// answers them, so the names sit here where both can read them.
class InformationEventNames {
public:
    static inline const QString TWITTER_CLICKED_EVENT = QStringLiteral("TWITTER_CLICKED_EVENT");
    static inline const QString YAMMER_CLICKED_EVENT = QStringLiteral("YAMMER_CLICKED_EVENT");
    static inline const QString QA_CLICKED_EVENT = QStringLiteral("QA_CLICKED_EVENT");
    static inline const QString CONTINUE_READING_EVENT = QStringLiteral("CONTINUE_READING_EVENT");
};

} // namespace vx::attendee::webcast
