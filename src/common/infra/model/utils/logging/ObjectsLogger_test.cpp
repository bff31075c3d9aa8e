/*
 * Captures objects through an ObjectsLogger and reads back the XML it emits. The fixture gives its
 * tests a context, a logger and a signal spy, and turns the static switches on and off around
 * them; captured() collects the emitted texts and rootElement() checks that one is well-formed.
 * The tests go from what stops a capture (empty values, switches, no listener) to the shape of the
 * XML, shared lists, converted records and the redaction of secrets.
 */
#include "common/infra/model/utils/logging/ObjectsLogger.h"
#include "platform/amf/Amf3Reader.h"

#include "platform/amf/CanonicalText.h"
#include "platform/mvc/ClientContext.h"
#include "proxy/flashproxy/features/linkedin/pub/LinkedInRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/twitter/pub/TwitterRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/yammer/pub/YammerRecords.h"
#include "proxy/flashproxy/infra/RecordRegistration.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace vx::infra;

namespace {
// A typed object the logger cannot write by itself: without a converter, encoding one raises
// std::runtime_error.
struct Record {
    QString name;
    int count = 0;
};

struct ObjectsLoggerTest : ::testing::Test {
    // Declaration order matters: the logger comes from the context and the spy attaches to the
    // logger. The spy is also the listener without which nothing would be encoded.
    vx::platform::mvc::ClientContext context;
    ObjectsLogger& logger = ObjectsLogger::instance(context);
    QSignalSpy spy{&logger, &ObjectsLogger::logEntry};

    void SetUp() override
    {
        ObjectsLogger::isCaptureRPC = true;
        ObjectsLogger::isCaptureNotifications = true;
    }
    void TearDown() override
    {
        // Switches and converter are static and outlive the fixture; left set, they would carry
        // over into the next test.
        ObjectsLogger::isCaptureRPC = false;
        ObjectsLogger::isCaptureNotifications = false;
        ObjectsLogger::setObjectConverter({});
    }

    QStringList captured() const
    {
        QStringList texts;
        for (const auto& args : spy)
            texts << args.at(0).value<ObjectsLoggerEvent>().data;
        return texts;
    }
};

// The name of the single element of a well-formed text; empty when the text
// is not one well-formed element.
QString rootElement(const QString& xml)
{
    QXmlStreamReader reader(xml);
    QString root;
    int roots = 0;
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // A start tag met at depth 0 counts as a root. For "<a><b/></a>" the depth goes 1, 2,
            // 1, 0, so root stays "a" and roots stays 1.
            if (depth++ == 0) {
                root = reader.name().toString();
                ++roots;
            }
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    // A text cut short ends the loop with a reader error, after root was already set; the error
    // must therefore be asked for here.
    return reader.hasError() || roots != 1 ? QString() : root;
}
} // namespace

// Empty answers, and any answer while the switch is off, dispatch nothing.
TEST_F(ObjectsLoggerTest, EmptyAnswersAndSwitchOffDispatchNothing)
{
    // Ten values that count as empty, bare or inside a QVariant, go through both calls with the
    // switches on. An exception would fail the test as well as a signal.
    for (const std::any& empty : {std::any(), std::any(QVariant()), std::any(QVariant(false)), std::any(QVariant(0)),
                                  std::any(QVariant(0.0)), std::any(QVariant(QString())), std::any(QString()),
                                  std::any(false), std::any(0), std::any(nullptr)}) {
        logger.logRPC(empty, "LocationServiceInterface", "goToBooth");
        logger.logNotification(empty, "ChatService", "NewMessage");
    }
    EXPECT_EQ(spy.count(), 0);

    ObjectsLogger::isCaptureRPC = false;
    ObjectsLogger::isCaptureNotifications = false;
    // A filled map would be captured, so only the switches can hold it back here.
    logger.logRPC(QVariant(QVariantMap{{"a", 1}}), "LocationServiceInterface", "goToBooth");
    logger.logNotification(QVariant(QVariantMap{{"a", 1}}), "ChatService", "NewMessage");
    EXPECT_EQ(spy.count(), 0);
}

// Each switch governs its own kind of capture, under its element name.
TEST_F(ObjectsLoggerTest, SwitchesSelectTheCaptureAndNameTheElement)
{
    // Of the four calls below two get through: the RPC of the first pair and the notification of
    // the second. The value is true because false would be dropped as empty and prove nothing
    // about the switches.
    ObjectsLogger::isCaptureNotifications = false;
    logger.logRPC(QVariant(true), "LocationServiceInterface", "goToBooth");
    logger.logNotification(QVariant(true), "ChatService", "NewMessage");
    ObjectsLogger::isCaptureRPC = false;
    ObjectsLogger::isCaptureNotifications = true;
    logger.logRPC(QVariant(true), "LocationServiceInterface", "goToBooth");
    logger.logNotification(QVariant(true), "ChatService", "NewMessage");

    const QStringList texts = captured();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(rootElement(texts.at(0)), "LocationServiceInterface_goToBooth");
    EXPECT_EQ(rootElement(texts.at(1)), "ChatService_NewMessage_notification");
    const auto event = spy.at(0).at(0).value<ObjectsLoggerEvent>();
    EXPECT_EQ(event.type(), ObjectsLoggerEvent::LOG_ENTRY);
    EXPECT_FALSE(event.bubbles());
    EXPECT_FALSE(event.cancelable());
    EXPECT_EQ(event.clone().data, event.data);
}

// Maps become nested elements, lists repeated items, and texts are escaped,
// control characters included, so that the capture stays well-formed.
TEST_F(ObjectsLoggerTest, WritesPropertiesAsNestedElements)
{
    // QVariantMap sorts its keys, so the XML runs count, live, name, owner, ratio, tags whatever
    // the order here.
    const QVariantMap answer{{"name", "a <b> & \"c\"\x01"},
                             {"count", 3},
                             {"ratio", 0.5},
                             {"live", true},
                             {"owner", QVariantMap{{"userPK", "UserPK(5)"}, {"missing", QVariant()}}},
                             {"tags", QVariantList{"x", 2}}};
    logger.logRPC(QVariant(answer), "UserServiceInterface", "getUser");
    ASSERT_EQ(spy.count(), 1);
    const QString xml = captured().first();
    ASSERT_EQ(rootElement(xml), "UserServiceInterface_getUser") << xml.toStdString();

    QString compact = xml;
    // Drops the indentation between tags, so that the comparison does not hang on layout. Texts
    // stay whole, as their own angle brackets are escaped and cannot match.
    compact.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    EXPECT_EQ(compact, QStringLiteral("<UserServiceInterface_getUser><count>3</count><live>true</live>"
                                      "<name>a &lt;b&gt; &amp; &quot;c&quot;\uFFFD</name>"
                                      "<owner><missing/><userPK>UserPK(5)</userPK></owner><ratio>0.5</ratio>"
                                      "<tags><item>x</item><item>2</item></tags></UserServiceInterface_getUser>"))
        << compact.toStdString();
}

// A received answer of a hundred bytes that names one list twice at every
// level is captured at the cost of its bytes: the shared list once.
TEST_F(ObjectsLoggerTest, ASharedListIsCapturedOnce)
{
    // The head opens 26 lists of two inside one another; the tail closes them from the innermost
    // outwards, hence the prepend. A list's first entry is the next list down, its second a
    // reference to that same list by index k + 1. Written out in full, the innermost list would
    // appear 2^26 times, about 67 million.
    QByteArray head;
    QByteArray tail;
    for (int k = 0; k < 26; ++k) {
        head += QByteArray("\x09\x05\x01", 3);
        tail.prepend(QByteArray(1, '\x09') + char((k + 1) << 1));
    }
    const auto answer = vx::platform::amf::decodeAmf3(head + QByteArray("\x09\x01\x01", 3) + tail);
    logger.logRPC(answer, "UserServiceInterface", "getUser");
    ASSERT_EQ(spy.count(), 1);
    const QString xml = captured().first();
    EXPECT_LT(xml.size(), 8192);
    EXPECT_TRUE(xml.contains(QStringLiteral("&lt;same&gt;"))) << xml.toStdString();
}

// Records reach the encoder through the converter; an object without an XML
// form, or a property name that is no element name, is refused loudly so that
// the caller can warn.
TEST_F(ObjectsLoggerTest, ConvertsRecordsAndRefusesWhatItCannotWrite)
{
    EXPECT_THROW(logger.logRPC(Record{"r", 1}, "S", "op"), std::runtime_error);
    // The value can be written but its key cannot: an XML name holds no spaces.
    EXPECT_THROW(logger.logRPC(QVariant(QVariantMap{{"not a name", 1}}), "S", "op"), std::runtime_error);

    ObjectsLogger::setObjectConverter([](const std::any& object) -> std::optional<QVariant> {
        // The pointer form of any_cast gives null for another type instead of throwing, so unknown
        // objects reach the nullopt below.
        if (const auto* record = std::any_cast<Record>(&object))
            return QVariantMap{{"name", record->name}, {"count", record->count}};
        return std::nullopt;
    });
    logger.logNotification(Record{"r", 1}, "VisitService", "Moved");
    // A count of one also shows that the two refused calls emitted nothing.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(captured().first().contains("<name>r</name>"));
}

// Tokens and secrets of received records never reach the capture or a log
// line's text, nested or not; their neighbours do. A call's identity still
// tells two tokens apart.
TEST_F(ObjectsLoggerTest, SecretFieldsOfRecordsAreRedacted)
{
    namespace amf = vx::platform::amf;
    namespace fp = vx::flashproxy;
    // Redaction works on registered records, so this must run before the first capture.
    fp::registerAllRecords();

    auto twitterToken = std::make_shared<fp::twitter::TwitterTokenFDTO>();
    twitterToken->token = "tw-token-1";
    twitterToken->secret = "tw-secret-1";
    twitterToken->screenName = "ann";
    auto twitterStatus = std::make_shared<fp::twitter::TwitterConnectionStatusFDTO>();
    twitterStatus->status = "CONNECTED";
    twitterStatus->accessToken = twitterToken;

    auto linkedInToken = std::make_shared<fp::linkedin::LinkedInTokenFDTO>();
    linkedInToken->token = "li-token-1";
    linkedInToken->secret = "li-secret-1";
    linkedInToken->userPK = "UserPK(5)";
    auto linkedInStatus = std::make_shared<fp::linkedin::LinkedInConnectionStatusFDTO>();
    linkedInStatus->status = "CONNECTED";
    linkedInStatus->accessToken = linkedInToken;
    auto initInfo = std::make_shared<fp::InitInfo>();
    initInfo->clientId = "client-7";
    // One token object hangs in two holders that treat it differently: the status still shows its
    // userPK, while InitInfo hides the whole field, userPK included.
    initInfo->linkedInToken = linkedInToken;

    auto yammerToken = std::make_shared<fp::yammer::YammerTokenFDTO>();
    yammerToken->token = "ym-token-1";
    yammerToken->screenName = "bob";
    auto yammerStatus = std::make_shared<fp::yammer::YammerConnectionStatusFDTO>();
    yammerStatus->accessToken = yammerToken;
    auto roll = std::make_shared<fp::location::YammerRollInfoFDTO>();
    roll->clieantId = "ym-client-1";
    roll->clientSecret = "ym-client-secret-1";
    // The settings window's save: the three passwords are secret, the rest is not.
    auto settings = std::make_shared<fp::user::UserSettingsUpdateFDTO>();
    settings->locale = "de_DE";
    settings->oldPassoword = "old-pass-1";
    settings->newPassword = "new-pass-1";
    settings->confirmNewPassword = "new-pass-2";

    // The hidden texts must be missing from the XML and the log line yet present in the identity
    // text; the shown ones must be in both outputs, which catches a redaction that blanks too
    // much.
    struct Case {
        const char* what;
        amf::Value value;
        QStringList hidden;
        QStringList shown;
    };
    const Case cases[] = {
        {"Twitter status", twitterStatus, {"tw-token-1", "tw-secret-1"}, {"ann", "CONNECTED"}},
        {"LinkedIn status", linkedInStatus, {"li-token-1", "li-secret-1"}, {"UserPK(5)"}},
        {"init info", initInfo, {"li-token-1", "li-secret-1", "UserPK(5)"}, {"client-7"}},
        {"Yammer status", yammerStatus, {"ym-token-1"}, {"bob"}},
        {"Yammer roll", roll, {"ym-client-secret-1"}, {"ym-client-1"}},
        {"settings update", settings, {"old-pass-1", "new-pass-1", "new-pass-2"}, {"de_DE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spy.clear();
        // The any holds an amf::Value, which is written without a converter; none is set here.
        logger.logNotification(std::any(c.value), "S", "T");
        ASSERT_EQ(spy.count(), 1);
        const QString xml = captured().first();
        const QString line = amf::canonicalText(c.value);
        const QString identity = amf::canonicalText(c.value, amf::Secrets::Shown);
        EXPECT_TRUE(xml.contains("[redacted]")) << xml.toStdString();
        EXPECT_TRUE(line.contains("<redacted>")) << line.toStdString();
        for (const QString& text : c.hidden) {
            EXPECT_FALSE(xml.contains(text)) << xml.toStdString();
            EXPECT_FALSE(line.contains(text)) << line.toStdString();
            EXPECT_TRUE(identity.contains(text)) << identity.toStdString();
        }
        for (const QString& text : c.shown) {
            EXPECT_TRUE(xml.contains(text)) << xml.toStdString();
            EXPECT_TRUE(line.contains(text)) << line.toStdString();
        }
    }
}

// Without a listener nothing is encoded, so a failing object costs nothing.
TEST(ObjectsLoggerUnheardTest, CapturesNothingWithoutListener)
{
    vx::platform::mvc::ClientContext context;
    ObjectsLogger::isCaptureRPC = true;
    // Record{} would raise if it were encoded, as no converter is set; the missing exception shows
    // that the listener check comes first.
    EXPECT_NO_THROW(ObjectsLogger::instance(context).logRPC(Record{}, "S", "op"));
    ObjectsLogger::isCaptureRPC = false;
}
