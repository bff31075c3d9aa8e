/*
 * Opens popup windows the way the application does, draws each one to a picture, and then checks
 * the same widget by what it shows. A test sends a popup notification, last() lets the frames run
 * and hands back the newest window, render() writes the picture, and the expectations then compare
 * the visible texts in order, the skin state and a few sizes. The log view is the exception: it is
 * put on the popup layer directly, without a notification or a title window. Within a test, popups
 * stay open and pile up, so the order of opening decides which window is in front.
 */
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/utils/logging/ObjectsLogger.h"
#include "common/infra/view/components/MobileLoggingView.h"
#include "common/infra/view/popup/OpenPopUpFailed.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "common/infra/view/windows/BaseConfirmationWindow.h"
#include "common/infra/view/windows/DialogWindow.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RichTextView.h"
#include "platform/logging/Log.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

using namespace vx::infra;
using namespace vx::infra::test;
using Names = InfraControlNotificationNames;
using vx::test::shownTexts;
using vx::test::showsPart;
using vx::test::showsText;

namespace {


class PopupGallery : public PopupFixture {
protected:
    // Renders the widget to NAME.png and checks that it rendered.
    void render(QWidget* widget, const QString& name) { renderToGallery(widget, name, 2600); }
    // Gives the window opened last, or null when none is open. The frames run first because part
    // of the popup work waits for a frame, so a picture taken straight after send() could show an
    // unfinished window.
    TitleWindowAttendee* last()
    {
        frames();
        return windows().isEmpty() ? nullptr : windows().last();
    }
};

} // namespace

TEST_F(PopupGallery, AlertWindow)
{
    // The second argument is the label of the closing button. None is given here, so the window
    // falls back to "Close"; the information window test passes "OK" and sees that instead.
    send(Names::OPEN_ALERT_WINDOW,
         std::make_shared<AlertWindowNotificationPayload>(
             QStringLiteral("The session you tried to join has not started yet. Please come back later."), QString(),
             true, QStringLiteral("Notice")));
    TitleWindowAttendee* window = last();
    render(window, QStringLiteral("alert_window"));
    // Minimise and close icons, the title, the message beside the warning
    // picture, the one closing button.
    EXPECT_EQ(shownTexts(window),
              QStringList({QStringLiteral("–"), QStringLiteral("×"), QStringLiteral("Notice"),
                           QStringLiteral("The session you tried to join has not started yet. Please come back later."),
                           QStringLiteral("Close")}));
    // The closing button sits in the control bar, which is why a plain alert has the skin state
    // with a bar.
    EXPECT_EQ(window->skin()->skinState(), QStringLiteral("normalWithControlBar"));
    auto* alert = qobject_cast<AlertWindow*>(window->content());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->image()->currentFrame(), AlertWindow::warningImage());
    EXPECT_EQ(alert->alertText()->width(), 500); // not multiplied
    EXPECT_LT(alert->image()->geometry().right(), alert->alertText()->geometry().left());
}

TEST_F(PopupGallery, InformationWindow)
{
    send(Names::OPEN_INFO_WINDOW,
         std::make_shared<AlertWindowNotificationPayload>(
             QStringLiteral("<b>Welcome!</b><br>Your briefcase now holds 3 documents."), QStringLiteral("OK"), true,
             QString(), true));
    TitleWindowAttendee* window = last();
    render(window, QStringLiteral("information_window"));
    // No title; the message formatted; the payload's button label.
    EXPECT_TRUE(showsText(window, QStringLiteral("Welcome!")));
    EXPECT_TRUE(showsText(window, QStringLiteral("Your briefcase now holds 3 documents.")));
    // If the message were shown as plain text, the tags themselves would be visible, so their
    // absence proves that it was formatted.
    EXPECT_FALSE(showsText(window, QStringLiteral("<b>")));
    EXPECT_EQ(shownTexts(window).last(), QStringLiteral("OK"));
    EXPECT_FALSE(showsText(window, QStringLiteral("Close")));
}

TEST_F(PopupGallery, DialogWindow)
{
    // The eighth argument would make the dialog unique and the ninth would name the notification
    // of the close icon. Both are left out, so this dialog opens each time and its close icon has
    // nothing to send.
    auto payload = std::make_shared<DialogWindowNotificationPayload>(
        QStringLiteral("<b>Ann Example</b> would like to chat with you."), QString(),
        QList<DialogWindowButtonObject>{
            DialogWindowButtonObject(QIcon(), QStringLiteral("Decline"), QStringLiteral("decline")),
            DialogWindowButtonObject(QIcon(), QStringLiteral("Accept"), QStringLiteral("accept"))},
        -1, 190, -1, -1, QString(), QString(), std::any(), QStringLiteral("Chat request"), true, true);
    send(Names::OPEN_DIALOG_WINDOW, payload);
    TitleWindowAttendee* window = last();
    render(window, QStringLiteral("dialog_window"));
    // Unlike the alert and the confirmation, the dialog shows no minimise sign. The message
    // appears without its tags, and the buttons keep the order of the payload's list.
    EXPECT_EQ(shownTexts(window),
              QStringList({QStringLiteral("×"), QStringLiteral("Chat request"),
                           QStringLiteral("Ann Example would like to chat with you."), QStringLiteral("Decline"),
                           QStringLiteral("Accept")}));
    auto* dialog = qobject_cast<DialogWindow*>(window->content());
    ASSERT_NE(dialog, nullptr);
    // A tablet dialog is 900 wide whatever the payload.
    EXPECT_EQ(dialog->width(), 900);
}

TEST_F(PopupGallery, ConfirmationWindow)
{
    send(Names::OPEN_CONFIRMATION_WINDOW,
         std::make_shared<ConfirmationWindowNotificationPayload>(vx::platform::mvc::Notification(QStringLiteral("go")),
                                                                  EntityPK(QStringLiteral("K")),
                                                                  BaseConfirmationWindowData()));
    TitleWindowAttendee* window = last();
    render(window, QStringLiteral("confirmation_window"));
    EXPECT_EQ(shownTexts(window),
              QStringList({QStringLiteral("–"), QStringLiteral("×"), QStringLiteral("Confirmation"),
                           QStringLiteral("Are you sure?"), QStringLiteral("Yes"), QStringLiteral("No")}));
    // Searched for at any depth below the window, so the test does not depend on how the content
    // is nested.
    auto* confirmation = window->findChild<BaseConfirmationWindow*>();
    ASSERT_NE(confirmation, nullptr);
    // This text width is scaled by FACTOR, whereas the alert's 500 is used as it stands.
    EXPECT_EQ(confirmation->findChild<vx::platform::ui::RichTextView*>(QStringLiteral("contentText"))->width(),
              260 * vx::platform::ui::FACTOR);
    EXPECT_FALSE(showsPart(window, QStringLiteral("phoneUI")));
}

TEST_F(PopupGallery, PopupBlockedWindow)
{
    // The address is already complete, so no session is registered to supply a base for it, as the
    // command test does for a relative one.
    send(Names::OPEN_POPUP_BLOCKER_DIALOG_WINDOW,
         std::make_shared<OpenPopupBlockerDialogPayload>(QStringLiteral("https://example.com/report.pdf"),
                                                         QStringLiteral("The document could not be opened.")));
    TitleWindowAttendee* window = last();
    render(window, QStringLiteral("popup_blocked_window"));
    EXPECT_EQ(shownTexts(window),
              QStringList({QStringLiteral("×"), QStringLiteral("Popup Blocked"),
                           QStringLiteral("The document could not be opened."), QStringLiteral("Open")}));
    auto* blocked = window->findChild<OpenPopUpFailed*>();
    ASSERT_NE(blocked, nullptr);
    EXPECT_EQ(blocked->width(), 304);
}

// The title window in its states: plain, with a control bar, without a
// title, behind another window, disabled, and contracted with its toggle.
TEST_F(PopupGallery, TitleWindowStates)
{
    // Opens one more popup over those already there. Each call needs a key of its own: these
    // payloads are unique, so a repeated key would make the open window glow instead, and last()
    // would return an older one.
    const auto open = [&](const QString& key, bool withButtons) {
        auto payload = payloadFor(key);
        payload->title = QStringLiteral("Booth: Example Corp");
        payload->data = TestPopupMediator::Look{.size = QSize(420, 160)};
        // False for the key "contracted" alone, and that is the one window here that shows the
        // toggle. With true, as for "normal", the close icon stands by itself.
        payload->showMinimizeIcon = key != QLatin1String("contracted");
        send(Names::OPEN_POPUP, payload);
        TitleWindowAttendee* window = last();
        // Setting buttons on the open window is what gives it a control bar: the state goes from
        // "normal" to "normalWithControlBar".
        if (withButtons)
            window->setButtons({TitleWindowButtonObject(QStringLiteral("Cancel"), QIcon(), {}),
                                TitleWindowButtonObject(QStringLiteral("Send"), QIcon(), {}, {}, {},
                                                        TitleWindowButtonObject::GREEN)});
        return window;
    };
    const QString title = QStringLiteral("Booth: Example Corp");
    // Shared by the front, inactive and disabled windows. Their texts are the same, so only the
    // skin state tells them apart.
    const QStringList withButtons{QStringLiteral("×"), title, QStringLiteral("Cancel"), QStringLiteral("Send")};
    const auto state = [](TitleWindowAttendee* window) { return window->skin()->skinState(); };

    TitleWindowAttendee* normal = open(QStringLiteral("normal"), false);
    render(normal, QStringLiteral("title_window_normal"));
    EXPECT_EQ(shownTexts(normal), QStringList({QStringLiteral("×"), title}));
    EXPECT_EQ(state(normal), QStringLiteral("normal"));

    TitleWindowAttendee* withBar = open(QStringLiteral("bar"), true);
    render(withBar, QStringLiteral("title_window_with_control_bar"));
    EXPECT_EQ(shownTexts(withBar), withButtons);
    EXPECT_EQ(state(withBar), QStringLiteral("normalWithControlBar"));

    // Also pushes the window with the bar behind, which the inactive picture below relies on; keep
    // this order.
    TitleWindowAttendee* noTitle = open(QStringLiteral("noTitle"), true);
    noTitle->setIsWithoutTitle(true);
    render(noTitle, QStringLiteral("title_window_without_title"));
    EXPECT_EQ(shownTexts(noTitle), QStringList({QStringLiteral("×"), QStringLiteral("Cancel"), QStringLiteral("Send")}));
    // The state name is built up in parts: normal, inactive or disabled, then the control bar,
    // then the missing title.
    EXPECT_EQ(state(noTitle), QStringLiteral("normalWithControlBarWithoutTitle"));

    render(withBar, QStringLiteral("title_window_inactive"));
    EXPECT_EQ(shownTexts(withBar), withButtons);
    EXPECT_EQ(state(withBar), QStringLiteral("inactiveWithControlBar"));

    TitleWindowAttendee* disabled = open(QStringLiteral("disabled"), true);
    disabled->setEnabled(false);
    render(disabled, QStringLiteral("title_window_disabled"));
    EXPECT_EQ(shownTexts(disabled), withButtons);
    // This window is the newest, yet its state begins with "disabled" rather than "normal".
    EXPECT_EQ(state(disabled), QStringLiteral("disabledWithControlBar"));

    TitleWindowAttendee* contracted = open(QStringLiteral("contracted"), false);
    // Contracting also changes the order of the texts: the title now comes first and the close
    // icon last.
    contracted->setMinimized(true);
    render(contracted, QStringLiteral("title_window_contracted"));
    // The toggle shows beside the close icon; the reduced size is not multiplied.
    EXPECT_EQ(shownTexts(contracted), QStringList({title, QStringLiteral("–"), QStringLiteral("×")}));
    EXPECT_TRUE(showsPart(contracted, QStringLiteral("contractEnlargeButton")));
    EXPECT_EQ(contracted->size(), QSize(448, 317));
}

TEST_F(PopupGallery, LogViewer)
{
    auto* view = new MobileLoggingView(ObjectsLogger::instance(facade->context()));
    vx::platform::ui::PopupManager::of(&frame)->addPopup(view);
    frames();
    // The lines are logged once the view is open, so the page has to take in new lines while it is
    // showing. Each {0} is replaced by the argument that follows.
    const auto logger = vx::platform::logging::Log::getLogger(QStringLiteral("com.kestrova.common.infra.Gallery"));
    logger.info(QStringLiteral("Connected to {0}"), QStringLiteral("https://events.example"));
    logger.warn(QStringLiteral("Slow answer from {0}"), QStringLiteral("LocationServiceInterface"));
    render(view, QStringLiteral("log_viewer"));
    // The log page with its controls and the lines logged so far; the
    // objects page stays hidden.
    EXPECT_TRUE(showsText(view, QStringLiteral("Logger     Build Number: ")));
    // contains() compares whole texts, so "Log" has to stand on its own and is not satisfied by
    // the heading that begins with "Logger".
    for (const char* text : {"Log", "Objects", "Apply", "Copy", "Clear", "com.kestrova.*"})
        EXPECT_TRUE(shownTexts(view).contains(QString::fromLatin1(text))) << text;
    EXPECT_TRUE(showsText(view, QStringLiteral("[INFO] com.kestrova.common.infra.Gallery Connected to https://events.example")));
    EXPECT_TRUE(showsText(view, QStringLiteral("Slow answer from LocationServiceInterface")));
    EXPECT_FALSE(showsText(view, QStringLiteral("Capture remote answers")));
}
