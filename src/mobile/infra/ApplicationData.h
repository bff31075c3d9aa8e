#pragma once

#include "mobile/infra/LaunchLink.h"
#include "platform/amf/Value.h"

#include <QList>

namespace vx::mobile {

// The record of the application data file: recent events, resume data, the
// last launch keys, the first-launch flag and the object features keep values
// in. Launch key maps that are one map in memory are written once and read
// back as one map, without their ticket (StorageManager keeps it in the
// protected store).
struct ApplicationData {
    static inline const QString DATA_FILE_VERSION = QStringLiteral("003");
    // The alias the record is written under.
    static inline const QString ALIAS = QStringLiteral("com.kestrova.mobile.infra.ApplicationData");

    // Neither read nor written by the client; kept as read.
    platform::amf::Value pendingAction;
    LaunchKeysPtr bounceBackData;
    LaunchKeysPtr lastInvokeParams;
    bool isFirstLaunch = true;
    // Oldest first.
    QList<LaunchKeysPtr> recentEvents;
    // An anonymous object; features keep their values in its member "data".
    std::shared_ptr<platform::amf::Object> clientSharedObject = emptyObject();
    // Neither read nor written by the client; kept as read.
    std::shared_ptr<platform::amf::Dictionary> whiteBoardData = std::make_shared<platform::amf::Dictionary>();

    static std::shared_ptr<platform::amf::Object> emptyObject();

    // One AMF3 value.
    QByteArray encode() const;
    // Throws platform::amf::AmfError for bytes that are no such record.
    static ApplicationData decode(QByteArrayView bytes);
};

} // namespace vx::mobile
