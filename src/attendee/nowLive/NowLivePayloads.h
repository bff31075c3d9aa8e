#pragma once

// What the now-live window's notifications carry, declared for their names.

#include <QPointF>

namespace vx::attendee::nowLive {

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
