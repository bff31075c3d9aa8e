// AMF0 encoding. What AMF0 cannot carry as it is (integers, sealed or
// externalizable objects, records, ByteArray, E4X XML, Dictionary, Vectors,
// arrays with both parts) goes through the switch to AMF3 (marker 0x11).
#pragma once

#include "platform/amf/Value.h"

#include <QtCore/QHash>

#include <memory>
#include <vector>

namespace vx::platform::amf {

class Amf3Writer;

class Amf0Writer {
public:
    explicit Amf0Writer(QByteArray& out); // appends to `out`
    ~Amf0Writer();
    Amf0Writer(const Amf0Writer&) = delete;
    Amf0Writer& operator=(const Amf0Writer&) = delete;

    void writeValue(const Value& v);
    void reset(); // empties the reference tables, the AMF3 ones too

    // The plain fields of the remoting packet layout.
    void writeU8(quint8 v) { _out.append(static_cast<char>(v)); }
    void writeU16(quint16 v);
    void writeU32(quint32 v);
    void writeUtf8(const QString& s); // U16 length, then UTF-8

private:
    void writeDouble(double d);
    void writeProperties(const QList<std::pair<QString, Value>>& members);
    void writeAmf3(const Value& v);

    QByteArray& _out;
    QHash<const void*, int> _objects; // index + 1
    std::vector<Value> _written;
    std::unique_ptr<Amf3Writer> _amf3;
    int _depth = 0;
};

QByteArray encodeAmf0(const Value& v);

} // namespace vx::platform::amf
