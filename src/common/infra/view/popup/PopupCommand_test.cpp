#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/view/popup/BaseParallelEffect.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/OpenPopUpFailed.h"
#include "common/infra/view/popup/OpenPopupFailedMediator.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "common/infra/view/windows/BaseConfirmationWindowMediator.h"
#include "common/infra/view/windows/DialogWindowMediator.h"
#include "platform/ui/Button.h"

using namespace vx::infra;
using namespace vx::infra::test;
using Names = InfraControlNotificationNames;
using vx::platform::ui::Button;
using vx::platform::ui::Effect;

namespace {

class PopupCommandTest : public PopupFixture {
protected:
    // The control-bar button of the window with that id.
    Button* button(TitleWindowAttendee* window, const QString& id)
    {
        for (QWidget* b : window->buttons()) {
            if (b->objectName() == id)
                return qobject_cast<Button*>(b);
        }
        return nullptr;
    }
    void openDialog(std::shared_ptr<DialogWindowNotificationPayload> payload)
    {
        send(Names::OPEN_DIALOG_WINDOW, std::move(payload));
        frames();
    }
};

// A table that answers one id.
class OneEffectTable : public DefaultWindowEffectsI {
public:
    WindowEffect getEffect(const QString& id) const override
    {
        if (id != QLatin1String("fadeIn"))
            return {};
        return [](QWidget* target) { return Effect::fade(target, 0.0, 1.0, 100); };
    }
};

} // namespace

// The ten popup notifications are bound to the device command's own class.
TEST_F(PopupCommandTest, RegistersTheTenNotificationsToItsOwnClass)
{
    const QStringList names{Names::OPEN_POPUP,
                            Names::REMOVE_POPUP,
                            Names::OPEN_ALERT_WINDOW,
                            Names::OPEN_INFO_WINDOW,
                            Names::OPEN_DIALOG_WINDOW,
                            Names::OPEN_CONFIRMATION_WINDOW,
                            Names::CLOSE_CONFIRMATION_WINDOW,
                            Names::OPEN_POPUP_BLOCKER_DIALOG_WINDOW,
                            Names::OPEN_BROWSER_LINK,
                            Names::CENTER_POPUP};
    for (const QString& name : names)
        EXPECT_EQ(facade->commandFor(name).name(), QLatin1String(TestPopupCommand::QUALIFIED_NAME)) << name.toStdString();
}

// A second unique request for an open popup opens nothing: the open one
// glows, is restored when contracted, and comes to the front.
TEST_F(PopupCommandTest, UniquePopupBlinksInsteadOfOpeningTwice)
{
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("A")));
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("B")));
    frames();
    ASSERT_EQ(windows().size(), 2);
    TitleWindowAttendee* first = windows().first();
    first->setShowMinimizeIcon(false);
    first->setMinimized(true);
    ASSERT_TRUE(first->minimized());

    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("A")));
    EXPECT_EQ(windows().size(), 2);
    EXPECT_NE(first->graphicsEffect(), nullptr); // the glow
    EXPECT_FALSE(first->minimized());
    EXPECT_EQ(layer()->topPopup(), first);
}

// One counter numbers every non-unique popup, whatever its kind, and the
// payload's key itself changes.
TEST_F(PopupCommandTest, NonUniquePopupsShareOneCounter)
{
    QList<std::shared_ptr<PopupNotificationPayload>> payloads;
    for (const char* key : {"A", "B", "C"}) {
        payloads << payloadFor(QString::fromLatin1(key), false);
        send(Names::OPEN_POPUP, payloads.last());
    }
    EXPECT_TRUE(facade->hasMediator(TestPopupMediator::NAME + "A1"));
    EXPECT_TRUE(facade->hasMediator(TestPopupMediator::NAME + "B2"));
    EXPECT_TRUE(facade->hasMediator(TestPopupMediator::NAME + "C3"));
    EXPECT_EQ(payloads.last()->pk->pk, QStringLiteral("C3"));

    send(Names::OPEN_INFO_WINDOW, std::make_shared<AlertWindowNotificationPayload>(QStringLiteral("m")));
    EXPECT_TRUE(facade->hasMediator(CommonInfraMediatorNames::ALERT_WINDOW + "GLOBAL_PK4"));
    EXPECT_EQ(PopupCommand::nonUniqueCounter, 4);
}

// Removing a popup takes its window off the layer and its mediator out of
// the facade; a payload without a key opens nothing.
TEST_F(PopupCommandTest, RemovePopupTakesWindowAndMediator)
{
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("A")));
    frames();
    auto m = mediator<TestPopupMediator>(TestPopupMediator::NAME + "A");
    ASSERT_TRUE(m);
    m->closePopupHandler();
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_FALSE(facade->hasMediator(TestPopupMediator::NAME + "A"));

    auto keyless = payloadFor(QString());
    keyless->pk.reset();
    send(Names::OPEN_POPUP, keyless);
    EXPECT_TRUE(windows().isEmpty());
}

// Equal alerts (same message, same title or both without one) open once.
TEST_F(PopupCommandTest, EqualAlertsOpenOnce)
{
    struct Case {
        const char* name;
        QString firstTitle, secondTitle;
        int expectedWindows;
    };
    const Case cases[] = {
        {"same title", QStringLiteral("T"), QStringLiteral("T"), 1},
        {"other title", QStringLiteral("T"), QStringLiteral("U"), 2},
        {"no title on either side", QString(), QString(), 1},
        {"title on one side only", QString(), QStringLiteral("T"), 2},
    };
    for (const Case& c : cases) {
        for (TitleWindowAttendee* w : windows())
            layer()->removePopup(w);
        send(Names::OPEN_INFO_WINDOW,
             std::make_shared<AlertWindowNotificationPayload>(QStringLiteral("Hello"), QString(), true, c.firstTitle));
        frames();
        send(Names::OPEN_INFO_WINDOW,
             std::make_shared<AlertWindowNotificationPayload>(QStringLiteral("Hello"), QString(), true, c.secondTitle));
        frames();
        EXPECT_EQ(windows().size(), c.expectedWindows) << c.name;
    }
}

// Alerts and confirmations are modal; information windows and dialogs are not.
TEST_F(PopupCommandTest, ModalityPerKind)
{
    send(Names::OPEN_ALERT_WINDOW, std::make_shared<AlertWindowNotificationPayload>(QStringLiteral("alert")));
    send(Names::OPEN_INFO_WINDOW, std::make_shared<AlertWindowNotificationPayload>(QStringLiteral("info")));
    openDialog(std::make_shared<DialogWindowNotificationPayload>(QStringLiteral("dialog"), QString(),
                                                                 QList<DialogWindowButtonObject>{}));
    send(Names::OPEN_CONFIRMATION_WINDOW,
         std::make_shared<ConfirmationWindowNotificationPayload>(vx::platform::mvc::Notification(QStringLiteral("go")),
                                                                  EntityPK(QStringLiteral("K")),
                                                                  BaseConfirmationWindowData()));
    frames();
    const auto list = windows();
    ASSERT_EQ(list.size(), 4);
    EXPECT_TRUE(layer()->isModal(list[0]));
    EXPECT_FALSE(layer()->isModal(list[1]));
    EXPECT_FALSE(layer()->isModal(list[2]));
    EXPECT_TRUE(layer()->isModal(list[3]));
}

// A dialog button sends its own notification and closes the dialog once;
// a button without one only closes; the close icon sends the close
// notification; Escape closes without it.
TEST_F(PopupCommandTest, DialogButtonsSendTheirNotificationsThenClose)
{
    record(QStringLiteral("decline"));
    record(QStringLiteral("accept"));
    const auto make = [] {
        return std::make_shared<DialogWindowNotificationPayload>(
            QStringLiteral("Chat request"), QString(),
            QList<DialogWindowButtonObject>{
                DialogWindowButtonObject(QIcon(), QStringLiteral("Decline"), QStringLiteral("decline")),
                DialogWindowButtonObject(QIcon(), QStringLiteral("Accept"), QStringLiteral("accept")),
                DialogWindowButtonObject(QIcon(), QStringLiteral("Cancel"), QString())},
            -1, -1, -1, -1, QString(), QStringLiteral("decline"));
    };

    openDialog(make());
    ASSERT_EQ(windows().size(), 1);
    auto buttons = windows().first()->buttons();
    ASSERT_EQ(buttons.size(), 3);
    qobject_cast<Button*>(buttons[1])->click();
    EXPECT_EQ(sent, QStringList{QStringLiteral("accept")});
    EXPECT_TRUE(windows().isEmpty());

    sent.clear();
    openDialog(make());
    qobject_cast<Button*>(windows().first()->buttons()[2])->click();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(windows().isEmpty());

    openDialog(make());
    qobject_cast<Button*>(windows().first()->findPart<QWidget>(QStringLiteral("closeButton")))->click();
    EXPECT_EQ(sent, QStringList{QStringLiteral("decline")});
    EXPECT_TRUE(windows().isEmpty());

    sent.clear();
    openDialog(make());
    pressEscape(windows().first());
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_TRUE(facade->mediatorList().isEmpty());
}

// A dialog with an identifier opens once per identifier until it closes;
// dialogs without one open every time.
TEST_F(PopupCommandTest, DialogIdentifierMakesItUnique)
{
    const auto make = [](const QString& id) {
        return std::make_shared<DialogWindowNotificationPayload>(
            QStringLiteral("text"), QString(), QList<DialogWindowButtonObject>{}, -1, -1, -1, -1, id);
    };
    openDialog(make(QStringLiteral("req1")));
    openDialog(make(QStringLiteral("req1")));
    EXPECT_EQ(windows().size(), 1);
    mediator<DialogWindowMediator>(CommonInfraMediatorNames::DIALOG_WINDOW + "req1")->closePopupHandler();
    openDialog(make(QStringLiteral("req1")));
    EXPECT_EQ(windows().size(), 1);

    openDialog(make(QString()));
    openDialog(make(QString()));
    EXPECT_EQ(windows().size(), 3);
}

// Confirming forwards the notification and closes without the deny
// handler; refusing (deny button, close icon, CLOSE_CONFIRMATION_WINDOW of
// the key) runs the handler once and closes; another key changes nothing.
TEST_F(PopupCommandTest, ConfirmationConfirmAndDenyPaths)
{
    record(QStringLiteral("logout"));
    int denied = 0;
    const auto open = [&](bool closeAfterConfirm, bool displayDeny = true) {
        send(Names::OPEN_CONFIRMATION_WINDOW,
             std::make_shared<ConfirmationWindowNotificationPayload>(
                 vx::platform::mvc::Notification(QStringLiteral("logout"), 7), EntityPK(QStringLiteral("K")),
                 BaseConfirmationWindowData(QStringLiteral("Confirmation"), QStringLiteral("Are you sure?"),
                                            QStringLiteral("Yes"), QStringLiteral("No"), displayDeny),
                 [&denied] { ++denied; }, closeAfterConfirm));
        frames();
        return windows().isEmpty() ? nullptr : windows().last();
    };

    TitleWindowAttendee* window = open(true);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->buttons().size(), 2);
    EXPECT_EQ(qobject_cast<Button*>(window->buttons()[0])->label(), QStringLiteral("Yes"));
    EXPECT_EQ(qobject_cast<Button*>(window->buttons()[1])->label(), QStringLiteral("No"));
    button(window, QStringLiteral("confirmBtn"))->click();
    EXPECT_EQ(sent, QStringList{QStringLiteral("logout")});
    EXPECT_EQ(denied, 0);
    EXPECT_TRUE(windows().isEmpty());

    sent.clear();
    window = open(false);
    button(window, QStringLiteral("confirmBtn"))->click();
    button(window, QStringLiteral("confirmBtn"))->click();
    EXPECT_EQ(sent.size(), 2);
    EXPECT_EQ(windows().size(), 1);
    button(window, QStringLiteral("denyBtn"))->click();
    EXPECT_EQ(denied, 1);
    EXPECT_TRUE(windows().isEmpty());

    window = open(true, false);
    ASSERT_EQ(window->buttons().size(), 1);
    qobject_cast<Button*>(window->findPart<QWidget>(QStringLiteral("closeButton")))->click();
    EXPECT_EQ(denied, 2);
    EXPECT_TRUE(windows().isEmpty());

    open(true);
    send(Names::CLOSE_CONFIRMATION_WINDOW, EntityPK(QStringLiteral("other")));
    EXPECT_EQ(windows().size(), 1);
    EXPECT_EQ(denied, 2);
    send(Names::CLOSE_CONFIRMATION_WINDOW, EntityPK(QStringLiteral("K")));
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_EQ(denied, 3);
}

// Leaving a location closes the popups opened under its key only, dominant
// or not; REMOVE_DOMINANT_POPUPS closes dominant popups only.
TEST_F(PopupCommandTest, LocationAndDominantRemoval)
{
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("hall")));
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("booth")));
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("lounge")));
    frames();
    mediator<TestPopupMediator>(TestPopupMediator::NAME + "lounge")->setIsDominant(true);
    ASSERT_EQ(windows().size(), 3);

    send(Names::REMOVE_ALL_LOCATION_POPUPS + "hall");
    EXPECT_EQ(windows().size(), 2);
    EXPECT_FALSE(facade->hasMediator(TestPopupMediator::NAME + "hall"));
    EXPECT_TRUE(facade->hasMediator(TestPopupMediator::NAME + "booth"));

    send(Names::REMOVE_DOMINANT_POPUPS);
    EXPECT_EQ(windows().size(), 1);
    EXPECT_TRUE(facade->hasMediator(TestPopupMediator::NAME + "booth"));

    send(Names::REMOVE_ALL_LOCATION_POPUPS + "hal");
    send(Names::REMOVE_ALL_LOCATION_POPUPS);
    EXPECT_EQ(windows().size(), 1);
}

// Only web and mail addresses reach the outside browser, in the window "_new".
TEST_F(PopupCommandTest, BrowserLinksOpenOnlyWebAndMailAddresses)
{
    struct Case {
        QString address;
        bool opens;
    };
    const Case cases[] = {
        {QString(), false},
        {QStringLiteral("https://example.com/a"), true},
        {QStringLiteral("http://example.com"), true},
        {QStringLiteral("MAILTO:help@example.com"), true},
        {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("vx-app://launch"), false},
        {QStringLiteral("relative/page.html"), false},
    };
    for (const Case& c : cases) {
        browser.opened.clear();
        send(Names::OPEN_BROWSER_LINK, c.address);
        ASSERT_EQ(browser.opened.size(), c.opens ? 1 : 0) << c.address.toStdString();
        if (c.opens) {
            EXPECT_EQ(browser.opened.first().window, QStringLiteral("_new"));
        }
    }
}

// A popup given a point keeps it; without one it is centred at once;
// CENTER_POPUP centres at the next frame.
TEST_F(PopupCommandTest, PlacementByPointAndCentring)
{
    auto placed = payloadFor(QStringLiteral("placed"));
    placed->point = QPoint(40, 50);
    send(Names::OPEN_POPUP, placed);
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("centred")));
    const auto list = windows();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0]->pos(), QPoint(40, 50));
    EXPECT_EQ(list[1]->pos(), vx::platform::ui::PopupLayer::centeredPosition(frame.size(), list[1]->size()));

    const auto m = mediator<TestPopupMediator>(TestPopupMediator::NAME + "placed");
    send(Names::CENTER_POPUP, std::static_pointer_cast<PopableMediatorI>(m));
    EXPECT_EQ(list[0]->pos(), QPoint(40, 50));
    frames();
    EXPECT_EQ(list[0]->pos(), vx::platform::ui::PopupLayer::centeredPosition(frame.size(), list[0]->size()));
}

// A mobile popup sits 30 from the top, at most half the application less 20
// high, centred horizontally.
TEST_F(PopupCommandTest, MobilePopupPlacement)
{
    frame.resize(1600, 1200);
    auto payload = payloadFor(QStringLiteral("chat"));
    payload->data = TestPopupMediator::Look{.mobile = true};
    send(Names::OPEN_POPUP, payload);
    ASSERT_EQ(windows().size(), 1);
    TitleWindowAttendee* window = windows().first();
    EXPECT_EQ(window->height(), 580);
    EXPECT_EQ(window->y(), 30);
    EXPECT_EQ(window->x(), 800 - window->width() / 2);
}

// A popup without data opens with its mediator's defaults; data of another
// type than the mediator takes is a sender's fault, refused before the
// mediator or its window is made (it used to open with the defaults).
TEST_F(PopupCommandTest, DataReachesTheMediatorByItsType)
{
    auto none = payloadFor(QStringLiteral("plain"));
    send(Names::OPEN_POPUP, none);
    ASSERT_EQ(windows().size(), 1);
    EXPECT_TRUE(facade->hasMediator(TestPopupMediator::NAME + QStringLiteral("plain")));

    auto bare = payloadFor(QStringLiteral("bare"));
    bare->data = QSize(420, 160); // the size alone, not the mediator's Look
    EXPECT_THROW(send(Names::OPEN_POPUP, bare), vx::platform::mvc::BodyTypeError);
    EXPECT_EQ(windows().size(), 1);
    EXPECT_FALSE(facade->hasMediator(TestPopupMediator::NAME + QStringLiteral("bare")));
}

// A custom effect wins over the table's; an id the table lacks gives none.
TEST_F(PopupCommandTest, OpeningEffectChoice)
{
    TestPopupCommand::effects = std::make_shared<OneEffectTable>();
    bool customMade = false;
    auto custom = payloadFor(QStringLiteral("custom"));
    custom->windowEffectId = QStringLiteral("fadeIn");
    custom->customWindowEffect = [&customMade](QWidget* target) {
        customMade = true;
        return Effect::fade(target, 0.0, 1.0, 100);
    };
    auto missing = payloadFor(QStringLiteral("missing"));
    missing->windowEffectId = QStringLiteral("nothingHere");
    auto table = payloadFor(QStringLiteral("table"));
    table->windowEffectId = QStringLiteral("fadeIn");
    send(Names::OPEN_POPUP, custom);
    send(Names::OPEN_POPUP, missing);
    send(Names::OPEN_POPUP, table);
    const auto list = windows();
    ASSERT_EQ(list.size(), 3);
    EXPECT_TRUE(customMade);
    EXPECT_FALSE(list[1]->openEffect());
    EXPECT_TRUE(list[2]->openEffect());
}

// The popup-blocked window completes the address against the dynamic base,
// opens once, and its button opens the address in a new window and closes.
TEST_F(PopupCommandTest, PopupBlockedWindow)
{
    registerSession(QStringLiteral("Attendee"), false);
    auto blocked = std::make_shared<OpenPopupBlockerDialogPayload>(QStringLiteral("report.pdf"),
                                                                   QStringLiteral("The page was blocked."));
    send(Names::OPEN_POPUP_BLOCKER_DIALOG_WINDOW, blocked);
    send(Names::OPEN_POPUP_BLOCKER_DIALOG_WINDOW,
         std::make_shared<OpenPopupBlockerDialogPayload>(QStringLiteral("/x"), QStringLiteral("again")));
    frames();
    EXPECT_EQ(blocked->url, QStringLiteral("https://dyn.example/report.pdf"));
    ASSERT_EQ(windows().size(), 1);
    TitleWindowAttendee* window = windows().first();
    EXPECT_EQ(window->title(), QStringLiteral("Popup Blocked"));
    EXPECT_EQ(window->content()->width(), 304);

    button(window, QStringLiteral("openBtn"))->click();
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.first().url, QStringLiteral("https://dyn.example/report.pdf"));
    EXPECT_EQ(browser.opened.first().window, QStringLiteral("_blank"));
    EXPECT_TRUE(windows().isEmpty());
}

// A parallel effect asked to play while another plays completes at once.
TEST_F(PopupCommandTest, ParallelEffectPlaysOneAtATime)
{
    QWidget a(&frame), b(&frame);
    BaseParallelEffect first({Effect::fade(&a, 1.0, 0.0, 1000)});
    BaseParallelEffect second({Effect::fade(&b, 1.0, 0.0, 1000)});
    first.play();
    EXPECT_TRUE(BaseParallelEffect::isPlayingInstance);
    EXPECT_TRUE(first.isPlaying());
    second.play();
    EXPECT_FALSE(second.isPlaying());
    EXPECT_FALSE(BaseParallelEffect::isPlayingInstance); // any end clears the flag
    clock.advance(1100);
    EXPECT_FALSE(first.isPlaying());
}
