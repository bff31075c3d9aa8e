// What the attendee has told the sample server since its event was loaded.
#pragma once

#include "SampleServer.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>

namespace vx::sampleserver {

struct SampleServer::KeptState {
    QString locale;                            // as setMyLocale stored it; empty until then
    std::optional<platform::amf::Value> settings; // as setMySettings saved them; none until then
    QHash<QString, QList<platform::amf::Value>> posts; // per forum key, in the order posted
    QHash<QString, QSet<double>> deleted;      // per forum key, the ids of purged messages
    QHash<QString, platform::amf::Value> hallLinks; // per webcast key, its hall link as last pushed
};

} // namespace vx::sampleserver
