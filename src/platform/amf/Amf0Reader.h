// AMF0 decoding, with the switch to AMF3 (marker 0x11). As hostile-proof as
// the AMF3 reader: faults end in DecodeError.
#pragma once

#include "platform/amf/Amf3Reader.h"

namespace vx::platform::amf {

class Amf0Reader {
public:
    explicit Amf0Reader(QByteArrayView data, const Registry& registry = Registry::global());
    ~Amf0Reader();
    Amf0Reader(const Amf0Reader&) = delete;
    Amf0Reader& operator=(const Amf0Reader&) = delete;

    Value readValue();
    void reset(); // empties the reference tables, the AMF3 ones too

    // The plain fields of the remoting packet layout.
    quint8 readU8();
    quint16 readU16();
    quint32 readU32();
    QString readUtf8(); // U16 length, then UTF-8

    bool atEnd() const { return _c.p == _c.end; }
    qsizetype position() const { return _c.position(); }

private:
    [[noreturn]] void fail(const char* what) const;
    double readDouble();
    QString readUtf8(quint32 length);
    Value reference(quint16 index) const;
    std::size_t addObject(const Value& v);
    Value readObject(const QString& alias);
    Value readEcmaArray();
    Value readStrictArray();

    ReadCursor _c;
    const Registry& _registry;
    std::vector<Value> _objects;
    std::vector<char> _open;
    std::unique_ptr<Amf3Reader> _amf3;
};

// Exactly one AMF0 value; trailing bytes are an error.
Value decodeAmf0(QByteArrayView bytes, const Registry& registry = Registry::global());

} // namespace vx::platform::amf
