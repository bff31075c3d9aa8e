#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/Convert.h"
#include "platform/amf/Record.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

using namespace vx::platform::amf;

namespace {

// Written the way generated records are: fields, names in traits order, get and set by index.
struct TestSpeaker : Record {
    static constexpr const char* ALIAS = "com.example.test.Speaker";
    QString name;
    QString amfAlias() const override { return QString::fromLatin1(ALIAS); }
    const QStringList& amfFieldNames() const override
    {
        static const QStringList names{QStringLiteral("name")};
        return names;
    }
    Value amfGet(int) const override { return toValue(name); }
    void amfSet(int, const Value& v) override { fromValue(v, name); }
};

struct TestKeynoteSpeaker : TestSpeaker {
    static constexpr const char* ALIAS = "com.example.test.KeynoteSpeaker";
    QString talk;
    QString amfAlias() const override { return QString::fromLatin1(ALIAS); }
    const QStringList& amfFieldNames() const override
    {
        static const QStringList names{QStringLiteral("name"), QStringLiteral("talk")};
        return names;
    }
    Value amfGet(int i) const override { return i == 0 ? toValue(name) : toValue(talk); }
    void amfSet(int i, const Value& v) override { i == 0 ? fromValue(v, name) : fromValue(v, talk); }
};

struct TestBooth : Record {
    static constexpr const char* ALIAS = "com.example.test.Booth";
    QString title;
    double rating = std::numeric_limits<double>::quiet_NaN();
    qint32 visitors = 0;
    bool open = false;
    QDateTime opensAt;
    QList<QString> tags;
    std::shared_ptr<TestSpeaker> host;
    QList<std::shared_ptr<TestSpeaker>> speakers; // an observable list
    Value extra;

    QString amfAlias() const override { return QString::fromLatin1(ALIAS); }
    const QStringList& amfFieldNames() const override
    {
        static const QStringList names{QStringLiteral("title"), QStringLiteral("rating"), QStringLiteral("visitors"),
                                       QStringLiteral("open"), QStringLiteral("opensAt"), QStringLiteral("tags"),
                                       QStringLiteral("host"), QStringLiteral("speakers"), QStringLiteral("extra")};
        return names;
    }
    Value amfGet(int i) const override
    {
        switch (i) {
        case 0: return toValue(title);
        case 1: return toValue(rating);
        case 2: return toValue(visitors);
        case 3: return toValue(open);
        case 4: return toValue(opensAt);
        case 5: return toValue(tags);
        case 6: return toValue(host);
        case 7: return toArrayCollection(toValue(speakers));
        default: return toValue(extra);
        }
    }
    void amfSet(int i, const Value& v) override
    {
        switch (i) {
        case 0: fromValue(v, title); break;
        case 1: fromValue(v, rating); break;
        case 2: fromValue(v, visitors); break;
        case 3: fromValue(v, open); break;
        case 4: fromValue(v, opensAt); break;
        case 5: fromValue(v, tags); break;
        case 6: fromValue(v, host); break;
        case 7: fromValue(v, speakers); break;
        default: fromValue(v, extra); break;
        }
    }
};

class Records : public ::testing::Test {
protected:
    Records()
    {
        registry.registerClass({QString::fromLatin1(TestSpeaker::ALIAS), QString(), [] { return std::make_shared<TestSpeaker>(); }});
        registry.registerClass({QString::fromLatin1(TestKeynoteSpeaker::ALIAS), QString::fromLatin1(TestSpeaker::ALIAS),
                                [] { return std::make_shared<TestKeynoteSpeaker>(); }});
        registry.registerClass({QString::fromLatin1(TestBooth::ALIAS), QString(), [] { return std::make_shared<TestBooth>(); }});
    }

    std::shared_ptr<TestBooth> roundTrip(const Value& v)
    {
        auto booth = std::dynamic_pointer_cast<TestBooth>(decodeAmf3(encodeAmf3(v), registry).record());
        EXPECT_TRUE(booth);
        return booth;
    }

    static std::shared_ptr<Object> boothObject(QList<std::pair<QString, Value>> members)
    {
        auto o = std::make_shared<Object>();
        o->alias = QString::fromLatin1(TestBooth::ALIAS);
        o->dynamic = true;
        o->members = std::move(members);
        return o;
    }

    Registry registry;
};

} // namespace

// Every field kind survives a trip through the wire, in AMF3 and through AMF0's switch.
TEST_F(Records, RoundTripKeepsEveryField)
{
    auto booth = std::make_shared<TestBooth>();
    booth->title = QString::fromUtf8("Booth \xe2\x9c\x93");
    booth->rating = 4.5;
    booth->visitors = 300000000; // beyond the 29-bit range
    booth->open = true;
    booth->opensAt = QDateTime::fromMSecsSinceEpoch(1709210096789, QTimeZone::utc());
    booth->tags = {QStringLiteral("a"), QStringLiteral("b")};
    booth->host = std::make_shared<TestSpeaker>();
    booth->host->name = QStringLiteral("Ada");
    auto keynote = std::make_shared<TestKeynoteSpeaker>();
    keynote->name = QStringLiteral("Grace");
    keynote->talk = QStringLiteral("Compilers");
    booth->speakers = {booth->host, keynote};
    booth->extra = Value(QStringLiteral("anything"));

    for (bool viaAmf0 : {false, true}) {
        SCOPED_TRACE(viaAmf0 ? "AMF0" : "AMF3");
        auto back = viaAmf0 ? std::dynamic_pointer_cast<TestBooth>(decodeAmf0(encodeAmf0(Value(booth)), registry).record())
                            : roundTrip(Value(booth));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->title, booth->title);
        EXPECT_EQ(back->rating, 4.5);
        EXPECT_EQ(back->visitors, 300000000);
        EXPECT_TRUE(back->open);
        EXPECT_EQ(back->opensAt, booth->opensAt);
        EXPECT_EQ(back->tags, booth->tags);
        ASSERT_TRUE(back->host);
        EXPECT_EQ(back->host->name, QStringLiteral("Ada"));
        ASSERT_EQ(back->speakers.size(), 2);
        EXPECT_EQ(back->speakers[0], back->host); // one speaker in two places stays one object
        auto backKeynote = std::dynamic_pointer_cast<TestKeynoteSpeaker>(back->speakers[1]);
        ASSERT_TRUE(backKeynote); // the alias chose the subclass
        EXPECT_EQ(backKeynote->talk, QStringLiteral("Compilers"));
        EXPECT_EQ(back->extra.toString(), QStringLiteral("anything"));
    }
}

// Unset fields come back unset: NaN numbers, invalid dates, null records.
TEST_F(Records, UnsetFieldsStayUnset)
{
    auto back = roundTrip(Value(std::make_shared<TestBooth>()));
    ASSERT_TRUE(back);
    EXPECT_TRUE(std::isnan(back->rating));
    EXPECT_FALSE(back->opensAt.isValid());
    EXPECT_FALSE(back->host);
    EXPECT_TRUE(back->speakers.isEmpty());
    EXPECT_TRUE(back->extra.isNull());
}

// A server writes members in its own order, adds members we don't know and
// may send them as dynamic members: each known one is set by name.
TEST_F(Records, SetsMembersByNameAndIgnoresUnknownOnes)
{
    auto o = boothObject({{QStringLiteral("visitors"), Value(qint32(12))},
                          {QStringLiteral("unknown"), Value(QStringLiteral("ignored"))},
                          {QStringLiteral("title"), Value(QStringLiteral("Hall"))}});
    o->dynamic = false;
    o->sealed = {QStringLiteral("visitors"), QStringLiteral("unknown"), QStringLiteral("title")};
    auto back = roundTrip(Value(o));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->visitors, 12);
    EXPECT_EQ(back->title, QStringLiteral("Hall"));

    auto dynamic = roundTrip(Value(boothObject({{QStringLiteral("open"), Value(true)}})));
    ASSERT_TRUE(dynamic);
    EXPECT_TRUE(dynamic->open);
}

// A member of the wrong kind leaves the field's default instead of a wrong value.
TEST_F(Records, WrongKindsLeaveTheDefaults)
{
    auto back = roundTrip(Value(boothObject({{QStringLiteral("title"), Value(qint32(5))},
                                             {QStringLiteral("rating"), Value(QStringLiteral("high"))},
                                             {QStringLiteral("visitors"), Value(2.5)},
                                             {QStringLiteral("open"), Value(qint32(1))},
                                             {QStringLiteral("opensAt"), Value(QStringLiteral("today"))},
                                             {QStringLiteral("host"), Value(QStringLiteral("Ada"))},
                                             {QStringLiteral("tags"), Value(true)}})));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->title.isEmpty());
    EXPECT_TRUE(std::isnan(back->rating));
    EXPECT_EQ(back->visitors, 0);
    EXPECT_FALSE(back->open);
    EXPECT_FALSE(back->opensAt.isValid());
    EXPECT_FALSE(back->host);
    EXPECT_TRUE(back->tags.isEmpty());
}

// An alias that no class is registered for stays a generic object with its alias and members.
TEST_F(Records, UnknownAliasesStayGeneric)
{
    auto inner = std::make_shared<Object>();
    inner->alias = QStringLiteral("com.example.test.Unregistered");
    inner->sealed = {QStringLiteral("x")};
    inner->members = {{QStringLiteral("x"), Value(qint32(3))}};
    auto booth = std::make_shared<TestBooth>();
    booth->extra = Value(inner);
    auto back = roundTrip(Value(booth));
    ASSERT_TRUE(back);
    auto o = back->extra.object();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->alias, inner->alias);
    EXPECT_EQ(o->sealed, inner->sealed);
    EXPECT_EQ(o->member(QStringLiteral("x")).toInt(), 3);
}

// A list field reads a plain array, an ArrayCollection and an ArrayList alike.
TEST_F(Records, ListFieldsReadEveryCollectionForm)
{
    auto speaker = std::make_shared<TestSpeaker>();
    speaker->name = QStringLiteral("Ada");
    auto plain = std::make_shared<Array>();
    plain->dense = {Value(speaker)};
    auto list = std::make_shared<Externalizable>();
    list->alias = QString::fromLatin1(ARRAY_LIST_ALIAS);
    list->inner = Value(plain);
    for (const Value& form : {Value(plain), toArrayCollection(Value(plain)), Value(list)}) {
        auto back = roundTrip(Value(boothObject({{QStringLiteral("speakers"), form}})));
        ASSERT_TRUE(back);
        ASSERT_EQ(back->speakers.size(), 1);
        EXPECT_EQ(back->speakers[0]->name, QStringLiteral("Ada"));
    }
}

// "Is this exception a kind of that one" follows the base aliases.
TEST_F(Records, IsKindOfFollowsBaseAliases)
{
    const QString speaker = QString::fromLatin1(TestSpeaker::ALIAS);
    const QString keynote = QString::fromLatin1(TestKeynoteSpeaker::ALIAS);
    const QString booth = QString::fromLatin1(TestBooth::ALIAS);
    EXPECT_TRUE(registry.isKindOf(keynote, speaker));
    EXPECT_TRUE(registry.isKindOf(keynote, keynote));
    EXPECT_FALSE(registry.isKindOf(speaker, keynote));
    EXPECT_FALSE(registry.isKindOf(keynote, booth));
    EXPECT_FALSE(registry.isKindOf(QStringLiteral("com.example.test.Unknown"), speaker));
}

// Registering an alias again changes nothing: the first class stays.
TEST_F(Records, RegistrationIsIdempotentByAlias)
{
    registry.registerClass({QString::fromLatin1(TestSpeaker::ALIAS), QString::fromLatin1(TestBooth::ALIAS),
                            [] { return std::make_shared<TestBooth>(); }});
    const RecordClass* c = registry.find(QString::fromLatin1(TestSpeaker::ALIAS));
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->baseAlias.isEmpty());
    EXPECT_TRUE(std::dynamic_pointer_cast<TestSpeaker>(c->create()));
}

// Numbers travel as the Flash runtime sends them: integral ones in the 29-bit
// range as integers, everything else (-0, NaN, fractions, large) as doubles.
TEST(Convert, NumbersTravelAsTheFlashRuntimeSendsThem)
{
    const struct {
        double value;
        Value::Kind kind;
    } cases[] = {
        {0.0, Value::Kind::Int},         {42.0, Value::Kind::Int},       {-268435456.0, Value::Kind::Int},
        {268435455.0, Value::Kind::Int}, {268435456.0, Value::Kind::Double}, {-0.0, Value::Kind::Double},
        {2.5, Value::Kind::Double},      {std::nan(""), Value::Kind::Double}, {1e300, Value::Kind::Double},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Value v = toValue(c.value);
        EXPECT_EQ(v.kind(), c.kind);
        double back = 7;
        fromValue(v, back);
        EXPECT_TRUE(back == c.value || (std::isnan(back) && std::isnan(c.value)));
        EXPECT_EQ(std::signbit(back), std::signbit(c.value));
    }
}

// An int32 field accepts integers that arrived as doubles, and nothing fractional.
TEST(Convert, Int32FieldsAcceptIntegralDoubles)
{
    const struct {
        Value v;
        qint32 expected;
    } cases[] = {
        {Value(3e9), -1}, {Value(2147483647.0), 2147483647}, {Value(-5.0), -5}, {Value(2.5), -1}, {Value(std::nan("")), -1},
    };
    for (const auto& c : cases) {
        qint32 out = -1;
        fromValue(c.v, out);
        EXPECT_EQ(out, c.expected) << c.v.toDouble();
    }
}
