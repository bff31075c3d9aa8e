/*
 * Runs the tablet and the phone popup commands against a shared popup fixture and checks the
 * windows that result. Each device has its own fixture, which sets the device kind, frees the
 * popup notifications from the fixture's test command and binds the device's command instead. A
 * test then sends a notification, lets frames run where the result needs them, and inspects
 * windows, mediators and recorded notifications. Effects take no time by default, so that a window
 * can be examined in its final place; the test of the phone's sliding entry turns real durations
 * back on and moves the clock itself.
 */
#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/announcements/AnnouncementNotificationNames.h"
#include "common/announcements/control/AnnouncementCommand.h"
#include "common/announcements/view/components/AnnouncementWindowView.h"
#include "common/announcements/view/components/AnnouncementsStyle.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/infra/view/windows/AlertWindowMediator.h"
#include "mobile/attendee/AlertWindowAttendeeSkin.h"
#include "mobile/attendee/AttendeeConstants.h"
#include "mobile/attendee/AttendeeDefaultWindowEffects.h"
#include "mobile/attendee/AttendeePopupCommand.h"
#include "mobile/attendee/DefaultWindowEffectsNames.h"
#include "mobile/attendee/KestrovaAttendeePhonePopupCommand.h"
#include "mobile/infra/view/phone/GroupTitleWindow.h"
#include "mobile/infra/view/phone/PhonePopupManager.h"
#include "platform/runtime/DeviceProfile.h"
#include "proxy/flashproxy/features/messageboard/pub/MessageBoardRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace vx::infra;
using namespace vx::infra::test;
using vx::mobile::AttendeePopupCommand;
using vx::mobile::DefaultWindowEffectsNames;
using vx::mobile::GroupTitleWindow;
using vx::mobile::KestrovaAttendeePhonePopupCommand;
using vx::mobile::MobileAccessLayer;
using vx::mobile::PhonePopupManager;
using Names = InfraControlNotificationNames;
using vx::attendee::AttendeeNotificationNames;

namespace {

// Drops the test command's bindings so that a device command can take them.
void unbindPopupNotifications(ApplicationFacade& facade)
{
    // The list is kept by hand: a popup notification bound by the test command but not named here
    // would keep its old binding beside the device command's.
    for (const QString& name :
         QStringList{Names::OPEN_POPUP, Names::REMOVE_POPUP, Names::OPEN_ALERT_WINDOW, Names::OPEN_INFO_WINDOW,
          Names::OPEN_DIALOG_WINDOW, Names::OPEN_CONFIRMATION_WINDOW, Names::CLOSE_CONFIRMATION_WINDOW,
          Names::OPEN_POPUP_BLOCKER_DIALOG_WINDOW, Names::OPEN_BROWSER_LINK, Names::CENTER_POPUP})
        facade.removeCommand(name);
}

// The tablet command bound to the popup notifications, on a frame of a given size.
class TabletCommandFixture : public PopupFixture {
protected:
    // The old bindings go before the new ones are made, since unbinding works by name and would
    // otherwise remove the tablet command's too.
    TabletCommandFixture()
    {
        vx::mobile::DeviceFacts::setIsPhone(false);
        unbindPopupNotifications(*facade);
        std::make_shared<AttendeePopupCommand>()->registerCommands();
        vx::platform::ui::Effect::setZeroDuration(true);
    }
    // A full-window popup is measured against the popup layer, not the frame, so the layer is
    // given the same size explicitly.
    void resizeFrame(int width, int height)
    {
        frame.resize(width, height);
        layer()->resize(width, height);
    }
    // A device screen of that many stage pixels at density class 320 (scale 1).
    void screenWidth(int width)
    {
        // Dominant windows are centred by this profile and not by the frame's size, so tests of
        // them set both. The scale of 1 makes the stage width equal to the pixel width given here.
        vx::platform::runtime::DeviceProfile profile;
        profile.screenResolutionX = width;
        profile.screenResolutionY = 1600;
        profile.screenDPI = 320;
        vx::mobile::DeviceFacts::setDeviceProfile(profile);
    }
    // Runs the pending frames first, so the window is seen after its layout; the result is null
    // when no window is open.
    TitleWindowAttendee* lastWindow()
    {
        frames();
        return windows().isEmpty() ? nullptr : windows().last();
    }
    // What the client's event loop delivers besides the frames: the layout
    // requests by which a window follows its view's size.
    void deliver()
    {
        // Handling a layout request can change a size and so call for another frame and another
        // request; several rounds let such a chain settle.
        for (int i = 0; i < 3; ++i) {
            frames();
            QCoreApplication::sendPostedEvents();
        }
    }
    // A null window counts as having no alert look, so callers need not check it first.
    bool hasAlertLook(TitleWindowAttendee* window)
    {
        return window && qobject_cast<vx::mobile::AlertWindowAttendeeSkin*>(window->skin()) != nullptr;
    }
};

} // namespace

// The geometry constants follow their rules.
TEST(AttendeeConstants, ValuesFollowTheirRules)
{
    using C = vx::mobile::AttendeeConstants;
    EXPECT_EQ(C::BORDER_WEIGHT, 10);
    EXPECT_EQ(C::DOMINANT_WINDOW_WIDTH, 1580);
    EXPECT_EQ(C::DOMINANT_WINDOW_HEIGHT, 970);
    EXPECT_EQ(C::TOP_BAR_HEIGHT, 100);
    EXPECT_EQ(C::DOMINANT_WINDOW_Y, 130);
    EXPECT_EQ(C::REDUCED_WINDOW_WIDTH, 448);
    EXPECT_EQ(C::REDUCED_WINDOW_HEIGHT, 317);
    // Half of what the window leaves free: (2560 - 1580) / 2 = 490.
    EXPECT_EQ(C::DOMINANT_WINDOW_X(2560), 490);
    // The prefix alone is checked, so the rest of the event name is free to change.
    EXPECT_TRUE(C::CONTRACT_EVENT.startsWith(QStringLiteral("contract_")));
    EXPECT_TRUE(C::ENLARGE_EVENT.startsWith(QStringLiteral("enlarge_")));
}

// Each id selects the member of its name; NONE and unknown ids select nothing.
TEST(AttendeeDefaultWindowEffects, IdsSelectTheirMembers)
{
    vx::mobile::AttendeeDefaultWindowEffects table;
    struct Case {
        QString id;
        bool found;
    };
    // The last three rows are the misses: the id meant to select nothing, a name the table lacks,
    // and a default-constructed string.
    const Case cases[] = {{DefaultWindowEffectsNames::PARALLEL, true},
                          {DefaultWindowEffectsNames::PARALLEL_REMOVED, true},
                          {DefaultWindowEffectsNames::REVEAL_UP_TO_DOWN, true},
                          {DefaultWindowEffectsNames::NONE, false},
                          {QStringLiteral("fancyEffect"), false},
                          {QString(), false}};
    // The lookup returns a callable that makes the effect, and an empty callable on a miss; the
    // conversion to bool tells the two apart without making an effect.
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<bool>(table.getEffect(c.id)), c.found) << c.id.toStdString();
    QWidget target;
    target.resize(100, 100);
    vx::platform::ui::Effect* reveal = table.getEffect(DefaultWindowEffectsNames::REVEAL_UP_TO_DOWN)(&target);
    ASSERT_NE(reveal, nullptr);
    // Switched on after the assertion above, so that a failure there does not leave the setting
    // on. With no duration, play runs the effect to its end at once.
    vx::platform::ui::Effect::setZeroDuration(true);
    reveal->play();
    // QWidget::mask is empty when no mask is set, which means that nothing of the widget is
    // clipped any more.
    EXPECT_TRUE(target.mask().isEmpty()) << "the revealed window is whole again";
    // The setting is static and would carry over into whichever test runs next.
    vx::platform::ui::Effect::setZeroDuration(false);
}

// A dominant popup stands centred on the device screen at y 130, 1580 x 970, its view 1560 wide.
TEST_F(TabletCommandFixture, DominantPopupTakesItsFixedPlace)
{
    resizeFrame(2560, 1200);
    // The expected x follows from this width: 2560 / 2 - 1580 / 2 = 490.
    screenWidth(2560);
    auto payload = payloadFor(QStringLiteral("map"));
    payload->isDominant = true;
    send(Names::OPEN_POPUP, payload);
    // Read without running frames first, so the geometry checked is what the command itself set
    // while it handled the request.
    auto* window = windows().isEmpty() ? nullptr : windows().last();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pos(), QPoint(490, 130)) << layer()->height();
    EXPECT_EQ(window->size(), QSize(1580, 970));
    ASSERT_NE(window->content(), nullptr);
    // The window's 1580 less a border of 10 on either side.
    EXPECT_EQ(window->content()->width(), 1560);
    // The mediator is registered under its class's NAME followed by the payload's key, here "map",
    // which lets several popups of one class be open together.
    const auto m = mediator<TestPopupMediator>(TestPopupMediator::NAME + QStringLiteral("map"));
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->isDominant());
    EXPECT_FALSE(m->isFullWindow());
}

// A view that fixed a size larger than the dominant window's area (the
// forum's 1600 x 940) keeps to that area: nothing of it lies beyond the window.
TEST_F(TabletCommandFixture, DominantPopupKeepsALargerFixedViewWithinItself)
{
    resizeFrame(2560, 1200);
    screenWidth(2560);
    auto payload = payloadFor(QStringLiteral("forum"));
    payload->isDominant = true;
    // The view asks for more width than the 1560 available. Being fixed, it would ignore a plain
    // resize to a smaller size unless its limits were lowered too.
    payload->data = TestPopupMediator::Look{.size = QSize(1600, 940), .fixed = true};
    send(Names::OPEN_POPUP, payload);
    TitleWindowAttendee* window = lastWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->content(), nullptr);
    EXPECT_EQ(window->size(), QSize(1580, 970));
    const QWidget* content = window->content();
    // The view sits inside the skin's parts, so its own position is relative to one of those; it
    // is mapped to the window before the two rectangles are compared.
    const QRect inWindow(content->mapTo(window, QPoint(0, 0)), content->size());
    EXPECT_TRUE(window->rect().contains(inWindow)) << inWindow.x() << ',' << inWindow.y() << ' ' << inWindow.width()
                                                   << 'x' << inWindow.height();
    // Lying inside the window is not enough: a view that had shrunk too far would pass the check
    // above but fail this one.
    EXPECT_EQ(content->size(), content->parentWidget()->size()) << "the view fills the window's content area";
}

// A full-window popup covers 95 % of the application, centred, and dims the frame behind it.
TEST_F(TabletCommandFixture, FullWindowPopupCoversMostOfTheApplication)
{
    // No device profile is needed here, because a full window takes its size from the layer.
    resizeFrame(2000, 1000);
    record(AttendeeNotificationNames::FULL_WINDOW);
    record(AttendeeNotificationNames::SHOW_BACKGROUND_SHADOW);
    QList<bool> fullWindowBodies;
    // The record calls above collect notification names; this observer keeps the body as well, so
    // that a FULL_WINDOW sent with false would be noticed.
    facade->registerObserver(AttendeeNotificationNames::FULL_WINDOW, &frame,
                             [&](bool on) { fullWindowBodies << on; });
    auto payload = payloadFor(QStringLiteral("quiz"));
    payload->isFullWindow = true;
    send(Names::OPEN_POPUP, payload);
    auto* window = windows().isEmpty() ? nullptr : windows().last();
    ASSERT_NE(window, nullptr);
    // 95 % of 2000 x 1000. The remaining 100 and 50 are split evenly, which puts the window at 50,
    // 25.
    EXPECT_EQ(window->size(), QSize(1900, 950));
    EXPECT_EQ(window->pos(), QPoint(50, 25));
    EXPECT_TRUE(window->isFullWindow());
    EXPECT_FALSE(window->isDraggable());
    // Comparing the whole list checks the order too: the full-window notice goes out before the
    // shadow is asked for, and neither is sent twice.
    EXPECT_EQ(sent, QStringList({AttendeeNotificationNames::FULL_WINDOW, AttendeeNotificationNames::SHOW_BACKGROUND_SHADOW}));
    EXPECT_EQ(fullWindowBodies, QList<bool>({true}));
    const auto m = mediator<TestPopupMediator>(TestPopupMediator::NAME + QStringLiteral("quiz"));
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->isFullWindow());
}

// An ordinary popup is neither dominant nor full-window and keeps its own size.
TEST_F(TabletCommandFixture, ReducedPopupKeepsItsOwnSizeAndIsCentred)
{
    resizeFrame(1200, 900);
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("plain")));
    TitleWindowAttendee* window = lastWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_LT(window->width(), 1200);
    // Halving an odd width drops half a pixel, hence the tolerance of 1.
    EXPECT_NEAR(window->x() + window->width() / 2, 600, 1);
    const auto m = mediator<TestPopupMediator>(TestPopupMediator::NAME + QStringLiteral("plain"));
    EXPECT_FALSE(m->isDominant());
    EXPECT_FALSE(m->isFullWindow());
    EXPECT_FALSE(hasAlertLook(window));
}

// Alert-like requests get the alert look; a titled dialog and other popups do not.
TEST_F(TabletCommandFixture, AlertLikeRequestsGetTheAlertLook)
{
    struct Case {
        const char* name;
        std::function<void()> open;
        bool alertLook;
    };
    // Varies nothing but showTitle, so a difference in look between the two dialog cases can come
    // from that flag alone.
    const auto dialog = [this](bool showTitle) {
        send(Names::OPEN_DIALOG_WINDOW,
             std::make_shared<DialogWindowNotificationPayload>(
                 QStringLiteral("Choose"), QString(), QList<DialogWindowButtonObject>{}, -1, -1, -1, -1, QString(),
                 QString(), std::any(), QStringLiteral("Title"), true, showTitle));
    };
    const Case cases[] = {
        {"alert", [this] { send(Names::OPEN_ALERT_WINDOW, std::make_shared<AlertWindowNotificationPayload>(QStringLiteral("a"))); }, true},
        {"info", [this] { send(Names::OPEN_INFO_WINDOW, std::make_shared<AlertWindowNotificationPayload>(QStringLiteral("i"))); }, true},
        {"dialog without title", [&] { dialog(false); }, true},
        {"dialog with title", [&] { dialog(true); }, false},
        {"popup blocked",
         [this] {
             send(Names::OPEN_POPUP_BLOCKER_DIALOG_WINDOW,
                  std::make_shared<OpenPopupBlockerDialogPayload>(QStringLiteral("https://x.example/p"), QStringLiteral("m")));
         },
         true},
        {"announcement",
         [this] {
             // The mediator class stays the test one and just its name is changed, which shows
             // that the alert decision for a popup rests on the name.
             auto payload = payloadFor(QStringLiteral("ann"));
             payload->mediatorClassName = CommonInfraMediatorNames::ANNOUNCEMENT_WINDOW_VIEW_MEDIATOR;
             send(Names::OPEN_POPUP, payload);
         },
         true},
        {"alert window opened as a popup, under a key of its own",
         [this] {
             // Uses the real alert mediator with the payload type it expects. The key differs from
             // the class name, so the alert look cannot depend on the key.
             auto payload = payloadFor(QStringLiteral("errorAfterMaxReconnectAttempts"));
             payload->mediatorClass = MediatorClass::of<AlertWindowMediator>();
             payload->mediatorClassName = CommonInfraMediatorNames::ALERT_WINDOW;
             payload->showMinimizeIcon = false;
             payload->data = std::make_shared<AlertWindowNotificationPayload>(AlertWindowNotificationPayload{
                 .message = QStringLiteral("Error connecting to stream."), .icon = true, .title = QStringLiteral("Connection Error")});
             send(Names::OPEN_POPUP, payload);
         },
         true},
        {"feature popup", [this] { send(Names::OPEN_POPUP, payloadFor(QStringLiteral("feature"))); }, false},
    };
    // Windows from earlier cases stay open, so the count before each case is the base: exactly one
    // more must appear, and the last in the list is then the one just opened.
    for (const Case& c : cases) {
        const qsizetype before = windows().size();
        c.open();
        TitleWindowAttendee* window = lastWindow();
        ASSERT_EQ(windows().size(), before + 1) << c.name;
        EXPECT_EQ(hasAlertLook(window), c.alertLook) << c.name;
        // The alert look shows neither the title bar nor the contract toggle.
        if (!c.alertLook)
            continue;
        // A skin may leave a part out altogether or keep it hidden; either is accepted. Visibility
        // is asked relative to the window, so it does not matter whether the window itself is on
        // screen.
        for (const char* name : {"titleAndIconWrapper", "contractEnlargeButton"}) {
            const auto* part = qobject_cast<QWidget*>(window->skin()->part(QString::fromLatin1(name)));
            EXPECT_TRUE(!part || !part->isVisibleTo(window->widget())) << c.name << ' ' << name;
        }
    }
}

// A 40 KB announcement enlarged on a tablet: the window keeps the big size
// the stack centres it by, inside the application, with its text in a
// scroller and its close icon in reach; Escape closes it.
TEST_F(TabletCommandFixture, EnlargedLongAnnouncementKeepsItsSize)
{
    using namespace vx::common::announcements;
    resizeFrame(2560, 1600);
    screenWidth(2560);
    // The tablet fixture binds the popup command alone; without this one, nothing would answer the
    // announcement notification sent below.
    std::make_shared<AnnouncementCommand>()->registerCommands();
    auto announcement = std::make_shared<vx::flashproxy::messageboard::MessageFDTO>();
    announcement->messageId = 2;
    announcement->messageText = std::make_shared<vx::flashproxy::MultilingualTextFDTO>();
    // Two characters repeated 20 * 1024 times make 40960 characters, which is the 40 KB of text.
    announcement->messageText->displayName = QString("<a").repeated(20 * 1024);
    announcement->messageLink = std::make_shared<vx::flashproxy::LinkFDTO>();
    announcement->messageLink->linkType = QStringLiteral("EXTERNAL");
    announcement->messageLink->fullUrl = QStringLiteral("https://events.example.com/forum");
    // The point lies towards the lower right of the 2560 x 1600 application, so a window that
    // simply grew from there could cross its edges.
    send(AnnouncementNotificationNames::ANNOUNCEMENT_POSITION,
         std::make_shared<ShowAnnouncementNotificationPayload>(announcement, QPoint(1990, 1100)));
    deliver();
    // A guarded pointer, because closing may delete the window: it then turns null, which the last
    // check accepts as closed.
    QPointer<TitleWindowAttendee> window = lastWindow();
    ASSERT_TRUE(window && hasAlertLook(window));
    auto* view = qobject_cast<AnnouncementWindowView*>(window->content());
    ASSERT_NE(view, nullptr);
    // The label must be showing before the click, otherwise the click would land on something else
    // and the state check would fail for the wrong reason.
    ASSERT_TRUE(view->moreLabel()->isVisibleTo(view));
    // The click is delivered to the view at the label's centre, in the view's coordinates, so the
    // view's own handling of that spot is what gets exercised.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->moreLabel()->mapTo(view, view->moreLabel()->rect().center()));
    deliver();
    ASSERT_EQ(view->currentState(), AnnouncementWindowView::STATE_BIG);

    // Compared with the size in the stack's style, since the stack centres the window by that
    // figure; a view of another size would end up off centre.
    EXPECT_EQ(view->size(), AnnouncementStackStyle::standard().enlarged);
    const QRect application = layer()->rect();
    EXPECT_TRUE(application.contains(window->geometry())) << window->geometry().y() << ' ' << window->height();
    auto* close = qobject_cast<QWidget*>(window->skin()->part(QStringLiteral("closeButton")));
    ASSERT_TRUE(close && close->isVisibleTo(window));
    // Mapped to the layer, because the button's own geometry is relative to its parent and says
    // nothing about whether a user can reach it.
    const QRect closeRect(close->mapTo(layer(), QPoint(0, 0)), close->size());
    EXPECT_TRUE(application.contains(closeRect)) << closeRect.y();

    // The pointer over the text reaches its scroller, and the wheel scrolls it.
    vx::infra::BaseHTMLText* html = view->announcementHTMLContent();
    auto* scroller = html->findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    // The text block stays within the view, while a scroll range above zero proves that the text
    // is taller than its viewport. Together they show that the overflow is scrolled and not cut
    // off.
    EXPECT_LE(html->height(), view->height());
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
    QWidget* viewport = scroller->viewport();
    // childAt returns the topmost widget at that point, so anything lying over the text would be
    // found here in place of the viewport.
    QWidget* under = layer()->childAt(html->mapTo(layer(), html->rect().center()));
    EXPECT_TRUE(under && (under == viewport || viewport->isAncestorOf(under)));
    const QPointF at(10, 10);
    // An angle delta of 120 is one notch of an ordinary wheel in Qt; the negative sign turns it
    // towards the user, which scrolls down and raises the bar's value.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
    EXPECT_GT(scroller->verticalScrollBar()->value(), 0);

    // Key events go to the widget with the focus, so Escape closes the window just when the focus
    // lies in it. That is checked first, to separate a lost focus from an ignored key.
    QWidget* focused = frame.focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused == window || window->isAncestorOf(focused));
    QTest::keyClick(focused, Qt::Key_Escape);
    deliver();
    EXPECT_TRUE(!window || !windows().contains(window.data()));
}

// A confirmation never shows the toggle and, without the close effect, gets no closing effect.
TEST_F(TabletCommandFixture, ConfirmationHidesToggleAndDropsCloseEffect)
{
    auto confirmation = std::make_shared<ConfirmationWindowNotificationPayload>(
        vx::platform::mvc::Notification(QStringLiteral("confirmed")), EntityPK(QStringLiteral("c1")),
        BaseConfirmationWindowData(), std::function<void()>(), true, true, false, false);
    send(Names::OPEN_CONFIRMATION_WINDOW, confirmation);
    TitleWindowAttendee* window = lastWindow();
    ASSERT_NE(window, nullptr);
    // The part must exist for the check to mean anything. isHidden then tells that the toggle
    // itself is hidden, where isVisible would also be false because of a hidden parent.
    auto* toggle = window->findPart<QWidget>(QStringLiteral("contractEnlargeButton"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isHidden());
    // The command puts NONE in the payload's closing id, and the table has no such member, so the
    // window is left without the effect.
    EXPECT_FALSE(window->closeEffect());
}

// A popup naming REVEAL_UP_TO_DOWN gets that opening effect; NONE gives none.
TEST_F(TabletCommandFixture, EffectIdsComeFromTheSharedTable)
{
    // The opening effect is asked for by id alone; the window receives it from the table that the
    // tablet command shares among its objects.
    auto reveal = payloadFor(QStringLiteral("typeahead"));
    reveal->windowEffectId = DefaultWindowEffectsNames::REVEAL_UP_TO_DOWN;
    send(Names::OPEN_POPUP, reveal);
    TitleWindowAttendee* revealed = lastWindow();
    ASSERT_NE(revealed, nullptr);
    EXPECT_TRUE(revealed->openEffect());
    auto none = payloadFor(QStringLiteral("plain"));
    none->windowEffectId = DefaultWindowEffectsNames::NONE;
    // Both ids are set, as opening and closing effects are looked up separately and a default
    // could otherwise fill the one left alone.
    none->closeWindowEffectId = DefaultWindowEffectsNames::NONE;
    send(Names::OPEN_POPUP, none);
    TitleWindowAttendee* plain = lastWindow();
    // Makes sure that a second window opened; otherwise the checks below would look at the first
    // one, which does have an opening effect.
    ASSERT_NE(plain, revealed);
    EXPECT_FALSE(plain->openEffect());
    EXPECT_FALSE(plain->closeEffect());
}

namespace {

// The phone command bound to the popup notifications.
class PhoneCommandFixture : public PopupFixture {
protected:
    // The device kind is static, so both fixtures set it themselves and do not depend on which
    // kind of test ran before.
    PhoneCommandFixture()
    {
        vx::mobile::DeviceFacts::setIsPhone(true);
        unbindPopupNotifications(*facade);
        std::make_shared<KestrovaAttendeePhonePopupCommand>()->registerCommands();
        vx::platform::ui::Effect::setZeroDuration(true);
        frame.resize(720, 1280);
        layer()->resize(720, 1280);
    }
    // Phone popups are GroupTitleWindow objects, so they are picked out of the popup manager's
    // list by type. The manager's order is kept, which the stacking test relies on to tell the
    // lower window from the top one.
    QList<GroupTitleWindow*> phoneWindows()
    {
        QList<GroupTitleWindow*> list;
        for (QWidget* popup : vx::platform::ui::PopupManager::of(&frame)->popups()) {
            if (auto* window = qobject_cast<GroupTitleWindow*>(popup))
                list << window;
        }
        return list;
    }
};

} // namespace

// A phone popup opens full screen, after sliding in, with its view shown once in place.
TEST_F(PhoneCommandFixture, PopupOpensFullScreen)
{
    auto payload = payloadFor(QStringLiteral("chat"));
    payload->title = QStringLiteral("Chat");
    // A dominant flag and a point are given on purpose: on a tablet they would place the window,
    // here the geometry must still be 0, 0 with the frame's full size.
    payload->isDominant = true;
    payload->point = QPoint(300, 300);
    send(Names::OPEN_POPUP, payload);
    frames();
    ASSERT_EQ(phoneWindows().size(), 1);
    GroupTitleWindow* window = phoneWindows().first();
    EXPECT_EQ(window->geometry(), QRect(0, 0, 720, 1280));
    EXPECT_TRUE(window->isOpened());
    ASSERT_NE(window->content(), nullptr);
    EXPECT_TRUE(window->content()->isVisible());
    EXPECT_EQ(window->shownTitle(), QStringLiteral("Chat"));
    // The window already fills the frame, and it is expected to be registered without a modal
    // state.
    EXPECT_FALSE(vx::platform::ui::PopupManager::of(&frame)->layer()->isModal(window));
    const auto m = mediator<TestPopupMediator>(TestPopupMediator::NAME + QStringLiteral("chat"));
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->isDominant()) << "placement options mean nothing on a phone";
}

// A phone window starts off the right edge before its opening runs.
TEST_F(PhoneCommandFixture, WindowEntersFromTheRightEdge)
{
    // Overrides the fixture's zero duration, with which the slide would be over before its
    // starting place could be read. The next fixture sets it again.
    vx::platform::ui::Effect::setZeroDuration(false);
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("slide")));
    ASSERT_EQ(phoneWindows().size(), 1);
    GroupTitleWindow* window = phoneWindows().first();
    EXPECT_GT(window->x(), 0);
    EXPECT_EQ(window->content(), nullptr) << "the view waits for the opening to end";
    // The extra 50 ms carries the clock safely past the end of the opening, after which the view
    // is put in and the window rests at x 0.
    clock.advance(GroupTitleWindow::OPENING_MS + 50);
    frames();
    EXPECT_EQ(window->x(), 0);
    EXPECT_NE(window->content(), nullptr);
}

// Two identical information requests open two windows on a phone.
TEST_F(PhoneCommandFixture, IdenticalAlertsOpenTwice)
{
    // Information requests are not treated as unique, unlike the popups with equal keys in the
    // next test, so the same text twice means two windows.
    for (int i = 0; i < 2; ++i)
        send(Names::OPEN_INFO_WINDOW, std::make_shared<AlertWindowNotificationPayload>(QStringLiteral("Same")));
    frames();
    EXPECT_EQ(phoneWindows().size(), 2);
}

// A unique popup that is open already is not opened again, and nothing else happens.
TEST_F(PhoneCommandFixture, OpenUniquePopupIsDropped)
{
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("one")));
    // The same key as before, which makes this a repeat of an open popup. It must be neither
    // opened nor put in the queue, hence the check on hasPopups.
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("one")));
    frames();
    EXPECT_EQ(phoneWindows().size(), 1);
    EXPECT_FALSE(PhonePopupManager::instance(facade->context()).hasPopups());
}

// Removing a popup marks its window, removes window and mediator, and opens the waiting payload.
TEST_F(PhoneCommandFixture, RemovalOpensTheNextQueuedPayload)
{
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("first")));
    frames();
    // Queued directly on the manager, because a request sent as a notification opens at once on a
    // phone and would never wait.
    PhonePopupManager::instance(facade->context()).queuePopup(payloadFor(QStringLiteral("queued")));
    EXPECT_EQ(phoneWindows().size(), 1);
    const auto first = mediator<TestPopupMediator>(TestPopupMediator::NAME + QStringLiteral("first"));
    ASSERT_TRUE(first);
    GroupTitleWindow* window = phoneWindows().first();
    send(Names::REMOVE_POPUP, std::static_pointer_cast<PopableMediatorI>(first));
    frames();
    EXPECT_TRUE(window->GC);
    EXPECT_FALSE(facade->hasMediator(TestPopupMediator::NAME + QStringLiteral("first")));
    // The queued popup has its mediator and the queue is empty again, so the one window counted
    // below is the new one and not a leftover.
    EXPECT_TRUE(facade->hasMediator(TestPopupMediator::NAME + QStringLiteral("queued")));
    EXPECT_FALSE(PhonePopupManager::instance(facade->context()).hasPopups());
    EXPECT_EQ(phoneWindows().size(), 1);
}

// Phone popups stack: a second request opens at once over the first, which
// stays open beneath; closing the top one shows the one beneath again.
TEST_F(PhoneCommandFixture, PopupsStackAndTheOneBeneathShowsAgain)
{
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("settings")));
    frames();
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("confirm")));
    frames();
    // The manager lists the popups from the bottom up: the first opened comes first and the latest
    // last.
    const QList<GroupTitleWindow*> windows = phoneWindows();
    ASSERT_EQ(windows.size(), 2);
    GroupTitleWindow* beneath = windows.first();
    GroupTitleWindow* top = windows.last();
    EXPECT_FALSE(PhonePopupManager::instance(facade->context()).hasPopups()) << "nothing waited";
    EXPECT_EQ(PhonePopupManager::instance(facade->context()).currentPopup(), top);
    // Equal geometry means that the top window hides the lower one completely, with no strip left
    // at an edge.
    EXPECT_EQ(beneath->geometry(), top->geometry());
    // The top one covers the one beneath: a tap in the middle reaches the top one.
    QWidget* host = beneath->parentWidget();
    ASSERT_EQ(host, top->parentWidget());
    // Stacking is checked by hit testing: childAt gives the topmost child at the point, which may
    // be a part deep inside the window, hence the ancestor check.
    QWidget* hit = host->childAt(top->geometry().center());
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit == top || top->isAncestorOf(hit));

    const auto confirm = mediator<TestPopupMediator>(TestPopupMediator::NAME + QStringLiteral("confirm"));
    ASSERT_TRUE(confirm);
    send(Names::REMOVE_POPUP, std::static_pointer_cast<PopableMediatorI>(confirm));
    frames();
    // Comparing with the same pointer proves that the lower window was kept, not closed and made
    // anew.
    ASSERT_EQ(phoneWindows(), QList<GroupTitleWindow*>{beneath});
    EXPECT_TRUE(beneath->isVisible());
    hit = host->childAt(beneath->geometry().center());
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit == beneath || beneath->isAncestorOf(hit));
    // The lower popup's mediator must survive as well, or its window would remain on screen with
    // nothing registered to serve it.
    EXPECT_TRUE(facade->hasMediator(TestPopupMediator::NAME + QStringLiteral("settings")));
}
