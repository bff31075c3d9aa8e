#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/nowLive/control/NowLiveAttendeeCommand.h"
#include "attendee/nowLive/model/NowLiveAttendeeProxy.h"
#include "attendee/nowLive/model/NowLiveTestSupport.h"
#include "attendee/nowLive/NowLiveNotificationNames.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/collections/ListCollection.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "testsupport/ScopedDevice.h"

#include <gtest/gtest.h>

using namespace vx::attendee::nowLive;
using namespace vx::attendee::nowLive::test;
using vx::platform::collections::ChangeKind;
using vx::platform::collections::CollectionChange;
using vx::platform::collections::ListCollection;
using Exhibition = vx::flashproxy::exhibition::ExhibitionServiceInterfaceConstants;

namespace {

class NowLiveModelTest : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    NowLiveModelTest()
    {
        facade = vx::infra::ApplicationFacade::getInstance();
        facade->registerObserver(NowLiveNotificationNames::NOW_LIVE_PROXY_INITIALIZED, this,
                                 [this] { ++initializedSent; });
        model = std::make_shared<NowLiveAttendeeProxy>();
        facade->registerProxy(model);
    }
    ~NowLiveModelTest() override
    {
        facade->resetFacade();
    }
    // Both answers, the venue first.
    void answer(QList<LiveLocation> webcasts, QList<LiveLocation> booths)
    {
        model->getVenueStructureHandleReturn(sampleVenue());
        model->getLiveLocationsHandleReturn(liveList(std::move(webcasts), std::move(booths)));
    }
    void push(bool add, const LiveLocation& record)
    {
        auto message = std::make_shared<vx::flashproxy::ServerMessage>();
        message->messageType = add ? Exhibition::AddLiveLocation : Exhibition::RemoveLiveLocation;
        message->flashDTO = vx::platform::amf::Value(record);
        facade->sendNotification(add ? Exhibition::AddLiveLocationNotification : Exhibition::RemoveLiveLocationNotification,
                                 message);
    }

    std::shared_ptr<vx::infra::ApplicationFacade> facade;
    std::shared_ptr<NowLiveAttendeeProxy> model;
    int initializedSent = 0;
};

} // namespace

// Whichever answer comes second makes the model initialized, once.
TEST_F(NowLiveModelTest, BothAnswersInEitherOrder)
{
    for (const bool venueFirst : {true, false}) {
        SCOPED_TRACE(venueFirst ? "venue first" : "live locations first");
        facade->removeProxy(vx::infra::InfraModelProxiesNames::NOW_LIVE_PROXY);
        model = std::make_shared<NowLiveAttendeeProxy>();
        facade->registerProxy(model);
        initializedSent = 0;
        if (venueFirst)
            model->getVenueStructureHandleReturn(sampleVenue());
        else
            model->getLiveLocationsHandleReturn(liveList({webcast("W1")}, {}));
        EXPECT_FALSE(model->isInitialized());
        EXPECT_EQ(initializedSent, 0);
        if (venueFirst)
            model->getLiveLocationsHandleReturn(liveList({webcast("W1")}, {}));
        else
            model->getVenueStructureHandleReturn(sampleVenue());
        EXPECT_TRUE(model->isInitialized());
        EXPECT_EQ(initializedSent, 1);
        EXPECT_EQ(model->totalNumOfLiveLocations(), 1);
        EXPECT_NE(model->venueStructureRootNode(), nullptr);
    }
}

// A missing answer counts as an empty one.
TEST_F(NowLiveModelTest, MissingAnswerIsEmpty)
{
    model->getVenueStructureHandleReturn(sampleVenue());
    model->getLiveLocationsHandleReturn(nullptr);
    EXPECT_TRUE(model->isInitialized());
    EXPECT_EQ(model->totalNumOfLiveLocations(), 0);
    EXPECT_EQ(model->allLiveLocations()->length(), 0);
    EXPECT_EQ(model->liveBooths()->length(), 0);
    EXPECT_EQ(model->liveWebcasts()->length(), 0);
}

// Phones keep webcasts only, without moderated chats; tablets keep all, in
// server order, webcasts before booths, the same objects in both lists.
TEST_F(NowLiveModelTest, DeviceDecidesTheKinds)
{
    struct Case {
        bool phone;
        QStringList webcasts, all;
        int booths;
    };
    const Case cases[] = {
        {true, {"W1", "W2", "W3"}, {"W1", "W2", "W3"}, 0},
        {false, {"MC", "W1", "W2", "W3"}, {"MC", "W1", "W2", "W3", "B1", "B2"}, 2},
    };
    std::make_shared<NowLiveAttendeeCommand>()->registerCommands();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phone ? "phone" : "tablet");
        vx::platform::runtime::RunningDevice::setIsPhone(c.phone);
        facade->removeProxy(vx::infra::InfraModelProxiesNames::NOW_LIVE_PROXY);
        model = std::make_shared<NowLiveAttendeeProxy>();
        facade->registerProxy(model);
        answer({webcast("MC", "MODERATED_CHAT"), webcast("W1"), webcast("W2", "ON_DEMAND_WEBCAST"),
                webcast("W3", "EXTERNAL_WEBCAST")},
               {booth("B1"), booth("B2")});
        EXPECT_EQ(keys(*model->liveWebcasts()), c.webcasts);
        EXPECT_EQ(keys(*model->allLiveLocations()), c.all);
        EXPECT_EQ(model->liveBooths()->length(), c.booths);
        EXPECT_EQ(model->totalNumOfLiveLocations(), c.all.size());
        EXPECT_EQ(recordAt(*model->allLiveLocations(), 0), recordAt(*model->liveWebcasts(), 0));
        EXPECT_EQ(model->isLocationLive(99, "B1", "BOOTH"), !c.phone);
        EXPECT_EQ(model->isLocationLive(1, "MC", "MODERATED_CHAT"), !c.phone);
        EXPECT_TRUE(model->isLocationLive(12345, "W2", "ON_DEMAND_WEBCAST")) << "any node id";
        EXPECT_FALSE(model->isLocationLive(1, "W2", "LIVE_WEBCAST")) << "the type counts";
        // Pushes of a kind the device does not show are ignored.
        push(true, booth("B3"));
        push(true, webcast("MC2", "MODERATED_CHAT"));
        EXPECT_EQ(model->allLiveLocations()->length(), c.phone ? 3 : 8);
    }
}

// Pushed additions: a webcast goes after the last webcast, a booth at the
// end; a key the venue tree lacks is dropped, whatever node id or type the
// tree gives it otherwise.
TEST_F(NowLiveModelTest, PushedAdditionsInOrder)
{
    vx::platform::runtime::RunningDevice::setIsPhone(false);
    std::make_shared<NowLiveAttendeeCommand>()->registerCommands();
    answer({webcast("W1"), webcast("W2")}, {booth("B1"), booth("B2")});
    push(true, webcast("W3"));
    EXPECT_EQ(keys(*model->allLiveLocations()), QStringList({"W1", "W2", "W3", "B1", "B2"}));
    push(true, booth("B3"));
    EXPECT_EQ(keys(*model->allLiveLocations()), QStringList({"W1", "W2", "W3", "B1", "B2", "B3"}));
    push(true, webcast("NOT_IN_TREE"));
    EXPECT_EQ(model->allLiveLocations()->length(), 6);
    // W4 stands in the tree as a booth at node 40: only the key is tested.
    push(true, webcast("W4", "LIVE_WEBCAST", 7));
    EXPECT_EQ(keys(*model->liveWebcasts()), QStringList({"W1", "W2", "W3", "W4"}));
    EXPECT_EQ(model->totalNumOfLiveLocations(), 7);
}

// A pushed addition for a listed location replaces it in place and the
// head of each list is announced as updated.
TEST_F(NowLiveModelTest, PushedAdditionReplacesTheSameLocation)
{
    vx::platform::runtime::RunningDevice::setIsPhone(false);
    std::make_shared<NowLiveAttendeeCommand>()->registerCommands();
    answer({webcast("W1"), webcast("W2")}, {booth("B1")});
    QList<ChangeKind> changes;
    QObject::connect(model->allLiveLocations(), &ListCollection::collectionChanged,
                     [&](const CollectionChange& change) { changes << change.kind; });
    const LiveLocation again = webcast("W2", "LIVE_WEBCAST", 2, "Renamed");
    push(true, again);
    EXPECT_EQ(model->allLiveLocations()->length(), 3);
    EXPECT_EQ(recordAt(*model->allLiveLocations(), 1), again);
    EXPECT_EQ(recordAt(*model->liveWebcasts(), 1), again);
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.first(), ChangeKind::Replace);
    EXPECT_EQ(changes.last(), ChangeKind::Update) << "the head redraws its count";
}

// Removal takes out the first entry of the same location (node id, key and
// type); another node id removes nothing.
TEST_F(NowLiveModelTest, PushedRemovals)
{
    vx::platform::runtime::RunningDevice::setIsPhone(false);
    std::make_shared<NowLiveAttendeeCommand>()->registerCommands();
    answer({webcast("W1"), webcast("W2")}, {booth("B1")});
    push(false, webcast("W1", "LIVE_WEBCAST", 999));
    EXPECT_EQ(model->allLiveLocations()->length(), 3);
    EXPECT_TRUE(model->isLocationLive(999, "W1", "LIVE_WEBCAST"));
    push(false, webcast("W1"));
    push(false, booth("B1"));
    EXPECT_EQ(keys(*model->allLiveLocations()), QStringList({"W2"}));
    EXPECT_EQ(model->liveBooths()->length(), 0);
    push(false, webcast("W1"));
    EXPECT_EQ(model->totalNumOfLiveLocations(), 1);
}

// Pushes that come before both answers are applied, in order, once both are in.
TEST_F(NowLiveModelTest, EarlyPushesWaitForBothAnswers)
{
    vx::platform::runtime::RunningDevice::setIsPhone(false);
    std::make_shared<NowLiveAttendeeCommand>()->registerCommands();
    push(true, webcast("W3"));
    model->getLiveLocationsHandleReturn(liveList({webcast("W1")}, {booth("B1")}));
    push(false, booth("B1"));
    EXPECT_EQ(keys(*model->allLiveLocations()), QStringList({"W1", "B1"}));
    QStringList seenWhenAnnounced;
    facade->registerObserver(NowLiveNotificationNames::NOW_LIVE_PROXY_INITIALIZED, model.get(),
                             [&] {
                                 seenWhenAnnounced = keys(*model->allLiveLocations());
                             });
    model->getVenueStructureHandleReturn(sampleVenue());
    EXPECT_EQ(keys(*model->allLiveLocations()), QStringList({"W1", "W3"}));
    EXPECT_EQ(seenWhenAnnounced, QStringList({"W1", "W3"}));
}

// isFirst names the head of each kind's list; isDefaultLocation needs the
// key, the type and the node id of the venue's default location.
TEST_F(NowLiveModelTest, FirstAndDefault)
{
    vx::platform::runtime::RunningDevice::setIsPhone(false);
    answer({webcast("W1"), webcast("W2")}, {booth("B1")});
    EXPECT_TRUE(model->isFirst(recordAt(*model->liveWebcasts(), 0)));
    EXPECT_FALSE(model->isFirst(recordAt(*model->liveWebcasts(), 1)));
    EXPECT_TRUE(model->isFirst(recordAt(*model->liveBooths(), 0)));
    EXPECT_FALSE(model->isFirst(webcast("W1"))) << "another object of the same location";
    EXPECT_FALSE(model->isFirst(webcast("X", "MAIN_HALL")));

    auto main = std::make_shared<vx::attendee::AttendeeMainApplicationProxy>();
    facade->registerProxy(main);
    auto init = std::make_shared<vx::flashproxy::exhibition::TrovInitDataFDTO>();
    init->defaultLocationPK = "LOC_MAIN_HALL_1";
    init->defaultLocationType = "MAIN_HALL";
    init->defaultLocationNodeId = 1;
    static_cast<vx::flashproxy::exhibition::InitializeTrovHandlerInterface&>(*main).initializeTrovHandleReturn(init);
    EXPECT_TRUE(model->isDefaultLocation("LOC_MAIN_HALL_1", "MAIN_HALL", 1));
    EXPECT_FALSE(model->isDefaultLocation("LOC_MAIN_HALL_1", "MAIN_HALL", 2));
    EXPECT_FALSE(model->isDefaultLocation("LOC_MAIN_HALL_1", "LOUNGE", 1));
}

// The tree search goes depth first and survives a very deep tree.
TEST_F(NowLiveModelTest, TreeSearch)
{
    const auto root = sampleVenue();
    EXPECT_TRUE(model->dfsFind("W4", root));
    EXPECT_FALSE(model->dfsFind("nowhere", root));
    EXPECT_FALSE(model->dfsFind("W1", nullptr));
    auto deep = node("ROOT", "MAIN_HALL", 0);
    auto at = deep;
    for (int i = 0; i < 100000; ++i) {
        auto child = node(QStringLiteral("N%1").arg(i), "LOUNGE", i + 1);
        at->children << child;
        at = child;
    }
    EXPECT_TRUE(model->dfsFind("N99999", deep));
}
