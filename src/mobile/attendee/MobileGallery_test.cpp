/*
 * Drives the launcher and the popup windows for tablets and phones, renders each state to the
 * gallery under a name, and checks the visible texts in order, the named parts and some geometry.
 * The launcher and the phone About window are built directly. The other windows are opened by
 * notifications: a test sets the device kind, binds the popup command for that device, sends a
 * notification, lets frames run and then inspects the result. Tablet popups are read from
 * windows(), phone popups from the PhonePopupManager of the facade's context, which hands out one
 * current popup at a time.
 */
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "mobile/attendee/AttendeePopupCommand.h"
#include "mobile/attendee/KestrovaAttendeePhonePopupCommand.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/view/EditionInfo.h"
#include "mobile/infra/view/components/AboutWindow.h"
#include "mobile/infra/view/components/BackDrop.h"
#include "mobile/infra/view/components/PhoneAboutWindow.h"
#include "mobile/infra/view/mediators/AboutWindowMediator.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "common/infra/view/windows/BaseConfirmationWindow.h"
#include "common/infra/view/windows/DialogWindow.h"
#include "mobile/infra/view/phone/GroupTitleWindow.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/Scale.h"
#include "mobile/infra/view/phone/PhonePopupManager.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"

#include <QDir>
#include <QFileInfo>

using namespace vx::mobile;
using vx::infra::test::PopupFixture;
using Names = vx::infra::InfraControlNotificationNames;
using vx::test::shownTexts;
using vx::test::showsPart;
using vx::test::showsText;

namespace {


// Adds two things to the popup fixture: swapping the popup command set for the one under test, and
// building entries for the launcher's list of recent events.
class MobileGallery : public PopupFixture {
protected:
    // With effects at zero duration no transition has to be waited for before a window is drawn or
    // measured.
    MobileGallery() { vx::platform::ui::Effect::setZeroDuration(true); }

    void render(QWidget* widget, const QString& name) { renderToGallery(widget, name); }
    // Clears the popup notifications first, so that the given command set is the one that answers
    // them. DevicePopups relies on this when it changes from the tablet set to the phone set
    // within one test.
    void bind(const std::shared_ptr<vx::infra::PopupCommand>& command)
    {
        // A popup notification left out of this list would keep any handler registered for it
        // earlier.
        for (const QString& n : QStringList{Names::OPEN_POPUP, Names::REMOVE_POPUP, Names::OPEN_ALERT_WINDOW, Names::OPEN_INFO_WINDOW,
                                 Names::OPEN_DIALOG_WINDOW, Names::OPEN_CONFIRMATION_WINDOW,
                                 Names::CLOSE_CONFIRMATION_WINDOW, Names::OPEN_POPUP_BLOCKER_DIALOG_WINDOW,
                                 Names::OPEN_BROWSER_LINK, Names::CENTER_POPUP})
            facade->removeCommand(n);
        command->registerCommands();
    }
    LaunchKeysPtr recent(const QString& name)
    {
        // The image entry is present but empty, so the launcher tests depend on the event's name
        // alone.
        auto keys = std::make_shared<LaunchKeys>();
        keys->insert(QStringLiteral("eventName"), name);
        keys->insert(QStringLiteral("eventImage"), QString());
        return keys;
    }
};

} // namespace

// The launcher in its three states.
TEST_F(MobileGallery, Launcher)
{
    const auto shell = ShellSettings::fromEnvironment();
    const EditionInfo edition;
    // The launcher is a plain widget here, with no facade or command involved, so the test has to
    // size and show it itself.
    BackDrop backDrop(shell, edition);
    backDrop.resize(900, 1300);
    backDrop.show();
    // No state has been set yet, so this picture shows the state in which the launcher starts.
    render(&backDrop, QStringLiteral("launcher_no_recents"));
    const QString welcome = QStringLiteral("Open an event from its invitation link to join it.");
    // Comparing the whole list also proves what is absent: a stray "Recent events" heading would
    // fail here.
    EXPECT_EQ(shownTexts(&backDrop), QStringList({welcome, QStringLiteral("Test my connection"), QStringLiteral("Support")}));
    EXPECT_TRUE(showsPart(&backDrop, QStringLiteral("logo")));
    EXPECT_TRUE(showsPart(&backDrop, QStringLiteral("selfTestLogo")));
    // The entries are handed over before the state changes, and their order here is the order
    // expected on screen.
    backDrop.setRecents({recent(QStringLiteral("Spring Career Fair")), recent(QStringLiteral("Product Summit 2024")),
                         recent(QStringLiteral("Partner Days"))});
    backDrop.setCurrentState(BackDropI::HAS_RECENTS);
    render(&backDrop, QStringLiteral("launcher_recents"));
    EXPECT_EQ(shownTexts(&backDrop),
              QStringList({welcome, QStringLiteral("Recent events"), QStringLiteral("Spring Career Fair"),
                           QStringLiteral("Product Summit 2024"), QStringLiteral("Partner Days"),
                           QStringLiteral("or tap an event you opened before"), QStringLiteral("Test my connection"),
                           QStringLiteral("Support")}));
    // The three recent events are still set, so their absence below comes from the state and not
    // from an empty list.
    backDrop.setCurrentState(BackDropI::FORCE_UPDATE);
    render(&backDrop, QStringLiteral("launcher_force_update"));
    // The update offer replaces the list; the self-test bar stays above it.
    EXPECT_EQ(shownTexts(&backDrop),
              QStringList({welcome, QStringLiteral("Test my connection"),
                           QStringLiteral("A newer version of the application is required to join events. Please update it."),
                           QStringLiteral("Update"), QStringLiteral("Support")}));
    // The text comparison cannot notice a list that is visible but empty, so the part itself is
    // checked as well.
    EXPECT_FALSE(showsPart(&backDrop, QStringLiteral("recentList")));
}

// The About window on a tablet, in its title window, and on a phone.
TEST_F(MobileGallery, AboutWindows)
{
    // Set before either window is built, because the tablet and the phone window are both expected
    // to show this version.
    MobileAccessLayer::manager().setCurrentVersion(QStringLiteral("3.91"));
    // The device kind comes before the command set and the popup, so that both already find a
    // tablet.
    DeviceFacts::setIsPhone(false);
    bind(std::make_shared<AttendeePopupCommand>());
    send(Names::OPEN_POPUP, AboutWindowMediator::popupPayload(QStringLiteral("G")));
    frames();
    ASSERT_FALSE(windows().isEmpty());
    render(windows().last(), QStringLiteral("about_window_tablet"));
    const QStringList tablet = shownTexts(windows().last());
    // Stops the test on a wrong count, since the indexed reads below need all six entries. The
    // failure message lists the texts that were found.
    ASSERT_EQ(tablet.size(), 6) << tablet.join(QLatin1Char('|')).toStdString();
    // The first two entries are the close sign and the title from the surrounding title window;
    // the product name and the version belong to the About content.
    EXPECT_EQ(tablet.mid(0, 4), QStringList({QStringLiteral("×"), QStringLiteral("About"), QStringLiteral("Halvoria"),
                                             QStringLiteral("Version: 3.91")}));
    // Build and runtime values are not fixed by the test, so only their labels are compared.
    EXPECT_TRUE(tablet.at(4).startsWith(QStringLiteral("Build: ")));
    EXPECT_TRUE(tablet.at(5).startsWith(QStringLiteral("Runtime: ")));
    EXPECT_TRUE(showsPart(windows().last(), QStringLiteral("appLogo")));

    // Built without the popup command and so without a title window, which is why neither the
    // close sign nor a title is expected below. The device kind still says tablet at this point,
    // so the phone layout comes from the class itself.
    PhoneAboutWindow phone;
    phone.showEdition(EditionInfo{});
    phone.resize(720, 1280);
    phone.show();
    render(&phone, QStringLiteral("about_window_phone"));
    // No runtime line on phones.
    const QStringList onPhone = shownTexts(&phone);
    // Product name, version and build make three; a runtime line would make it four.
    ASSERT_EQ(onPhone.size(), 3) << onPhone.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(onPhone.at(0), QStringLiteral("Halvoria"));
    EXPECT_EQ(onPhone.at(1), QStringLiteral("Version: 3.91"));
    EXPECT_TRUE(onPhone.at(2).startsWith(QStringLiteral("Build: ")));
}

// A tablet alert in the tablet title window, and a phone popup full screen.
TEST_F(MobileGallery, DevicePopups)
{
    DeviceFacts::setIsPhone(false);
    bind(std::make_shared<AttendeePopupCommand>());
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("tablet")));
    frames();
    ASSERT_FALSE(windows().isEmpty());
    render(windows().last(), QStringLiteral("tablet_popup"));
    // This popup brings no text of its own, so the close sign of the title window is all that
    // shows.
    EXPECT_EQ(shownTexts(windows().last()), QStringList({QStringLiteral("×")}));
    // The first popup is left open, and the alert is then read as the last entry of windows().
    // Only a message is passed, yet a "Close" button is expected too.
    send(Names::OPEN_ALERT_WINDOW, std::make_shared<vx::infra::AlertWindowNotificationPayload>(
                                       QStringLiteral("Your session will end in two minutes.")));
    frames();
    render(windows().last(), QStringLiteral("tablet_alert"));
    // The tablet alert skin shows no title row.
    EXPECT_EQ(shownTexts(windows().last()),
              QStringList({QStringLiteral("×"), QStringLiteral("Your session will end in two minutes."),
                           QStringLiteral("Close")}));

    // From here on the same facade serves a phone. The device kind changes before the new command
    // set is bound, and results are read from the PhonePopupManager instead of windows().
    DeviceFacts::setIsPhone(true);
    bind(std::make_shared<KestrovaAttendeePhonePopupCommand>());
    // Frame and popup layer get the same size, which is the size the full-screen check below
    // expects of the popup.
    frame.resize(720, 1280);
    layer()->resize(720, 1280);
    auto payload = AboutWindowMediator::popupPayload(QStringLiteral("P"));
    send(Names::OPEN_POPUP, payload);
    frames();
    // Guards the popup pointer that is dereferenced below.
    ASSERT_NE(PhonePopupManager::instance(facade->context()).currentPopup(), nullptr);
    render(&frame, QStringLiteral("phone_popup"));
    auto* popup = PhonePopupManager::instance(facade->context()).currentPopup();
    EXPECT_EQ(popup->size(), QSize(720, 1280)); // full screen
    const QStringList shown = shownTexts(popup);
    // Three is a lower bound because only the first three texts are compared; version and build
    // may follow them.
    ASSERT_GE(shown.size(), 3) << shown.join(QLatin1Char('|')).toStdString();
    // The phone title window puts the title before the close sign, the reverse of the tablet
    // order.
    EXPECT_EQ(shown.mid(0, 3), QStringList({QStringLiteral("About"), QStringLiteral("×"), QStringLiteral("Halvoria")}));
    EXPECT_FALSE(showsText(popup, QStringLiteral("Runtime: ")));
}

// The shared windows on a phone: full screen, the picture above a centred
// message in one column, message sizes as given (not multiplied).
TEST_F(MobileGallery, PhoneWindows)
{
    DeviceFacts::setIsPhone(true);
    bind(std::make_shared<KestrovaAttendeePhonePopupCommand>());
    frame.resize(720, 1280);
    layer()->resize(720, 1280);

    // Designated initializers cannot pass through make_shared, so a complete payload is built
    // first and handed over as one argument.
    send(Names::OPEN_ALERT_WINDOW, std::make_shared<vx::infra::AlertWindowNotificationPayload>(
                                       vx::infra::AlertWindowNotificationPayload{
                                           .message = QStringLiteral("Your session will end in two minutes."),
                                           .title = QStringLiteral("Notice")}));
    frames();
    auto* popup = PhonePopupManager::instance(facade->context()).currentPopup();
    ASSERT_NE(popup, nullptr);
    render(&frame, QStringLiteral("phone_alert"));
    EXPECT_TRUE(showsText(popup, QStringLiteral("Your session will end in two minutes.")));
    // The current popup is the title window; the alert is nested in it, and findChild searches all
    // levels below.
    auto* alert = popup->findChild<vx::infra::AlertWindow*>();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(showsPart(alert, QStringLiteral("phoneUI")));
    auto* text = alert->alertText();
    EXPECT_EQ(text->style().font.pixelSize(), 36);
    EXPECT_TRUE(text->style().font.bold());
    // The message takes 80 % of the group but at most 400 pixels. A group 720 wide gives min(400,
    // 576) = 400; the percentage decides only below a width of 500.
    EXPECT_EQ(text->width(), qMin(400, int(alert->contentGroup()->width() * 0.8)));
    // 20 pixels above the picture, the message right under it.
    const QPoint picture = alert->image()->mapTo(alert->contentGroup(), QPoint(0, 0));
    // mapTo turns the picture's origin into coordinates of the content group, so the check holds
    // however deeply the picture is nested.
    EXPECT_EQ(picture.y(), 20);
    // No gap is allowed: a picture 100 pixels high would put the message at 120.
    EXPECT_EQ(text->mapTo(alert->contentGroup(), QPoint(0, 0)).y(), 20 + alert->image()->height());
    EXPECT_EQ(alert->image()->geometry().center().x(), text->geometry().center().x());
}

// A phone dialog and a phone confirmation, each filling the screen.
TEST_F(MobileGallery, PhoneDialogAndConfirmation)
{
    DeviceFacts::setIsPhone(true);
    bind(std::make_shared<KestrovaAttendeePhonePopupCommand>());
    frame.resize(720, 1280);
    layer()->resize(720, 1280);

    // The content carries markup, while the check below expects the plain sentence. The width of
    // 600 asked for here does not reach the content either, which is measured at 400.
    send(Names::OPEN_DIALOG_WINDOW,
         std::make_shared<vx::infra::DialogWindowNotificationPayload>(vx::infra::DialogWindowNotificationPayload{
             .content = QStringLiteral("<b>Ann Example</b> would like to chat with you."),
             .popupButtons = {{.label = QStringLiteral("Decline")}, {.label = QStringLiteral("Accept")}},
             .width = 600,
             .title = QStringLiteral("Chat request")}));
    frames();
    auto* popup = PhonePopupManager::instance(facade->context()).currentPopup();
    ASSERT_NE(popup, nullptr);
    render(&frame, QStringLiteral("phone_dialog"));
    auto* dialog = popup->findChild<vx::infra::DialogWindow*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(showsText(popup, QStringLiteral("Ann Example would like to chat with you.")));
    auto* content = dialog->findChild<vx::platform::ui::RichTextView*>(QStringLiteral("content"));
    EXPECT_EQ(content->style().font.pixelSize(), 36);
    EXPECT_EQ(content->width(), 400); // 80 % of 720, at most 400
    // There is no picture in a dialog, so the text itself starts 20 pixels from the top.
    EXPECT_EQ(content->mapTo(dialog, QPoint(0, 0)).y(), 20);

    // Sent while the dialog is still open. The forwarded notification only completes the payload,
    // as no button is pressed in this test.
    send(Names::OPEN_CONFIRMATION_WINDOW,
         std::make_shared<vx::infra::ConfirmationWindowNotificationPayload>(vx::infra::ConfirmationWindowNotificationPayload{
             .forwardNotification = vx::platform::mvc::Notification(QStringLiteral("go")),
             .pk = vx::infra::EntityPK(QStringLiteral("K")),
             .viewData = {.description = QStringLiteral("Leave the event now?")}}));
    frames();
    // Has to be read again: the old pointer belongs to the dialog's popup, not to the
    // confirmation's.
    popup = PhonePopupManager::instance(facade->context()).currentPopup();
    ASSERT_NE(popup, nullptr);
    render(&frame, QStringLiteral("phone_confirmation"));
    auto* confirmation = popup->findChild<vx::infra::BaseConfirmationWindow*>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(showsText(popup, QStringLiteral("Leave the event now?")));
    EXPECT_TRUE(showsPart(confirmation, QStringLiteral("phoneUI")));
    auto* description = confirmation->findChild<vx::platform::ui::RichTextView*>(QStringLiteral("contentText"));
    // Unlike the alert and the dialog, the confirmation scales its measures. A factor of 2, for
    // example, would give a font of 36, a width of 400 and a top of 70.
    EXPECT_EQ(description->style().font.pixelSize(), 18 * vx::platform::ui::FACTOR);
    EXPECT_EQ(description->width(), 200 * vx::platform::ui::FACTOR); // at most, and the screen is wider
    EXPECT_EQ(description->mapTo(confirmation, QPoint(0, 0)).y(), 35 * vx::platform::ui::FACTOR);
}
