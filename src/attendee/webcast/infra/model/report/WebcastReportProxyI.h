#pragma once

#include <QString>

namespace vx::platform::rtmp {
class NetStream;
}
namespace vx::player {
class PlayerI;
}

namespace vx::attendee::webcast {

// The names and limits of the playback report.
class WebcastReportConstants {
public:
    static inline const QString LOGGING_EVENT_TYPE_PLAYER = QStringLiteral("player");
    static inline const QString LOGGING_EVENT_TYPE_NET = QStringLiteral("net");
    static inline const QString APP_TYPE_DESKTOP = QStringLiteral("DESKTOP");
    static inline const QString DEVICE_TYPE_PC = QStringLiteral("PC");

    static constexpr int LOGGING_INTERVAL = 120000;      // ms between regular posts
    static constexpr int LOGGING_RETRY_INTERVAL = 15000; // ms before a post is tried again
    static constexpr int LOGGING_NORMAL_MAX_ITEMS = 50;  // pending items that start a post
    static constexpr int LOGGING_ERROR_MAX_ITEMS = 500;  // pending items kept at most
};

// What the webcast tells the platform of its playback: each player state,
// net-stream status and media error becomes an item, posted in batches.
class WebcastReportProxyI {
public:
    virtual ~WebcastReportProxyI() = default;

    virtual void createLoggingObject(const QString& playbackEvent, const QString& eventType, player::PlayerI* player,
                                     platform::rtmp::NetStream* netStream = nullptr, bool sendNow = false) = 0;
    // Posts every pending item now, or keeps the retry armed while it cannot.
    virtual void sendMessageToServer() = 0;
};

} // namespace vx::attendee::webcast
