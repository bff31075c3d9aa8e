/*
 * Decodes AMF3 bytes into Value trees. readValue() takes a marker byte and hands over to the
 * reader for that kind, and containers call readValue() again for their contents. Strings, complex
 * values and traits enter tables in order of arrival and can later be referred to by index, so the
 * order of entries is part of the format. The tables live on between readValue() calls until
 * reset(). Objects whose alias has a record class can become Records, others stay generic, and a
 * fault found here leaves through fail() as a DecodeError with the byte position.
 */
#include "platform/amf/Amf3Reader.h"

#include "platform/amf/AmfError.h"
#include "platform/amf/Convert.h"
#include "platform/amf/FlexMessages.h"

#include <QtCore/QtEndian>

#include <bit>
#include <cstring>
#include <string>

namespace vx::platform::amf {

namespace {

// What an externalizable alias carries after its traits.
enum class ExternalKind : quint8 { Unsupported, Wrapper, SmallMessage };

// Lists only grow ahead of their items up to this; beyond, they grow as items arrive.
constexpr qsizetype MAX_RESERVE = 1024;

const QString& emptyString()
{
    static const QString empty = QString::fromUtf8("", 0); // non-null: "" stays distinct from null
    return empty;
}

} // namespace

// One class description from the input. Objects that refer to the same traits index share this
// instance, so the field mapping below can be reused instead of being worked out per object.
struct Amf3Reader::Traits {
    QString alias;
    bool dynamic = false;
    bool externalizable = false;
    ExternalKind external = ExternalKind::Unsupported;
    QStringList sealed;
    const RecordClass* recordClass = nullptr;
    // Record field index per sealed member, computed for the first record read with these traits.
    const QStringList* mappedNames = nullptr;
    // Entry i belongs to sealed[i]; a negative entry means the record has no such field.
    std::vector<int> fieldIndex;
};

Amf3Reader::Amf3Reader(QByteArrayView data, const Registry& registry)
    : _own(data), _c(&_own), _registry(registry)
{
}

// _own stays empty; reading moves the caller's cursor, so the caller goes on right behind the last
// value read here.
Amf3Reader::Amf3Reader(ReadCursor& cursor, const Registry& registry)
    : _own(QByteArrayView()), _c(&cursor), _registry(registry)
{
}

Amf3Reader::~Amf3Reader() = default;

void Amf3Reader::reset()
{
    // The tables go together: _open runs parallel to _objects, and an index has meaning only
    // against the tables it was written for. The cursor stays where it is.
    _strings.clear();
    _objects.clear();
    _open.clear();
    _traits.clear();
}

void Amf3Reader::fail(const char* what) const
{
    throw DecodeError(std::string("AMF3: ") + what + " at byte " + std::to_string(_c->position()));
}

inline quint8 Amf3Reader::readU8()
{
    if (_c->p == _c->end)
        fail("truncated input");
    return static_cast<quint8>(*_c->p++);
}

// Joins up to four bytes, high bits first. The first three give 7 bits and use the top bit for
// "more follows"; a fourth gives its full 8, which makes 29. For example 0x82 0x2C is (2 << 7) |
// 44 = 300.
inline quint32 Amf3Reader::readU29()
{
    quint32 v = 0;
    for (int i = 0; i < 3; ++i) {
        const quint8 b = readU8();
        if (!(b & 0x80))
            return (v << 7) | b;
        v = (v << 7) | (b & 0x7f);
    }
    return (v << 8) | readU8();
}

inline double Amf3Reader::readDouble()
{
    if (_c->remaining() < 8)
        fail("truncated double");
    const quint64 bits = qFromBigEndian<quint64>(_c->p);
    _c->p += 8;
    return std::bit_cast<double>(bits);
}

// The low bit tells the two forms apart: 0 means a table index, 1 a byte length, held in the
// remaining bits. 0x02 is entry 1, while 0x07 announces three bytes of UTF-8 text.
QString Amf3Reader::readString()
{
    const quint32 u = readU29();
    if (!(u & 1)) {
        const quint32 index = u >> 1;
        if (index >= static_cast<quint32>(_strings.size()))
            fail("string reference out of range");
        return _strings[index];
    }
    const quint32 length = u >> 1;
    if (length == 0)
        return emptyString(); // the empty string is never in the table
    if (static_cast<quint64>(length) > static_cast<quint64>(_c->remaining()))
        fail("string longer than the input");
    QString s = QString::fromUtf8(_c->p, length);
    _c->p += length;
    // An inline text takes a slot even if the same text came before, because indices count inline
    // strings, not distinct ones.
    _strings.append(s);
    return s;
}

Value Amf3Reader::objectRef(quint32 index) const
{
    if (index >= _objects.size())
        fail("object reference out of range");
    // A reference to a value still being read closes a cycle: hold it weakly.
    return _open[index] ? Value::weakRef(_objects[index]) : _objects[index];
}

// Appends to both tables and returns the slot. The value starts as open; the caller clears _open
// for that slot once the value is complete, so that later references are strong.
std::size_t Amf3Reader::addObject(const Value& v)
{
    _objects.push_back(v);
    _open.push_back(1);
    return _objects.size() - 1;
}

Value Amf3Reader::readValue()
{
    const quint8 marker = readU8();
    switch (marker) {
    case 0x00: return Value::undefined();
    case 0x01: return Value::null();
    case 0x02: return Value(false);
    case 0x03: return Value(true);
    case 0x04: {
        // Bit 28 is the sign: 0x1FFFFFFF has it set and becomes 0xFFFFFFFF, which is -1, while
        // 0x0FFFFFFF stays 268435455.
        const quint32 u = readU29();
        // Sign-extend from 29 bits.
        return Value(static_cast<qint32>(u & 0x10000000 ? u | 0xE0000000 : u));
    }
    case 0x05: return Value(readDouble());
    case 0x06: return Value(readString());
    case 0x07: return readXml(true);
    case 0x08: return readDate();
    case 0x09: return readArray();
    case 0x0a: return readObject();
    case 0x0b: return readXml(false);
    case 0x0c: return readByteArray();
    case 0x0d: return readNumberVector<VectorInt>(4);
    case 0x0e: return readNumberVector<VectorUInt>(4);
    case 0x0f: return readNumberVector<VectorDouble>(8);
    case 0x10: return readObjectVector();
    case 0x11: return readDictionary();
    default: {
        // Steps back so that the position in the message is that of the marker itself.
        --_c->p;
        const std::string what = "unknown marker " + std::to_string(marker);
        fail(what.c_str());
    }
    }
}

Value Amf3Reader::readXml(bool document)
{
    const quint32 u = readU29();
    if (!(u & 1))
        return objectRef(u >> 1);
    const quint32 length = u >> 1;
    if (static_cast<quint64>(length) > static_cast<quint64>(_c->remaining()))
        fail("XML longer than the input");
    // The text bypasses the string table; a slot there would shift the indices of later strings.
    Value v = Value::xml(QString::fromUtf8(_c->p, length), document);
    _c->p += length;
    _open[addObject(v)] = 0;
    return v;
}

Value Amf3Reader::readDate()
{
    const quint32 u = readU29();
    if (!(u & 1))
        return objectRef(u >> 1);
    Value v = Value::date(readDouble());
    _open[addObject(v)] = 0;
    return v;
}

template <class Take>
void Amf3Reader::readDynamicMembers(Take take)
{
    for (;;) {
        // Names share the string table with string values. The empty name, byte 0x01, has no value
        // behind it, so the return must come before readValue().
        QString name = readString();
        if (name.isEmpty())
            return;
        Value v = readValue();
        take(std::move(name), std::move(v));
    }
}

void Amf3Reader::readValues(QList<Value>& into, quint32 count, const char* tooLong)
{
    // Every item takes at least one byte.
    if (static_cast<quint64>(count) > static_cast<quint64>(_c->remaining()))
        fail(tooLong);
    // The check above bounds the count by bytes, but a Value takes more memory than the single
    // byte that may stand for it, so the reservation is capped as well.
    into.reserve(std::min<qsizetype>(count, MAX_RESERVE));
    for (quint32 i = 0; i < count; ++i)
        into.append(readValue());
}

Value Amf3Reader::readArray()
{
    const quint32 u = readU29();
    if (!(u & 1))
        return objectRef(u >> 1);
    const quint32 denseCount = u >> 1;
    auto a = std::make_shared<Array>();
    // Registered before its contents, since outer values are numbered before inner ones and an
    // item may refer to the array itself. The slot is kept as an index because nested addObject()
    // calls can move the vectors.
    const std::size_t index = addObject(Value(a));
    NestingGuard guard(*_c, "AMF3");
    // The dense count comes first, yet the named entries stand before the dense items. A header of
    // 0x05 followed by 0x01 means two dense items and no named entries.
    readDynamicMembers([&a](QString key, Value v) { a->assoc.append({std::move(key), std::move(v)}); });
    readValues(a->dense, denseCount, "array longer than the input");
    _open[index] = 0;
    return Value(std::move(a));
}

// The header packs flags from the low end: bit 0 inline object, bit 1 inline traits, bit 2
// externalizable, bit 3 dynamic, and the sealed count from bit 4 on. 0x23 is thus an inline object
// with two sealed names and no dynamic part, and 0x0D reuses traits 3.
Value Amf3Reader::readObject()
{
    const quint32 u = readU29();
    if (!(u & 1))
        return objectRef(u >> 1);
    std::shared_ptr<Traits> traits;
    if (!(u & 2)) {
        const quint32 index = u >> 2;
        if (index >= _traits.size())
            fail("traits reference out of range");
        traits = _traits[index];
    } else if (u & 4) {
        traits = std::make_shared<Traits>();
        traits->externalizable = true;
        traits->alias = readString();
        const QString& a = traits->alias;
        if (a == QLatin1String(ARRAY_COLLECTION_ALIAS) || a == QLatin1String(ARRAY_LIST_ALIAS)
            || a == QLatin1String(OBJECT_PROXY_ALIAS))
            traits->external = ExternalKind::Wrapper;
        else if (smallMessageLevels(a) > 0)
            traits->external = ExternalKind::SmallMessage;
        // Stored before the object's contents are read, so traits met inside get higher indices.
        _traits.push_back(traits);
    } else {
        traits = std::make_shared<Traits>();
        traits->dynamic = (u & 8) != 0;
        const quint32 sealedCount = u >> 4;
        traits->alias = readString();
        if (static_cast<quint64>(sealedCount) > static_cast<quint64>(_c->remaining()))
            fail("traits longer than the input");
        traits->sealed.reserve(std::min<qsizetype>(sealedCount, MAX_RESERVE));
        for (quint32 i = 0; i < sealedCount; ++i)
            traits->sealed.append(readString());
        if (!traits->alias.isEmpty())
            traits->recordClass = _registry.find(traits->alias);
        _traits.push_back(traits);
    }

    if (traits->externalizable)
        return readExternalizable(traits);
    if (traits->recordClass && traits->recordClass->create) {
        // create() may give no record; the object is then read as a generic one.
        if (RecordPtr record = traits->recordClass->create())
            return readTypedRecord(traits, std::move(record));
    }

    auto o = std::make_shared<Object>();
    o->alias = traits->alias;
    o->dynamic = traits->dynamic;
    o->sealed = traits->sealed;
    const std::size_t index = addObject(Value(o));
    NestingGuard guard(*_c, "AMF3");
    o->members.reserve(traits->sealed.size());
    for (const QString& name : traits->sealed) {
        Value v = readValue();
        o->members.append({name, std::move(v)});
    }
    if (traits->dynamic)
        readDynamicMembers([&o](QString name, Value v) { o->members.append({std::move(name), std::move(v)}); });
    _open[index] = 0;
    return Value(std::move(o));
}

Value Amf3Reader::readTypedRecord(const std::shared_ptr<Traits>& traits, RecordPtr record)
{
    const std::size_t index = addObject(Value(record));
    NestingGuard guard(*_c, "AMF3");
    const QStringList& names = record->amfFieldNames();
    // Compares the address of the name list, not its contents, which is cheap enough to do per
    // record. A record with another list gets a fresh mapping.
    if (traits->mappedNames != &names) {
        traits->fieldIndex.clear();
        for (const QString& name : traits->sealed)
            traits->fieldIndex.push_back(record->amfFieldIndex(name));
        traits->mappedNames = &names;
    }
    Record& r = *record;
    for (int field : traits->fieldIndex) {
        Value v = readValue();
        if (field >= 0)
            r.amfSet(field, v); // unknown member names are read and ignored
    }
    if (traits->dynamic)
        readDynamicMembers([&r](const QString& name, const Value& v) {
            if (const int field = r.amfFieldIndex(name); field >= 0)
                r.amfSet(field, v);
        });
    _open[index] = 0;
    return Value(std::move(record));
}

Value Amf3Reader::readExternalizable(const std::shared_ptr<Traits>& traits)
{
    switch (traits->external) {
    case ExternalKind::Wrapper: {
        auto e = std::make_shared<Externalizable>();
        e->alias = traits->alias;
        const std::size_t index = addObject(Value(e));
        NestingGuard guard(*_c, "AMF3");
        e->inner = readValue();
        _open[index] = 0;
        return Value(std::move(e));
    }
    case ExternalKind::SmallMessage:
        return readSmallMessage(traits->alias);
    case ExternalKind::Unsupported:
        break;
    }
    // The body has no length to skip by, so a class without a known layout ends the decoding.
    const std::string what = "cannot read externalizable class '" + traits->alias.toStdString() + "'";
    fail(what.c_str());
}

Value Amf3Reader::readSmallMessage(const QString& alias)
{
    auto e = std::make_shared<Externalizable>();
    e->alias = alias;
    const std::size_t index = addObject(Value(e));
    NestingGuard guard(*_c, "AMF3");
    const int levels = smallMessageLevels(alias);
    const auto fields = smallMessageFields(alias);
    for (int level = 0; level < levels; ++level) {
        QByteArray flags;
        quint8 b;
        // Flag bytes chain through their top bit, which leaves seven usable bits. 0x81 0x02 gives
        // bit 0 of byte 0 and bit 1 of byte 1.
        do {
            b = readU8();
            flags.append(static_cast<char>(b));
        } while (b & 0x80);
        e->flags.append(flags);
        // Values follow in flag order, lowest byte and bit first, so this walk must not be
        // reordered.
        for (int byte = 0; byte < flags.size(); ++byte) {
            const quint8 bits = static_cast<quint8>(flags[byte]);
            for (int bit = 0; bit < 7; ++bit) {
                if (!(bits & (1 << bit)))
                    continue;
                const char* name = nullptr;
                for (const SmallMessageField& f : fields) {
                    if (f.level == level && f.byte == byte && f.bit == bit)
                        name = f.name;
                }
                if (name) {
                    Value v = readValue();
                    e->members.append({QString::fromLatin1(name), std::move(v)});
                } else if (bit <= 5) {
                    // The value has to be consumed to stay in step with the input, and what it
                    // contains still enters the tables. An unknown bit 6 is passed over without
                    // reading.
                    readValue(); // a field of a later version: skipped
                }
            }
        }
    }
    _open[index] = 0;
    if (RecordPtr record = recordFromSmallMessage(*e, _registry)) {
        // Later references to this slot give the record rather than the generic form.
        _objects[index] = Value(record);
        return Value(std::move(record));
    }
    return Value(std::move(e));
}

Value Amf3Reader::readByteArray()
{
    const quint32 u = readU29();
    if (!(u & 1))
        return objectRef(u >> 1);
    const quint32 length = u >> 1;
    if (static_cast<quint64>(length) > static_cast<quint64>(_c->remaining()))
        fail("ByteArray longer than the input");
    Value v = Value::byteArray(QByteArray(_c->p, length));
    _c->p += length;
    _open[addObject(v)] = 0;
    return v;
}

template <class V> Value Amf3Reader::readNumberVector(int itemSize)
{
    const quint32 u = readU29();
    if (!(u & 1))
        return objectRef(u >> 1);
    const quint32 count = u >> 1;
    auto vec = std::make_shared<V>();
    vec->fixed = readU8() != 0;
    // This one check covers the whole loop below, which reads without testing, and justifies
    // sizing the list to the full count. Three ints need 12 bytes, three doubles 24.
    if (static_cast<quint64>(count) * itemSize > static_cast<quint64>(_c->remaining()))
        fail("vector longer than the input");
    vec->items.resize(count);
    for (quint32 i = 0; i < count; ++i) {
        if constexpr (std::is_same_v<V, VectorDouble>) {
            vec->items[i] = std::bit_cast<double>(qFromBigEndian<quint64>(_c->p));
        } else {
            using T = decltype(vec->items.value(0));
            vec->items[i] = static_cast<T>(qFromBigEndian<quint32>(_c->p));
        }
        _c->p += itemSize;
    }
    Value v(vec);
    // Registered after its items, unlike the containers: numbers take no table slots, so the index
    // comes out the same.
    _open[addObject(v)] = 0;
    return v;
}

Value Amf3Reader::readObjectVector()
{
    const quint32 u = readU29();
    if (!(u & 1))
        return objectRef(u >> 1);
    const quint32 count = u >> 1;
    auto vec = std::make_shared<VectorObject>();
    vec->fixed = readU8() != 0;
    vec->typeName = readString();
    const std::size_t index = addObject(Value(vec));
    NestingGuard guard(*_c, "AMF3");
    readValues(vec->items, count, "vector longer than the input");
    _open[index] = 0;
    return Value(std::move(vec));
}

Value Amf3Reader::readDictionary()
{
    const quint32 u = readU29();
    if (!(u & 1))
        return objectRef(u >> 1);
    const quint32 count = u >> 1;
    auto dict = std::make_shared<Dictionary>();
    dict->weakKeys = readU8() != 0;
    const std::size_t index = addObject(Value(dict));
    NestingGuard guard(*_c, "AMF3");
    // A pair takes at least two bytes, so four entries need eight.
    if (static_cast<quint64>(count) * 2 > static_cast<quint64>(_c->remaining()))
        fail("dictionary longer than the input");
    dict->entries.reserve(std::min<qsizetype>(count, MAX_RESERVE));
    for (quint32 i = 0; i < count; ++i) {
        Value key = readValue();
        Value value = readValue();
        dict->entries.append({std::move(key), std::move(value)});
    }
    _open[index] = 0;
    return Value(std::move(dict));
}

Value decodeAmf3(QByteArrayView bytes, const Registry& registry)
{
    // A fresh reader starts with empty tables, so the bytes cannot refer to anything from an
    // earlier call.
    Amf3Reader reader(bytes, registry);
    Value v = reader.readValue();
    if (!reader.atEnd())
        throw DecodeError("AMF3: " + std::to_string(bytes.size() - reader.position()) + " trailing bytes after the value at byte "
                          + std::to_string(reader.position()));
    return v;
}

} // namespace vx::platform::amf
