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
        _connection = QObject::connect(source, &Source::netStatus, source, [this](const NetStatusEvent& e) { events.push_back(e); });
    }
    ~StatusLog() { QObject::disconnect(_connection); }
    StatusLog(const StatusLog&) = delete;
    StatusLog& operator=(const StatusLog&) = delete;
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

private:
    QMetaObject::Connection _connection;
};

} // namespace vx::platform::rtmp::test
