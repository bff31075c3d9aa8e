/*
 * Encodes Value trees as AMF3 bytes. writeValue() opens the output buffer, then write() puts a
 * marker and calls the writer for the kind, which comes back to write() for nested values.
 * Repeated strings, shared objects and known traits go out as indices, so the counters here must
 * advance as the reader's tables do. The tables outlast a call and are emptied by reset(). Strings
 * are compared with bytes already in the output, which therefore have to stay in place as long as
 * the string table is in use.
 */
#include "platform/amf/Amf3Writer.h"

#include "platform/amf/AmfError.h"
#include "platform/amf/Convert.h"
#include "platform/amf/FlexMessages.h"
#include "platform/amf/ReadCursor.h"
#include "platform/amf/Record.h"
#include "platform/amf/Utf8.h"

#include <QtCore/QtEndian>

#include <bit>

namespace vx::platform::amf {

namespace {

// The integer marker carries 29 bits, sign included: -268435456 to 268435455. writeInt() sends
// other values as doubles.
constexpr qint32 INT29_MIN = -(1 << 28);
constexpr qint32 INT29_MAX = (1 << 28) - 1;
constexpr quint32 U29_MAX = (1u << 29) - 1;
// Largest index or length that fits a U29 beside its flag bits.
constexpr quint32 MAX_LENGTH = U29_MAX >> 1;
constexpr int MAX_TRAITS_INDEX = static_cast<int>(U29_MAX >> 2);

// Nesting as the reader counts it: a writer never produces what its reader refuses.
class WriteNesting {
public:
    explicit WriteNesting(int& depth) : _depth(depth)
    {
        // Checked before counting up: when the constructor throws, the destructor does not run, so
        // the depth must still be unchanged.
        if (_depth >= MAX_NESTING)
            throw EncodeError("AMF3: nesting deeper than " + std::to_string(MAX_NESTING));
        ++_depth;
    }
    ~WriteNesting() { --_depth; }

private:
    int& _depth;
};

// Complex kinds that contain no values: never open while written, so never the target of a cycle.
bool isLeaf(Value::Kind k)
{
    return k == Value::Kind::Date || k == Value::Kind::ByteArray || k == Value::Kind::Xml || k == Value::Kind::VectorInt
           || k == Value::Kind::VectorUInt || k == Value::Kind::VectorDouble;
}

} // namespace

Amf3Writer::Amf3Writer(QByteArray& out) : _out(out), _depth(_ownDepth) {}

// The caller's counter takes the place of _ownDepth, so nesting outside this writer counts towards
// the same limit.
Amf3Writer::Amf3Writer(QByteArray& out, int& depth) : _out(out), _depth(depth) {}

Amf3Writer::~Amf3Writer() = default;

// Opens _out for direct writing and trims it to what was written, also when writing throws.
class Amf3Writer::BufferScope {
public:
    explicit BufferScope(Amf3Writer& w) : _w(w)
    {
        // The call count lets scopes nest: the outermost one sets up and trims. _capacity is the
        // size of _out, not its allocation, as bytes behind the size must not be written.
        if (_w._calls++ == 0) {
            _w._used = _w._out.size();
            _w._capacity = _w._used;
            _w._buffer = _w._out.data();
        }
    }
    ~BufferScope()
    {
        // Trims to _used rather than to the starting size, so after a throw the part already
        // written stays in _out.
        if (--_w._calls == 0)
            _w._out.resize(_w._used);
    }

private:
    Amf3Writer& _w;
};

void Amf3Writer::growBuffer(qsizetype n)
{
    // Doubling keeps reallocations rare, and the other term covers a larger request. With capacity
    // 10000, 9990 used and n = 20 the size becomes 20000; with an empty buffer and n = 10 it
    // becomes 4106.
    _out.resize(std::max(_capacity * 2, _used + n + 4096));
    // The resize may move the data, so earlier pointers into the buffer are stale from here on.
    _buffer = _out.data();
    _capacity = _out.size();
}

void Amf3Writer::writeValue(const Value& v)
{
    BufferScope scope(*this);
    write(v);
}

void Amf3Writer::reset()
{
    _stringSlots.clear();
    _stringMask = 0;
    _stringCount = 0;
    _objects.clear();
    _objectCount = 0;
    // These values keep the addresses in _objects from being reused, so both tables are dropped
    // together.
    _temporaries.clear();
    _traitsByAlias.clear();
    _traits.clear();
    _traitsCount = 0;
    _lastSealed = nullptr;
    _lastAlias = QString();
    _lastTraits = -1;
}

// Takes at most 29 bits; higher ones would be cut off. The value picks the shortest form: 300 goes
// out as 0x82 0x2C, since 300 >> 7 is 2 and the low seven bits are 44.
void Amf3Writer::writeU29(quint32 v)
{
    if (v < 0x80) {
        writeByte(static_cast<quint8>(v));
    } else if (v < 0x4000) {
        const char b[2] = {static_cast<char>((v >> 7) | 0x80), static_cast<char>(v & 0x7f)};
        put(b, 2);
    } else if (v < 0x200000) {
        const char b[3] = {static_cast<char>((v >> 14) | 0x80), static_cast<char>(((v >> 7) & 0x7f) | 0x80),
                           static_cast<char>(v & 0x7f)};
        put(b, 3);
    } else {
        // The last byte holds 8 bits, so the groups above it start at bits 8, 15 and 22 instead of
        // 7, 14 and 21.
        const char b[4] = {static_cast<char>(((v >> 22) & 0x7f) | 0x80), static_cast<char>(((v >> 15) & 0x7f) | 0x80),
                           static_cast<char>(((v >> 8) & 0x7f) | 0x80), static_cast<char>(v & 0xff)};
        put(b, 4);
    }
}

void Amf3Writer::writeDouble(double d)
{
    char b[8];
    qToBigEndian<quint64>(std::bit_cast<quint64>(d), b);
    put(b, 8);
}

void Amf3Writer::writeInt(qint32 i)
{
    if (i >= INT29_MIN && i <= INT29_MAX) {
        writeByte(0x04);
        // The mask drops the top three copies of the sign: -1 becomes 0x1FFFFFFF, which the reader
        // extends back to -1.
        writeU29(static_cast<quint32>(i) & U29_MAX);
    } else {
        writeByte(0x05);
        writeDouble(i);
    }
}

// Writes the length header and the text without consulting the string table, and returns the
// offset of the first text byte so that writeString() can remember it. "abc" gets the header (3 <<
// 1) | 1 = 7.
qsizetype Amf3Writer::writeUtf8Bytes(const QString& s)
{
    const bool ascii = isAscii(s);
    const qsizetype length = ascii ? s.size() : utf8Length(s);
    if (static_cast<quint64>(length) > MAX_LENGTH)
        throw EncodeError("AMF3: string of " + std::to_string(length) + " bytes is too long");
    writeU29((static_cast<quint32>(length) << 1) | 1);
    char* out = reserve(length);
    if (ascii) {
        const char16_t* p = QStringView(s).utf16();
        for (qsizetype i = 0; i < length; ++i)
            out[i] = static_cast<char>(p[i]);
    } else {
        writeUtf8(s, out);
    }
    const qsizetype start = _used;
    _used += length;
    return start;
}

// Compares against the output itself, so the table needs no copies of its strings. Slots hold
// offsets because the buffer can move.
bool Amf3Writer::sameText(const QString& s, const StringSlot& slot) const
{
    const char* written = _buffer + slot.offset;
    if (isAscii(s)) {
        if (static_cast<quint32>(s.size()) != slot.length)
            return false;
        const char16_t* p = QStringView(s).utf16();
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (written[i] != static_cast<char>(p[i]))
                return false;
        }
        return true;
    }
    if (static_cast<quint32>(utf8Length(s)) != slot.length)
        return false;
    std::vector<char> utf8(slot.length);
    writeUtf8(s, utf8.data());
    return std::memcmp(utf8.data(), written, slot.length) == 0;
}

void Amf3Writer::growStrings()
{
    // The size stays a power of two, so that the mask can stand in for a modulo.
    const std::size_t capacity = _stringSlots.empty() ? 1024 : _stringSlots.size() * 2;
    std::vector<StringSlot> old = std::move(_stringSlots);
    _stringSlots.assign(capacity, StringSlot());
    _stringMask = capacity - 1;
    for (const StringSlot& slot : old) {
        if (slot.index < 0)
            continue;
        // The stored hash is enough to place an entry again; no text is compared.
        std::size_t i = slot.hash & _stringMask;
        while (_stringSlots[i].index >= 0)
            i = (i + 1) & _stringMask;
        _stringSlots[i] = slot;
    }
}

void Amf3Writer::writeString(const QString& s)
{
    if (s.isEmpty()) {
        writeByte(0x01); // the empty string is never referenced
        return;
    }
    if (static_cast<quint32>(_stringCount) >= MAX_LENGTH) {
        writeUtf8Bytes(s); // the table is full: written in full from here on
        return;
    }
    // Grows at three quarters full: with 1024 slots, before entry 769. The free quarter guarantees
    // that the probe loop below ends, and an empty table gets its first slots here.
    if (static_cast<std::size_t>(_stringCount + 1) * 4 > _stringSlots.size() * 3)
        growStrings();
    const quint64 h = StringKey::hash(s);
    std::size_t i = h & _stringMask;
    for (; _stringSlots[i].index >= 0; i = (i + 1) & _stringMask) {
        const StringSlot& slot = _stringSlots[i];
        if (slot.hash == h && sameText(s, slot)) {
            writeU29(static_cast<quint32>(slot.index) << 1);
            return;
        }
    }
    // The loop stopped at a free slot, and writing the text does not touch the table, so i still
    // holds afterwards.
    const qsizetype start = writeUtf8Bytes(s);
    _stringSlots[i] = {h, _stringCount++, static_cast<quint32>(start), static_cast<quint32>(_used - start)};
}

// Called once the marker is out. True means a reference was written and nothing more may follow;
// false means the caller must write the value in full, its slot already counted if the table had
// room.
bool Amf3Writer::writeReference(const Value& v)
{
    if (static_cast<quint32>(_objectCount) >= MAX_LENGTH)
        return false; // the table is full: written in full from here on
    // A leaf value (no container, so never the target of a cycle) that nothing
    // else shares cannot come again: it only needs its table slot counted.
    if (isLeaf(v.kind()) && v.isSoleOwner()) {
        // Without the count, later references would be off: after a lone date in slot 0, an array
        // has slot 1 and is referred to as 1 << 1 = 2.
        ++_objectCount;
        return false;
    }
    const int index = _objects.findOrInsert(v.identity(), _objectCount);
    if (index < 0) {
        ++_objectCount;
        return false;
    }
    writeU29(static_cast<quint32>(index) << 1);
    return true;
}

void Amf3Writer::writeTraits(const QString& alias, bool dynamic, bool externalizable, const QStringList& sealed)
{
    // Shortcut for runs of records of one class: the list and the alias data are recognised by
    // address, without comparing names.
    if (_lastSealed == &sealed && !dynamic && !externalizable && _lastAlias.constData() == alias.constData()
        && _lastAlias.size() == alias.size()) {
        writeU29((static_cast<quint32>(_lastTraits) << 2) | 1);
        return;
    }
    // Entries are grouped by alias, because one alias can occur with different sealed names or
    // flags, and each such variant needs its own index.
    const int list = _traitsByAlias.findOrInsert(alias, static_cast<int>(_traits.size()));
    if (list < 0)
        _traits.emplace_back();
    QList<TraitsEntry>& entries = _traits[list < 0 ? _traits.size() - 1 : list];
    for (const TraitsEntry& t : entries) {
        if (t.dynamic == dynamic && t.externalizable == externalizable && t.sealed == sealed) {
            writeU29((static_cast<quint32>(t.index) << 2) | 1);
            if (!dynamic && !externalizable) {
                _lastSealed = &sealed;
                _lastAlias = alias;
                _lastTraits = t.index;
            }
            return;
        }
    }
    // With the table full, traits are still written inline below but no longer remembered.
    if (_traitsCount < MAX_TRAITS_INDEX) {
        entries.append({_traitsCount++, dynamic, externalizable, sealed});
        if (!dynamic && !externalizable) {
            _lastSealed = &sealed;
            _lastAlias = alias;
            _lastTraits = _traitsCount - 1;
        }
    }
    if (externalizable) {
        writeByte(0x07);
    } else {
        if (static_cast<quint64>(sealed.size()) > (U29_MAX >> 4))
            throw EncodeError("AMF3: too many sealed members");
        // Two sealed names without a dynamic part give (2 << 4) | 3 = 0x23; a dynamic object with
        // none gives 0x0B.
        writeU29((static_cast<quint32>(sealed.size()) << 4) | (dynamic ? 0x08 : 0) | 0x03);
    }
    writeString(alias);
    for (const QString& name : sealed)
        writeString(name);
}

void Amf3Writer::write(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Undefined: writeByte(0x00); return;
    case Value::Kind::Null: writeByte(0x01); return;
    case Value::Kind::Bool: writeByte(v.toBool() ? 0x03 : 0x02); return;
    case Value::Kind::Int: writeInt(v.toInt()); return;
    case Value::Kind::Double:
        writeByte(0x05);
        writeDouble(v.toDouble());
        return;
    case Value::Kind::String:
        writeByte(0x06);
        writeString(v.stringRef());
        return;
    default: break;
    }

    // Complex kinds: a value whose weakly held target is gone is written as null.
    if (!v.identity()) {
        writeByte(0x01);
        return;
    }
    switch (v.kind()) {
    case Value::Kind::Date:
        // The marker goes out in both forms, as a reference is just an index behind the marker of
        // its kind.
        writeByte(0x08);
        if (!writeReference(v)) {
            writeByte(0x01);
            writeDouble(v.dateMs());
        }
        return;
    case Value::Kind::Array:
        writeByte(0x09);
        if (!writeReference(v))
            writeArray(*v.array());
        return;
    case Value::Kind::Object:
        writeByte(0x0a);
        if (!writeReference(v))
            writeObject(*v.object());
        return;
    case Value::Kind::Record:
        writeByte(0x0a);
        if (!writeReference(v))
            writeRecord(*v.record());
        return;
    case Value::Kind::Externalizable:
        writeByte(0x0a);
        if (!writeReference(v))
            writeExternalizable(*v.externalizable());
        return;
    case Value::Kind::Xml: {
        auto x = v.xmlValue();
        writeByte(x->document ? 0x07 : 0x0b);
        // The text does not go through writeString(), because the reader gives XML no slot in the
        // string table.
        if (!writeReference(v))
            writeUtf8Bytes(x->text);
        return;
    }
    case Value::Kind::ByteArray:
        writeByte(0x0c);
        if (!writeReference(v))
            writeByteArray(v.bytes()->bytes);
        return;
    case Value::Kind::VectorInt:
    case Value::Kind::VectorUInt:
    case Value::Kind::VectorDouble: {
        const quint8 marker = v.kind() == Value::Kind::VectorInt ? 0x0d : v.kind() == Value::Kind::VectorUInt ? 0x0e : 0x0f;
        writeByte(marker);
        if (!writeReference(v))
            writeNumberVector(v);
        return;
    }
    case Value::Kind::VectorObject:
        writeByte(0x10);
        if (!writeReference(v))
            writeObjectVector(*v.vectorObject());
        return;
    case Value::Kind::Dictionary:
        writeByte(0x11);
        if (!writeReference(v))
            writeDictionary(*v.dictionary());
        return;
    default: return;
    }
}

void Amf3Writer::writeByteArray(const QByteArray& b)
{
    if (static_cast<quint64>(b.size()) > MAX_LENGTH)
        throw EncodeError("AMF3: ByteArray too long");
    writeU29((static_cast<quint32>(b.size()) << 1) | 1);
    put(b.constData(), b.size());
}

// A vector of int, uint or double: its count, whether it is fixed, then its items.
void Amf3Writer::writeNumberVector(const Value& v)
{
    auto writeHeader = [this](qsizetype count, bool fixed) {
        if (static_cast<quint64>(count) > MAX_LENGTH)
            throw EncodeError("AMF3: vector too long");
        writeU29((static_cast<quint32>(count) << 1) | 1);
        writeByte(fixed ? 1 : 0);
    };
    char b[8];
    if (auto vi = v.vectorInt()) {
        writeHeader(vi->items.size(), vi->fixed);
        for (qint32 i : vi->items) {
            qToBigEndian<qint32>(i, b);
            put(b, 4);
        }
    } else if (auto vu = v.vectorUInt()) {
        writeHeader(vu->items.size(), vu->fixed);
        for (quint32 i : vu->items) {
            qToBigEndian<quint32>(i, b);
            put(b, 4);
        }
    } else if (auto vd = v.vectorDouble()) {
        writeHeader(vd->items.size(), vd->fixed);
        for (double d : vd->items)
            writeDouble(d);
    }
}

void Amf3Writer::writeObjectVector(const VectorObject& vo)
{
    WriteNesting nesting(_depth);
    if (static_cast<quint64>(vo.items.size()) > MAX_LENGTH)
        throw EncodeError("AMF3: vector too long");
    writeU29((static_cast<quint32>(vo.items.size()) << 1) | 1);
    writeByte(vo.fixed ? 1 : 0);
    writeString(vo.typeName);
    for (const Value& item : vo.items)
        write(item);
}

void Amf3Writer::writeDictionary(const Dictionary& d)
{
    WriteNesting nesting(_depth);
    if (static_cast<quint64>(d.entries.size()) > MAX_LENGTH)
        throw EncodeError("AMF3: dictionary too long");
    writeU29((static_cast<quint32>(d.entries.size()) << 1) | 1);
    writeByte(d.weakKeys ? 1 : 0);
    for (const auto& [key, value] : d.entries) {
        write(key);
        write(value);
    }
}

void Amf3Writer::writeArray(const Array& a)
{
    WriteNesting nesting(_depth);
    if (static_cast<quint64>(a.dense.size()) > MAX_LENGTH)
        throw EncodeError("AMF3: array too long");
    writeU29((static_cast<quint32>(a.dense.size()) << 1) | 1);
    for (const auto& [key, value] : a.assoc) {
        // An empty key would read as the end of the named entries, and what follows would be taken
        // for dense items.
        if (key.isEmpty())
            throw EncodeError("AMF3: an associative array key cannot be empty");
        writeString(key);
        write(value);
    }
    // Needed even without named entries: an empty array is 0x09 0x01 0x01.
    writeByte(0x01);
    for (const Value& item : a.dense)
        write(item);
}

void Amf3Writer::writeObject(const Object& o)
{
    WriteNesting nesting(_depth);
    writeTraits(o.alias, o.dynamic, false, o.sealed);
    // Members normally list the sealed ones first, in traits order.
    bool inOrder = o.members.size() >= o.sealed.size();
    for (qsizetype i = 0; inOrder && i < o.sealed.size(); ++i)
        inOrder = o.members[i].first == o.sealed[i];
    if (inOrder) {
        for (qsizetype i = 0; i < o.sealed.size(); ++i)
            write(o.members[i].second);
    } else {
        // Sealed values are written without names and the reader assigns them by position, so they
        // are fetched by name here. With sealed a, b and members b, a, c, the values of a and b go
        // out first, then c as a dynamic member.
        for (const QString& name : o.sealed)
            write(o.member(name));
    }
    for (qsizetype i = inOrder ? o.sealed.size() : 0; i < o.members.size(); ++i) {
        const auto& [name, value] = o.members[i];
        if (!inOrder && o.sealed.contains(name))
            continue;
        if (!o.dynamic)
            throw EncodeError("AMF3: member '" + name.toStdString() + "' is not in the sealed traits of '"
                              + o.alias.toStdString() + "'");
        if (name.isEmpty())
            throw EncodeError("AMF3: a dynamic member name cannot be empty");
        writeString(name);
        write(value);
    }
    if (o.dynamic)
        writeByte(0x01);
}

void Amf3Writer::writeRecord(const Record& r)
{
    WriteNesting nesting(_depth);
    const QStringList& names = r.amfFieldNames();
    // A record has no dynamic part: its fields go out as sealed members, value i belonging to
    // names[i].
    writeTraits(r.amfAlias(), false, false, names);
    for (int i = 0; i < names.size(); ++i) {
        Value v = r.amfGet(i);
        write(v);
        // A container made by amfGet and held by nothing else would be freed now, and
        // a later value could get its address: keep it. Leaves are never in the table.
        if (v.isSoleOwner() && !isLeaf(v.kind()))
            _temporaries.push_back(std::move(v));
    }
}

void Amf3Writer::writeExternalizable(const Externalizable& e)
{
    WriteNesting nesting(_depth);
    if (smallMessageLevels(e.alias) > 0) {
        // writeTraits() does not remember the list's address for externalizable classes, so a
        // temporary will do.
        writeTraits(e.alias, false, true, QStringList());
        writeSmallMessage(e);
        return;
    }
    if (e.alias == QLatin1String(ARRAY_COLLECTION_ALIAS) || e.alias == QLatin1String(ARRAY_LIST_ALIAS)
        || e.alias == QLatin1String(OBJECT_PROXY_ALIAS)) {
        writeTraits(e.alias, false, true, QStringList());
        write(e.inner);
        return;
    }
    throw EncodeError("AMF3: cannot write externalizable class '" + e.alias.toStdString() + "'");
}

void Amf3Writer::writeSmallMessage(const Externalizable& e)
{
    const auto fields = smallMessageFields(e.alias);
    // Unknown names are refused before the flags go out, since a member without a flag bit would
    // be dropped silently.
    for (const auto& m : e.members) {
        bool known = false;
        for (const SmallMessageField& f : fields)
            known = known || m.first == QLatin1String(f.name);
        if (!known)
            throw EncodeError("AMF3: '" + e.alias.toStdString() + "' has no field '" + m.first.toStdString() + "'");
    }
    const QList<QByteArray> flags = smallMessageFlags(e.alias, e.members);
    for (int level = 0; level < flags.size(); ++level) {
        put(flags[level].constData(), flags[level].size());
        // Values must follow in the order in which the reader walks the flags, by byte and then by
        // bit, so the order of the field table matters here.
        for (const SmallMessageField& f : fields) {
            if (f.level != level)
                continue;
            for (const auto& m : e.members) {
                if (m.first == QLatin1String(f.name)) {
                    write(m.second);
                    // One flag bit stands for one value, so a repeated member name is written
                    // once, with its first value.
                    break;
                }
            }
        }
    }
}

QByteArray encodeAmf3(const Value& v)
{
    QByteArray out;
    // A new writer has empty tables, so the result refers to nothing outside itself and can be
    // decoded alone.
    Amf3Writer writer(out);
    writer.writeValue(v);
    return out;
}

} // namespace vx::platform::amf
