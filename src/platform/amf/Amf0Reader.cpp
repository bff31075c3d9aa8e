/*
 * Decodes AMF0 by recursive descent over one cursor: readValue() takes a marker byte and picks the
 * reader for it, and objects and arrays call it again for their members. Each container enters
 * _objects before its members are read, and the parallel _open flag stays set until its end, so
 * references resolve by index even from inside it. Marker 0x11 hands the same cursor to an AMF3
 * reader. The tables last until reset(), so references can reach across several readValue() calls.
 */
#include "platform/amf/Amf0Reader.h"

#include <QtCore/QtEndian>

#include <bit>

namespace vx::platform::amf {

namespace {
// Caps what a declared array count may allocate up front: a count of 5000 reserves 1024 entries,
// and the list grows as further values are really read.
constexpr qsizetype MAX_RESERVE = 1024;
}

Amf0Reader::Amf0Reader(QByteArrayView data, const Registry& registry) : _c(data), _registry(registry) {}

Amf0Reader::~Amf0Reader() = default;

void Amf0Reader::reset()
{
    // The two vectors are cleared together, since they share their indexes. The cursor stays where
    // it is, so reading continues with numbering from 0.
    _objects.clear();
    _open.clear();
    if (_amf3)
        _amf3->reset();
}

void Amf0Reader::fail(const char* what) const
{
    throw DecodeError(std::string("AMF0: ") + what + " at byte " + std::to_string(_c.position()));
}

quint8 Amf0Reader::readU8()
{
    // Bounds are checked before the cursor moves, so the error position is the start of the field
    // that did not fit.
    if (_c.p == _c.end)
        fail("truncated input");
    return static_cast<quint8>(*_c.p++);
}

quint16 Amf0Reader::readU16()
{
    if (_c.remaining() < 2)
        fail("truncated input");
    const quint16 v = qFromBigEndian<quint16>(_c.p);
    _c.p += 2;
    return v;
}

quint32 Amf0Reader::readU32()
{
    if (_c.remaining() < 4)
        fail("truncated input");
    const quint32 v = qFromBigEndian<quint32>(_c.p);
    _c.p += 4;
    return v;
}

double Amf0Reader::readDouble()
{
    if (_c.remaining() < 8)
        fail("truncated double");
    const quint64 bits = qFromBigEndian<quint64>(_c.p);
    _c.p += 8;
    return std::bit_cast<double>(bits);
}

QString Amf0Reader::readUtf8()
{
    return readUtf8(readU16());
}

QString Amf0Reader::readUtf8(quint32 length)
{
    if (static_cast<quint64>(length) > static_cast<quint64>(_c.remaining()))
        fail("string longer than the input");
    QString s = QString::fromUtf8(_c.p, length); // non-null even when empty
    _c.p += length;
    return s;
}

Value Amf0Reader::reference(quint16 index) const
{
    if (index >= _objects.size())
        fail("reference out of range");
    // An open container is still being filled, so the reference comes from inside it. A weak
    // reference keeps the cycle from owning itself; a finished container is shared normally.
    return _open[index] ? Value::weakRef(_objects[index]) : _objects[index];
}

std::size_t Amf0Reader::addObject(const Value& v)
{
    _objects.push_back(v);
    _open.push_back(1);
    return _objects.size() - 1;
}

Value Amf0Reader::readValue()
{
    const quint8 marker = readU8();
    switch (marker) {
    case 0x00: return Value(readDouble());
    case 0x01: return Value(readU8() != 0);
    case 0x02: return Value(readUtf8(readU16()));
    case 0x03: return readObject(QString());
    case 0x05: return Value::null();
    case 0x06: return Value::undefined();
    case 0x07: return reference(readU16());
    case 0x08: return readEcmaArray();
    case 0x0a: return readStrictArray();
    case 0x0b: {
        const double ms = readDouble();
        readU16(); // time zone: always 0, and ignored by every reader
        return Value::date(ms);
    }
    case 0x0c: return Value(readUtf8(readU32()));
    case 0x0d: return Value::null(); // "unsupported" carries no value
    case 0x0f: return Value::xml(readUtf8(readU32()), true);
    case 0x10: {
        QString alias = readUtf8(readU16());
        return readObject(alias);
    }
    case 0x11:
        // Created at the first switch and then kept, because later switches may refer to strings,
        // traits or objects from earlier ones.
        if (!_amf3)
            _amf3 = std::make_unique<Amf3Reader>(_c, _registry);
        return _amf3->readValue();
    default: {
        // Steps back so that the error names the position of the marker itself, not the byte after
        // it.
        --_c.p;
        const std::string what = "unsupported marker " + std::to_string(marker);
        fail(what.c_str());
    }
    }
}

Value Amf0Reader::readObject(const QString& alias)
{
    // An alias with a registered factory gives a record; without one, the result is a dynamic
    // object that keeps the alias.
    const RecordClass* c = alias.isEmpty() ? nullptr : _registry.find(alias);
    RecordPtr record = c && c->create ? c->create() : nullptr;
    std::shared_ptr<Object> o;
    std::size_t index;
    if (record) {
        // Registered before any member is read: indexes follow the order in which containers
        // begin, and a member may refer back to this one.
        index = addObject(Value(record));
    } else {
        o = std::make_shared<Object>();
        o->alias = alias;
        o->dynamic = true;
        index = addObject(Value(o));
    }
    NestingGuard guard(_c, "AMF0");
    for (;;) {
        QString name = readUtf8(readU16());
        // An empty name announces the end, and 0x09 must follow it.
        if (name.isEmpty()) {
            if (readU8() != 0x09)
                fail("object end marker expected");
            break;
        }
        // The value is read even if the record has no such field. The cursor has to pass it, and
        // containers inside it take up reference indexes.
        Value v = readValue();
        if (record) {
            const int field = record->amfFieldIndex(name);
            if (field >= 0)
                record->amfSet(field, v);
        } else {
            o->members.append({std::move(name), std::move(v)});
        }
    }
    _open[index] = 0;
    return record ? Value(std::move(record)) : Value(std::move(o));
}

Value Amf0Reader::readEcmaArray()
{
    readU32(); // the associative count is advisory
    auto a = std::make_shared<Array>();
    const std::size_t index = addObject(Value(a));
    // Counts one level for as long as this container is being read, which bounds the recursion
    // through readValue().
    NestingGuard guard(_c, "AMF0");
    for (;;) {
        QString key = readUtf8(readU16());
        if (key.isEmpty()) {
            if (readU8() != 0x09)
                fail("array end marker expected");
            break;
        }
        Value v = readValue();
        a->assoc.append({std::move(key), std::move(v)});
    }
    _open[index] = 0;
    return Value(std::move(a));
}

Value Amf0Reader::readStrictArray()
{
    const quint32 count = readU32();
    // Every value takes at least its marker byte, so a count above the remaining bytes cannot be
    // met. It is refused before anything is allocated.
    if (static_cast<quint64>(count) > static_cast<quint64>(_c.remaining()))
        fail("array longer than the input");
    auto a = std::make_shared<Array>();
    const std::size_t index = addObject(Value(a));
    NestingGuard guard(_c, "AMF0");
    a->dense.reserve(std::min<qsizetype>(count, MAX_RESERVE));
    for (quint32 i = 0; i < count; ++i)
        a->dense.append(readValue());
    _open[index] = 0;
    return Value(std::move(a));
}

Value decodeAmf0(QByteArrayView bytes, const Registry& registry)
{
    Amf0Reader reader(bytes, registry);
    Value v = reader.readValue();
    // For the bytes 05 05, the first is a complete null, and the error reports 1 trailing byte at
    // position 1.
    if (!reader.atEnd())
        throw DecodeError("AMF0: " + std::to_string(bytes.size() - reader.position()) + " trailing bytes after the value at byte "
                          + std::to_string(reader.position()));
    return v;
}

} // namespace vx::platform::amf
