#pragma once

// What the webcast's shared notifications carry, declared for their names.

#include <memory>

class QWidget;

namespace vx::flashproxy::webcastsummary {
struct WebcastSummaryFDTO;
}
namespace vx::player {
struct CuePoint;
}
namespace vx::platform::amf {
class Value;
}
namespace vx::attendee::webcast {
struct MediaPlayerNotificationPayload;
struct ChangeDeliveryIndicationNotificationPayload;
} // namespace vx::attendee::webcast
