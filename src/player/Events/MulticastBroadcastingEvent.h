#pragma once

#include "platform/amf/Value.h"
#include "platform/ui/Event.h"

#include <QPointer>

#include <memory>

namespace vx::platform::rtmp {
class NetConnection;
}

namespace vx::player {

// The multicast player's reports: the group's statistics, and its refusal.
class MulticastBroadcastingEvent : public platform::ui::Event {
public:
    static constexpr auto DATA_COLLECTED = "dataCollected";
    static constexpr auto P2P_REJECTED = "p2pRejected";

    explicit MulticastBroadcastingEvent(const QString& type, bool bubbles = false,
                                        std::shared_ptr<platform::amf::Object> multicastData = nullptr,
                                        platform::rtmp::NetConnection* netConnection = nullptr)
        : Event(type, bubbles), multicastData(std::move(multicastData)), netConnection(netConnection)
    {
    }
    MulticastBroadcastingEvent clone() const
    {
        return MulticastBroadcastingEvent(type(), bubbles(), multicastData, netConnection);
    }

    // A dynamic object, so that the caller can add its own members before sending it.
    std::shared_ptr<platform::amf::Object> multicastData;
    QPointer<platform::rtmp::NetConnection> netConnection;
};

} // namespace vx::player
