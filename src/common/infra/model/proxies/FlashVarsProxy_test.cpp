#include "common/infra/model/proxies/FlashVarsProxy.h"

#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/ApplicationUnloadedProxy.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/ExternalInterfaceProxy.h"
#include "common/infra/model/proxies/InitInfoProxy.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/Convert.h"
#include "proxy/flashproxy/features/helper/pub/ConnectionRecords.h"
#include "proxy/flashproxy/infra/RecordRegistration.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/ScopedDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace vx::infra;
using vx::flashproxy::ClientAttributes;
using vx::flashproxy::ConnectResultFDTO;
using vx::flashproxy::InitInfo;
using vx::flashproxy::helper::UserWindowFDTO;
using vx::mobile::MobileAccessLayer;
namespace amf = vx::platform::amf;

namespace {

constexpr qint64 DEVICE_START_MS = 1'700'000'000'000;

class FlashVarsProxyTest : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    static void SetUpTestSuite() { vx::flashproxy::registerAllRecords(); }
    void SetUp() override
    {
        // The shell's facts live in the context the test's facade points at.
        const auto facade = ApplicationFacade::getInstance();
        MobileAccessLayer::manager().useContext(facade->sharedContext());
        MobileAccessLayer::manager().reset();
    }
    void TearDown() override { MobileAccessLayer::manager().reset(); }

    // A connect answer as the sample event's server sends it; its clock runs
    // 5,000 ms behind the device's.
    ConnectResultFDTO answer() const
    {
        ConnectResultFDTO a;
        a.userWindow = std::make_shared<UserWindowFDTO>();
        a.userWindow->sessionSuffix = "123456789";
        a.userWindow->exhibitionPK = "ExhibitionPK(777)";
        a.userWindow->locationPK = "AreaPK(777,1,2144)";
        a.userWindow->ticket = "T-42";
        a.userWindow->sessionRole = "VISITOR";
        a.userWindow->locale = "en_US";
        a.userWindow->userPK = "UserPK(9)";
        a.userWindow->eventPK = "EventPK(3)";
        a.userWindow->venuePK = "VenuePK(4)";
        a.clientAttributes = std::make_shared<ClientAttributes>();
        a.clientAttributes->secureUrl = true;
        a.clientAttributes->timezoneId = "Europe/Paris";
        a.clientAttributes->flashChatServers = "chat1.example,chat2.example";
        a.clientAttributes->fmsUrl = "rtmp://media.example/app";
        a.clientAttributes->pollingInterval = 8000.7;
        a.clientAttributes->applicationName = "ATTENDEE";
        a.clientAttributes->rpcURL = "https://rpc.example/messagebroker/amf";
        a.clientAttributes->pollingURL = "https://rpc.example/messagebroker/amfpolling";
        a.clientAttributes->nodeId = 31;
        a.clientAttributes->locationType = "MAIN_HALL";
        a.clientAttributes->noPassword = true;
        a.clientAttributes->serverTime = static_cast<double>(DEVICE_START_MS - 5000);
        a.initInfo = std::make_shared<InitInfo>();
        a.initInfo->seid = 2001;
        a.initInfo->staticContentUrl = "https://static.example";
        a.initInfo->dynamicContentUrl = "https://dynamic.example";
        return a;
    }

    // The answer as the client receives it: encoded and decoded by the codec.
    static std::shared_ptr<ConnectResultFDTO> overTheWire(const ConnectResultFDTO& a)
    {
        const QByteArray bytes = amf::encodeAmf3(amf::toValue(std::make_shared<ConnectResultFDTO>(a)));
        return std::dynamic_pointer_cast<ConnectResultFDTO>(amf::decodeAmf3(bytes).record());
    }

    vx::test::ScopedVirtualClock clock{DEVICE_START_MS};
};

// A decoded connect answer becomes the session record, keys in their fixed
// order, and every read answers from it.
TEST_F(FlashVarsProxyTest, SessionRecordFromADecodedConnectAnswer)
{
    const auto received = overTheWire(answer());
    ASSERT_TRUE(received);
    clock.advance(120); // the answer took this long to arrive
    const SessionRecord record = FlashVarsProxy::sessionRecordFrom(*received, clock.currentTimeMs());

    EXPECT_EQ(record.keys(),
              (QStringList{"sessionSuffix", "exhibitionPK", "isSecureUrl", "locationPK", "ticket", "eventId", "role",
                           "language", "country", "timezoneId", "userPK", "flashChatServers", "fmsUrl",
                           "kestrovaStaticURL", "kestrovaDynamicURL", "flash_library", "pollingInterval",
                           "applicationURL", "eventPK", "venuePK", "rpcURL", "pollingURL", "locationType", "nodeId",
                           "isGuest", "isOrganizer", "isServiceProvider", "isVenueOwner", "applicationName",
                           "noPassword", "clientServerTimeDelta"}));
    EXPECT_EQ(record.value("flashChatServers").toString(), "chat1.example,chat2.example");
    EXPECT_EQ(record.value("fmsUrl").toString(), "rtmp://media.example/app");
    EXPECT_EQ(record.value("flash_library").toString(), "");
    EXPECT_EQ(record.value("applicationURL").toString(), "");
    EXPECT_EQ(record.value("noPassword"), QVariant(true));
    EXPECT_EQ(record.value("isSecureUrl"), QVariant(QStringLiteral("true")));

    FlashVarsProxy vars(record);
    EXPECT_EQ(vars.sessionSuffix(), 123456789.0);
    EXPECT_EQ(vars.exhibitionPK(), "ExhibitionPK(777)");
    EXPECT_EQ(vars.ticket(), "T-42");
    EXPECT_EQ(vars.role(), "VISITOR");
    EXPECT_EQ(vars.userPK(), "UserPK(9)");
    EXPECT_EQ(vars.timezoneId(), "Europe/Paris");
    EXPECT_EQ(vars.eventPK(), "EventPK(3)");
    EXPECT_EQ(vars.venuePK(), "VenuePK(4)");
    EXPECT_EQ(vars.applicationName(), "ATTENDEE");
    EXPECT_EQ(vars.kestrovaStaticURL(), "https://static.example");
    EXPECT_EQ(vars.kestrovaDynamicURL(), "https://dynamic.example");
    EXPECT_EQ(vars.rpcUrl(), "https://rpc.example/messagebroker/amf");
    EXPECT_EQ(vars.pollingUrl(), "https://rpc.example/messagebroker/amfpolling");
    EXPECT_EQ(vars.eventId(), 2001.0);
    EXPECT_EQ(vars.pollingInterval(), 8000);
    EXPECT_EQ(vars.initialLocationPK(), "AreaPK(777,1,2144)");
    EXPECT_EQ(vars.initialLocationType(), "MAIN_HALL");
    EXPECT_EQ(vars.initialNodeId(), 31.0);
    EXPECT_EQ(vars.exhibitionId(), 777.0);
    EXPECT_EQ(vars.locationId(), 2144);
    EXPECT_TRUE(vars.isSecureUrl());
    EXPECT_FALSE(vars.isRTMPS());
    EXPECT_EQ(vars.clientServerTimeDelta(), 5120.0);
    EXPECT_EQ(vars.globalPK(), "GLOBAL_PK");
    EXPECT_EQ(vars.designOldPath(), "design_8_9_5");
    EXPECT_EQ(vars.designNewPath(), "design_10");
}

// The user window's locale splits at "_" into language and country, and the
// user window built for the server joins them again.
TEST_F(FlashVarsProxyTest, LocaleSplitsAndJoinsBack)
{
    const struct {
        const char* locale;
        const char* language;
        const char* country;
        const char* joined;
    } cases[] = {
        {"en_US", "en", "US", "en_US"},
        {"zh_Hant_TW", "zh", "Hant", "zh_Hant"},
        {"fr", "fr", "", "fr_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ConnectResultFDTO a = answer();
        a.userWindow->locale = c.locale;
        FlashVarsProxy vars(FlashVarsProxy::sessionRecordFrom(a, DEVICE_START_MS));
        EXPECT_EQ(vars.language(), c.language);
        EXPECT_EQ(vars.country(), c.country);
        EXPECT_EQ(vars.generatedUserWindowFTDO()->locale, c.joined);
    }
}

// Each flag of the client attributes reaches its read, true and false alike;
// isRTMPS stays false whatever the answer says.
TEST_F(FlashVarsProxyTest, ClientAttributeFlagsReachTheirReads)
{
    using Set = std::function<void(ClientAttributes&, bool)>;
    using Read = std::function<bool(const FlashVarsProxy&)>;
    const struct {
        const char* what;
        Set set;
        Read read;
    } cases[] = {
        {"secureUrl", [](ClientAttributes& c, bool v) { c.secureUrl = v; }, [](const FlashVarsProxy& p) { return p.isSecureUrl(); }},
        {"guest", [](ClientAttributes& c, bool v) { c.guest = v; }, [](const FlashVarsProxy& p) { return p.isGuest(); }},
        {"organizer", [](ClientAttributes& c, bool v) { c.organizer = v; }, [](const FlashVarsProxy& p) { return p.isOrganizer(); }},
        {"serviceProvider", [](ClientAttributes& c, bool v) { c.serviceProvider = v; }, [](const FlashVarsProxy& p) { return p.isServiceProvider(); }},
        {"venueOwner", [](ClientAttributes& c, bool v) { c.venueOwner = v; }, [](const FlashVarsProxy& p) { return p.isVenueOwner(); }},
    };
    for (const auto& c : cases) {
        for (const bool value : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (value ? " true" : " false"));
            ConnectResultFDTO a = answer();
            *a.clientAttributes = ClientAttributes{};
            c.set(*a.clientAttributes, value);
            FlashVarsProxy vars(FlashVarsProxy::sessionRecordFrom(*overTheWire(a), DEVICE_START_MS));
            EXPECT_EQ(c.read(vars), value);
            EXPECT_FALSE(vars.isRTMPS());
        }
    }
}

// Flags are true only for the stored text "true"; a record that holds
// "true" under isRTMPS is the only way to make that flag true.
TEST_F(FlashVarsProxyTest, FlagsReadTrueOnlyForTheTextTrue)
{
    for (const QVariant& stored : {QVariant("TRUE"), QVariant("1"), QVariant(true), QVariant(" true"), QVariant()}) {
        SCOPED_TRACE(stored.toString().toStdString());
        SessionRecord r;
        r.insert("isGuest", stored);
        r.insert("isRTMPS", stored);
        FlashVarsProxy vars(r);
        EXPECT_FALSE(vars.isGuest());
        EXPECT_FALSE(vars.isRTMPS());
    }
    SessionRecord r;
    r.insert("isRTMPS", QStringLiteral("true"));
    EXPECT_TRUE(FlashVarsProxy(r).isRTMPS());
}

// The exhibition and location ids come out of the initial location key;
// keys of other shapes give no number rather than a wrong one.
TEST_F(FlashVarsProxyTest, IdsFromTheInitialLocationKey)
{
    const struct {
        const char* key;
        double exhibitionId; // NaN: none
        qint64 locationId;
    } cases[] = {
        {"AreaPK(777,1,2144)", 777, 2144},
        {"BoothPK(12,5,88,3)", 12, 88},
        {"HallPK(9)", 9, 0},
        {"HallPK(9,1)", 9, 0},
        {"NoNumbers", qQNaN(), 0},
        {"", qQNaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SessionRecord r;
        r.insert("locationPK", QString::fromLatin1(c.key));
        FlashVarsProxy vars(r);
        if (std::isnan(c.exhibitionId))
            EXPECT_TRUE(std::isnan(vars.exhibitionId()));
        else
            EXPECT_EQ(vars.exhibitionId(), c.exhibitionId);
        EXPECT_EQ(vars.locationId(), c.locationId);
    }
}

// The window id is the device clock when the proxy was made; every user window
// built afterwards is a new object carrying that id and the session's values.
TEST_F(FlashVarsProxyTest, UserWindowsAreDistinctWithOneWindowId)
{
    FlashVarsProxy vars(FlashVarsProxy::sessionRecordFrom(answer(), DEVICE_START_MS));
    EXPECT_EQ(vars.windowId(), QString::number(DEVICE_START_MS));
    clock.advance(60'000);

    const auto first = vars.generatedUserWindowFTDO();
    const auto second = vars.generatedUserWindowFTDO();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->windowId, QString::number(DEVICE_START_MS));
    EXPECT_EQ(second->windowId, first->windowId);
    first->locationPK = "changed by the caller";
    EXPECT_EQ(second->locationPK, "AreaPK(777,1,2144)");

    EXPECT_EQ(second->exhibitionPK, "ExhibitionPK(777)");
    EXPECT_EQ(second->userPK, "UserPK(9)");
    EXPECT_EQ(second->locale, "en_US");
    EXPECT_EQ(second->sessionRole, "VISITOR");
    EXPECT_EQ(second->sessionSuffix, "123456789");
    EXPECT_EQ(second->ticket, "T-42");
    EXPECT_EQ(second->timeZone, "Europe/Paris");
    EXPECT_EQ(second->venuePK, "VenuePK(4)");
    EXPECT_EQ(second->eventPK, "EventPK(3)");
    EXPECT_EQ(second->clientType, "ANDROID_BLAZEDS");
    EXPECT_EQ(second->slideImageType, "JPG");
    EXPECT_TRUE(second->subLocationPK.isNull());
    EXPECT_TRUE(second->token.isNull());
    EXPECT_TRUE(second->topicName.isNull());
    EXPECT_FALSE(second->lastUse);
    EXPECT_FALSE(second->visitorViewMode);

    // A later session's proxy has a later id.
    EXPECT_EQ(FlashVarsProxy(SessionRecord{}).windowId(), QString::number(DEVICE_START_MS + 60'000));
}

// isStandaloneLocation is the shell's value at the moment of the read.
TEST_F(FlashVarsProxyTest, StandaloneLocationFollowsTheShell)
{
    auto& shell = MobileAccessLayer::manager();
    FlashVarsProxy vars(FlashVarsProxy::sessionRecordFrom(answer(), DEVICE_START_MS),
                        [&shell] { return shell.isStandaloneLocation(); });
    EXPECT_FALSE(vars.isStandaloneLocation());
    shell.setInvokationParams(QMap<QString, QString>{{"isStandaloneLocation", "true"}});
    EXPECT_TRUE(vars.isStandaloneLocation());
    shell.setInvokationParams(QMap<QString, QString>{{"isStandaloneLocation", "false"}});
    EXPECT_FALSE(vars.isStandaloneLocation());
    shell.setInvokationParams(std::nullopt);
    EXPECT_FALSE(vars.isStandaloneLocation());
    EXPECT_FALSE(FlashVarsProxy(SessionRecord{}).isStandaloneLocation());
}

// An answer without some of its parts still gives every key, with empty values.
TEST_F(FlashVarsProxyTest, MissingAnswerPartsGiveEmptyValues)
{
    ConnectResultFDTO a;
    a.userWindow = std::make_shared<UserWindowFDTO>();
    a.userWindow->ticket = "T";
    const SessionRecord record = FlashVarsProxy::sessionRecordFrom(a, DEVICE_START_MS);
    EXPECT_EQ(record.size(), 31);
    FlashVarsProxy vars(record);
    EXPECT_EQ(vars.ticket(), "T");
    EXPECT_EQ(vars.rpcUrl(), "");
    EXPECT_FALSE(vars.isSecureUrl());
    EXPECT_TRUE(std::isnan(vars.eventId()));
    EXPECT_EQ(vars.pollingInterval(), 0);
    EXPECT_TRUE(std::isnan(vars.clientServerTimeDelta()));
}

// The start-up's proxies register under their interfaces' names and are
// found there through those interfaces.
TEST_F(FlashVarsProxyTest, ProxiesRegisterUnderTheirInterfaceNames)
{
    auto facade = ApplicationFacade::getInstance();
    facade->registerProxy(std::make_shared<FlashVarsProxy>(FlashVarsProxy::sessionRecordFrom(answer(), DEVICE_START_MS)));
    facade->registerProxy(std::make_shared<InitInfoProxy>(std::make_shared<InitInfo>()));
    facade->registerProxy(std::make_shared<ExternalInterfaceProxy>());
    facade->registerProxy(std::make_shared<ApplicationUnloadedProxy>());

    const auto vars = sessionVariables(*facade);
    ASSERT_TRUE(vars);
    EXPECT_EQ(vars->ticket(), "T-42");
    EXPECT_TRUE(facade->retrieveProxyAs<InitInfoProxyI>(InfraModelProxiesNames::INIT_INFO_PROXY));
    EXPECT_TRUE(facade->retrieveProxyAs<ExternalInterfaceProxyI>(ExternalInterfaceProxy::NAME));
    EXPECT_EQ(ExternalInterfaceProxy::NAME, "com.kestrova.common.infra.model.interfaces.ExternalInterfaceProxyI");
    const auto unloaded =
        facade->retrieveProxyAs<ApplicationUnloadedProxyI>(InfraModelProxiesNames::APPLICATION_UNLOADED_PROXY);
    ASSERT_TRUE(unloaded);
    EXPECT_FALSE(unloaded->alreadyDisconnected());
    unloaded->setAlreadyDisconnected(true);
    EXPECT_TRUE(unloaded->alreadyDisconnected());
    facade->resetFacade();
}

} // namespace
