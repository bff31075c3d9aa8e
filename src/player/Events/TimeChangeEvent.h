// A live stream's time as its "onTimeChange" data message reports it.
#pragma once

#include "platform/amf/Value.h"
#include "platform/ui/Event.h"

namespace vx::player {

// A member of an information record, an object or an ECMA array as the
// stream's data messages send it; null when absent.
platform::amf::Value infoMember(const platform::amf::Value& info, const QString& name);

struct TimeChangeObject {
    double timeStatus = 0; // milliseconds; not a number when the message's is none
    QString name;
    bool isEnded = false;
    bool isPreviewUpdate = false;

    static TimeChangeObject fromInfo(const platform::amf::Value& info);
};

class TimeChangeEvent : public platform::ui::Event {
public:
    static constexpr auto TIME_CHANGE = "Events.TimeChangeEvent";

    explicit TimeChangeEvent(TimeChangeObject data, bool bubbles = true)
        : Event(QString::fromLatin1(TIME_CHANGE), bubbles), data(std::move(data))
    {
    }
    TimeChangeEvent clone() const { return TimeChangeEvent(data, bubbles()); }

    TimeChangeObject data;
};

} // namespace vx::player
