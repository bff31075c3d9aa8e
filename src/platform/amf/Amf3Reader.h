// AMF3 decoding. The input is hostile: every length and reference is checked
// against what is there, nesting is bounded, nothing is allocated ahead of the
// bytes that justify it; any fault ends in DecodeError.
#pragma once

#include "platform/amf/ReadCursor.h"
#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <vector>

namespace vx::platform::amf {


class Amf3Reader {
public:
    explicit Amf3Reader(QByteArrayView data, const Registry& registry = Registry::global());
    // Continues on a cursor owned by someone else (AMF0's switch to AMF3).
    Amf3Reader(ReadCursor& cursor, const Registry& registry);
    ~Amf3Reader();
    Amf3Reader(const Amf3Reader&) = delete;
    Amf3Reader& operator=(const Amf3Reader&) = delete;

    Value readValue();
    void reset(); // empties the string, object and traits tables

    bool atEnd() const { return _c->p == _c->end; }
    qsizetype position() const { return _c->position(); }

private:
    struct Traits;

    [[noreturn]] void fail(const char* what) const;
    quint8 readU8();
    quint32 readU29();
    double readDouble();
    QString readString();
    Value objectRef(quint32 index) const;
    std::size_t addObject(const Value& v);
    Value readXml(bool document);
    Value readDate();
    // Name and value pairs up to the empty name, each handed to take(name, value).
    template <class Take> void readDynamicMembers(Take take);
    // `count` values appended to `into`; fails with `tooLong` when the input cannot hold them.
    void readValues(QList<Value>& into, quint32 count, const char* tooLong);
    Value readArray();
    Value readObject();
    Value readTypedRecord(const std::shared_ptr<Traits>& traits, RecordPtr record);
    Value readExternalizable(const std::shared_ptr<Traits>& traits);
    Value readSmallMessage(const QString& alias);
    Value readByteArray();
    template <class V> Value readNumberVector(int itemSize);
    Value readObjectVector();
    Value readDictionary();

    ReadCursor _own;
    ReadCursor* _c;
    const Registry& _registry;
    QList<QString> _strings;
    std::vector<Value> _objects;
    std::vector<char> _open; // per object: still being read (a reference to it closes a cycle)
    std::vector<std::shared_ptr<Traits>> _traits;
};

// Exactly one AMF3 value; trailing bytes are an error.
Value decodeAmf3(QByteArrayView bytes, const Registry& registry = Registry::global());

} // namespace vx::platform::amf
