// The directory against the sample server and its event: its own venue tree and the now-live
// model over loopback, the path to the live webcast open, and a row tap moving the attendee.
#include "proxy/flashproxy/services/StubTestSupport.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include "attendee/directory/control/DirectoryAttendeeCommand.h"
#include "attendee/directory/view/components/DirectoryView.h"
#include "attendee/directory/view/components/RelatedEventRadioButton.h"
#include "attendee/directory/view/mediators/DirectoryViewMediator.h"
#include "attendee/directory/view/renderers/DirectoryMobileItemRenderer.h"
#include "attendee/directory/view/skins/DirectorySkins.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/nowLive/control/NowLiveAttendeeCommand.h"
#include "attendee/nowLive/model/NowLiveTestSupport.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/EntityPK.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/exhibition/impl/ExhibitionServiceProxy.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/Tap.h"
#include "testsupport/VenueLoopback.h"

#include <QDir>
#include <QListView>
#include <QMouseEvent>
#include <QTest>

namespace vx::attendee::directory::test {
namespace {

// A press at the row's place, clear of its toggle.
void tapRow(DirectoryView& view, int row)
{
    // A view that already has a size keeps it; one without an area gets one here, because rows
    // laid out in an empty viewport offer nowhere to click.
    if (view.size().isEmpty())
        view.resize(320, 600);
    QListView* list = view.tree()->view();
    // Lays the rows out now instead of at some later event, so that the rectangle read next
    // belongs to the rows as they currently stand.
    list->doItemsLayout();
    const QRect r = list->visualRect(list->model()->index(row, 0));
    // The click lands one row height in from the right edge, at mid-height: a row spanning x 0 to
    // 319 and 40 high is clicked at x 279. The toggle would only open or fold the branch.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.right() - r.height(), r.center().y()));
}

// Sets up the session, the proxies and the server's answers, but no view. Each test makes its own
// view and mediator and then hands the main proxy its init data, which is what sets the loading
// going. Answers or faults a test wants to change must therefore be set before that call.
class DirectoryLoopbackTest : public flashproxy::test::StubTest {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    void SetUp() override
    {
        StubTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so this check is
        // needed to stop here as well.
        if (HasFatalFailure())
            return;
        platform::runtime::RunningDevice::setIsPhone(false);
        QString error;
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << qPrintable(error);
        // Replaces the live list with exactly one webcast, at node 5. Its key has to match an
        // entry of the sample event's venue tree, since the directory opens the path to that entry
        // and the tests look for its row by this key.
        server.setAnswer(QStringLiteral("ExhibitionServiceInterface"), QStringLiteral("getLiveLocations"),
                         platform::amf::Value(nowLive::test::liveList(
                             {nowLive::test::webcast(QStringLiteral("LIVE_WEBCAST(1,5,345)"), QStringLiteral("LIVE_WEBCAST"), 5)},
                             {})));
        infra::SessionRecord session;
        session.insert(QStringLiteral("isGuest"), QStringLiteral("false"));
        // The confirmation test expects this prefix in front of the event's own path. The static
        // address below is the sample server itself, so pictures load over loopback.
        session.insert(QStringLiteral("kestrovaDynamicURL"), QStringLiteral("https://dyn.example.com"));
        session.insert(QStringLiteral("kestrovaStaticURL"), server.baseUrl() + QStringLiteral("/static"));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
        main = std::make_shared<AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        // The attendee's place is fixed before a view exists, so that the tree can select this row
        // as soon as it fills.
        main->setLocationPK(QStringLiteral("LOC_MAIN_HALL_1"));
        main->setNodeId(1);
        facade->registerProxy(std::make_shared<flashproxy::exhibition::ExhibitionServiceProxy>());
        // Only the proxies are registered for the directory, as the tests make the mediator by
        // hand; now-live below gets its commands too.
        std::make_shared<DirectoryAttendeeCommand>()->registerProxies();
        auto live = std::make_shared<nowLive::NowLiveAttendeeCommand>();
        live->registerProxies();
        live->registerCommands();
        // Observing counts the notification in the common list, while hearing keeps its payload in
        // moves. The tests check both sizes, so a second, unwanted move does not go unnoticed.
        observe({AttendeeNotificationNames::CHANGE_LOCATION});
        hear(AttendeeNotificationNames::CHANGE_LOCATION, moves);
    }
    void TearDown() override
    {
        StubTest::TearDown();
    }
    std::shared_ptr<AttendeeMainApplicationProxy> main;
    // The locations asked for, in order.
    QList<std::shared_ptr<infra::ChangeLocationPayload>> moves;
};

// Checks the untouched tree first, then taps. The row to tap is found by its key and not by a
// fixed position, so the index stays right if the rows above it change.
TEST_F(DirectoryLoopbackTest, OpensTheLiveWebcastAndMovesOnARowTap)
{
    auto* view = new DirectoryView;
    view->initialize();
    const auto mediator = DirectoryViewMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), view);
    // Plays the part of the service's reply by calling the handler through its interface. A
    // default record is enough, because SetUp has already set the location.
    static_cast<flashproxy::exhibition::InitializeTrovHandlerInterface&>(*main).initializeTrovHandleReturn(
        std::make_shared<flashproxy::exhibition::TrovInitDataFDTO>());
    // The list can be there before a row is selected. Both are awaited, since the checks below use
    // the selected item without testing it for null.
    ASSERT_TRUE(vx::test::spinUntil([&] { return view->flatList() && view->tree()->selectedItem(); }));
    auto* flat = view->flatList();
    // Stays -1 if no row has the key, which the assertion after the loop turns into a failure that
    // lists the keys found.
    int webcast = -1;
    QStringList keys;
    QStringList labels; // each row's key and the name its row shows
    for (int i = 0; i < flat->length(); ++i) {
        keys << flat->nodeAt(i)->property(QStringLiteral("entryPK")).toString();
        if (keys.last() == QLatin1String("LIVE_WEBCAST(1,5,345)"))
            webcast = i;
        // The renderer takes hierarchy entries only; a node of another kind gives null here and
        // ends the test before it is used.
        const auto node = std::dynamic_pointer_cast<personalMap::HierarchyEntryNode>(flat->nodeAt(i));
        ASSERT_TRUE(node);
        labels << keys.last() + u' ' + view->renderer()->content(node).name;
    }
    EXPECT_EQ(keys.first(), QStringLiteral("LOC_MAIN_HALL_1"));
    ASSERT_GE(webcast, 0) << qPrintable(keys.join(u','));
    // The rows name the sample venue's locations.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("LOC_MAIN_HALL_1 Main Hall"),
                                   QStringLiteral("LOC_CONF_HALL_1 Conference Hall"),
                                   QStringLiteral("LIVE_WEBCAST(1,5,345) Opening Keynote"),
                                   QStringLiteral("LIVE_WEBCAST(1,9,348) Roadmap Q&A"),
                                   QStringLiteral("EXHIBITION_HALL(1,3,0) Exhibition Hall"),
                                   QStringLiteral("LOUNGE(1,4,0) Social Lounge"),
                                   QStringLiteral("JOB_CENTER(1,17,0) Job Centre"),
                                   QStringLiteral("RESOURCE_CENTER(1,18,0) Resource Centre"),
                                   QStringLiteral("COURSES_HALL(1,7,0) Learning Center")}))
        << qPrintable(labels.join(u','));
    EXPECT_EQ(view->tree()->selectedItem()->property(QStringLiteral("entryPK")).toString(), QStringLiteral("LOC_MAIN_HALL_1"));
    // Selecting the current location's row while the tree fills must not count as a choice by the
    // attendee, so nothing may have been sent before the tap.
    EXPECT_TRUE(notifications.isEmpty());

    tapRow(*view, webcast);
    // The sizes are asserted, not just expected, because the payload is read by index right after.
    ASSERT_EQ(notifications.size(), 1);
    ASSERT_EQ(moves.size(), 1);
    const auto move = moves[0];
    EXPECT_EQ(move->locationPK, QStringLiteral("LIVE_WEBCAST(1,5,345)"));
    EXPECT_EQ(move->locationType, QStringLiteral("LIVE_WEBCAST"));
    EXPECT_EQ(move->nodeId, 5);
    // The mediator goes first, while the view it works on still exists. The view has no parent, so
    // the test itself has to delete it.
    facade->removeMediator(mediator->getMediatorName());
    delete view;
}

// A failed related-events call leaves the carousel empty and the panel
// working: the tree fills and a row tap still moves the attendee.
TEST_F(DirectoryLoopbackTest, FailedRelatedEventsLeaveTheTreeWorking)
{
    // Set before the view and the init data, so that the very first related-events call already
    // fails.
    server.setFault(QStringLiteral("ExhibitionServiceInterface"), QStringLiteral("getRelatedEvents"),
                    sampleserver::ServerFault{});
    auto* view = new DirectoryView;
    view->initialize();
    const auto mediator = DirectoryViewMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), view);
    static_cast<flashproxy::exhibition::InitializeTrovHandlerInterface&>(*main).initializeTrovHandleReturn(
        std::make_shared<flashproxy::exhibition::TrovInitDataFDTO>());
    // The checks below are about things that did not appear, and they would pass too early with
    // the reply still on its way. Hence the wait for the call to be made and the network to fall
    // idle. A second call would break the count of one and fail the wait.
    ASSERT_TRUE(vx::test::spinUntil([&] {
        return view->flatList() && view->tree()->selectedItem() && callsOf(QStringLiteral("getRelatedEvents")) == 1
               && platform::remoting::test::networkIdle();
    }));
    // The view is never shown, so isVisible would be false for every child; isHidden tells whether
    // this group itself was hidden.
    EXPECT_TRUE(view->relatedEventsGroup()->isHidden());
    EXPECT_EQ(view->relatedEventsButtonsGroup()->numRadioButtons(), 0);
    EXPECT_FALSE(mediator->isCarouselTimerRunning());
    auto* flat = view->flatList();
    int webcast = -1;
    for (int i = 0; i < flat->length(); ++i)
        if (flat->nodeAt(i)->property(QStringLiteral("entryPK")).toString() == QLatin1String("LIVE_WEBCAST(1,5,345)"))
            webcast = i;
    ASSERT_GE(webcast, 0);
    tapRow(*view, webcast);
    ASSERT_EQ(notifications.size(), 1);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0]->locationPK,
              QStringLiteral("LIVE_WEBCAST(1,5,345)"));
    facade->removeMediator(mediator->getMediatorName());
    delete view;
}

// The tablet panel's carousel of related events on the virtual clock: the
// sample event's three events turn every 5 s after their fade-in; the
// arrows, dots and swipes turn it too; a tap asks "Leaving Event" first.
class DirectoryCarouselLoopbackTest : public DirectoryLoopbackTest {
protected:
    // Builds on the base fixture and also makes the view and mediator. It returns with the replies
    // still outstanding, so each test begins by waiting for the first event to settle.
    void SetUp() override
    {
        DirectoryLoopbackTest::SetUp();
        if (HasFatalFailure())
            return;
        // Questions are both counted and kept, but browser links are only kept: they show up in
        // opened and not in the common notification list.
        observe({infra::InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW});
        hear(infra::InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW, questions);
        hear(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, opened);
        view = new DirectoryView;
        view->resize(320, 700);
        view->initialize();
        mediator = DirectoryViewMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), view);
        static_cast<flashproxy::exhibition::InitializeTrovHandlerInterface&>(*main).initializeTrovHandleReturn(
            std::make_shared<flashproxy::exhibition::TrovInitDataFDTO>());
    }
    void TearDown() override
    {
        // If SetUp stopped early, both the mediator and the view are still null; the check covers
        // the first, and deleting a null pointer does nothing. Otherwise the mediator leaves
        // before its view, and both before the base fixture ends.
        if (mediator)
            facade->removeMediator(mediator->getMediatorName());
        delete view;
        DirectoryLoopbackTest::TearDown();
    }
    // Runs events; the clock moves a frame at a time whenever nothing is on its way.
    bool run(const std::function<bool()>& done) { return flashproxy::test::pumpOn(clock, done, 16); }
    QString shown() const { return view->relatedEventName()->text(); }
    bool steady() const { return !view->fadeIn()->isPlaying() && !view->fadeOut()->isPlaying(); }
    // Waits for the carousel to settle on the event.
    bool settlesOn(const QString& name)
    {
        // The right name alone is not enough: the timer is stopped during a fade and a click is
        // ignored then, so a step taken too soon would be lost. A running timer marks the carousel
        // as ready. With a single event there is no timer, and this would never be true.
        return run([&] { return shown() == name && steady() && mediator->isCarouselTimerRunning(); });
    }
    // A negative dx swipes leftwards: -80 goes from x 150 to 70, and 80 goes to 230. The 2 pixels
    // of vertical drift keep the gesture from being perfectly level. No move events are sent, so
    // the press and release positions alone describe the swipe.
    void swipe(int dx)
    {
        QWidget* target = view->relatedEventGroup();
        const QPointF from(150, 20), to(150 + dx, 22);
        QMouseEvent press(QEvent::MouseButtonPress, from, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Left is the button that caused the release, while the set of buttons still held is
        // empty, which is how Qt reports letting go of the only one.
        QMouseEvent release(QEvent::MouseButtonRelease, to, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &release);
    }

    // As a member it exists before SetUp runs and until after TearDown, so the view and the
    // mediator spend their whole life on virtual time.
    vx::test::ScopedVirtualClock clock;
    DirectoryView* view = nullptr;
    std::shared_ptr<DirectoryViewMediator> mediator;
    // The questions asked, and the addresses handed to the browser, in order.
    QList<std::shared_ptr<infra::ConfirmationWindowNotificationPayload>> questions;
    QStringList opened;
};

// Follows the timer through one turn, then tries each manual way of turning, and last saves a
// picture for the gallery.
TEST_F(DirectoryCarouselLoopbackTest, TurnsThroughTheRelatedEvents)
{
    ASSERT_TRUE(settlesOn(QStringLiteral("Spring Security Summit")));
    EXPECT_FALSE(view->relatedEventsGroup()->isHidden());
    EXPECT_FALSE(view->relatedEventsPreviousBtn()->isHidden());
    EXPECT_FALSE(view->relatedEventsRadioButtonsGroup()->isHidden());
    RelatedEventsButtonsGroup* dots = view->relatedEventsButtonsGroup();
    ASSERT_EQ(dots->numRadioButtons(), 3);
    EXPECT_EQ(dots->selectedValue(), 0);
    // The event's relative picture path is expected completed with the static address given in
    // SetUp.
    EXPECT_EQ(view->relatedEventImage()->source(), server.baseUrl() + QStringLiteral("/static/halls/tile1.png"));

    // The timer: 5 s after the fade-in, the next event; after the last, the first.
    const qint64 settled = clock.currentTimeMs();
    ASSERT_TRUE(run([&] { return view->fadeOut()->isPlaying(); }));
    // The clock advances 16 ms at a time, so the moment of settling and the start of the fade-out
    // are each known only to a frame. For 5 s, anything from 4984 to 5016 ms passes.
    EXPECT_GE(clock.currentTimeMs() - settled, DirectoryViewMediator::CAROUSEL_MS - 16);
    EXPECT_LE(clock.currentTimeMs() - settled, DirectoryViewMediator::CAROUSEL_MS + 16);
    EXPECT_FALSE(mediator->isCarouselTimerRunning()) << "never runs during a fade";
    // Next during the fade is ignored.
    view->relatedEventsNextBtn()->click();
    // Settling on the second event, with dot 1 selected, shows that the click during the fade did
    // not add a turn to the timer's own.
    ASSERT_TRUE(settlesOn(QStringLiteral("Autumn Cloud Forum")));
    EXPECT_EQ(dots->selectedValue(), 1);

    // One way of turning the carousel: a label for failure messages, the action, the name expected
    // afterwards and whether that event has a picture.
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* shown;
        bool picture;
    };
    // The order matters, as each step starts from the event the one before it left. From index 1
    // the selection goes 2, 0, 2, 0, 2 and back to 1, which takes in the wrap at both ends.
    const QList<Step> steps = {
        {"next", [&] { view->relatedEventsNextBtn()->click(); }, "Winter Data Days", false},
        {"next after the last", [&] { view->relatedEventsNextBtn()->click(); }, "Spring Security Summit", true},
        {"previous at the first", [&] { view->relatedEventsPreviousBtn()->click(); }, "Winter Data Days", false},
        {"swipe leftwards", [&] { swipe(-80); }, "Spring Security Summit", true},
        {"swipe rightwards", [&] { swipe(80); }, "Winter Data Days", false},
        {"dot tapped", [&] { dots->buttons().at(1)->click(); }, "Autumn Cloud Forum", true},
    };
    for (const Step& step : steps) {
        // The virtual clock stands still between settling and acting, so the timer cannot turn the
        // carousel first and be mistaken for this step.
        step.act();
        ASSERT_TRUE(settlesOn(QString::fromLatin1(step.shown))) << step.what << " shows " << qPrintable(shown());
        // An event without a picture must clear the source, or the previous event's picture would
        // stay beside the new name.
        EXPECT_EQ(!view->relatedEventImage()->source().isEmpty(), step.picture) << step.what;
        // The group's value and the button's own state are separate; this checks that the dot at
        // the selected index is really drawn as selected.
        EXPECT_EQ(dots->buttons().at(dots->selectedValue())->isSelected(), true) << step.what;
    }
    // The swipes press and release on the same widget as a tap does, so this also shows that they
    // were not taken for taps.
    EXPECT_TRUE(notifications.isEmpty()) << "turning the carousel asks nothing";

    // The last step left an event with a picture, which arrives over the network after the name.
    // Waiting for the content and the fades keeps the saved image complete.
    ASSERT_TRUE(run([&] { return view->relatedEventImage()->hasContent() && steady(); }))
        << "the event's picture loads";
    vx::platform::ui::Effect::finishAll();
    view->grab().save(QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("directory-related-events.png")));
}

// Open over a dark location, the panel keeps its own ground under the
// related events, so that their dark title and name stay readable.
TEST_F(DirectoryCarouselLoopbackTest, RelatedEventsLieOnThePanelsGroundOverADarkLocation)
{
    ASSERT_TRUE(settlesOn(QStringLiteral("Spring Security Summit")));
    QWidget location;
    // A plain widget leaves its background to its parent; with this set, the dark colour is really
    // painted and would show through a panel without its own ground.
    location.setAutoFillBackground(true);
    QPalette dark = location.palette();
    dark.setColor(QPalette::Window, QColor(0x1D, 0x35, 0x51));
    location.setPalette(dark);
    location.resize(view->size());
    // Changing a widget's parent hides it, so it has to be shown again once it is in place.
    view->setParent(&location);
    view->move(0, 0);
    view->show();
    view->setCurrentState(DirectoryViewInterface::TABLET_NORMAL);
    // Opening the panel slides it in; ending the effects puts it at its final place before the
    // picture is taken.
    vx::platform::ui::Effect::finishAll();
    const QImage shot = location.grab().toImage();
    QWidget* events = view->relatedEventsGroup();
    // The area is in the location's coordinates, which are also pixel positions in the shot as
    // long as the device pixel ratio is 1.
    const QRect area(events->mapTo(&location, QPoint()), events->size());
    ASSERT_FALSE(area.isEmpty());
    ASSERT_TRUE(shot.rect().contains(area)) << area.x() << "," << area.y() << " " << area.width() << "x" << area.height() << " in " << shot.width() << "x" << shot.height();
    // Samples three corners, 2 pixels inside the edges. The match is exact, so even a slight blend
    // with the dark colour behind would fail.
    for (const QPoint at : {area.topLeft() + QPoint(2, 2), area.topRight() + QPoint(-2, 2), area.bottomRight() - QPoint(2, 2)})
        EXPECT_EQ(shot.pixelColor(at), infra::attendeePalette().directoryPanel) << at.x() << "," << at.y();
    // A QWidget deletes its children, and this view belongs to the fixture, which deletes it in
    // TearDown. It is taken out before the local parent goes out of scope.
    view->setParent(nullptr);
}

// The release is one pixel away from the press, which must still count as a tap and not as a
// swipe.
TEST_F(DirectoryCarouselLoopbackTest, ATapOnTheShownEventAsksBeforeLeaving)
{
    ASSERT_TRUE(settlesOn(QStringLiteral("Spring Security Summit")));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(21, 20), QPointF(21, 20), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(view->relatedEventGroup(), &press);
    QCoreApplication::sendEvent(view->relatedEventGroup(), &release);
    // Location changes are observed as well, so this exact list also shows that the tap itself
    // moved nobody.
    ASSERT_EQ(notificationNames(), QStringList{infra::InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW});
    ASSERT_EQ(questions.size(), 1);
    const auto question = questions[0];
    EXPECT_EQ(question->viewData.title, QStringLiteral("Leaving Event"));
    EXPECT_EQ(question->viewData.confirmBtnText, QStringLiteral("OK"));
    EXPECT_EQ(question->viewData.denyBtnText, QStringLiteral("Cancel"));
    // Two line breaks, so the question's text runs over three lines.
    EXPECT_EQ(question->viewData.description.count(QLatin1Char('\n')), 2);
    // Confirming opens the event's address, completed with the dynamic content address.
    EXPECT_EQ(question->forwardNotification.getName(), infra::InfraControlNotificationNames::OPEN_BROWSER_LINK);
    // Stands in for pressing OK: the question carries the notification to send on confirmation,
    // and the test sends it itself.
    facade->notifyObservers(question->forwardNotification);
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://dyn.example.com/events/spring-summit")});
    EXPECT_TRUE(notificationNames().filter(AttendeeNotificationNames::CHANGE_LOCATION).isEmpty())
        << "the session stays where it is";
}

// One related event: shown at once, no arrows, no dots, no timer; none: no area.
TEST_F(DirectoryLoopbackTest, OneOrNoRelatedEvents)
{
    struct Case {
        int events;
        bool area;
    };
    // Each case is a full round with its own view and mediator on the same facade and server, so
    // whatever one round leaves behind would reach the next.
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        auto list = std::make_shared<platform::amf::Array>();
        // The single event has nothing but a name, which also shows that the other fields may be
        // left at their defaults. Without events the answer is an empty list, not a missing one.
        if (c.events) {
            auto event = std::make_shared<flashproxy::exhibition::RelatedEventFDTO>();
            event->eventName = std::make_shared<flashproxy::MultilingualTextFDTO>();
            event->eventName->displayName = QStringLiteral("Only Event");
            list->dense << platform::amf::Value(std::static_pointer_cast<platform::amf::Record>(event));
        }
        server.setAnswer(QStringLiteral("ExhibitionServiceInterface"), QStringLiteral("getRelatedEvents"),
                         platform::amf::Value(list));
        // The wait below needs exactly one call in the log. Without clearing it, the second round
        // would count two and never be satisfied.
        server.clearLog();
        auto* view = new DirectoryView;
        view->initialize();
        const auto mediator =
            DirectoryViewMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), view);
        static_cast<flashproxy::exhibition::InitializeTrovHandlerInterface&>(*main).initializeTrovHandleReturn(
            std::make_shared<flashproxy::exhibition::TrovInitDataFDTO>());
        ASSERT_TRUE(vx::test::spinUntil([&] {
            return view->tree()->selectedItem() && callsOf(QStringLiteral("getRelatedEvents")) == 1
                   && platform::remoting::test::networkIdle();
        })) << c.events;
        EXPECT_EQ(!view->relatedEventsGroup()->isHidden(), c.area) << c.events;
        // Holds in both cases: for a single event the dots are not merely hidden, none are made.
        EXPECT_EQ(view->relatedEventsButtonsGroup()->numRadioButtons(), 0);
        EXPECT_FALSE(mediator->isCarouselTimerRunning());
        if (c.events) {
            EXPECT_TRUE(view->relatedEventsPreviousBtn()->isHidden());
            EXPECT_TRUE(view->relatedEventsNextBtn()->isHidden());
            EXPECT_TRUE(view->relatedEventsRadioButtonsGroup()->isHidden());
            EXPECT_EQ(view->relatedEventName()->text(), QStringLiteral("Only Event"));
        }
        // Both rounds use the same mediator key, so this one must be gone before the next is
        // created.
        facade->removeMediator(mediator->getMediatorName());
        delete view;
    }
}

// The client as it runs on a desktop: its stage drawn scaled in the window.
// The header's Directory button opens the panel and, pressed again, closes
// it: its press is no press outside the panel.
class DirectoryVenueLoopback : public vx::test::VenueLoopback {
protected:
    // Adds just the directory to the client; the header button the test presses belongs to the
    // client itself.
    void registerFeatures(platform::mvc::ClientContext& context) override { registerDirectory(context); }
};

TEST_F(DirectoryVenueLoopback, TheHeadersDirectoryButtonOpensAndClosesThePanel)
{
    open();
    if (HasFatalFailure())
        return;
    // Kept until the end of the test, because every tap goes through this host, whose stage is
    // scaled and so differs from the button's own coordinates.
    const auto host = showOnDesktop();
    auto* button = application->findChild<QWidget*>(QStringLiteral("_directory"));
    auto* panel = application->findChild<DirectoryView*>();
    ASSERT_TRUE(button && panel);
    // Finding the button does not mean it is on screen yet; a tap before that would not reach it.
    ASSERT_TRUE(pump([&] { return button->isVisible(); }));
    ASSERT_EQ(panel->currentState(), DirectoryViewInterface::TABLET_MINIMIZED);

    vx::test::tapOnStage(*host, button);
    QCoreApplication::processEvents();
    ASSERT_EQ(panel->currentState(), DirectoryViewInterface::TABLET_NORMAL);
    // The state changes at once while the slide is still to run. Ending it here makes the
    // visibility check see the final result, and the same goes for closing below.
    platform::ui::Effect::finishAll();
    EXPECT_TRUE(panel->isVisible());

    // If this press counted as one outside the panel, it would close the panel first and the
    // button would then open it again, leaving TABLET_NORMAL instead of the state expected below.
    vx::test::tapOnStage(*host, button);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->currentState(), DirectoryViewInterface::TABLET_MINIMIZED);
    platform::ui::Effect::finishAll();
    EXPECT_FALSE(panel->isVisible());
}

} // namespace
} // namespace vx::attendee::directory::test
