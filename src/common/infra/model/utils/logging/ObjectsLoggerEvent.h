#pragma once

#include <QString>

namespace vx::infra {

// One captured object as XML text; it neither bubbles nor can be cancelled.
class ObjectsLoggerEvent {
public:
    static inline const QString LOG_ENTRY =
        QStringLiteral("LOG_ENTRY_com.kestrova.common.infra.model.utils.logging.ObjectsLoggerEvent");

    explicit ObjectsLoggerEvent(QString type = LOG_ENTRY, QString data = {})
        : _type(std::move(type)), data(std::move(data))
    {
    }

    const QString& type() const { return _type; }
    bool bubbles() const { return false; }
    bool cancelable() const { return false; }
    ObjectsLoggerEvent clone() const { return ObjectsLoggerEvent(_type, data); }

private:
    QString _type;

public:
    QString data;
};

} // namespace vx::infra
