// The timeline of a media: its cue points in time order.
#pragma once

#include "platform/amf/Value.h"

#include <QList>
#include <QString>

namespace vx::player {

struct CuePoint {
    QString type; // "event" for injected ones, "navigation" and the like from the stream
    double time = 0; // seconds
    QString name;
    platform::amf::Value parameters;
    bool empty = false; // an entry that holds no cue point

    bool isEmpty() const { return empty; }
    // Same name and time (and kind): the same marker reported again.
    bool sameMarker(const CuePoint& other) const { return !empty && name == other.name && time == other.time && type == other.type; }
    // From an "onCuePoint" record (name, time, type, parameters).
    static CuePoint fromInfo(const platform::amf::Value& info);
};

class TimelineMetadata {
public:
    // Kept in time order; markers of equal time in the order added.
    void addMarker(const CuePoint& marker);
    void clear() { _markers.clear(); }
    const QList<CuePoint>& markers() const { return _markers; }
    bool contains(const CuePoint& marker) const;

private:
    QList<CuePoint> _markers;
};

} // namespace vx::player
