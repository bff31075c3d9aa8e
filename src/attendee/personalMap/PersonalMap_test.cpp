/*
 * Drives the personal map from its opening notification to the rows it shows, with stub services
 * in place of the server. The fixture's start() registers the stubs and the command, open() sends
 * the notification and returns the popup's view, and answer() releases the two requests the
 * mediator has made, the venue and the visits. The calls have to come in that order, since
 * answer() takes requests that open() caused. What the rows hold is read as text by rows(), while
 * moves, request and the connection stub's calls record what leaves the map.
 */
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/nowLive/model/NowLiveAttendeeProxy.h"
#include "attendee/nowLive/model/NowLiveTestSupport.h"
#include "attendee/personalMap/control/PersonalMapCommand.h"
#include "attendee/personalMap/PersonalMapNotificationNames.h"
#include "attendee/personalMap/VenueTreeTestSupport.h"
#include "attendee/personalMap/view/components/PersonalMapView.h"
#include "attendee/personalMap/view/mediators/PersonalMapViewMediator.h"
#include "attendee/personalMap/view/renderers/PersonalMapViewItemRenderer.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/components/TreeList.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/helper/impl/FlashClientConnectionProxy.h"
#include "proxy/flashproxy/features/personalmap/impl/PersonalMapRecords.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/venuestructure/impl/VenueStructureServiceProxy.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "testsupport/IconFiles.h"
#include "testsupport/ScopedDevice.h"

#include <QListView>
#include <QTest>

using namespace vx::attendee::personalMap;
using namespace vx::attendee::nowLive::test;
using namespace vx::attendee::personalMap::test;
using vx::attendee::AttendeeNotificationNames;
using vx::infra::InfraModelProxiesNames;
using vx::infra::test::PopupFixture;
using Row = PersonalMapViewItemRenderer;
namespace pm = vx::flashproxy::personalmap;
namespace vs = vx::flashproxy::venuestructure;

namespace {

// Keeps the visits requests instead of answering them, so that a test decides when the answer
// comes, before the venue's or after it.
class User : public vx::flashproxy::user::UserServiceProxy {
public:
    void getVisitedLocations(const std::shared_ptr<vx::flashproxy::user::GetVisitedLocationsHandlerInterface>& h) override
    {
        handlers << h;
    }
    QList<std::shared_ptr<vx::flashproxy::user::GetVisitedLocationsHandlerInterface>> handlers;
};
// A press at the row's place, clear of its toggle.
void tapRow(PersonalMapView* view, int row)
{
    QListView* list = view->tree()->view();
    // QListView may put its layout off, so it is done here; visualRect could otherwise measure
    // rows that have no place yet.
    list->doItemsLayout();
    const QRect r = list->visualRect(list->model()->index(row, 0));
    // One row height in from the right edge keeps the press away from the toggle on the left. The
    // view's event filter then lets it through and the list can select the row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.right() - r.height(), r.center().y()));
}
// A visits answer with one visited entry for each key; no keys give an empty list, not a null one.
std::shared_ptr<pm::PersonalMapDetailsListWrapperFDTO> visits(std::initializer_list<const char*> keys)
{
    auto list = std::make_shared<pm::PersonalMapDetailsListWrapperFDTO>();
    for (const char* key : keys) {
        auto v = std::make_shared<pm::PersonalMapDetailsFDTO>();
        v->locationPk = QString::fromLatin1(key);
        v->visited = true;
        list->personalMapDetails << v;
    }
    return list;
}

// The sample venue with booth B1 standing in the conference hall too, and named by its keys.
std::shared_ptr<vs::HierarchyEntryFDTO> venueTree()
{
    auto root = sampleVenue();
    // children[0] is CONF, and the sample already has B1 under EXPO, so one location key now owns
    // two rows. The tests use this to see that a visit marks both.
    root->children[0]->children << node(QStringLiteral("B1"), QStringLiteral("BOOTH"), 31);
    // Comes after the append, so that the added booth is named as well.
    nameByKey(root);
    return root;
}

// Runs the real command, mediator and view against stub services, with the device set not to be a
// phone.
class PersonalMapTest : public PopupFixture {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    PersonalMapTest()
    {
        // Members are constructed before this body runs, so the scoped device is in place by the
        // time the setting changes.
        vx::platform::runtime::RunningDevice::setIsPhone(false);
    }
    // Registers the session, the stubs and the command, for a guest or a registered attendee; only
    // the isGuest value differs between the two. It has to run before open().
    void start(bool guest)
    {
        vx::infra::SessionRecord record;
        record.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        record.insert(QStringLiteral("isGuest"), guest ? QStringLiteral("true") : QStringLiteral("false"));
        // This key comes back in the recorded calls, as in "register USR_9 UserServiceInterface".
        record.insert(QStringLiteral("userPK"), QStringLiteral("USR_9"));
        facade->registerProxy(std::make_shared<vx::infra::FlashVarsProxy>(record));
        // The stubs go in ahead of registerProxies() below, which registers a service only while
        // its name is free; the other way round it would put the real services in first.
        facade->registerProxy(venue);
        facade->registerProxy(user);
        facade->registerProxy(connection);
        nowLive = std::make_shared<vx::attendee::nowLive::NowLiveAttendeeProxy>();
        facade->registerProxy(nowLive);
        nowLive->getVenueStructureHandleReturn(sampleVenue());
        // W1 and B2 are live from the start, which is why their rows read "iL" where an unvisited
        // W3 or B3 reads "ib".
        nowLive->getLiveLocationsHandleReturn(liveList({webcast("W1")}, {booth("B2")}));
        auto command = std::make_shared<PersonalMapCommand>();
        command->registerProxies();
        command->registerCommands();
        // Records the key of each move asked for, so an empty list means that the map sent the
        // attendee nowhere.
        facade->registerObserver(AttendeeNotificationNames::CHANGE_LOCATION, this,
                                 [this](const std::shared_ptr<vx::infra::ChangeLocationPayload>& change) {
                                     moves << change->locationPK;
                                 });
        // Keeps the latest popup payload, so a test can check the title, icon and dominance that
        // the command put in it.
        facade->registerObserver(vx::infra::InfraControlNotificationNames::OPEN_POPUP, this,
                                 [this](const std::shared_ptr<vx::infra::PopupNotificationPayload>& popup) {
                                     request = popup;
                                 });
    }

    // Opens the map and returns its view, still without data because both requests wait for
    // answer(). Null means that no window came up or that its content is of another type.
    PersonalMapView* open()
    {
        send(PersonalMapNotificationNames::SHOW_PERSONAL_MAP_POPUP);
        frames();
        return windows().isEmpty() ? nullptr : qobject_cast<PersonalMapView*>(windows().last()->content());
    }
    // Looks the mediator up by its registered name, NAME followed by the global key; the result is
    // null when none is registered under it.
    std::shared_ptr<PersonalMapViewMediator> mediator()
    {
        return facade->retrieveMediatorAs<PersonalMapViewMediator>(PersonalMapViewMediator::NAME + QStringLiteral("GLOBAL_PK"));
    }
    // Answers the oldest waiting request of each service, the venue's or the visits' first.
    // takeFirst() needs an entry, so each call has to follow an open() whose requests are still
    // waiting.
    void answer(const std::shared_ptr<pm::PersonalMapDetailsListWrapperFDTO>& list, bool treeFirst = true)
    {
        if (treeFirst)
            venue->handlers.takeFirst()->getVenueStructureHandleReturn(venueTree());
        user->handlers.takeFirst()->getVisitedLocationsHandleReturn(list);
        if (!treeFirst)
            venue->handlers.takeFirst()->getVenueStructureHandleReturn(venueTree());
    }
    // Sends a visit the way the mediator expects a push: the location key in a PkWrapperFDTO,
    // carried as the record of the message's flashDTO.
    void pushVisit(const char* key)
    {
        auto pk = std::make_shared<vx::flashproxy::PkWrapperFDTO>();
        pk->entityPK = QString::fromLatin1(key);
        auto message = std::make_shared<vx::flashproxy::ServerMessage>();
        message->flashDTO = vx::platform::amf::Value(pk);
        send(vx::flashproxy::user::UserServiceInterfaceConstants::UpdateVisitorsLocationsNotification, message);
    }
    // Each row: indentation, key, then t(oggle), i(con), b(adge space), L(ive), v(isited).
    QStringList rows(PersonalMapView* view)
    {
        // Asks the renderer for each row's content instead of reading pixels. A visited webcast at
        // 18 px with an icon and badge space gives "18 W2 ibv"; before the list is built the
        // result is empty.
        QStringList out;
        auto* flat = view->flatList();
        for (int i = 0; flat && i < flat->length(); ++i) {
            auto n = std::dynamic_pointer_cast<HierarchyEntryNode>(flat->nodeAt(i));
            const auto c = view->renderer()->content(n);
            QString marks;
            if (c.toggle != Row::Toggle::None)
                marks += c.toggle == Row::Toggle::Open ? u'-' : u'+';
            if (c.icon == Row::Icon::Home)
                marks += u'h';
            else if (c.icon != Row::Icon::None)
                marks += u'i';
            // Live is written only where there is badge space, as L in place of b.
            if (c.badgeSpace)
                marks += c.live ? u'L' : u'b';
            if (c.visited)
                marks += u'v';
            // Key and marks go in with one call, so a percent sign in a key is not taken for a
            // place marker.
            out << QStringLiteral("%1 %2 %3").arg(c.indent).arg(n->entry()->entryPK, marks);
        }
        return out;
    }

    std::shared_ptr<vx::attendee::nowLive::NowLiveAttendeeProxy> nowLive;
    std::shared_ptr<RecordingVenue> venue = std::make_shared<RecordingVenue>();
    std::shared_ptr<User> user = std::make_shared<User>();
    std::shared_ptr<RecordingConnection> connection = std::make_shared<RecordingConnection>();
    QStringList moves;
    std::shared_ptr<vx::infra::PopupNotificationPayload> request;
};

// Both answers, in either order, build the fully opened venue: the root at 6 px, its children at
// 12, a toggle on nodes with children, icons by type (none for the halls), the badge's space on
// booths and webcasts, the visited marks on every row of a location; the user's feature is registered.
TEST_F(PersonalMapTest, BuildsTheOpenVenueOnceBothAnswersCame)
{
    start(false);
    // The second pass reopens the map and gets a fresh pair of requests, so both orders run
    // against the same registered services.
    for (bool treeFirst : {true, false}) {
        SCOPED_TRACE(treeFirst ? "tree first" : "visits first");
        PersonalMapView* view = open();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(request);
        EXPECT_TRUE(request->isDominant);
        EXPECT_EQ(request->iconSource, PersonalMapCommand::ICON);
        EXPECT_TRUE(request->title.contains(QStringLiteral("My Personal Map")));
        answer(visits({"B1", "W2"}), treeFirst);
        ASSERT_TRUE(mediator()->isBuilt());
        // The single B1 visit shows on two rows, one under CONF and one under EXPO.
        EXPECT_EQ(rows(view), (QStringList{"6 LOC_MAIN_HALL_1 -", "12 CONF -", "18 W1 iL", "18 W2 ibv", "18 W3 ib",
                                          "18 MC ib", "18 MC2 ib", "18 B1 ibv", "12 EXPO -", "18 B1 ibv", "18 B2 iL",
                                          "18 B3 ib", "18 W4 ib"}));
        EXPECT_EQ(connection->calls, QStringList{QStringLiteral("register USR_9 UserServiceInterface")});
        mediator()->closePopupHandler();
        frames();
        EXPECT_EQ(connection->calls.last(), QStringLiteral("unregister USR_9 UserServiceInterface"));
        // Emptied so that the next pass compares its register call with a list that holds nothing
        // older.
        connection->calls.clear();
    }
}

// A pushed visit is appended and marks every row of its location; a row tap of a registered
// attendee moves there and the popup stays; closing before both answers still unregisters.
TEST_F(PersonalMapTest, PushedVisitsMarkRowsAndRowTapsMove)
{
    start(false);
    PersonalMapView* view = open();
    ASSERT_NE(view, nullptr);
    // An empty answer is needed first, because the mediator drops pushed visits until the visited
    // list has come.
    answer(visits({}));
    pushVisit("B1");
    const QStringList r = rows(view);
    EXPECT_EQ(r.filter(QStringLiteral("B1 ibv")).size(), 2);
    // Row 3 is W2, after the root, CONF and W1.
    tapRow(view, 3);
    EXPECT_EQ(moves, QStringList{QStringLiteral("W2")});
    EXPECT_TRUE(mediator());
    mediator()->closePopupHandler();
    frames();

    // Opened again and left unanswered, so that the close below meets a map that is not built.
    open();
    EXPECT_FALSE(mediator()->isBuilt());
    // Drops the calls made so far, so that what the list holds afterwards comes from the close.
    connection->calls.clear();
    mediator()->closePopupHandler();
    frames();
    EXPECT_EQ(connection->calls, QStringList{QStringLiteral("unregister USR_9 UserServiceInterface")});
}

// A guest sees the same map, but a row takes a guest nowhere.
TEST_F(PersonalMapTest, GuestRowsTakeNowhere)
{
    start(true);
    PersonalMapView* view = open();
    ASSERT_NE(view, nullptr);
    answer(visits({"W2"}));
    // The same row that moves a registered attendee to W2.
    tapRow(view, 3);
    EXPECT_TRUE(moves.isEmpty());
}

// A press on a toggle closes the branch without selecting the row; another opens it again.
TEST_F(PersonalMapTest, TogglePressOpensAndClosesWithoutMoving)
{
    start(false);
    PersonalMapView* view = open();
    ASSERT_NE(view, nullptr);
    answer(visits({}));
    QListView* list = view->tree()->view();
    list->doItemsLayout();
    const QRect conf = list->visualRect(list->model()->index(1, 0));
    const auto& st = PersonalMapRowStyle::standard();
    // CONF is indented by 12 px, so its toggle starts after the row's padding plus 12, and half
    // the toggle's width reaches its middle.
    const QPoint toggle(conf.left() + st.padding + 12 + st.toggleWidth / 2, conf.center().y());
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, toggle);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, toggle);
    // Closing CONF hides its six children, W1, W2, W3, MC, MC2 and B1, which leaves 7 of the 13
    // rows.
    EXPECT_EQ(view->flatList()->length(), 13 - 6);
    EXPECT_EQ(rows(view)[1], QStringLiteral("12 CONF +"));
    EXPECT_EQ(view->tree()->selectedIndex(), -1);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, toggle);
    // The press alone reopens the branch; no release is needed.
    EXPECT_EQ(view->flatList()->length(), 13);
    EXPECT_TRUE(moves.isEmpty());
}

TEST_F(PersonalMapTest, Gallery)
{
    start(false);
    ASSERT_NE(open(), nullptr);
    answer(visits({"W2", "B1"}));
    // open() ran its frames before the answers came, so the rows that arrived since are laid out
    // here, ahead of the picture.
    qobject_cast<PersonalMapView*>(windows().last()->content())->tree()->view()->doItemsLayout();
    renderToGallery(windows().last(), QStringLiteral("personal_map"));
}

// The tree's disclosure, type and visited pictures are files, and each renders.
TEST(VenueTreePictures, EveryFileRenders)
{
    EXPECT_EQ(vx::test::renderEveryIconIn(QStringLiteral(":/assets/attendee/personalMap")), 9);
}

} // namespace
