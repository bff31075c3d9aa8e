#pragma once

#include <QString>

namespace vx::attendee::speakerView {

// The speaker popup's notifications; bare values, no class suffix.
class SpeakerNotificationNames {
public:
    // Body: the SpeakerFDTO to show.
    static inline const QString SHOW_SPEAKER = QStringLiteral("SHOW_SPEAKER");
    // No body: the open speaker popup closes.
    static inline const QString CLOSE_SPEAKER = QStringLiteral("CLOSE_SPEAKER");
};

} // namespace vx::attendee::speakerView
