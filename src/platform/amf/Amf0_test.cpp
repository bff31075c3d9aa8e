#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/Packet.h"

#include <gtest/gtest.h>

using namespace vx::platform::amf;

namespace {
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }
}

// Malicious AMF0 input ends in a DecodeError that says what was wrong.
TEST(Amf0Reader, RejectsHostileInputWithAClearError)
{
    const struct {
        const char* name;
        QByteArray bytes;
        const char* expected;
    } cases[] = {
        {"strict array count beyond the input", hex("0affffffff05"), "array longer than the input"},
        {"long string length beyond the input", hex("0cffffffff") + "abc", "string longer than the input"},
        {"string length beyond the input", hex("02ffff") + "abc", "string longer than the input"},
        {"XML length beyond the input", hex("0f00001000") + "<a/>", "string longer than the input"},
        {"reference to nothing", hex("0a00000001070001"), "reference out of range"},
        {"object without its end marker", hex("0300000a"), "object end marker expected"},
        {"movie clip marker", hex("04"), "unsupported marker 4"},
        {"record set marker", hex("0e"), "unsupported marker 14"},
        {"object end marker as a value", hex("09"), "unsupported marker 9"},
        {"nesting beyond the bound", QByteArray::fromHex(QByteArray("03000161").repeated(1000)), "nesting deeper than 256"},
        {"nesting beyond the bound across the switch to AMF3",
         QByteArray::fromHex(QByteArray("0a00000001").repeated(200)) + hex("11") + QByteArray::fromHex(QByteArray("090301").repeated(100)),
         "nesting deeper than 256"},
        {"truncated date", hex("0b4278df4dc549500000"), "truncated input"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            decodeAmf0(c.bytes);
            ADD_FAILURE() << "decoded without an error";
        } catch (const DecodeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

// Strings up to 65535 UTF-8 bytes use the short form; longer ones the long string marker.
TEST(Amf0Writer, ChoosesTheStringFormByUtf8Length)
{
    const struct {
        QString text;
        char marker;
    } cases[] = {
        {QString(65535, u'a'), 0x02},
        {QString(65536, u'a'), 0x0c},
        {QString(32768, QChar(0xe9)), 0x0c}, // 65536 bytes of two-byte characters
    };
    for (const auto& c : cases) {
        const QByteArray bytes = encodeAmf0(Value(c.text));
        EXPECT_EQ(bytes.at(0), c.marker) << c.text.size();
        EXPECT_EQ(decodeAmf0(bytes).toString(), c.text);
    }
}

// What AMF0 cannot carry as it is goes through the switch to AMF3 and comes back unchanged.
TEST(Amf0Writer, SwitchesToAmf3ForWhatAmf0CannotCarry)
{
    auto sealed = std::make_shared<Object>();
    sealed->alias = QStringLiteral("com.example.Point");
    sealed->sealed = {QStringLiteral("x")};
    sealed->members = {{QStringLiteral("x"), Value(2.5)}};
    auto o = std::make_shared<Object>();
    o->dynamic = true;
    o->members = {
        {QStringLiteral("count"), Value(qint32(7))},
        {QStringLiteral("point"), Value(sealed)},
        {QStringLiteral("bytes"), Value::byteArray("\x01\x02")},
        {QStringLiteral("number"), Value(1.0)},
    };
    const QByteArray bytes = encodeAmf0(Value(o));
    EXPECT_EQ(bytes.at(0), 0x03);
    EXPECT_TRUE(bytes.contains(hex("0005636f756e74110407"))) << bytes.toHex().toStdString(); // count: 0x11 + AMF3 int 7
    const Registry generic;
    const Value decoded = decodeAmf0(bytes, generic);
    EXPECT_EQ(decoded.object()->member(QStringLiteral("count")).kind(), Value::Kind::Int);
    EXPECT_EQ(decoded.object()->member(QStringLiteral("point")).object()->sealed, sealed->sealed);
    EXPECT_EQ(decoded.object()->member(QStringLiteral("bytes")).bytes()->bytes, QByteArray("\x01\x02"));
    EXPECT_EQ(decoded.object()->member(QStringLiteral("number")).kind(), Value::Kind::Double);
}

// Length fields are not trusted on reading (the server writes 1), and are exact on writing.
TEST(Packet, IgnoresLengthFieldsOnReadingAndWritesExactOnes)
{
    // One header "h" (length 1) holding true, one body "/1/onResult" (length 1) holding "ok".
    const QByteArray bytes = hex("0003" "0001" "000168" "01" "00000001" "0101" "0001" "000b2f312f6f6e526573756c74" "0000"
                                 "00000001" "0200026f6b");
    const Packet p = decodePacket(bytes);
    ASSERT_EQ(p.headers.size(), 1);
    ASSERT_EQ(p.bodies.size(), 1);
    EXPECT_EQ(p.headers[0].name, QStringLiteral("h"));
    EXPECT_TRUE(p.headers[0].mustUnderstand);
    EXPECT_TRUE(p.headers[0].value.toBool());
    EXPECT_EQ(p.bodies[0].target, QStringLiteral("/1/onResult"));
    EXPECT_EQ(p.bodies[0].response, QString());
    EXPECT_EQ(p.bodies[0].value.toString(), QStringLiteral("ok"));

    const QByteArray written = encodePacket(p);
    const Packet again = decodePacket(written);
    EXPECT_EQ(again.headers[0].length, 2u); // 01 01
    EXPECT_EQ(again.bodies[0].length, 5u);  // 02 0002 "ok"
}

// Each header and body starts with empty reference tables, so a value shared
// between two bodies is written in full in each.
TEST(Packet, StartsEachBodyWithEmptyReferenceTables)
{
    auto shared = std::make_shared<Object>();
    shared->dynamic = true;
    shared->setMember(QStringLiteral("a"), Value(QStringLiteral("b")));
    auto inAmf3 = std::make_shared<Object>();
    inAmf3->alias = QStringLiteral("com.example.Sealed");
    Packet p;
    p.bodies = {{QStringLiteral("/1/onResult"), QStringLiteral("null"), UNKNOWN_LENGTH, Value(shared)},
                {QStringLiteral("/2/onResult"), QStringLiteral("null"), UNKNOWN_LENGTH, Value(shared)},
                {QStringLiteral("/3/onResult"), QStringLiteral("null"), UNKNOWN_LENGTH, Value(inAmf3)},
                {QStringLiteral("/4/onResult"), QStringLiteral("null"), UNKNOWN_LENGTH, Value(inAmf3)}};
    const Packet decoded = decodePacket(encodePacket(p), Registry());
    ASSERT_EQ(decoded.bodies.size(), 4);
    for (int i : {1, 3}) {
        const auto second = decoded.bodies[i].value.object();
        ASSERT_TRUE(second) << i;
        EXPECT_EQ(second->alias, decoded.bodies[i - 1].value.object()->alias);
        EXPECT_NE(second, decoded.bodies[i - 1].value.object());
    }
}

// The AMF3 tables last across the switches of one AMF0 value: the second
// sealed object refers to the traits (and alias) that the first one wrote.
TEST(Amf0Writer, SharesAmf3TablesAcrossSwitches)
{
    auto a = std::make_shared<Array>();
    for (int x : {1, 2}) {
        auto p = std::make_shared<Object>();
        p->alias = QStringLiteral("com.example.Point");
        p->sealed = {QStringLiteral("x")};
        p->members = {{QStringLiteral("x"), Value(qint32(x))}};
        a->dense.append(Value(p));
    }
    const QByteArray bytes = encodeAmf0(Value(a));
    EXPECT_TRUE(bytes.endsWith(hex("110a010402"))) << bytes.toHex().toStdString(); // traits reference 0, then x = 2
    const Value decoded = decodeAmf0(bytes, Registry());
    ASSERT_EQ(decoded.array()->dense.size(), 2);
    for (int i : {0, 1}) {
        auto p = decoded.array()->dense[i].object();
        EXPECT_EQ(p->alias, QStringLiteral("com.example.Point"));
        EXPECT_EQ(p->member(QStringLiteral("x")).toInt(), i + 1);
    }
}
