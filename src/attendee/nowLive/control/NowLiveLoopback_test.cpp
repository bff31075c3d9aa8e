// The now-live model against the sample server: both answers, held in turn
// so that each comes second once.
#include "proxy/flashproxy/services/StubTestSupport.h"
#include "testsupport/SpinUntil.h"

#include "attendee/nowLive/control/NowLiveAttendeeCommand.h"
#include "attendee/nowLive/model/NowLiveTestSupport.h"
#include "attendee/nowLive/NowLiveNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/exhibition/impl/ExhibitionServiceProxy.h"
#include "testsupport/ScopedDevice.h"

namespace vx::attendee::nowLive::test {
namespace {

const QString EXHIBITION = QStringLiteral("ExhibitionServiceInterface");
const QString VENUE = QStringLiteral("VenueStructureServiceInterface");

class NowLiveLoopbackTest : public flashproxy::test::StubTest {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    void SetUp() override
    {
        StubTest::SetUp();
        platform::runtime::RunningDevice::setIsPhone(false);
        server.setAnswer(EXHIBITION, QStringLiteral("getLiveLocations"),
                         platform::amf::Value(liveList({webcast("W1"), webcast("W2")}, {booth("B1")})));
        server.setAnswer(VENUE, QStringLiteral("getVenueStructure"), platform::amf::Value(sampleVenue()));
        facade->registerProxy(std::make_shared<flashproxy::exhibition::ExhibitionServiceProxy>());
        observe({NowLiveNotificationNames::NOW_LIVE_PROXY_INITIALIZED});
    }
    void TearDown() override
    {
        StubTest::TearDown();
    }
    std::shared_ptr<NowLiveAttendeeProxyI> model() const
    {
        return facade->retrieveProxyAs<NowLiveAttendeeProxyI>(infra::InfraModelProxiesNames::NOW_LIVE_PROXY);
    }
};

// Both answers come over loopback; the model announces itself once, after
// the second. (One turn's calls travel in one request and come back in their
// order; the other order is the model's own test.)
TEST_F(NowLiveLoopbackTest, FilledFromBothAnswers)
{
    auto command = std::make_shared<NowLiveAttendeeCommand>();
    command->registerProxies();
    command->registerProxies(); // a second pass changes nothing
    ASSERT_TRUE(vx::test::spinUntil([&] { return model()->isInitialized(); }));
    EXPECT_EQ(callsOf(QStringLiteral("getLiveLocations")), 1);
    EXPECT_EQ(callsOf(QStringLiteral("getVenueStructure")), 1);
    EXPECT_EQ(notificationNames(), QStringList({NowLiveNotificationNames::NOW_LIVE_PROXY_INITIALIZED}));
    EXPECT_EQ(keys(*model()->allLiveLocations()), QStringList({"W1", "W2", "B1"}));
    EXPECT_EQ(model()->venueStructureRootNode()->entryPK, QStringLiteral("LOC_MAIN_HALL_1"));
    EXPECT_TRUE(model()->isLocationLive(0, "B1", "BOOTH"));
}

// A failed request leaves the model waiting, and nothing is announced.
TEST_F(NowLiveLoopbackTest, FailedRequestLeavesTheModelWaiting)
{
    server.setFault(VENUE, QStringLiteral("getVenueStructure"), sampleserver::ServerFault{});
    std::make_shared<NowLiveAttendeeCommand>()->registerProxies();
    ASSERT_TRUE(vx::test::spinUntil([&] { return model()->totalNumOfLiveLocations() == 3; }));
    ASSERT_TRUE(vx::test::spinUntil([&] { return !busyShown; }));
    EXPECT_FALSE(model()->isInitialized());
    EXPECT_TRUE(notifications.isEmpty());
}

} // namespace
} // namespace vx::attendee::nowLive::test
