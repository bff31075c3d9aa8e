#include "attendee/directory/control/DirectoryAttendeeCommand.h"
#include "attendee/directory/view/components/DirectoryView.h"
#include "attendee/directory/view/mediators/DirectoryViewMediator.h"
#include "attendee/directory/view/renderers/DirectoryMobileItemRenderer.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/nowLive/NowLiveNotificationNames.h"
#include "attendee/nowLive/model/NowLiveAttendeeProxy.h"
#include "attendee/nowLive/model/NowLiveTestSupport.h"
#include "attendee/personalMap/PersonalMapNotificationNames.h"
#include "attendee/personalMap/VenueTreeTestSupport.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include "testsupport/ScopedDevice.h"
#include "testsupport/Tap.h"

#include <QListView>
#include <QTest>

using namespace vx::attendee::directory;
using namespace vx::attendee::nowLive::test;
using vx::attendee::AttendeeNotificationNames;
using vx::attendee::personalMap::HierarchyEntryNode;
using vx::attendee::personalMap::test::RecordingVenue;
using vx::attendee::personalMap::test::nameByKey;
using vx::infra::test::PopupFixture;
using Row = DirectoryMobileItemRenderer;
using vx::attendee::nowLive::LiveLocation;
namespace vs = vx::flashproxy::venuestructure;
namespace ex = vx::flashproxy::exhibition;

namespace {

// Main hall MAIN: the conference hall CONF (live webcast W1, moderated chat MC),
// the expo hall EXPO (booth B1, external webcast X1) and a resource centre RC.
std::shared_ptr<vs::HierarchyEntryFDTO> venueTree()
{
    auto root = node(QStringLiteral("MAIN"), QStringLiteral("MAIN_HALL"), 1);
    auto conference = node(QStringLiteral("CONF"), QStringLiteral("CONFERENCE_HALL"), 2);
    conference->children << node(QStringLiteral("W1"), QStringLiteral("LIVE_WEBCAST"), 11)
                         << node(QStringLiteral("MC"), QStringLiteral("MODERATED_CHAT"), 12);
    auto expo = node(QStringLiteral("EXPO"), QStringLiteral("EXHIBITION_HALL"), 3);
    expo->children << node(QStringLiteral("B1"), QStringLiteral("BOOTH"), 101)
                   << node(QStringLiteral("X1"), QStringLiteral("EXTERNAL_WEBCAST"), 32);
    root->children << conference << expo << node(QStringLiteral("RC"), QStringLiteral("RESOURCE_CENTER"), 4);
    nameByKey(root);
    return root;
}

class DirectoryTest : public PopupFixture {
protected:
    vx::test::ScopedDevice device; // put back when the test ends

    // A session in the given location, W1 live, the directory's view made and its mediator registered.
    void start(bool phone, const QString& locationPK = QStringLiteral("B1"), double nodeId = 101,
               QList<LiveLocation> liveWebcasts = {webcast(QStringLiteral("W1"), QStringLiteral("LIVE_WEBCAST"), 11)})
    {
        vx::platform::runtime::RunningDevice::setIsPhone(phone);
        registerSession(QStringLiteral("Attendee"), false);
        main = std::make_shared<vx::attendee::AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        facade->registerProxy(venue);
        nowLive = std::make_shared<vx::attendee::nowLive::NowLiveAttendeeProxy>();
        facade->registerProxy(nowLive);
        nowLive->getVenueStructureHandleReturn(venueTree());
        nowLive->getLiveLocationsHandleReturn(liveList(std::move(liveWebcasts), {}));
        facade->registerObserver(AttendeeNotificationNames::CHANGE_LOCATION, this,
                                 [this](const std::shared_ptr<vx::infra::ChangeLocationPayload>& p) {
                                     moves << QStringLiteral("%1 %2 %3%4")
                                                  .arg(p->locationPK, p->locationType)
                                                  .arg(p->nodeId)
                                                  .arg(p->isBackRequest ? QStringLiteral(" back") : QString());
                                 });
        record(AttendeeNotificationNames::PHONE_SHOW_BACKGROUND_SHADOW);
        record(vx::attendee::personalMap::PersonalMapNotificationNames::SHOW_PERSONAL_MAP_POPUP);
        main->setLocationPK(locationPK);
        main->setNodeId(nodeId);
        main->setLocationType(locationPK == QLatin1String("B1") ? QStringLiteral("BOOTH") : QString());
        mediator = DirectoryViewMediator::create(vx::infra::EntityPK(QStringLiteral("GLOBAL_PK")), &frame);
        view = mediator->directoryView();
        view->resize(320, 600);
    }
    void mainReady(bool personalMap = true, bool defaultSupported = true)
    {
        auto init = std::make_shared<ex::TrovInitDataFDTO>();
        init->defaultLocationPK = QStringLiteral("MAIN");
        init->defaultLocationType = QStringLiteral("MAIN_HALL");
        init->defaultLocationNodeId = 1;
        init->personalMapEnabled = personalMap;
        static_cast<ex::InitializeTrovHandlerInterface&>(*main).initializeTrovHandleReturn(init);
        main->setIsDefaultLocationSupported(defaultSupported);
    }
    void answer()
    {
        ASSERT_EQ(venue->handlers.size(), 1);
        venue->handlers.takeFirst()->getVenueStructureHandleReturn(venueTree());
        frames();
    }
    // Each row: indentation, key, then -/+ (open, closed toggle), h(ome) or i(con), b(adge space) or L(ive), * selected.
    QStringList rows()
    {
        QStringList out;
        auto* flat = view->flatList();
        const auto selected = view->tree()->selectedItem();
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
            if (c.badgeSpace)
                marks += c.live ? u'L' : u'b';
            if (n == selected)
                marks += u'*';
            out << QStringLiteral("%1 %2 %3").arg(c.indent).arg(n->entry()->entryPK, marks).trimmed();
        }
        return out;
    }
    QRect rowRect(const QString& key)
    {
        auto* flat = view->flatList();
        for (int i = 0; i < flat->length(); ++i) {
            if (flat->nodeAt(i)->property(QStringLiteral("entryPK")).toString() == key)
                return view->tree()->view()->visualRect(view->tree()->model()->index(i, 0));
        }
        return {};
    }
    // The tablet panel open over the main hall, in place: a sliding panel takes no presses.
    void openTabletPanel()
    {
        start(false, QStringLiteral("MAIN"), 1, {});
        mainReady();
        answer();
        frame.resize(400, 700);
        frame.show();
        send(AttendeeNotificationNames::OPEN_CLOSE_DIRECTORY);
        clock.advance(DirectoryView::SLIDE_MS + 20);
    }
    // The attendee's selection of the row.
    // At the row's place, clear of its toggle.
    void tapRow(const QString& key)
    {
        // A person taps what is on screen.
        if (!view->isVisible()) {
            frame.resize(400, 700);
            frame.show();
            view->show();
            frames();
        }
        view->tree()->view()->doItemsLayout();
        const QRect r = rowRect(key);
        ASSERT_TRUE(r.isValid()) << key.toStdString();
        QTest::mouseClick(view->tree()->view()->viewport(), Qt::LeftButton, {}, QPoint(r.right() - r.height(), r.center().y()));
    }
    void pressToggle(const QString& key)
    {
        const QRect r = rowRect(key);
        ASSERT_TRUE(r.isValid()) << key.toStdString();
        const auto node = std::dynamic_pointer_cast<HierarchyEntryNode>(
            view->flatList()->nodeAt(view->tree()->view()->indexAt(r.center()).row()));
        const auto content = view->renderer()->content(node);
        const QRect toggle = view->renderer()->toggleRect(r, content);
        QTest::mousePress(view->tree()->view()->viewport(), Qt::LeftButton, {}, toggle.center());
        QTest::mouseRelease(view->tree()->view()->viewport(), Qt::LeftButton, {}, toggle.center());
    }
    // As the server pushes it: the model takes it first, then the directory hears it.
    void push(bool add, const LiveLocation& live, bool modelToo = true)
    {
        using Exhibition = ex::ExhibitionServiceInterfaceConstants;
        auto message = std::make_shared<vx::flashproxy::ServerMessage>();
        message->flashDTO = vx::platform::amf::Value(live);
        if (modelToo && add)
            nowLive->handleAddLiveLocationMessage(message, live);
        else if (modelToo)
            nowLive->handleRemoveLiveLocationMessage(message, live);
        send(add ? Exhibition::AddLiveLocationNotification : Exhibition::RemoveLiveLocationNotification, message);
    }

    std::shared_ptr<vx::attendee::AttendeeMainApplicationProxy> main;
    std::shared_ptr<vx::attendee::nowLive::NowLiveAttendeeProxy> nowLive;
    std::shared_ptr<RecordingVenue> venue = std::make_shared<RecordingVenue>();
    std::shared_ptr<DirectoryViewMediator> mediator;
    DirectoryViewInterface* view = nullptr;
    QStringList moves;
};

// The venue is asked only once the venue data has come; the tree opens the root, the path to
// every live location and the path to the current location, whose row is selected without a move.
TEST_F(DirectoryTest, OpensThePathsToLiveAndCurrentLocationsOnTablets)
{
    start(false);
    EXPECT_TRUE(venue->handlers.isEmpty());
    mainReady();
    answer();
    EXPECT_EQ(rows(), (QStringList{"12 MAIN -h", "24 CONF -", "36 W1 iL", "36 MC ib", "24 EXPO -", "36 B1 ib*",
                                   "36 X1 ib", "24 RC i"}));
    EXPECT_TRUE(moves.isEmpty());
}

// No live location and the attendee at the root: only the root is open. A current location that
// is not in the tree selects nothing.
TEST_F(DirectoryTest, OpensOnlyTheRootWithoutLiveLocations)
{
    start(false, QStringLiteral("MAIN"), 1, {});
    mainReady();
    answer();
    EXPECT_EQ(rows(), (QStringList{"12 MAIN -h*", "24 CONF +", "24 EXPO +", "24 RC i"}));
}

TEST_F(DirectoryTest, SelectsNothingForALocationOutsideTheTree)
{
    start(false, QStringLiteral("NOWHERE"), 77, {});
    mainReady();
    answer();
    EXPECT_EQ(rows(), (QStringList{"12 MAIN -h", "24 CONF +", "24 EXPO +", "24 RC i"}));
}

// A tap on a row moves the attendee there; a tap on its disclosure toggle only opens the branch.
// Taps before the venue has come do nothing.
TEST_F(DirectoryTest, RowTapsMoveAndToggleTapsOpen)
{
    openTabletPanel();
    pressToggle(QStringLiteral("EXPO"));
    EXPECT_TRUE(moves.isEmpty());
    EXPECT_EQ(rows(), (QStringList{"12 MAIN -h*", "24 CONF +", "24 EXPO -", "36 B1 ib", "36 X1 ib", "24 RC i"}));
    tapRow(QStringLiteral("B1"));
    EXPECT_EQ(moves, QStringList{QStringLiteral("B1 BOOTH 101")});
    EXPECT_TRUE(sent.isEmpty()); // tablets keep the selection and show no shadow
}

// A branch opened only to show where the attendee was folds again once the
// attendee is elsewhere, so the rows stand where they stood, and moves
// nobody; a branch opened by its toggle and the paths to live locations
// stay open.
TEST_F(DirectoryTest, FoldsTheBranchesOfAnEarlierLocation)
{
    start(false, QStringLiteral("MAIN"), 1, {});
    mainReady();
    answer();
    const auto moveTo = [&](const char* key, double nodeId) {
        main->setLocationPK(QString::fromLatin1(key));
        main->setNodeId(nodeId);
        send(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<vx::attendee::MobileLocationChangedPayload>());
        frames();
    };
    moveTo("B1", 101);
    EXPECT_EQ(rows(), (QStringList{"12 MAIN -h", "24 CONF +", "24 EXPO -", "36 B1 ib*", "36 X1 ib", "24 RC i"}));
    moveTo("MC", 12);
    EXPECT_EQ(rows(), (QStringList{"12 MAIN -h", "24 CONF -", "36 W1 ib", "36 MC ib*", "24 EXPO +", "24 RC i"}));
    moveTo("MAIN", 1);
    EXPECT_EQ(rows(), (QStringList{"12 MAIN -h*", "24 CONF +", "24 EXPO +", "24 RC i"}));

    frame.resize(400, 700);
    frame.show();
    pressToggle(QStringLiteral("EXPO"));
    moveTo("MC", 12);
    moveTo("RC", 4);
    EXPECT_EQ(rows(), (QStringList{"12 MAIN -h", "24 CONF +", "24 EXPO -", "36 B1 ib", "36 X1 ib", "24 RC i*"}));
    moveTo("MC", 12);
    push(true, webcast(QStringLiteral("W1"), QStringLiteral("LIVE_WEBCAST"), 11));
    moveTo("RC", 4);
    EXPECT_EQ(rows(), (QStringList{"12 MAIN -h", "24 CONF -", "36 W1 iL", "36 MC ib", "24 EXPO -", "36 B1 ib",
                                   "36 X1 ib", "24 RC i*"}));
    // Folding the branch of the row that was selected chose nothing: the
    // attendee is not sent back there.
    EXPECT_EQ(moves, QStringList());
}

// Phones keep only the types a phone opens (the external webcast goes with its hall), show the
// home icon on the root when the default location is unsupported, and clear the selection after a tap.
TEST_F(DirectoryTest, PrunesTheTreeAndClearsTheSelectionOnPhones)
{
    start(true, QStringLiteral("W1"), 11);
    mainReady(true, false);
    answer();
    EXPECT_EQ(rows(), (QStringList{"0 MAIN -h", "20 CONF -", "40 W1 iL*", "20 RC i"}));
    tapRow(QStringLiteral("RC"));
    EXPECT_EQ(moves, QStringList{QStringLiteral("RC RESOURCE_CENTER 4")});
    EXPECT_EQ(sent, QStringList{AttendeeNotificationNames::PHONE_SHOW_BACKGROUND_SHADOW});
    EXPECT_EQ(view->tree()->selectedItem(), nullptr);
    main->setLocationPK(QStringLiteral("RC"));
    main->setNodeId(4);
    send(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<vx::attendee::MobileLocationChangedPayload>());
    frames();
    EXPECT_EQ(rows(), (QStringList{"0 MAIN -h", "20 CONF -", "40 W1 iL", "20 RC i*"}));
}

// A pushed live booth inside a closed hall opens the hall and shows the badge; its removal takes
// the badge away. A push before the tree changes nothing.
TEST_F(DirectoryTest, FollowsPushedLiveLocations)
{
    start(false, QStringLiteral("MAIN"), 1, {});
    mainReady();
    push(true, booth(QStringLiteral("B3")), false);
    answer();
    EXPECT_EQ(rows(), (QStringList{"12 MAIN -h*", "24 CONF +", "24 EXPO +", "24 RC i"}));
    const auto b1 = booth(QStringLiteral("B1"));
    push(true, b1);
    EXPECT_EQ(rows(), (QStringList{"12 MAIN -h*", "24 CONF +", "24 EXPO -", "36 B1 iL", "36 X1 ib", "24 RC i"}));
    push(false, b1);
    EXPECT_EQ(rows(), (QStringList{"12 MAIN -h*", "24 CONF +", "24 EXPO -", "36 B1 ib", "36 X1 ib", "24 RC i"}));
}

// The tablet panel starts closed and toggles on the header's button; a location change while open
// closes it 500 ms later even if reopened meanwhile; while closed it starts no timer.
TEST_F(DirectoryTest, OpensAndClosesTheTabletPanel)
{
    start(false);
    mainReady();
    answer();
    EXPECT_EQ(view->currentState(), DirectoryViewInterface::TABLET_MINIMIZED);
    send(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<vx::attendee::MobileLocationChangedPayload>());
    send(AttendeeNotificationNames::OPEN_CLOSE_DIRECTORY);
    clock.advance(DirectoryViewMediator::CLOSE_DELAY_MS);
    EXPECT_EQ(view->currentState(), DirectoryViewInterface::TABLET_NORMAL);
    send(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<vx::attendee::MobileLocationChangedPayload>());
    send(AttendeeNotificationNames::OPEN_CLOSE_DIRECTORY);
    send(AttendeeNotificationNames::OPEN_CLOSE_DIRECTORY);
    clock.advance(DirectoryViewMediator::CLOSE_DELAY_MS - 1);
    EXPECT_EQ(view->currentState(), DirectoryViewInterface::TABLET_NORMAL);
    clock.advance(1);
    EXPECT_EQ(view->currentState(), DirectoryViewInterface::TABLET_MINIMIZED);
}

// While the tablet panel slides shut after a move its rows move up under a
// still pointer: a press there then chooses no row and moves nobody.
TEST_F(DirectoryTest, APressWhileThePanelSlidesMovesNobody)
{
    start(false, QStringLiteral("MAIN"), 1, {});
    mainReady();
    answer();
    frame.resize(400, 700);
    frame.show();
    vx::platform::ui::Effect::setZeroDuration(false);
    send(AttendeeNotificationNames::OPEN_CLOSE_DIRECTORY);
    clock.advance(DirectoryView::SLIDE_MS + 20);
    QWidget* viewport = view->tree()->view()->viewport();
    // Where the conference hall's row shows while the panel is open.
    const QPoint where = viewport->mapTo(&frame, rowRect(QStringLiteral("CONF")).center());
    const int conference = view->tree()->view()->indexAt(viewport->mapFrom(&frame, where)).row();
    send(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<vx::attendee::MobileLocationChangedPayload>());
    clock.advance(DirectoryViewMediator::CLOSE_DELAY_MS);
    // Sliding: another row has come under the pointer.
    int under = conference;
    for (int step = 0; step < DirectoryView::SLIDE_MS / 5 && (under == conference || under < 0); ++step) {
        clock.advance(5);
        under = view->tree()->view()->indexAt(viewport->mapFrom(&frame, where)).row();
    }
    ASSERT_GE(under, 0);
    ASSERT_NE(under, conference);
    ASSERT_TRUE(view->isVisible());
    vx::test::tap(&frame, where);
    EXPECT_TRUE(moves.isEmpty()) << qPrintable(moves.join(u','));
    clock.advance(DirectoryView::SLIDE_MS);
    EXPECT_EQ(view->currentState(), DirectoryViewInterface::TABLET_MINIMIZED);
    EXPECT_FALSE(view->isVisible());
}

// A tap on the row of the location the attendee is in moves nobody and
// closes the tablet panel, as a move would; a tap on another row still moves.
TEST_F(DirectoryTest, ATapOnTheCurrentLocationsRowClosesTheTabletPanel)
{
    openTabletPanel();
    ASSERT_EQ(view->currentState(), DirectoryViewInterface::TABLET_NORMAL);
    QWidget* viewport = view->tree()->view()->viewport();
    const QRect main = rowRect(QStringLiteral("MAIN"));
    // Clear of the row's toggle, which opens or folds the root instead.
    vx::test::tap(&frame, viewport->mapTo(&frame, QPoint(main.right() - main.height(), main.center().y())));
    EXPECT_TRUE(moves.isEmpty()) << qPrintable(moves.join(u','));
    clock.advance(DirectoryView::SLIDE_MS + 20);
    EXPECT_EQ(view->currentState(), DirectoryViewInterface::TABLET_MINIMIZED);

    send(AttendeeNotificationNames::OPEN_CLOSE_DIRECTORY);
    clock.advance(DirectoryView::SLIDE_MS + 20);
    vx::test::tap(&frame, viewport->mapTo(&frame, rowRect(QStringLiteral("RC")).center()));
    EXPECT_EQ(moves.size(), 1);
}

// Home goes to the venue's default location, Back to the last one (nothing without one), the
// personal-map button opens the map and closes the panel.
TEST_F(DirectoryTest, PanelButtons)
{
    start(false);
    mainReady();
    answer();
    send(AttendeeNotificationNames::OPEN_CLOSE_DIRECTORY);
    QTest::mouseClick(view->backBtn(), Qt::LeftButton);
    EXPECT_TRUE(moves.isEmpty());
    main->pushCurrentLocationToPrevious();
    QTest::mouseClick(view->backBtn(), Qt::LeftButton);
    QTest::mouseClick(view->homeBtn(), Qt::LeftButton);
    EXPECT_EQ(moves, (QStringList{QStringLiteral("B1 BOOTH 101 back"), QStringLiteral("MAIN MAIN_HALL 1")}));
    ASSERT_FALSE(view->personalMapButtonGroup()->isHidden());
    QTest::mouseClick(view->personalMapButton(), Qt::LeftButton);
    EXPECT_EQ(sent, QStringList{vx::attendee::personalMap::PersonalMapNotificationNames::SHOW_PERSONAL_MAP_POPUP});
    EXPECT_EQ(view->currentState(), DirectoryViewInterface::TABLET_MINIMIZED);
}

class DirectoryGallery : public DirectoryTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DirectoryGallery, RendersTheDirectory)
{
    const bool phone = GetParam();
    start(phone);
    mainReady();
    answer();
    send(AttendeeNotificationNames::OPEN_CLOSE_DIRECTORY);
    renderToGallery(view, phone ? QStringLiteral("directory-phone") : QStringLiteral("directory-tablet"));
}
INSTANTIATE_TEST_SUITE_P(Devices, DirectoryGallery, ::testing::Bool());

} // namespace
