/*
 * Drives the monitoring popup inside the popup fixture, with fakes in place of the venue, counts
 * and connection services. A test makes the main model ready, opens the popup by notification, and
 * then answers the held venue and counts requests in the order it chooses. Results are read from
 * the view's labels and rows, from the connection's recorded calls and from the notifications the
 * fixture collects. Requests stay pending until answered, so a test can look at the popup between
 * two answers.
 */
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/monitoring/control/MonitoringAttendeeCommand.h"
#include "attendee/monitoring/MonitoringNotificationNames.h"
#include "attendee/monitoring/view/components/MonitoringView.h"
#include "attendee/monitoring/view/mediators/MonitoringViewMediator.h"
#include "attendee/monitoring/view/renderers/MonitoringItemRenderer.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/nowLive/model/NowLiveAttendeeProxy.h"
#include "attendee/nowLive/model/NowLiveTestSupport.h"
#include "attendee/personalMap/VenueTreeTestSupport.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/components/TreeList.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/helper/impl/FlashClientConnectionProxy.h"
#include "proxy/flashproxy/features/monitoringtool/impl/MonitoringToolRecords.h"
#include "proxy/flashproxy/features/monitoringtool/impl/MonitoringToolServiceProxy.h"
#include "proxy/flashproxy/features/monitoringtool/pub/MonitoringToolServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/venuestructure/impl/VenueStructureServiceProxy.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "testsupport/ScopedDevice.h"

#include <QListView>
#include <QMouseEvent>
#include <QTest>

using namespace vx::attendee::monitoring;
using namespace vx::attendee::nowLive::test;
using namespace vx::attendee::personalMap::test;
using vx::attendee::AttendeeNotificationNames;
using vx::infra::InfraModelProxiesNames;
using vx::infra::test::PopupFixture;
namespace mt = vx::flashproxy::monitoringtool;
namespace vs = vx::flashproxy::venuestructure;

namespace {

// The monitoring service, answering when the test says.
class Counts : public mt::MonitoringToolServiceProxy {
public:
    // Keeps the handler instead of calling a server; answerCounts later takes it from the list and
    // calls it.
    void getVisitorsCountPerLocation(const std::shared_ptr<mt::GetVisitorsCountPerLocationHandlerInterface>& h) override
    {
        handlers << h;
    }
    // Unanswered requests, oldest first. Answering removes the entry, so the size tells how many
    // requests are still open.
    QList<std::shared_ptr<mt::GetVisitorsCountPerLocationHandlerInterface>> handlers;
};
// Builds a counts answer from key, visitors and stakeholders, in the order given. An empty
// argument gives an empty list, not a null one. The numbers are doubles, so a test can pass a
// fraction such as 3.7.
std::shared_ptr<mt::MonitoringToolDetailsListWrapperFDTO> counts(
    std::initializer_list<std::tuple<const char*, double, double>> entries)
{
    auto list = std::make_shared<mt::MonitoringToolDetailsListWrapperFDTO>();
    for (const auto& [key, visitors, stakeholders] : entries) {
        auto e = std::make_shared<mt::LocationMonitoringToolDetailsFDTO>();
        e->locationPk = QString::fromLatin1(key);
        e->visitorsCount = visitors;
        e->stakeholdersCount = stakeholders;
        list->locationMonitoringToolDetails << e;
    }
    return list;
}

// Sets up the session, the models and the fakes, and records what the popup sends out. The main
// model is left not ready, so each test decides when to call mainReady and with which attendee bar
// setting.
class MonitoringTest : public PopupFixture {
protected:
    // As a member it is constructed before the constructor body runs, so it is in place before
    // setIsPhone changes the device.
    vx::test::ScopedDevice device; // put back when the test ends
    MonitoringTest()
    {
        vx::platform::runtime::RunningDevice::setIsPhone(false);
        // The tests expect these values back: the venue key in the register calls, and the
        // address, the 12 of the location key and the event id in the map link.
        vx::infra::SessionRecord record;
        record.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        record.insert(QStringLiteral("isGuest"), QStringLiteral("false"));
        record.insert(QStringLiteral("kestrovaDynamicURL"), QStringLiteral("https://dyn.example"));
        record.insert(QStringLiteral("locationPK"), QStringLiteral("LOC_MAIN_HALL(12,1,0)"));
        record.insert(QStringLiteral("eventId"), 345);
        record.insert(QStringLiteral("venuePK"), QStringLiteral("VENUE_7"));
        facade->registerProxy(std::make_shared<vx::infra::FlashVarsProxy>(record));
        main = std::make_shared<vx::attendee::AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        // The fakes are registered before registerProxies runs below. That method skips a service
        // whose name is already taken, so the popup gets these objects; in the other order the
        // real services would come first.
        facade->registerProxy(venue);
        facade->registerProxy(monitoring);
        facade->registerProxy(connection);
        nowLive = std::make_shared<vx::attendee::nowLive::NowLiveAttendeeProxy>();
        facade->registerProxy(nowLive);
        // Feeds the now-live model directly, without a request. W1 is the one webcast in the live
        // list, which is why only its row carries the live mark.
        nowLive->getVenueStructureHandleReturn(sampleVenue());
        nowLive->getLiveLocationsHandleReturn(liveList({webcast("W1")}, {}));
        auto command = std::make_shared<MonitoringAttendeeCommand>();
        command->registerProxies();
        command->registerCommands();
        // Keeps only the key of each requested move, which is what the row tap is checked against.
        facade->registerObserver(AttendeeNotificationNames::CHANGE_LOCATION, this,
                                 [this](const std::shared_ptr<vx::infra::ChangeLocationPayload>& change) {
                                     moves << change->locationPK;
                                 });
        // Makes the fixture note this notification in sent, so an empty sent shows that the
        // visitor list was not asked for.
        record_(vx::attendee::networking::NetworkingNotificationNames::OPEN_PRIVILEGED_NETWORKING);
        // Keeps the payload of the latest popup request, so that its flags and mediator name can
        // be checked after opening.
        facade->registerObserver(vx::infra::InfraControlNotificationNames::OPEN_POPUP, this,
                                 [this](const std::shared_ptr<vx::infra::PopupNotificationPayload>& popup) {
                                     request = popup;
                                 });
    }
    // The constructor has a local variable called record that hides the inherited method of the
    // same name; this wrapper makes the method callable there.
    void record_(const QString& name) { record(name); }

    // Makes the main model ready. The nested configuration records are created here because the
    // attendee bar flag sits two levels below the initial data. A popup opened earlier starts its
    // requests after this call.
    void mainReady(bool attendeeBar = false)
    {
        auto init = std::make_shared<vx::flashproxy::exhibition::TrovInitDataFDTO>();
        init->venueConfiguration = std::make_shared<vx::flashproxy::exhibition::VenueConfigurationFDTO>();
        init->venueConfiguration->attendeeBarConfiguration =
            std::make_shared<vx::flashproxy::exhibition::AttendeeBarConfigurationFDTO>();
        init->venueConfiguration->attendeeBarConfiguration->attendeeBarEnabled = attendeeBar;
        static_cast<vx::flashproxy::exhibition::InitializeTrovHandlerInterface&>(*main).initializeTrovHandleReturn(init);
    }
    // Opens the popup by its notification and runs the frames so the window can appear. Returns
    // null when there is no window or its content is another kind of view, so callers check the
    // result first.
    MonitoringView* open()
    {
        send(MonitoringNotificationNames::SHOW_MONITORING_POPUP);
        frames();
        return windows().isEmpty() ? nullptr : qobject_cast<MonitoringView*>(windows().last()->content());
    }
    // Looks the mediator up by its name plus the global key. It returns none once the popup is
    // closed, and the tests use that as the sign of closing.
    std::shared_ptr<MonitoringViewMediator> mediator()
    {
        return facade->retrieveMediatorAs<MonitoringViewMediator>(MonitoringViewMediator::NAME + QStringLiteral("GLOBAL_PK"));
    }
    // Needs a pending venue request, since takeFirst must not be called on an empty list. Each
    // call passes the result of a new sampleVenue call.
    void answerTree() { venue->handlers.takeFirst()->getVenueStructureHandleReturn(sampleVenue()); }
    void answerCounts(const std::shared_ptr<mt::MonitoringToolDetailsListWrapperFDTO>& list)
    {
        // Like answerTree, this needs a pending request; an answer without one has to go through
        // pushCounts.
        monitoring->handlers.takeFirst()->getVisitorsCountPerLocationHandleReturn(list);
    }
    // Delivers counts as a server push: the list travels inside a message sent as a notification,
    // so no request needs to be pending and none is used up.
    void pushCounts(const std::shared_ptr<mt::MonitoringToolDetailsListWrapperFDTO>& list)
    {
        auto message = std::make_shared<vx::flashproxy::ServerMessage>();
        message->flashDTO = vx::platform::amf::Value(list);
        send(mt::MonitoringToolServiceInterfaceConstants::UpdateVisitorsCountNotification, message);
    }
    // The rows as the renderer writes them: key, visitors, stakeholders.
    QStringList rows(MonitoringView* view)
    {
        // A star after the counts marks a live row, so "W1 3/1*" is a live webcast with three
        // visitors and one stakeholder.
        QStringList out;
        auto* flat = view->flatList();
        // Without a flat list the loop is skipped and the result is empty.
        for (int i = 0; flat && i < flat->length(); ++i) {
            auto node = std::dynamic_pointer_cast<HierarchyEntryNode>(flat->nodeAt(i));
            const auto c = view->renderer()->content(*node, flat->getItemDepth(node));
            out << node->entry()->entryPK + u' ' + c.visitorsCount + u'/' + c.stakeHoldersCount + (c.live ? QStringLiteral("*") : QString());
        }
        return out;
    }
    static void tap(QWidget* w)
    {
        // Clicks near the top left corner; without a position the click would go to the centre of
        // the widget.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
    }

    std::shared_ptr<vx::attendee::AttendeeMainApplicationProxy> main;
    std::shared_ptr<vx::attendee::nowLive::NowLiveAttendeeProxy> nowLive;
    // The three fakes are created by their initialisers, so they exist when the constructor body
    // registers them.
    std::shared_ptr<RecordingVenue> venue = std::make_shared<RecordingVenue>();
    std::shared_ptr<Counts> monitoring = std::make_shared<Counts>();
    std::shared_ptr<RecordingConnection> connection = std::make_shared<RecordingConnection>();
    QStringList moves;
    std::shared_ptr<vx::infra::PopupNotificationPayload> request;
};

// Both answers, in either order, build the fully opened tree with whole counts ("0" for an
// unlisted location), the totals over the listed entries, and register the venue's feature.
TEST_F(MonitoringTest, BuildsOnceBothAnswersCameInEitherOrder)
{
    // Both orders run on one fixture, so each round has to close its popup and clear the recorded
    // calls before the next begins.
    for (bool treeFirst : {true, false}) {
        SCOPED_TRACE(treeFirst ? "tree first" : "counts first");
        mainReady();
        MonitoringView* view = open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(windows().last()->title(), QStringLiteral("Monitoring"));
        ASSERT_TRUE(request);
        EXPECT_TRUE(request->isDominant);
        EXPECT_EQ(request->mediatorClassName, QStringLiteral("com.kestrova.attendee.monitoring.view.mediators.MonitoringViewMediator"));
        // One open request to each service shows that the popup asked both at once and that
        // nothing is left over from the round before.
        ASSERT_EQ(venue->handlers.size(), 1);
        ASSERT_EQ(monitoring->handlers.size(), 1);
        // The fraction tests whole counts: 3.7 shows as 3, and the visitors add up to 17.7, shown
        // as 17. Rounding would give 4 and 18. The stakeholders are 1 + 2 + 0 = 3.
        const auto list = counts({{"W1", 3.7, 1}, {"EXPO", 10, 2}, {"B2", 4, 0}});
        if (treeFirst)
            answerTree();
        else
            answerCounts(list);
        // With one of the two answers the popup is not built, and the feature is not registered
        // yet.
        EXPECT_FALSE(mediator()->isBuilt());
        EXPECT_TRUE(connection->calls.isEmpty());
        if (treeFirst)
            answerCounts(list);
        else
            answerTree();
        ASSERT_TRUE(mediator()->isBuilt());
        // The whole list is compared, so this checks the order of the rows and that every branch
        // is open, besides the counts.
        EXPECT_EQ(rows(view), (QStringList{"LOC_MAIN_HALL_1 0/0", "CONF 0/0", "W1 3/1*", "W2 0/0", "W3 0/0", "MC 0/0",
                                          "MC2 0/0", "EXPO 10/2", "B1 0/0", "B2 4/0", "B3 0/0", "W4 0/0"}));
        EXPECT_EQ(view->totalVisitors()->text(), QStringLiteral("17"));
        EXPECT_EQ(view->totalStakeHolders()->text(), QStringLiteral("3"));
        // The venue key comes from the session, and the comparison with a single entry also rules
        // out a second registration.
        EXPECT_EQ(connection->calls, QStringList{QStringLiteral("register VENUE_7 MonitoringToolServiceInterface")});

        // Closing unregisters the feature.
        mediator()->closePopupHandler();
        // Lets the close finish before the facade is asked for the mediator.
        frames();
        EXPECT_FALSE(mediator());
        EXPECT_EQ(connection->calls.last(), QStringLiteral("unregister VENUE_7 MonitoringToolServiceInterface"));
        // The next round expects no calls before its second answer, so this round's entries must
        // go.
        connection->calls.clear();
    }
}

// A pushed list replaces the held one: a location that left it shows zeros, one that joined its
// counts, and the totals follow; a push before the venue is ignored.
TEST_F(MonitoringTest, PushedCountsReplaceTheHeldOnes)
{
    mainReady();
    MonitoringView* view = open();
    ASSERT_NE(view, nullptr);
    // Sent while both requests are still open. Its 50 visitors must leave no trace: the total
    // below is 3 + 4 = 7.
    pushCounts(counts({{"W2", 50, 5}}));
    answerTree();
    answerCounts(counts({{"W1", 3, 1}, {"B2", 4, 0}}));
    EXPECT_EQ(view->totalVisitors()->text(), QStringLiteral("7"));
    // The visitors again add up to 7, now as 6 + 1. Had W1 been kept, the totals would be 10 and 4
    // instead of 7 and 3.
    pushCounts(counts({{"B2", 6, 2}, {"B3", 1, 1}}));
    const QStringList r = rows(view);
    // W1 loses its counts but keeps its star, because being live comes from the now-live model and
    // not from the counts.
    EXPECT_TRUE(r.contains(QStringLiteral("W1 0/0*")));
    EXPECT_TRUE(r.contains(QStringLiteral("B2 6/2")));
    EXPECT_TRUE(r.contains(QStringLiteral("B3 1/1")));
    EXPECT_TRUE(r.contains(QStringLiteral("W2 0/0")));
    EXPECT_EQ(view->totalVisitors()->text(), QStringLiteral("7"));
    EXPECT_EQ(view->totalStakeHolders()->text(), QStringLiteral("3"));
}

// The map link opens the visitors' map page of the event through the browser command; a row tap
// moves there and keeps the popup; without the attendee bar the total is plain text.
TEST_F(MonitoringTest, MapLinkRowTapAndPlainTotal)
{
    mainReady(false);
    MonitoringView* view = open();
    ASSERT_NE(view, nullptr);
    tap(view->showOnMapGroup()); // before the build: nothing
    EXPECT_TRUE(browser.opened.isEmpty());
    answerTree();
    // An empty list still counts as an answer, so the popup gets built and the map link starts to
    // work.
    answerCounts(counts({}));
    tap(view->showOnMapGroup());
    frames();
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].url,
              QStringLiteral("https://dyn.example/globe/visitorsLocation.jsp?eid=12&seid=345"));

    QListView* rows = view->tree()->view();
    // Forces the layout now, since the row's rectangle is read on the next line.
    rows->doItemsLayout();
    // Rows count from zero in the opened tree: the main hall, CONF, W1, then W2 at index 3.
    const QRect row = rows->visualRect(rows->model()->index(3, 0));
    // The rectangle is in viewport coordinates, so the viewport gets the click. It lands one row
    // height in from the right edge, at mid height.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, QPoint(row.right() - row.height(), row.center().y()));
    EXPECT_EQ(moves, QStringList{QStringLiteral("W2")});
    EXPECT_TRUE(mediator());

    EXPECT_FALSE(view->totalVisitorsIsLink());
    // The group can be clicked even when the total is plain text; the click must neither ask for
    // the visitor list nor close the popup.
    tap(view->totalVisitorsGroup());
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(mediator());
}

// With the attendee bar the total of visitors opens the privileged visitor list and closes the popup.
TEST_F(MonitoringTest, TotalOfVisitorsOpensTheVisitorListWithTheAttendeeBar)
{
    // The attendee bar is the only setting that differs from the plain total case, and it turns
    // the total into a link.
    mainReady(true);
    MonitoringView* view = open();
    ASSERT_NE(view, nullptr);
    answerTree();
    answerCounts(counts({{"W1", 1, 0}}));
    EXPECT_TRUE(view->totalVisitorsIsLink());
    tap(view->totalVisitorsGroup());
    frames();
    EXPECT_EQ(sent, QStringList{vx::attendee::networking::NetworkingNotificationNames::OPEN_PRIVILEGED_NETWORKING});
    // No mediator under the global key means that the click also closed the popup.
    EXPECT_FALSE(mediator());
}

// Before the main model is ready nothing is asked; its announcement starts the popup.
TEST_F(MonitoringTest, WaitsForTheMainModel)
{
    // The window opens even though the main model is not ready; only the service requests are held
    // back.
    MonitoringView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(venue->handlers.isEmpty());
    mainReady();
    frames();
    EXPECT_EQ(venue->handlers.size(), 1);
    EXPECT_EQ(monitoring->handlers.size(), 1);
}

// Draws the filled popup for the gallery. Apart from the view's existence it asserts nothing, so
// the picture has to be judged by eye.
TEST_F(MonitoringTest, Gallery)
{
    mainReady(true);
    MonitoringView* view = open();
    ASSERT_NE(view, nullptr);
    // Names for the picture: the sample venue's keys.
    const auto venueTree = sampleVenue();
    // The names must be set before the tree is handed over. The handler is called directly because
    // answerTree would pass another tree, without these names.
    nameByKey(venueTree);
    venue->handlers.takeFirst()->getVenueStructureHandleReturn(venueTree);
    answerCounts(counts({{"W1", 42, 3}, {"EXPO", 17, 4}, {"B1", 9, 2}}));
    // Lays the rows out before the window is drawn.
    view->tree()->view()->doItemsLayout();
    renderToGallery(windows().last(), QStringLiteral("monitoring"));
}

} // namespace
