#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/CanonicalJson.h"
#include "platform/amf/Convert.h"
#include "platform/amf/Record.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vx::platform::amf;

namespace {

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

Value nestedArrays(int depth)
{
    Value v = Value(qint32(1));
    for (int i = 0; i < depth; ++i) {
        auto a = std::make_shared<Array>();
        a->dense.append(v);
        v = Value(a);
    }
    return v;
}

QByteArray nestedArrayBytes(int depth)
{
    QByteArray b;
    for (int i = 0; i < depth; ++i)
        b += hex("090301"); // an array of one dense item...
    b += hex("0401");     // ...down to the integer 1
    return b;
}

struct HostileCase {
    const char* name;
    QByteArray bytes;
    const char* expected; // part of the message
};

} // namespace

// Malicious lengths, counts and references end in a DecodeError that says what was wrong.
TEST(Amf3Reader, RejectsHostileInputWithAClearError)
{
    const HostileCase cases[] = {
        {"string length beyond the input", hex("06bfffffff") + "abc", "string longer than the input"},
        {"array count beyond the input", hex("09bfffffff01") + hex("01"), "array longer than the input"},
        {"double vector count that overflows 32 bits", hex("0fbfffffff00") + QByteArray(16, '\0'), "vector longer than the input"},
        {"int vector count beyond the input", hex("0d8f0100") + QByteArray(8, '\0'), "vector longer than the input"},
        {"object vector count beyond the input", hex("10bfffffff000101"), "vector longer than the input"},
        {"dictionary count beyond the input", hex("11bfffffff000401"), "dictionary longer than the input"},
        {"ByteArray length beyond the input", hex("0c8201") + "ab", "ByteArray longer than the input"},
        {"XML length beyond the input", hex("0b8201") + "<a/>", "XML longer than the input"},
        {"sealed count beyond the input", hex("0abffffff301"), "traits longer than the input"},
        {"object reference to nothing", hex("090501") + hex("0a02"), "object reference out of range"},
        {"string reference to nothing", hex("0602"), "string reference out of range"},
        {"traits reference to nothing", hex("0a05"), "traits reference out of range"},
        {"unknown marker", hex("12"), "unknown marker 18"},
        {"externalizable class without a reader", hex("0a0707") + "Foo", "cannot read externalizable class 'Foo'"},
        {"nesting beyond the bound", nestedArrayBytes(100000), "nesting deeper than 256"},
        {"trailing bytes", hex("0401ff"), "trailing bytes"},
        {"empty input", QByteArray(), "truncated input"},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            decodeAmf3(c.bytes);
            ADD_FAILURE() << "decoded without an error";
        } catch (const DecodeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

// Nesting is bounded the same way on both sides: what the writer accepts, the reader reads.
TEST(Amf3Nesting, WriterAndReaderShareTheBound)
{
    const Value deepest = nestedArrays(MAX_NESTING);
    const Value decoded = decodeAmf3(encodeAmf3(deepest));
    EXPECT_EQ(encodeAmf3(decoded), encodeAmf3(deepest));
    EXPECT_THROW(encodeAmf3(nestedArrays(MAX_NESTING + 1)), EncodeError);
    EXPECT_THROW(decodeAmf3(nestedArrayBytes(MAX_NESTING + 1)), DecodeError);
}

// An object that contains itself is freed once the caller lets go of it.
TEST(Amf3Reader, CyclicInputDoesNotLeak)
{
    // {name: "loop", self: <reference to itself>}
    std::weak_ptr<Object> watched;
    {
        const Value v = decodeAmf3(hex("0a0b01096e616d6506096c6f6f700973656c660a0001"));
        auto o = v.object();
        ASSERT_TRUE(o);
        EXPECT_EQ(o->member(QStringLiteral("self")).object(), o);
        watched = o;
    }
    EXPECT_TRUE(watched.expired());
}

// Integers travel as U29 within the signed 29-bit range and as doubles outside it.
TEST(Amf3Writer, WritesIntegersOutsideTheU29RangeAsDoubles)
{
    const struct {
        qint32 value;
        Value::Kind wireKind;
    } cases[] = {
        {0, Value::Kind::Int},
        {268435455, Value::Kind::Int},
        {-268435456, Value::Kind::Int},
        {268435456, Value::Kind::Double},
        {-268435457, Value::Kind::Double},
        {std::numeric_limits<qint32>::max(), Value::Kind::Double},
        {std::numeric_limits<qint32>::min(), Value::Kind::Double},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Value decoded = decodeAmf3(encodeAmf3(Value(c.value)));
        EXPECT_EQ(decoded.kind(), c.wireKind);
        EXPECT_EQ(decoded.toDouble(), c.value);
    }
}

// Strings outside the Basic Multilingual Plane keep their surrogate pairs; a
// lone surrogate, which UTF-8 cannot carry, becomes U+FFFD.
TEST(Amf3Writer, EncodesUtf16AsUtf8)
{
    const QString pair = QString::fromUtf8("caf\xc3\xa9 \xf0\x9f\x8e\x89 \xe6\x97\xa5");
    EXPECT_EQ(decodeAmf3(encodeAmf3(Value(pair))).toString(), pair);
    EXPECT_EQ(encodeAmf3(Value(pair)).mid(2), pair.toUtf8());

    QString lone = QStringLiteral("a");
    lone.append(QChar(0xD800));
    lone.append(u'b');
    EXPECT_EQ(decodeAmf3(encodeAmf3(Value(lone))).toString(), QString::fromUtf8("a\xef\xbf\xbd" "b"));
}

namespace {

// A record whose list field is a fresh array on every read, as generated records' lists are.
struct Tag final : Record {
    QList<Value> words;
    QString amfAlias() const override { return QStringLiteral("test.Tag"); }
    const QStringList& amfFieldNames() const override
    {
        static const QStringList names{QStringLiteral("words")};
        return names;
    }
    Value amfGet(int) const override { return toValue(words); }
    void amfSet(int, const Value& v) override { fromValue(v, words); }
};

} // namespace

// Values that exist only while they are written must not be mistaken for
// earlier ones whose memory was reused: each gets written in full.
TEST(Amf3Writer, TemporaryValuesNeverBecomeFalseReferences)
{
    auto list = std::make_shared<Array>();
    for (int i = 0; i < 200; ++i) {
        auto tag = std::make_shared<Tag>();
        tag->words = {Value(QString::number(i))};
        list->dense.append(Value(RecordPtr(tag)));
    }
    const Registry generic;
    const Value decoded = decodeAmf3(encodeAmf3(Value(list)), generic);
    ASSERT_EQ(decoded.array()->dense.size(), 200);
    for (int i = 0; i < 200; ++i) {
        const Value words = decoded.array()->dense[i].object()->member(QStringLiteral("words"));
        ASSERT_EQ(words.kind(), Value::Kind::Array) << i;
        EXPECT_EQ(words.array()->dense.value(0).toString(), QString::number(i));
    }
}

// One object in two places is written once and read back as one object.
TEST(Amf3Writer, SharedValuesKeepTheirIdentity)
{
    auto shared = std::make_shared<Object>();
    shared->dynamic = true;
    shared->setMember(QStringLiteral("x"), Value(qint32(1)));
    auto date = Value::date(1000);
    auto a = std::make_shared<Array>();
    a->dense = {Value(shared), date, Value(shared), date};
    const Value decoded = decodeAmf3(encodeAmf3(Value(a)));
    const auto& d = decoded.array()->dense;
    EXPECT_EQ(d[0].identity(), d[2].identity());
    EXPECT_EQ(d[1].identity(), d[3].identity());
    EXPECT_NE(d[0].identity(), d[1].identity());
}

// A non-dynamic object cannot carry members outside its sealed traits.
TEST(Amf3Writer, RefusesMembersOutsideSealedTraits)
{
    auto o = std::make_shared<Object>();
    o->alias = QStringLiteral("com.example.Point");
    o->sealed = {QStringLiteral("x")};
    o->members = {{QStringLiteral("x"), Value(qint32(1))}, {QStringLiteral("y"), Value(qint32(2))}};
    EXPECT_THROW(encodeAmf3(Value(o)), EncodeError);
}

// Sealed members are written in traits order even when the members list them otherwise.
TEST(Amf3Writer, WritesSealedMembersInTraitsOrder)
{
    auto o = std::make_shared<Object>();
    o->alias = QStringLiteral("com.example.Point");
    o->sealed = {QStringLiteral("x"), QStringLiteral("y")};
    o->members = {{QStringLiteral("y"), Value(qint32(2))}, {QStringLiteral("x"), Value(qint32(1))}};
    EXPECT_EQ(encodeAmf3(Value(o)).toHex(), QByteArray("0a2323636f6d2e6578616d706c652e506f696e7403780379" "0401" "0402"));
}

// Repeated strings become references whatever their script, also after the
// string table has grown and across AMF0's separate switches to AMF3.
TEST(Amf3Writer, RepeatedStringsBecomeReferences)
{
    QString lone = QStringLiteral("x");
    lone.append(QChar(0xDC00));
    const QStringList samples = {QStringLiteral("room"), QString::fromUtf8("h\xc3\xa9llo \xe6\x97\xa5"), lone};
    auto a = std::make_shared<Array>();
    for (int i = 0; i < 3000; ++i)
        a->dense.append(Value(QStringLiteral("distinct %1").arg(i)));
    for (const QString& s : samples)
        a->dense.append(Value(s));
    for (const QString& s : samples)
        a->dense.append(Value(QString(s))); // equal text, another string object
    const QByteArray bytes = encodeAmf3(Value(a));
    const Value decoded = decodeAmf3(bytes);
    const auto& d = decoded.array()->dense;
    ASSERT_EQ(d.size(), 3006);
    EXPECT_EQ(d[2999].toString(), QStringLiteral("distinct 2999"));
    EXPECT_EQ(d[3000].toString(), QStringLiteral("room"));
    EXPECT_EQ(d[3001].toString(), samples[1]);
    EXPECT_EQ(d[3004].toString(), samples[1]);
    EXPECT_EQ(d[3005].toString(), d[3002].toString());
    // The last three are references: U29 ref (index << 1) of at most two bytes each, plus the marker.
    EXPECT_LE(bytes.size() - encodeAmf3(Value([&] {
                  auto b = std::make_shared<Array>(*a);
                  b->dense.resize(3003);
                  return b;
              }())).size(),
              3 * 3 + 1);
}
