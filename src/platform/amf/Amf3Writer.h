// AMF3 encoding: strings, objects and traits are written once and referenced
// after; integers outside the 29-bit range are written as doubles.
#pragma once

#include "platform/amf/FlatIndex.h"
#include "platform/amf/Value.h"

#include <cstring>
#include <vector>

namespace vx::platform::amf {

class Amf3Writer {
public:
    explicit Amf3Writer(QByteArray& out); // appends to `out`
    // Shares the nesting count of an enclosing writer (AMF0's switch to AMF3).
    Amf3Writer(QByteArray& out, int& depth);
    ~Amf3Writer();
    Amf3Writer(const Amf3Writer&) = delete;
    Amf3Writer& operator=(const Amf3Writer&) = delete;

    void writeValue(const Value& v);
    void reset(); // empties the reference tables

private:
    struct TraitsEntry {
        int index;
        bool dynamic;
        bool externalizable;
        QStringList sealed;
    };

    class BufferScope;
    // Output goes straight into _out's storage, grown ahead and trimmed when writeValue returns.
    char* reserve(qsizetype n)
    {
        if (_capacity - _used < n)
            growBuffer(n);
        return _buffer + _used;
    }
    void growBuffer(qsizetype n);
    void put(const char* p, qsizetype n)
    {
        std::memcpy(reserve(n), p, static_cast<std::size_t>(n));
        _used += n;
    }
    void writeByte(quint8 b)
    {
        *reserve(1) = static_cast<char>(b);
        ++_used;
    }
    void write(const Value& v);
    void writeU29(quint32 v);
    void writeDouble(double d);
    void writeInt(qint32 i);
    void writeString(const QString& s); // UTF-8-vr: reference or inline
    qsizetype writeUtf8Bytes(const QString& s); // returns where the bytes start in _out
    bool writeReference(const Value& v); // true when v was written before and a reference went out
    void writeTraits(const QString& alias, bool dynamic, bool externalizable, const QStringList& sealed);
    void writeArray(const Array& a);
    void writeByteArray(const QByteArray& b);
    void writeNumberVector(const Value& v);
    void writeObjectVector(const VectorObject& vo);
    void writeDictionary(const Dictionary& d);
    void writeObject(const Object& o);
    void writeRecord(const Record& r);
    void writeExternalizable(const Externalizable& e);
    void writeSmallMessage(const Externalizable& e);

    QByteArray& _out;
    char* _buffer = nullptr;
    qsizetype _used = 0;
    qsizetype _capacity = 0;
    int _calls = 0; // writeValue calls in progress (an AMF0 writer may call in again)
    // The string table points at the strings' bytes already written to _out:
    // no copies to keep, and the output keeps the keys alive.
    struct StringSlot {
        quint64 hash = 0;
        int index = -1;
        quint32 offset = 0;
        quint32 length = 0;
    };
    bool sameText(const QString& s, const StringSlot& slot) const;
    void growStrings();
    std::vector<StringSlot> _stringSlots;
    std::size_t _stringMask = 0;
    int _stringCount = 0;
    FlatIndex<const void*, AddressKey> _objects;
    int _objectCount = 0; // the reader's table size: values that can never recur are counted, not kept
    // Values that records made just for writing: kept alive, so that no
    // address in _objects is reused for another value.
    std::vector<Value> _temporaries;
    FlatIndex<QString, StringKey> _traitsByAlias; // index into _traits
    std::vector<QList<TraitsEntry>> _traits;
    int _traitsCount = 0;
    // The traits last written, tried first: records of one class usually come in a row.
    const QStringList* _lastSealed = nullptr;
    QString _lastAlias;
    int _lastTraits = -1;
    int _ownDepth = 0;
    int& _depth;
};

QByteArray encodeAmf3(const Value& v);

} // namespace vx::platform::amf
