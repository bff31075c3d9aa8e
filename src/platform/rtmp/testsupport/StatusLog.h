// Records the status events of a connection or a stream, for tests.
#pragma once

#include "platform/rtmp/NetConnection.h"

#include <QtCore/QStringList>

#include <vector>

namespace vx::platform::rtmp::test {

struct StatusLog {
    std::vector<NetStatusEvent> events;

    template <class Source> explicit StatusLog(Source* source)
    {
        QObject::connect(source, &Source::netStatus, source, [this](const NetStatusEvent& e) { events.push_back(e); });
    }
    QStringList codes() const
    {
        QStringList out;
        for (const auto& e : events)
            out << e.code();
        return out;
    }
    bool has(const QString& code) const { return codes().contains(code); }
    const NetStatusEvent* find(const QString& code) const
    {
        for (const auto& e : events)
            if (e.code() == code)
                return &e;
        return nullptr;
    }
};

} // namespace vx::platform::rtmp::test
