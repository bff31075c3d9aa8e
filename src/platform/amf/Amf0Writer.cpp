/*
 * Encodes a value tree by recursion: writeValue() lets fitsAmf0() decide whether a value stays in
 * AMF0 or goes to an AMF3 writer behind marker 0x11. Objects and arrays are numbered in the order
 * in which they are first written, and a repeat becomes a reference to that number. The numbering
 * and the AMF3 writer last until reset(), so values written one after another share them. Failures
 * throw EncodeError and leave the bytes appended so far in the buffer.
 */
#include "platform/amf/Amf0Writer.h"

#include "platform/amf/AmfError.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/ReadCursor.h"
#include "platform/amf/Utf8.h"

#include <QtCore/QtEndian>

#include <bit>

namespace vx::platform::amf {

namespace {

// Counts one level of nesting for its lifetime. The check precedes the increment because a
// constructor that throws gets no destructor call to undo it.
class WriteNesting {
public:
    explicit WriteNesting(int& depth) : _depth(depth)
    {
        if (_depth >= MAX_NESTING)
            throw EncodeError("AMF0: nesting deeper than " + std::to_string(MAX_NESTING));
        ++_depth;
    }
    ~WriteNesting() { --_depth; }

private:
    int& _depth;
};

// Whether AMF0 carries the value as it is; the rest goes through AMF3.
bool fitsAmf0(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null:
    case Value::Kind::Bool:
    case Value::Kind::Double:
    case Value::Kind::String:
    case Value::Kind::Date:
        return true;
    case Value::Kind::Xml: {
        auto x = v.xmlValue();
        // A null pointer counts as fitting, here and below, because writeValue() writes it as a
        // plain null.
        return !x || x->document;
    }
    case Value::Kind::Object: {
        auto o = v.object();
        // AMF0 has no notion of sealed members, so an object that has them would come back as a
        // merely dynamic one.
        return !o || (o->dynamic && o->sealed.isEmpty());
    }
    case Value::Kind::Array: {
        auto a = v.array();
        // Each AMF0 array form carries one part, the strict one dense items and the associative
        // one named entries. An array with both would lose one of them.
        return !a || a->dense.isEmpty() || a->assoc.isEmpty();
    }
    default:
        return false;
    }
}

} // namespace

Amf0Writer::Amf0Writer(QByteArray& out) : _out(out) {}

Amf0Writer::~Amf0Writer() = default;

void Amf0Writer::reset()
{
    _objects.clear();
    // Cleared together with _objects, whose keys are the addresses of the values held here.
    _written.clear();
    if (_amf3)
        _amf3->reset();
}

void Amf0Writer::writeU16(quint16 v)
{
    char b[2];
    qToBigEndian<quint16>(v, b);
    _out.append(b, 2);
}

void Amf0Writer::writeU32(quint32 v)
{
    char b[4];
    qToBigEndian<quint32>(v, b);
    _out.append(b, 4);
}

void Amf0Writer::writeDouble(double d)
{
    char b[8];
    qToBigEndian<quint64>(std::bit_cast<quint64>(d), b);
    _out.append(b, 8);
}

void Amf0Writer::writeUtf8(const QString& s)
{
    // Counted in UTF-8 bytes, not characters: 32768 two-byte characters make 65536 bytes, one too
    // many for the U16 prefix. Knowing the length first lets the text be encoded straight into the
    // grown buffer.
    const qsizetype length = utf8Length(s);
    if (length > 0xFFFF)
        throw EncodeError("AMF0: name of " + std::to_string(length) + " bytes is too long");
    writeU16(static_cast<quint16>(length));
    const qsizetype at = _out.size();
    _out.resize(at + length);
    amf::writeUtf8(s, _out.data() + at);
}

void Amf0Writer::writeAmf3(const Value& v)
{
    // The switch covers a single value, so each one gets its own marker. The writer behind it is
    // kept, and its tables with it.
    writeU8(0x11);
    if (!_amf3)
        _amf3 = std::make_unique<Amf3Writer>(_out, _depth);
    _amf3->writeValue(v);
}

void Amf0Writer::writeProperties(const QList<std::pair<QString, Value>>& members)
{
    for (const auto& [name, value] : members) {
        // An empty name followed by 0x09 is the end marker written below, so a reader would take
        // an empty member name for the end.
        if (name.isEmpty())
            throw EncodeError("AMF0: a member name cannot be empty");
        writeUtf8(name);
        writeValue(value);
    }
    writeU16(0);
    writeU8(0x09);
}

void Amf0Writer::writeValue(const Value& v)
{
    if (!fitsAmf0(v)) {
        writeAmf3(v);
        return;
    }
    switch (v.kind()) {
    case Value::Kind::Undefined: writeU8(0x06); return;
    case Value::Kind::Null: writeU8(0x05); return;
    case Value::Kind::Bool:
        writeU8(0x01);
        writeU8(v.toBool() ? 1 : 0);
        return;
    case Value::Kind::Double:
        writeU8(0x00);
        writeDouble(v.toDouble());
        return;
    case Value::Kind::String: {
        const QString s = v.toString();
        const qsizetype length = utf8Length(s);
        if (length <= 0xFFFF) {
            writeU8(0x02);
            writeU16(static_cast<quint16>(length));
        } else {
            if (static_cast<quint64>(length) > 0xFFFFFFFFu)
                throw EncodeError("AMF0: string too long");
            writeU8(0x0c);
            writeU32(static_cast<quint32>(length));
        }
        const qsizetype at = _out.size();
        _out.resize(at + length);
        amf::writeUtf8(s, _out.data() + at);
        return;
    }
    default: break;
    }
    // Catches the null objects, arrays and XML that fitsAmf0() let through. The code below
    // dereferences the pointer or uses it as a key.
    if (!v.identity()) {
        writeU8(0x05);
        return;
    }
    if (v.kind() == Value::Kind::Date) {
        writeU8(0x0b);
        writeDouble(v.dateMs());
        writeU16(0);
        return;
    }
    if (v.kind() == Value::Kind::Xml) {
        const QString& text = v.xmlValue()->text;
        const qsizetype length = utf8Length(text);
        if (static_cast<quint64>(length) > 0xFFFFFFFFu)
            throw EncodeError("AMF0: XML too long");
        writeU8(0x0f);
        writeU32(static_cast<quint32>(length));
        const qsizetype at = _out.size();
        _out.resize(at + length);
        amf::writeUtf8(text, _out.data() + at);
        return;
    }

    // Objects and arrays share the reference table.
    int& slot = _objects[v.identity()];
    // Looking up a new key inserts 0, so 0 means not yet written and the stored number is the
    // index plus one. The first container gets slot 1 and is referred to as index 0, the second
    // slot 2 and index 1.
    if (slot != 0) {
        writeU8(0x07);
        writeU16(static_cast<quint16>(slot - 1));
        return;
    }
    // The size already includes the new key. The 65536th container gets index 65535, the last that
    // fits a U16; later ones are taken out again and written in full each time. The slot is set
    // before the members are written, since their own insertions may invalidate this reference.
    if (_objects.size() <= 0x10000) {
        slot = static_cast<int>(_objects.size());
        // Holds on to the value while its address is a key; a freed address reused by another
        // object would pass for a repeat.
        _written.push_back(v);
    } else {
        _objects.remove(v.identity());
    }
    // Placed after the reference check, so a repeat adds no level.
    WriteNesting nesting(_depth);
    if (auto o = v.object()) {
        if (o->alias.isEmpty()) {
            writeU8(0x03);
        } else {
            writeU8(0x10);
            writeUtf8(o->alias);
        }
        writeProperties(o->members);
        return;
    }
    auto a = v.array();
    // fitsAmf0() has ruled out arrays with both parts, so choosing by the dense one drops nothing.
    if (!a->dense.isEmpty()) {
        if (static_cast<quint64>(a->dense.size()) > 0xFFFFFFFFu)
            throw EncodeError("AMF0: array too long");
        writeU8(0x0a);
        writeU32(static_cast<quint32>(a->dense.size()));
        for (const Value& item : a->dense)
            writeValue(item);
    } else {
        // An associative (or empty) array: the count is advisory, and exact here.
        writeU8(0x08);
        writeU32(static_cast<quint32>(a->assoc.size()));
        writeProperties(a->assoc);
    }
}

QByteArray encodeAmf0(const Value& v)
{
    QByteArray out;
    // A new writer for each call, so the result refers to nothing outside itself.
    Amf0Writer writer(out);
    writer.writeValue(v);
    return out;
}

} // namespace vx::platform::amf
