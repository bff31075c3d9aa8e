#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "proxy/flashproxy/features/exhibition/impl/ExhibitionServiceProxy.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/services/StubTestSupport.h"
#include "testsupport/ScopedDevice.h"

#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using flashproxy::LocationTypeConstants;
using flashproxy::exhibition::TrovInitDataFDTO;
using vx::test::spinUntil;

std::shared_ptr<TrovInitDataFDTO> initData(const QString& defaultType)
{
    auto data = std::make_shared<TrovInitDataFDTO>();
    data->defaultLocationType = defaultType;
    data->defaultLocationPK = QStringLiteral("L1");
    return data;
}

class MainApplicationProxyTest : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    void SetUp() override
    {
        mobile::MobileAccessLayer::manager().reset();
        facade = infra::ApplicationFacade::getInstance();
        proxy = std::make_shared<AttendeeMainApplicationProxy>();
        facade->registerProxy(proxy);
    }
    void TearDown() override
    {
        facade->resetFacade();
        mobile::MobileAccessLayer::manager().reset();
    }
    void moveTo(const QString& pk, const QString& type, double nodeId)
    {
        proxy->setLocationPK(pk);
        proxy->setLocationType(type);
        proxy->setNodeId(nodeId);
    }
    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<AttendeeMainApplicationProxy> proxy;
};

// Before any answer there is no data, the proxy is not initialised, and the shared flags hold their start values.
TEST_F(MainApplicationProxyTest, StartsEmptyAndUninitialised)
{
    EXPECT_EQ(proxy->trovInitData(), nullptr);
    EXPECT_FALSE(proxy->isInitialized());
    EXPECT_FALSE(proxy->isDefaultLocationSupported());
    EXPECT_TRUE(std::isnan(proxy->nodeId()));
    EXPECT_EQ(proxy->lastLocation(), nullptr);
    EXPECT_EQ(proxy->popLastLocation(), nullptr);
    EXPECT_EQ(proxy->lastLocation(), nullptr);
}

// The delivery-client check always reads as done and the application class always reads as none.
TEST_F(MainApplicationProxyTest, IgnoresWritesToFixedMembers)
{
    proxy->setIsKontikiCheckDone(false);
    EXPECT_TRUE(proxy->isKontikiCheckDone());
    proxy->setApplication(&QObject::staticMetaObject);
    EXPECT_EQ(proxy->application(), nullptr);
}

// Pushing an unchanged location adds one entry; an entry whose node id is not a number never matches, so it is pushed again.
TEST_F(MainApplicationProxyTest, PushSkipsOnlyAnEqualTop)
{
    moveTo(QStringLiteral("A"), LocationTypeConstants::BOOTH, 5);
    proxy->pushCurrentLocationToPrevious();
    proxy->pushCurrentLocationToPrevious();
    ASSERT_NE(proxy->popLastLocation(), nullptr);
    EXPECT_EQ(proxy->popLastLocation(), nullptr);

    moveTo(QStringLiteral("A"), LocationTypeConstants::BOOTH, qQNaN());
    proxy->pushCurrentLocationToPrevious();
    proxy->pushCurrentLocationToPrevious();
    EXPECT_NE(proxy->popLastLocation(), nullptr);
    EXPECT_NE(proxy->popLastLocation(), nullptr);
    EXPECT_EQ(proxy->popLastLocation(), nullptr);
}

// A stack entry keeps key, type and node id only: activity -1, no sub-location, no back request.
TEST_F(MainApplicationProxyTest, EntriesKeepOnlyTheLocation)
{
    moveTo(QStringLiteral("C"), LocationTypeConstants::COURSE, 7);
    proxy->setActivityId(12);
    proxy->setSubLocationPK(QStringLiteral("W"));
    proxy->pushCurrentLocationToPrevious();
    const auto top = proxy->lastLocation();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->locationPK, QStringLiteral("C"));
    EXPECT_EQ(top->locationType, LocationTypeConstants::COURSE);
    EXPECT_EQ(top->nodeId, 7);
    EXPECT_EQ(top->activityId, -1);
    EXPECT_TRUE(top->subLocationPK.isEmpty());
    EXPECT_FALSE(top->isBackRequest);
    EXPECT_EQ(proxy->lastLocation(), top); // reading does not remove
}

struct DefaultCase {
    const char* scenario;
    bool isPhone;
    QString defaultType;
    bool supported;
};
class DefaultLocationSupport : public MainApplicationProxyTest, public ::testing::WithParamInterface<DefaultCase> {};

// Phones judge the venue's default location type; tablets never set the flag.
TEST_P(DefaultLocationSupport, FollowsTheDeviceAndType)
{
    const DefaultCase& c = GetParam();
    mobile::DeviceFacts::setIsPhone(c.isPhone);
    std::shared_ptr<flashproxy::exhibition::InitializeTrovHandlerInterface> handler = proxy;
    handler->initializeTrovHandleReturn(initData(c.defaultType));
    EXPECT_TRUE(proxy->isInitialized());
    EXPECT_EQ(proxy->isDefaultLocationSupported(), c.supported);
}

INSTANTIATE_TEST_SUITE_P(
    ByDevice, DefaultLocationSupport,
    ::testing::Values(DefaultCase{"phoneLiveWebcast", true, LocationTypeConstants::LIVE_WEBCAST, true},
                      DefaultCase{"phoneResourceCenter", true, LocationTypeConstants::RESOURCE_CENTER, true},
                      DefaultCase{"phoneExternalWebcast", true, LocationTypeConstants::EXTERNAL_WEBCAST, false},
                      DefaultCase{"phoneBooth", true, LocationTypeConstants::BOOTH, false},
                      DefaultCase{"phoneNoType", true, QString(), false},
                      DefaultCase{"tabletMainHall", false, LocationTypeConstants::MAIN_HALL, false}),
    [](const auto& info) { return std::string(info.param.scenario); });

class MainApplicationProxyRemoteTest : public flashproxy::test::StubTest {};

// init asks the server for the venue data; the answer reaches the proxy, which stores it and announces it once.
TEST_F(MainApplicationProxyRemoteTest, InitialisesFromTheServersAnswer)
{
    server.setAnswer(QStringLiteral("ExhibitionServiceInterface"), QStringLiteral("initializeTrov"),
                     platform::amf::Value(initData(LocationTypeConstants::MAIN_HALL)));
    facade->registerProxy(std::make_shared<flashproxy::exhibition::ExhibitionServiceProxy>());
    auto proxy = std::make_shared<AttendeeMainApplicationProxy>();
    facade->registerProxy(proxy);
    observe({AttendeeNotificationNames::MAIN_APPLICATION_PROXY_INITIALIZED});

    proxy->init();
    ASSERT_TRUE(spinUntil([&] { return proxy->isInitialized(); }));
    ASSERT_NE(proxy->trovInitData(), nullptr);
    EXPECT_EQ(proxy->trovInitData()->defaultLocationPK, QStringLiteral("L1"));
    EXPECT_EQ(notificationNames(), QStringList{AttendeeNotificationNames::MAIN_APPLICATION_PROXY_INITIALIZED});
    EXPECT_EQ(callsOf(QStringLiteral("initializeTrov")), 1);
}

} // namespace
} // namespace vx::attendee
