#pragma once

#include "player/TimelineMetadata.h"

#include <QList>

#include <memory>

namespace vx::flashproxy {
struct FlashDTO;
}

namespace vx::attendee::webcast {

// Turns a recording's timeline marks into the player's cue points. Marks that
// lie at most MINIMAL_TIMESTAMP_DIFFERENCE after a group's first mark share one
// "ArrayTimelineMark" cue point at that first mark's time, so that a burst of
// presenter actions is applied together and in order.
class TimelineToCuePoints {
public:
    static constexpr double MINIMAL_TIMESTAMP_DIFFERENCE = 150; // ms

    // Groups and single cue points, in timeline order; a mark of an unknown
    // class gives an empty entry.
    static QList<player::CuePoint> convert(const QList<std::shared_ptr<flashproxy::FlashDTO>>& marks);
    // One mark's cue point (empty for an unknown class).
    static player::CuePoint convertSingle(const std::shared_ptr<flashproxy::FlashDTO>& mark);
    static player::CuePoint convertCuePoint(const std::shared_ptr<flashproxy::FlashDTO>& mark);

    // A cue point as the record the group's cuePointList holds, and back.
    static platform::amf::Value toInfo(const player::CuePoint& cuePoint);
    static player::CuePoint fromInfo(const platform::amf::Value& info);
};

} // namespace vx::attendee::webcast
