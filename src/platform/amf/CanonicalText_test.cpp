#include "platform/amf/CanonicalText.h"

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Convert.h"
#include "platform/amf/Record.h"

#include <gtest/gtest.h>

namespace vx::platform::amf {
namespace {

// AMF3 bytes of a list that holds one list twice, `levels` deep: each level
// is written once and named again by reference, a tree of 2^levels leaves.
QByteArray sharedListBytes(int levels)
{
    QByteArray head;
    QByteArray tail;
    for (int k = 0; k < levels; ++k) {
        head += QByteArray("\x09\x05\x01", 3); // a list of two, no named members
        tail.prepend(QByteArray(1, '\x09') + char((k + 1) << 1)); // the list just read, again
    }
    return head + QByteArray("\x09\x01\x01", 3) + tail;
}

// Written as generated records are: each list field is handed out as a new
// value at every read, dropped once written.
struct TwoLists : Record {
    QList<QString> first{QStringLiteral("a")};
    QList<QString> second{QStringLiteral("b")};
    QString amfAlias() const override { return QStringLiteral("test.TwoLists"); }
    const QStringList& amfFieldNames() const override
    {
        static const QStringList names{QStringLiteral("first"), QStringLiteral("second")};
        return names;
    }
    Value amfGet(int i) const override { return i == 0 ? toValue(first) : toValue(second); }
    void amfSet(int, const Value&) override {}
};

// A value whose lists share their parts is written once per part, at a cost
// that grows with its bytes, not with the tree they describe.
TEST(CanonicalText, SharedPartsAreWrittenOnce)
{
    for (const int levels : {20, 26}) {
        SCOPED_TRACE(levels);
        const QByteArray bytes = sharedListBytes(levels);
        ASSERT_LT(bytes.size(), 140);
        const Value value = decodeAmf3(bytes);
        const QString text = canonicalText(value);
        ASSERT_LT(text.size(), 2048);
        TextWalk walk;
        canonicalText(value, Secrets::Redacted, TextBounds{}, &walk);
        EXPECT_LE(walk.values, 2 * levels + 1);
        EXPECT_FALSE(walk.cut);
        EXPECT_TRUE(text.startsWith(QStringLiteral("[[[")));
        EXPECT_TRUE(text.endsWith(QStringLiteral(",<same>]")));
    }
}

// A value with nothing shared is cut at the bounds given, in characters and
// in values visited, however large it is; a cycle is still marked.
TEST(CanonicalText, LargeValuesAreCutAtTheirBounds)
{
    auto wide = std::make_shared<Array>();
    for (int i = 0; i < 200'000; ++i)
        wide->dense << Value(QStringLiteral("item %1").arg(i));
    auto longText = Value(QString(1'000'000, QLatin1Char('q')));
    auto numbers = std::make_shared<VectorInt>();
    numbers->items.resize(1'000'000);
    struct Case {
        const char* what;
        Value value;
        TextBounds bounds;
        qint64 mostValues;
    };
    const Case cases[] = {
        {"wide list by characters", Value(wide), {4096, 1'000'000}, 1'000},
        {"wide list by values", Value(wide), {1'000'000, 500}, 501},
        {"long text", longText, {4096, 100}, 1},
        {"many numbers", Value(numbers), {1'000'000, 1000}, 1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextWalk walk;
        const QString text = canonicalText(c.value, Secrets::Redacted, c.bounds, &walk);
        EXPECT_LE(text.size(), c.bounds.maxChars);
        EXPECT_LE(walk.values, c.mostValues);
        EXPECT_TRUE(walk.cut);
        EXPECT_TRUE(text.endsWith(QStringLiteral("<cut>")));
    }
    // A list that holds itself.
    EXPECT_EQ(canonicalText(decodeAmf3(QByteArray("\x09\x05\x01\x09\x00\x04\x01", 7))), QStringLiteral("[<cycle>,1]"));
    const Value small = decodeAmf3(QByteArray("\x09\x05\x01\x06\x03" "a\x04\x07", 8));
    EXPECT_EQ(canonicalText(small), QStringLiteral("[\"a\",7]"));
}

} // namespace
// Two fields that a record hands out anew are two values, however the
// memory of the first is used again for the second: neither is "the same".
TEST(CanonicalText, FieldsMadeAtEachReadAreNotTakenForOneAnother)
{
    const auto record = std::make_shared<TwoLists>();
    const QString text = canonicalText(Value(RecordPtr(record)), Secrets::Shown);
    EXPECT_FALSE(text.contains(QStringLiteral("<same>"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("\"a\""))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("\"b\""))) << qPrintable(text);
}

} // namespace vx::platform::amf
