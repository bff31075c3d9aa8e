/*
 * Drives the now-live window by notifications and clicks, then reads back its rows, the open
 * windows and the notifications it sent. The fixture registers the main application proxy, the
 * now-live proxy and its commands, fills the model with two webcasts and a booth, and puts the
 * attendee in W2. It leaves out mainReady(), so a test chooses whether the window opens before or
 * after the main model is initialized. Location changes are collected in moves; phone row content
 * and pictures of both layouts come at the end.
 */
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/nowLive/control/NowLiveAttendeeCommand.h"
#include "attendee/nowLive/model/NowLiveAttendeeProxy.h"
#include "attendee/nowLive/model/NowLiveTestSupport.h"
#include "attendee/nowLive/NowLiveNotificationNames.h"
#include "attendee/nowLive/view/mediators/NowLiveAttendeeViewMediator.h"
#include "attendee/nowLive/view/NowLiveAttendeeViews.h"
#include "attendee/nowLive/view/renderers/NowLiveRenderers.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedDevice.h"

#include <QListView>
#include <QTest>

using namespace vx::attendee::nowLive;
using namespace vx::attendee::nowLive::test;
using vx::attendee::AttendeeNotificationNames;
using vx::infra::test::PopupFixture;
using vx::platform::ui::List;
using Exhibition = vx::flashproxy::exhibition::ExhibitionServiceInterfaceConstants;

namespace {

class NowLiveWindowTest : public PopupFixture {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    NowLiveWindowTest()
    {
        // The mediator picks its view class by this flag when the window is made, so it has to be
        // set before a test calls open().
        vx::platform::runtime::RunningDevice::setIsPhone(false);
        registerSession(QStringLiteral("Attendee"), false);
        main = std::make_shared<vx::attendee::AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        model = std::make_shared<NowLiveAttendeeProxy>();
        facade->registerProxy(model);
        std::make_shared<NowLiveAttendeeCommand>()->registerCommands();
        // The rows that result are W1 at 0, W2 at 1 and B1 at 2; the row numbers in the tests
        // count on this order.
        model->getVenueStructureHandleReturn(sampleVenue());
        model->getLiveLocationsHandleReturn(liveList({webcast("W1"), webcast("W2")}, {booth("B1")}));
        // The attendee stands in W2.
        main->setLocationPK("W2");
        // Type and node id must match W2's link as well as the key does: the mediator compares the
        // three together, and one mismatch would leave no row preselected.
        main->setLocationType("LIVE_WEBCAST");
        main->setNodeId(2);
        facade->registerObserver(AttendeeNotificationNames::CHANGE_LOCATION, this,
                                 [this](const std::shared_ptr<vx::infra::ChangeLocationPayload>& change) {
                                     moves << change;
                                 });
        record(NowLiveAttendeeViewMediator::SHOW_WHATS_NEW_WINDOW);
    }

    // Hands an empty init record to the main proxy through its handler interface, after which the
    // proxy counts as initialized. A window already open then fills by the mediator's
    // MAIN_APPLICATION_PROXY_INITIALIZED handler; one opened later finds the data ready.
    void mainReady()
    {
        auto init = std::make_shared<vx::flashproxy::exhibition::TrovInitDataFDTO>();
        static_cast<vx::flashproxy::exhibition::InitializeTrovHandlerInterface&>(*main).initializeTrovHandleReturn(init);
    }
    // Asks for the window by notification, as the application would. The result is null if no
    // window is up or if the last one holds another kind of view, so tests assert on it before
    // use.
    NowLiveAttendeeView* open(bool whatsNew = false)
    {
        send(NowLiveNotificationNames::SHOW_NOW_LIVE_WINDOW,
             std::make_shared<NowLivePayload>(QPointF(40, 60), whatsNew));
        frames();
        return windows().isEmpty() ? nullptr : qobject_cast<NowLiveAttendeeView*>(windows().last()->content());
    }
    // Emits the list view's clicked signal for the row directly, so the row need not be scrolled
    // into sight. The press helper further down sends a real mouse click instead, which does
    // depend on where the row is drawn.
    void tap(List* list, int row)
    {
        emit list->view()->clicked(list->model()->index(row, 0));
        frames();
    }
    // Wraps the record in a server message and sends it as an add or remove notification, so the
    // model changes by its notification path and not by a direct call from the test.
    void push(bool add, const LiveLocation& record)
    {
        auto message = std::make_shared<vx::flashproxy::ServerMessage>();
        message->flashDTO = vx::platform::amf::Value(record);
        send(add ? Exhibition::AddLiveLocationNotification : Exhibition::RemoveLiveLocationNotification, message);
    }
    // Computes the content a tablet row would paint now. It reads the record from the list and the
    // header and count from the model, so a call after push() sees the new state.
    NowLiveAttendeeDataRenderer::Content row(List* list, int index) const
    {
        return NowLiveAttendeeDataRenderer::contentFor(liveLocationAt(list->model()->index(index, 0)), model.get());
    }

    std::shared_ptr<vx::attendee::AttendeeMainApplicationProxy> main;
    std::shared_ptr<NowLiveAttendeeProxy> model;
    // The payloads of the CHANGE_LOCATION notifications in the order sent; empty means that no tap
    // has asked for a move.
    QList<std::shared_ptr<vx::infra::ChangeLocationPayload>> moves;
};

} // namespace

// The window lists the webcasts then the booths, a header with its count on
// the first row of each kind, the current location preselected; tapping it
// again does nothing, another row moves there and closes the window.
TEST_F(NowLiveWindowTest, ListsPreselectsAndMoves)
{
    mainReady();
    NowLiveAttendeeView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(windows().last()->title(), QStringLiteral("Now Live"));
    EXPECT_EQ(windows().last()->pos(), QPoint(40, 60)) << "under the top bar's button";
    List* list = view->locations();
    ASSERT_EQ(list->model()->rowCount(), 3);
    // W2 is row 1, after W1.
    EXPECT_EQ(list->selectedIndex(), 1);
    struct Row {
        QString state, header, name;
        NowLiveAttendeeDataRenderer::Kind kind;
    };
    // W2 has an empty header because contentFor clears the label on a row that is not the first of
    // its kind; the count in the header covers the whole kind.
    const Row rows[] = {
        {NowLiveAttendeeDataRenderer::WITH_TITLE_STATE, "Webcasts (2)", "W1 name", NowLiveAttendeeDataRenderer::Kind::Webcast},
        {NowLiveAttendeeDataRenderer::NORMAL_STATE, "", "W2 name", NowLiveAttendeeDataRenderer::Kind::Webcast},
        {NowLiveAttendeeDataRenderer::WITH_TITLE_STATE, "Booths (1)", "B1 name", NowLiveAttendeeDataRenderer::Kind::Booth},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto content = row(list, i);
        EXPECT_EQ(content.state, rows[i].state);
        EXPECT_EQ(content.listLabel, rows[i].header);
        EXPECT_EQ(content.labelDisplay, rows[i].name);
        EXPECT_EQ(content.kind, rows[i].kind);
        EXPECT_EQ(list->rowText(i), rows[i].name) << "the words a reader of the screen is told";
    }
    EXPECT_FALSE(view->whatsNewButton()->isVisibleTo(view));

    // Row 1 is where the attendee stands, so rowTapped returns before it sends a move or closes
    // the window.
    tap(list, 1);
    EXPECT_TRUE(moves.isEmpty());
    EXPECT_EQ(windows().size(), 1);
    // The booth is another location: one move is sent, carrying the values of B1's link, and the
    // window closes after it.
    tap(list, 2);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.first()->locationPK, QStringLiteral("B1"));
    EXPECT_EQ(moves.first()->locationType, QStringLiteral("BOOTH"));
    EXPECT_EQ(moves.first()->nodeId, 101);
    EXPECT_EQ(moves.first()->activityId, -1);
    EXPECT_FALSE(moves.first()->isBackRequest);
    EXPECT_TRUE(windows().isEmpty());
}

// The window stays open while the attendee moves by other means (here to
// B1): pressed where it shows, the row of the location it opened in takes
// them back and closes the window; the row of where they are now does
// nothing.
TEST_F(NowLiveWindowTest, RowsAnswerWhereTheAttendeeIsNow)
{
    mainReady();
    NowLiveAttendeeView* view = open();
    ASSERT_NE(view, nullptr);
    List* list = view->locations();
    ASSERT_EQ(list->selectedIndex(), 1);
    // Changed on the proxy alone, with no message to the window: the mediator asks the main proxy
    // at the moment of the tap, so it needs none.
    main->setLocationPK(QStringLiteral("B1"));
    main->setLocationType(QStringLiteral("BOOTH"));
    main->setNodeId(101);
    // A failed ASSERT in here leaves only the lambda, not the test, so the checks after each press
    // still run.
    const auto press = [&](int row) {
        QListView* rows = list->view();
        const QRect place = rows->visualRect(rows->model()->index(row, 0));
        // The click goes to the middle of the row's rectangle, so that point has to lie within the
        // viewport for the row to receive it.
        ASSERT_TRUE(rows->viewport()->rect().contains(place.center())) << "row " << row << " shows";
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, place.center());
        frames();
    };
    press(2);
    EXPECT_TRUE(moves.isEmpty()) << "B1, where the attendee is";
    ASSERT_EQ(windows().size(), 1);
    // W2 was preselected on opening but is no longer the current location, so its row must act
    // like any other.
    press(1);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.first()->locationPK, QStringLiteral("W2"));
    EXPECT_EQ(moves.first()->locationType, QStringLiteral("LIVE_WEBCAST"));
    EXPECT_EQ(moves.first()->nodeId, 2);
    EXPECT_TRUE(windows().isEmpty());
}

// While open the list follows the model: a webcast pushed live shows after
// the last webcast and the header's count goes up; a removal takes its row
// away; the selection stays with its record and never navigates.
TEST_F(NowLiveWindowTest, FollowsTheModelWhileOpen)
{
    mainReady();
    NowLiveAttendeeView* view = open();
    ASSERT_NE(view, nullptr);
    List* list = view->locations();
    // The list becomes W1, W2, W3, B1: the new webcast lands at row 2, ahead of the booth, and the
    // header on row 0 counts 3.
    push(true, webcast("W3"));
    ASSERT_EQ(list->model()->rowCount(), 4);
    EXPECT_EQ(row(list, 2).labelDisplay, QStringLiteral("W3 name"));
    EXPECT_EQ(row(list, 0).listLabel, QStringLiteral("Webcasts (3)"));
    // With W1 gone, W2 is the first webcast and takes over the header, now counting 2 for W2 and
    // W3. The rows are W2, W3, B1.
    push(false, webcast("W1"));
    ASSERT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(row(list, 0).labelDisplay, QStringLiteral("W2 name"));
    EXPECT_EQ(row(list, 0).listLabel, QStringLiteral("Webcasts (2)"));
    EXPECT_EQ(list->selectedIndex(), 0) << "the selection moved with W2";
    EXPECT_TRUE(moves.isEmpty());
    EXPECT_EQ(windows().size(), 1);
}

// A second request finds the window open; the what's-new link opens its
// window and leaves this one open.
TEST_F(NowLiveWindowTest, UniqueAndWhatsNew)
{
    mainReady();
    NowLiveAttendeeView* view = open(true);
    ASSERT_NE(view, nullptr);
    // The same request again must not add a second window, so the count stays at 1.
    open(true);
    EXPECT_EQ(windows().size(), 1);
    ASSERT_TRUE(view->whatsNewButton()->isVisibleTo(view));
    view->whatsNewButton()->dispatchEvent(QString::fromLatin1(vx::platform::ui::Button::CLICK), true);
    // Comparing the whole list also proves that the link sent its request once and that no other
    // recorded notification went out.
    EXPECT_EQ(sent, QStringList({NowLiveAttendeeViewMediator::SHOW_WHATS_NEW_WINDOW}));
    EXPECT_EQ(windows().size(), 1);
}

// A window opened before the venue's data waits for it, then fills.
TEST_F(NowLiveWindowTest, WaitsForTheMainModel)
{
    NowLiveAttendeeView* view = open();
    ASSERT_NE(view, nullptr);
    // The mediator's init() returned early because the main model is not ready, so the list has
    // not been given any rows yet.
    EXPECT_EQ(view->locations()->model(), nullptr);
    // The announcement makes the mediator run init() again, which sets the rows and selects W2
    // just as in a window opened late.
    mainReady();
    ASSERT_NE(view->locations()->model(), nullptr);
    EXPECT_EQ(view->locations()->model()->rowCount(), 3);
    EXPECT_EQ(view->locations()->selectedIndex(), 1);
}

// Phone rows: "Live Broadcast" for every webcast kind, first and last flags
// by position (a single row has both).
TEST_F(NowLiveWindowTest, PhoneRows)
{
    struct Case {
        int row, count;
        bool first, last;
    };
    // The flags come from row and count only: row 2 of 3 is last because 2 equals 3 - 1, and row 0
    // of 1 meets both conditions.
    for (const Case& c : {Case{0, 3, true, false}, Case{1, 3, false, false}, Case{2, 3, false, true},
                          Case{0, 1, true, true}}) {
        const auto content = NowLiveItemRenderer::contentFor(webcast("W7", "ON_DEMAND_WEBCAST"), c.row, c.count);
        EXPECT_EQ(content.isFirst, c.first);
        EXPECT_EQ(content.isLast, c.last);
        EXPECT_EQ(content.webcastStatus, QStringLiteral("Live Broadcast"));
        EXPECT_EQ(content.title, QStringLiteral("W7 name"));
    }
}

// The gallery: the tablet window with its link, and the phone window.
TEST_F(NowLiveWindowTest, Gallery)
{
    mainReady();
    push(true, webcast("W3", "ON_DEMAND_WEBCAST"));
    ASSERT_NE(open(true), nullptr);
    vx::infra::TitleWindowAttendee* window = windows().last();
    EXPECT_TRUE(vx::test::shownTexts(window).contains(QStringLiteral("What's New")));
    renderToGallery(window, QStringLiteral("nowlive_tablet"));

    // The device is switched before the new proxy is built and filled, so the model runs as on a
    // phone from its first data on. The old proxy is removed first, since the new one takes over
    // its name.
    vx::platform::runtime::RunningDevice::setIsPhone(true);
    facade->removeProxy(vx::infra::InfraModelProxiesNames::NOW_LIVE_PROXY);
    model = std::make_shared<NowLiveAttendeeProxy>();
    facade->registerProxy(model);
    model->getVenueStructureHandleReturn(sampleVenue());
    model->getLiveLocationsHandleReturn(
        liveList({webcast("W1"), webcast("MC", "MODERATED_CHAT"), webcast("W2", "EXTERNAL_WEBCAST")}, {booth("B1")}));
    // The test makes the phone view itself to fix its size and keep a pointer to it;
    // createUsingComponent then attaches a mediator to it without a popup window.
    auto* phone = new NowLiveAttendeeViewPhone(&frame);
    phone->resize(640, 900);
    NowLiveAttendeeViewMediator::createUsingComponent(vx::infra::EntityPK(QStringLiteral("phone")), phone, &frame,
                                                     false, false);
    phone->show();
    frames();
    ASSERT_NE(phone->locations()->model(), nullptr);
    // Four records go in, three webcasts and a booth, but the phone list is expected to show two
    // of them.
    EXPECT_EQ(phone->locations()->model()->rowCount(), 2);
    EXPECT_EQ(vx::test::shownTexts(phone).first(), QStringLiteral("Now Live"));
    renderToGallery(phone, QStringLiteral("nowlive_phone"));
}
