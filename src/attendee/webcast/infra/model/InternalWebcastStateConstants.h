#pragma once

#include <QString>

namespace vx::attendee::webcast {

// The four phases a webcast location moves through; the lifecycle mediator
// sets the model's currentInternalState to one of them.
class InternalWebcastStateConstants {
public:
    static inline const QString POSTFIX = QStringLiteral("com.kestrova.attendee.webcast.infra.data.InternalWebcastStateConstants");
    static inline const QString PRE = QStringLiteral("PRE") + POSTFIX;
    static inline const QString POST = QStringLiteral("POST") + POSTFIX;
    static inline const QString LIVE = QStringLiteral("LIVE") + POSTFIX;
    static inline const QString ONDEMAND = QStringLiteral("ONDEMAND") + POSTFIX;
};

} // namespace vx::attendee::webcast
