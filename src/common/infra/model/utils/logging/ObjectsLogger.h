#pragma once

#include "common/infra/model/utils/logging/ObjectsLoggerEvent.h"

#include <QObject>
#include <QVariant>
#include <any>
#include <functional>
#include <optional>

namespace vx::platform::mvc {
class ClientContext;
class Notifier;
} // namespace vx::platform::mvc

namespace vx::infra {

// Captures remote answers and pushed data objects as XML for the log viewer,
// while its switches are on. Received values (amf::Value) are written field by
// field; the secret fields of registered records show as "[redacted]". One per
// client context, made on first ask; the switches are the viewer's, for all.
class ObjectsLogger : public QObject {
    Q_OBJECT
public:
    static inline bool isCaptureRPC = false;
    static inline bool isCaptureNotifications = false;

    // Turns an object that is neither a QVariant nor a plain scalar (a typed
    // record) into a tree of maps, lists and scalars; an invalid QVariant
    // stands for null, none for an object it does not know.
    using ObjectConverter = std::function<std::optional<QVariant>(const std::any&)>;
    static void setObjectConverter(ObjectConverter converter);

    static ObjectsLogger& instance(platform::mvc::ClientContext& context);
    // The one of the notifier's context; none while the notifier has no
    // facade (an answer that comes after its facade was reset).
    static ObjectsLogger* of(const platform::mvc::Notifier& notifier);

    // Both raise std::runtime_error when the object cannot be written as XML;
    // callers catch it and warn.
    void logRPC(const std::any& result, const QString& destination, const QString& methodName);
    void logNotification(const std::any& dataObject, const QString& featureType, const QString& messageType);

    // One element of the given name holding the object's public properties.
    static QString toXml(const std::any& object, const QString& elementName);

signals:
    void logEntry(const vx::infra::ObjectsLoggerEvent& event);

private:
    // The context makes the one of its slot; nothing else makes one.
    friend class platform::mvc::ClientContext;
    ObjectsLogger() = default;
    static std::shared_ptr<ObjectsLogger> makeDefault();
    void capture(const std::any& object, const QString& elementName);
};

} // namespace vx::infra
