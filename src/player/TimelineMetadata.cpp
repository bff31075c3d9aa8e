#include "player/TimelineMetadata.h"

#include "player/Events/TimeChangeEvent.h"

#include <algorithm>
#include <cmath>

namespace vx::player {

namespace {
platform::amf::Value member(const platform::amf::Value& v, const QString& key) { return infoMember(v, key); }
} // namespace

CuePoint CuePoint::fromInfo(const platform::amf::Value& info)
{
    CuePoint c;
    c.name = member(info, QStringLiteral("name")).toString();
    const double t = member(info, QStringLiteral("time")).toDouble();
    c.time = std::isfinite(t) ? t : 0;
    c.type = member(info, QStringLiteral("type")).toString();
    c.parameters = member(info, QStringLiteral("parameters"));
    return c;
}

void TimelineMetadata::addMarker(const CuePoint& marker)
{
    const auto at = std::upper_bound(_markers.begin(), _markers.end(), marker.time,
                                     [](double t, const CuePoint& m) { return t < m.time; });
    _markers.insert(at, marker);
}

bool TimelineMetadata::contains(const CuePoint& marker) const
{
    return std::any_of(_markers.begin(), _markers.end(), [&](const CuePoint& m) { return m.sameMarker(marker); });
}

} // namespace vx::player
