#pragma once

#include <QPointF>
#include <QString>

#define VX_NOW_LIVE_POSTFIX "_com.kestrova.attendee.nowLive.NowLiveNotificationNames"

namespace vx::attendee::nowLive {

class NowLiveNotificationNames {
public:
    // No body; sent once, when both answers are in.
    static inline const QString NOW_LIVE_PROXY_INITIALIZED =
        QStringLiteral("now_live_proxy_initialized" VX_NOW_LIVE_POSTFIX);
    // Body: std::shared_ptr<NowLivePayload>.
    static inline const QString SHOW_NOW_LIVE_WINDOW = QStringLiteral("show_now_live_window" VX_NOW_LIVE_POSTFIX);
};

// The body of SHOW_NOW_LIVE_WINDOW.
struct NowLivePayload {
    NowLivePayload(QPointF point = {}, bool isWhatsNewEnabled = false)
        : point(point), isWhatsNewEnabled(isWhatsNewEnabled)
    {
    }
    QPointF point; // the window's top-left corner on tablets, in application coordinates
    bool isWhatsNewEnabled = false;
};

} // namespace vx::attendee::nowLive
