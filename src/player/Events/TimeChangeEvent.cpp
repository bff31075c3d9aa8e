#include "player/Events/TimeChangeEvent.h"

#include <cmath>

namespace vx::player {

platform::amf::Value infoMember(const platform::amf::Value& v, const QString& key)
{
    if (auto a = v.array()) {
        for (const auto& [k, value] : a->assoc)
            if (k == key)
                return value;
    } else if (auto o = v.object()) {
        return o->member(key);
    }
    return {};
}

namespace {
platform::amf::Value member(const platform::amf::Value& v, const char* name)
{
    return infoMember(v, QString::fromLatin1(name));
}
} // namespace

TimeChangeObject TimeChangeObject::fromInfo(const platform::amf::Value& info)
{
    TimeChangeObject o;
    const platform::amf::Value t = member(info, "timeStatus");
    o.timeStatus = t.isNumber() ? t.toDouble() * 1000 : std::nan("");
    if (t.kind() == platform::amf::Value::Kind::String) {
        bool ok = false;
        const double seconds = t.toString().toDouble(&ok);
        o.timeStatus = ok ? seconds * 1000 : std::nan("");
    }
    o.name = member(info, "name").toString();
    o.isEnded = member(info, "isEnded").toBool();
    o.isPreviewUpdate = member(info, "isPreviewUpdate").toBool();
    return o;
}

} // namespace vx::player
