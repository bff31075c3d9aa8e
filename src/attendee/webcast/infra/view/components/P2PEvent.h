#pragma once

#include "platform/ui/Event.h"

#include <QString>

#define VX_P2P_EVENT_POSTFIX "_com.kestrova.attendee.webcast.infra.view.events.P2PEvent"

namespace vx::attendee::webcast {

// Whether the stream arrives over peer-to-peer multicast: the video
// container tells its mediator, and the information bar asks for the
// delivery details with it.
class P2PEvent : public platform::ui::Event {
public:
    static inline const QString IS_P2P_EVENT = QStringLiteral("isP2PEvent" VX_P2P_EVENT_POSTFIX);
    static inline const QString SHOW_P2P_DATA_EVENT = QStringLiteral("showP2PDataEvent" VX_P2P_EVENT_POSTFIX);

    explicit P2PEvent(const QString& type, bool isP2P = true, bool bubbles = false)
        : Event(type, bubbles), isP2P(isP2P)
    {
    }

    // A copy keeps the type and the flag.
    P2PEvent clone() const { return P2PEvent(type(), isP2P, bubbles()); }

    bool isP2P = true;
};

} // namespace vx::attendee::webcast
