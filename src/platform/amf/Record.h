// Typed records and the class-alias registry that maps wire aliases to them.
#pragma once

#include "platform/amf/Value.h"

#include <QtCore/QHash>
#include <QtCore/QReadWriteLock>

#include <functional>

namespace vx::platform::amf {

// A C++ record registered under its alias. It travels as an AMF3 object whose
// traits are the alias (sealed, not dynamic) and amfFieldNames() in order.
class Record {
public:
    virtual ~Record();
    virtual QString amfAlias() const = 0;                 // written on the wire byte for byte
    virtual const QStringList& amfFieldNames() const = 0; // sealed member names, traits order
    virtual Value amfGet(int index) const = 0;            // index into amfFieldNames()
    virtual void amfSet(int index, const Value& v) = 0;   // lenient: wrong kinds leave the default

    int amfFieldIndex(const QString& name) const; // -1 when the record has no such field
};

struct RecordClass {
    QString alias;
    QString baseAlias; // the parent record's alias, "" for none
    std::function<RecordPtr()> create;
    // Fields that logs and the object capture write as redacted (tokens,
    // secrets), the bases' included.
    QStringList secretFields;
};

class Registry {
public:
    // The application's registry; it already knows the Flex message classes.
    static Registry& global();

    void registerClass(RecordClass c); // idempotent by alias: the first registration stays
    const RecordClass* find(const QString& alias) const;
    // True when `alias` is `ancestorAlias` or derives from it through baseAlias.
    bool isKindOf(const QString& alias, const QString& ancestorAlias) const;
    // False for an alias that is not registered.
    bool isSecretField(const QString& alias, const QString& field) const;

private:
    QHash<QString, std::shared_ptr<const RecordClass>> _classes;
    // Answers are read on worker threads while classes may still be
    // registered; a class, once in, stays where it is.
    std::shared_ptr<QReadWriteLock> _lock = std::make_shared<QReadWriteLock>();
};

} // namespace vx::platform::amf
