// The profile feature end to end: the client opened on the sample event on a
// tablet, profiles and business cards, blocking, messages, the settings
// window with its sections, saves, preview, files, CV and the avatar, against
// the sample server (and its user-files servlet) over loopback on the
// virtual clock.
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "attendee/infra/view/forms/DynamicRegForm.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "attendee/topbar/TopBarNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/TitleWindowTestSupport.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "common/mobileInput/MobileTextArea.h"
#include "common/mobileInput/MobileTextWrapper.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/ProfileCommand.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "common/profile/model/FakeAvatarPictureSource.h"
#include "common/profile/view/components/ProfileDetailsGrid.h"
#include "common/profile/view/mediators/ProfileSettingsViewMediator.h"
#include "common/profile/view/mediators/ProfileViewMediators.h"
#include "common/mobileInput/MobileTextInput.h"
#include "platform/ui/Turn.h"
#include "common/profile/view/mediators/FileUploadViewMediator.h"
#include "common/profile/view/mediators/SendMessageWindowMediator.h"
#include "common/profile/view/renderers/ProfileViewCommunicationItemRenderer.h"
#include "OutsideServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scale.h"
#include "platform/ui/StageHost.h"
#include "platform/ui/ImageView.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/files/pub/FileServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "testsupport/VenueLoopback.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFileDialog>
#include <QGraphicsView>
#include <QTest>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace vx::common::profile {
namespace {

using vx::infra::test::windowOf;
using infra::CommonInfraMediatorNames;
using infra::InfraControlNotificationNames;
using PN = ProfileNotificationNames;
using Row = ProfileViewCommunicationItemRenderer;

// Builds a session with just the two values the profile window is opened by, the user's key and
// the session suffix; its other fields keep their defaults.
std::shared_ptr<flashproxy::visit::UserSessionFDTO> session(const QString& userPk, double suffix)
{
    auto s = std::make_shared<flashproxy::visit::UserSessionFDTO>();
    s->userPk = userPk;
    s->sessionSuffix = suffix;
    return s;
}

// Fixture that runs the client against the sample server and records what the client announces. A
// test calls openClient() first, then acts on the views or sends notifications, and waits with
// pump() until a condition holds, since the server's answers arrive later. The observers fill
// heard, alerts, avatars and confirmation, which the tests read directly.
class ProfileLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerProfile(context);
    }

    // Registers the names of watched() under this, and three of them a second time under the
    // address of the member they fill. The separate owners let TearDown() take each registration
    // back by itself.
    void listen()
    {
        const auto record = [this](const QString& name) {
            facade()->registerObserver(name, this, [this, name](const platform::mvc::Notification&) { heard << name; });
        };
        for (const QString& name : watched())
            record(name);
        facade()->registerObserver(InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW, &confirmation,
                                   [this](const std::shared_ptr<infra::ConfirmationWindowNotificationPayload>& asked) {
                                       confirmation = asked;
                                   });
        // The settings' error alerts only, not the inactivity alert of a long wait.
        facade()->registerObserver(InfraControlNotificationNames::OPEN_ALERT_WINDOW, &alerts,
                                   [this](const std::shared_ptr<infra::AlertWindowNotificationPayload>& alert) {
                                       if (alert->title == QStringLiteral("Error"))
                                           alerts << alert->message;
                                   });
        facade()->registerObserver(attendee::topbar::TopbarAttendeeNotificationNames::UPDATE_AVATAR, &avatars,
                                   [this](const QString& avatar) { avatars << avatar; });
    }
    // One list for both listen() and TearDown(), so that a name added here is observed and also
    // removed again.
    static QStringList watched()
    {
        return {InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW, InfraControlNotificationNames::OPEN_ALERT_WINDOW,
                InfraControlNotificationNames::RESTART_APPLICATION, attendee::topbar::TopbarAttendeeNotificationNames::UPDATE_AVATAR,
                PN::BLOCK_USER_SUCCESSFUL, PN::BLOCK_USER_UNSUCCESSFUL};
    }
    // The observers' callbacks capture this and write into its members, so they are removed before
    // the base class takes the client down. An observer added to listen() under an owner of its
    // own needs its line here.
    void TearDown() override
    {
        for (const QString& name : watched())
            facade()->removeObserver(name, this);
        facade()->removeObserver(InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW, &confirmation);
        facade()->removeObserver(InfraControlNotificationNames::OPEN_ALERT_WINDOW, &alerts);
        facade()->removeObserver(attendee::topbar::TopbarAttendeeNotificationNames::UPDATE_AVATAR, &avatars);
        VenueLoopback::TearDown();
    }
    void openClient()
    {
        open();
        // A fatal assertion inside open() only leaves open() itself, so the failure has to be
        // asked for before the facade is used.
        if (HasFatalFailure())
            return;
        listen();
        // The calls made while the client starts are dropped, so that the tests count only what
        // they cause themselves.
        server.clearLog();
    }
    // The session made an organizer, as the client attributes would say.
    void becomeOrganizer()
    {
        // Works on a copy of the session record and registers a new proxy with it under the old
        // name. Whatever looks the proxy up afterwards sees isOrganizer; the blocking test
        // therefore calls this before it opens a profile.
        const auto vars = std::dynamic_pointer_cast<infra::FlashVarsProxy>(
            facade()->retrieveProxy(infra::InfraModelProxiesNames::FLASH_VARS_PROXY));
        ASSERT_TRUE(vars);
        infra::SessionRecord record = vars->record();
        record.insert(QStringLiteral("isOrganizer"), QStringLiteral("true"));
        facade()->removeProxy(infra::InfraModelProxiesNames::FLASH_VARS_PROXY);
        facade()->registerProxy(std::make_shared<infra::FlashVarsProxy>(infra::InfraModelProxiesNames::FLASH_VARS_PROXY, record));
    }

    // The key is the user's key for an ordinary profile and the session suffix for the preview.
    // The result is null while no such window is open, which the tests use to wait for its
    // closing.
    std::shared_ptr<ProfileViewMediator> profile(const QString& key) const
    {
        return std::dynamic_pointer_cast<ProfileViewMediator>(facade()->retrieveMediator(CommonInfraMediatorNames::PROFILE_MEDIATOR + key));
    }
    // Opens a user's profile and waits until it is filled.
    std::shared_ptr<ProfileViewMediator> openProfile(const QString& userPk, double suffix)
    {
        facade()->sendNotification(PN::SHOW_PROFILE_WINDOW,
                                   std::make_shared<ShowProfileViewNotificationPayload>(session(userPk, suffix)));
        // The mediator exists before its data does, so the wait also needs userProfile(). If it
        // runs out, the operations seen so far go into the failure message and the caller gets
        // null, which it has to assert on.
        const bool filled = pump([&] { return profile(userPk) && profile(userPk)->userProfile(); });
        EXPECT_TRUE(filled) << qPrintable(operations().join(QLatin1Char(' ')));
        return filled ? profile(userPk) : nullptr;
    }
    // The settings window is registered under one fixed key instead of a user's, so no user key is
    // needed to find it. Null while it is closed.
    std::shared_ptr<ProfileSettingsViewMediator> settings() const
    {
        return std::dynamic_pointer_cast<ProfileSettingsViewMediator>(
            facade()->retrieveMediator(CommonInfraMediatorNames::PROFILE_SETTINGS_MEDIATOR + QStringLiteral("GLOBAL_PK")));
    }
    std::shared_ptr<ProfileSettingsViewMediator> openSettings()
    {
        facade()->sendNotification(PN::SHOW_SETTINGS_PROFILE_WINDOW);
        // The time zones are waited for along with the settings, because the tests choose a zone
        // by its index in the filled list.
        pump([&] { return settings() && settings()->userSettings() && !settings()->timeZones().isEmpty(); });
        // The form builds its fields a frame later.
        int frames = 0;
        // The condition counts its own evaluations and becomes true at the sixth, which turns
        // pump() into a short fixed delay. The tests use the same counter where there is no state
        // to wait for.
        pump([&] { return ++frames > 5; });
        return settings();
    }
    // Joins each row's name and value with a blank, so "Job title:" and "Buyer" are compared as
    // "Job title: Buyer". The order of the rows is kept and is part of the comparison.
    static QStringList rowTexts(ProfileView* v)
    {
        QStringList out;
        for (const auto& row : v->detailsList()->rows())
            out << row.name + QLatin1Char(' ') + row.value;
        return out;
    }
    static QStringList contactRows(ProfileView* v)
    {
        QStringList out;
        for (Row* row : v->communicationRows())
            out << row->itemLabel()->text();
        return out;
    }
    // The named argument of the newest call's record argument.
    platform::amf::Value lastArgument(const QString& operation, int index, const QString& member = {}) const
    {
        // Looks at the newest call only. A missing call, an index past the arguments and an
        // unknown member all give an empty value instead of a failure, so an empty result alone
        // does not prove that the call was made.
        const auto calls = callsTo(operation);
        if (calls.isEmpty() || index >= calls.last().arguments.size())
            return {};
        const platform::amf::Value arg = calls.last().arguments.at(index);
        if (member.isEmpty())
            return arg;
        // A typed record is searched by its field names and read by position; anything else is
        // read as a plain object. For example, member "userPk" of argument 0 of blockUser gives
        // "USR_ANNA" after Anna was blocked.
        if (const auto record = arg.record()) {
            const qsizetype i = record->amfFieldNames().indexOf(member);
            return i < 0 ? platform::amf::Value() : record->amfGet(int(i));
        }
        return arg.object() ? arg.object()->member(member) : platform::amf::Value();
    }

    // Names in the order they were heard. The list is not cleared within a test, so contains()
    // tells whether a notification came at any time since openClient(), and a check that one did
    // not come has to stand before the step that causes it.
    QStringList heard;
    // Messages of the alerts titled "Error", oldest first. A test with several rounds clears the
    // list between them.
    QStringList alerts;
    // The addresses sent with UPDATE_AVATAR, which is how the tests see what the top bar is told.
    QStringList avatars;
    // The newest question asked, null before the first. No one presses its button in these tests:
    // they send its forwardNotification themselves, which has the effect of confirming.
    std::shared_ptr<infra::ConfirmationWindowNotificationPayload> confirmation;
};

// Anna's profile: header, online, her four details, Skype, message and the
// LinkedIn profile as contacts, chat and business-card buttons, the turn to
// her two files; no block link for an attendee.
TEST_F(ProfileLoopback, AProfileShowsItsRowsContactsAndFiles)
{
    openClient();
    const auto anna = openProfile(QStringLiteral("USR_ANNA"), 9101);
    ASSERT_TRUE(anna);
    ProfileView* v = anna->profileView();
    EXPECT_EQ(v->nameLabel()->text(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(v->titleLabel()->text(), QStringLiteral("Buyer"));
    EXPECT_EQ(v->companyLabel()->text(), QStringLiteral("Northwind"));
    EXPECT_TRUE(v->userStatus());
    EXPECT_EQ(rowTexts(v), (QStringList{"Job title: Buyer", "Company: Northwind", "Country: Sweden", "Interests: Security, Cloud"}));
    EXPECT_EQ(v->detailsList()->requestedRowCount(), 5);
    EXPECT_EQ(contactRows(v), (QStringList{"Skype", "Send a message", "View Profile"}));
    // Separators stand between the rows, so the last row has none. isHidden() reads the widget's
    // own flag and not whether its window is on screen.
    EXPECT_TRUE(v->communicationRows().last()->separator()->isHidden());
    EXPECT_FALSE(v->communicationRows().first()->separator()->isHidden());
    // Position 1 is "Send a message", the row without a picture. The message tests tap it by this
    // index, so a change in the order of the contacts affects them too.
    EXPECT_TRUE(v->communicationRows().at(1)->itemImage()->isHidden());
    EXPECT_FALSE(v->chatBtn()->isHidden());
    EXPECT_FALSE(v->businessBtn()->isHidden());
    EXPECT_FALSE(v->flipButtonGroup()->isHidden());
    EXPECT_TRUE(v->blockBtn()->isHidden());
    EXPECT_TRUE(v->linkedInLoader()->isHidden()); // no LinkedIn client in this build of the client
    // Filling the window takes a single request; the files and the turn to them come without a
    // second one.
    EXPECT_EQ(callsTo(QStringLiteral("getUserProfile")).size(), 1);
    shoot(windowOf(v), QStringLiteral("profile-front.png"));

    v->flip();
    // The new state alone is not enough, because the first row's widget is read below.
    ASSERT_TRUE(pump([&] { return v->currentState() == ProfileView::SPACE_STATE && v->filesList()->rowCount() == 2; }));
    // The window turned and is itself again.
    const auto turning = [&] {
        // The overlays are searched again at each evaluation, since they may come and go while
        // pump() runs. One that still exists but is hidden counts as finished.
        const auto overlays = application->findChildren<platform::ui::TurnOverlay*>();
        return std::any_of(overlays.begin(), overlays.end(), [](QWidget* w) { return w->isVisible(); });
    };
    // The button's state and the overlay are both waited for, so that the picture below shows the
    // window itself and not a phase of its turn.
    ASSERT_TRUE(pump([&] { return v->flipButton()->isEnabled() && !turning(); }));
    EXPECT_EQ(windowOf(v)->graphicsEffect(), nullptr);
    const auto* first = qobject_cast<attendee::FileViewItemRenderer*>(v->filesList()->rowWidget(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleLabel()->text(), QStringLiteral("Northwind buying guide"));
    // Another person's files can be seen but not deleted.
    EXPECT_TRUE(first->deleteBtn()->isHidden());
    shoot(windowOf(v), QStringLiteral("profile-files.png"));

    // The business-card button opens the card of the same user.
    v->businessBtn()->click();
    // Declared outside the condition, so that the mediator found by the last evaluation is still
    // at hand after pump() returns.
    std::shared_ptr<BusinessCardViewMediator> card;
    ASSERT_TRUE(pump([&] {
        card = std::dynamic_pointer_cast<BusinessCardViewMediator>(
            facade()->retrieveMediator(CommonInfraMediatorNames::BUSINESS_CARD_MEDIATOR + QStringLiteral("USR_ANNA")));
        return card && card->userProfile();
    }));
    ProfileView* c = card->profileView();
    EXPECT_EQ(c->currentState(), ProfileView::BUSINESS_CARD_STATE);
    EXPECT_EQ(rowTexts(c), (QStringList{"E-mail: anna@northwind.example", "Phone: +46 8 555 0101", "Address: Kungsgatan 12, Stockholm"}));
    // The card is the same view class in another state: it leaves out the status icon and the chat
    // button, although Anna is online and her profile offers the chat.
    EXPECT_TRUE(c->statusIcon()->isHidden());
    EXPECT_TRUE(c->chatBtn()->isHidden());
    shoot(windowOf(c), QStringLiteral("profile-business-card.png"));
}

// Ben: seven details scroll, no files and so no turn, no card button; his
// public address is a script and his Skype is off: neither is offered.
TEST_F(ProfileLoopback, LimitsAndAScriptAddressThatIsNotOffered)
{
    openClient();
    const auto ben = openProfile(QStringLiteral("USR_BEN"), 9102);
    ASSERT_TRUE(ben);
    ProfileView* v = ben->profileView();
    EXPECT_FALSE(v->userStatus());
    EXPECT_EQ(v->detailsList()->rowCount(), 7);
    // Seven rows give -1 here, where Anna's four gave a fixed 5.
    EXPECT_EQ(v->detailsList()->requestedRowCount(), -1);
    EXPECT_TRUE(v->flipButtonGroup()->isHidden());
    EXPECT_TRUE(v->businessBtn()->isHidden());
    EXPECT_TRUE(v->chatBtn()->isHidden());
    EXPECT_EQ(contactRows(v), QStringList{"Send a message"});
    // The mediator itself holds no address, so the script is dropped before the view could offer
    // it in a row.
    EXPECT_TRUE(ben->linkedInUrl().isEmpty());
}

// Anna's contact rows pressed where they show: each hands the gate an
// address it opens, and nothing is refused.
TEST_F(ProfileLoopback, ContactRowsOpenWhatTheySay)
{
    openClient();
    onTheStage();
    ASSERT_FALSE(HasFatalFailure());
    const auto anna = openProfile(QStringLiteral("USR_ANNA"), 9101);
    ASSERT_TRUE(anna);
    ProfileView* v = anna->profileView();
    // Each row's label with the full address it has to open. The Skype name becomes a call
    // address, while the profile's address is opened unchanged.
    const struct {
        const char* row;
        const char* opened;
    } cases[] = {{"Skype", "skype:anna.berg?call"}, {"View Profile", "https://www.linkedin.example/in/anna-berg"}};
    for (const auto& c : cases) {
        // Emptied for each row, so that first() below is the address of this row and not of the
        // one before.
        browser.opened.clear();
        Row* row = nullptr;
        for (Row* r : v->communicationRows())
            if (r->itemLabel()->text() == QLatin1String(c.row))
                row = r;
        // A label that matches no row leaves the pointer null, and the test stops here before it
        // is used.
        ASSERT_TRUE(row) << c.row;
        ASSERT_TRUE(pump([&] { return reachable(row); })) << c.row;
        ASSERT_TRUE(press(row)) << c.row;
        ASSERT_TRUE(pump([&] { return !browser.opened.isEmpty(); })) << c.row;
        EXPECT_EQ(browser.opened.first().url, QString::fromLatin1(c.opened)) << c.row;
    }
}

// People the sample lists in its visitors strip, the briefcase's contacts,
// the people search and its suggestions: each profile opens filled, and its
// business-card button, pressed where it shows, opens the card with the
// person's e-mail.
TEST_F(ProfileLoopback, EveryListedPersonOpensAFilledProfileAndCard)
{
    openClient();
    onTheStage();
    ASSERT_FALSE(HasFatalFailure());
    // The suffix is handed over as it is, and 0 is a valid one, as John's entry shows. His first
    // row is the company and not the job title, which is why the expected first row belongs to the
    // table.
    const struct {
        const char* userPk;
        double suffix;
        const char* name;
        const char* firstRow;
        const char* email;
    } people[] = {
        {"USR_CLARA", 9103, "Clara Diaz", "Job title: Analyst", "E-mail: clara@contoso.example"},
        {"USR_BEN_5", 5, "Ben Baker", "Job title: Sales Lead", "E-mail: ben.baker@kestrelsystems.example"},
        {"USR_HUGO", 9108, "Hugo Ito", "Job title: Sales", "E-mail: hugo@wingtip.example"},
        {"USR_JO_1", 0, "John Carter", "Company: Northwind Security", "E-mail: john.carter@northwindsecurity.example"},
    };
    for (const auto& person : people) {
        const QString pk = QString::fromLatin1(person.userPk);
        const auto shown = openProfile(pk, person.suffix);
        ASSERT_TRUE(shown) << person.userPk;
        ProfileView* v = shown->profileView();
        EXPECT_EQ(v->nameLabel()->text(), QString::fromLatin1(person.name));
        // Has to be a fatal check, because first() must not be called on an empty list. The card's
        // rows below are read with value(0), which gives an empty string in that case.
        ASSERT_FALSE(rowTexts(v).isEmpty()) << person.userPk;
        EXPECT_EQ(rowTexts(v).first(), QString::fromLatin1(person.firstRow));
        ASSERT_TRUE(pump([&] { return reachable(v->businessBtn()); })) << person.userPk;
        ASSERT_TRUE(press(v->businessBtn())) << person.userPk;
        std::shared_ptr<BusinessCardViewMediator> card;
        ASSERT_TRUE(pump([&] {
            card = std::dynamic_pointer_cast<BusinessCardViewMediator>(
                facade()->retrieveMediator(CommonInfraMediatorNames::BUSINESS_CARD_MEDIATOR + pk));
            return card && card->userProfile();
        })) << person.userPk;
        EXPECT_EQ(rowTexts(card->profileView()).value(0), QString::fromLatin1(person.email));
        ASSERT_TRUE(press(card->profileView()->closeButton())) << person.userPk;
        // Both windows are closed and waited for before the next person, so that each round starts
        // without the windows of the one before.
        ASSERT_TRUE(pump([&] { return !facade()->hasMediator(CommonInfraMediatorNames::BUSINESS_CARD_MEDIATOR + pk); }));
        ASSERT_TRUE(press(v->closeButton())) << person.userPk;
        ASSERT_TRUE(pump([&] { return !profile(pk); })) << person.userPk;
    }
    // Holds for all the people together, since the list is not cleared between the rounds.
    EXPECT_TRUE(alerts.isEmpty()) << qPrintable(alerts.join(QLatin1Char('\n')));
}

// A profile that never arrives leaves a window whose close button still closes it.
TEST_F(ProfileLoopback, AnUnansweredProfileCanStillBeClosed)
{
    openClient();
    // Keeps the server's answer back, which leaves the window open and unfilled. openProfile()
    // cannot be used here, because it waits for the very profile that does not come.
    server.setHold(QStringLiteral("UserServiceInterface"), QStringLiteral("getUserProfile"), true);
    facade()->sendNotification(PN::SHOW_PROFILE_WINDOW,
                               std::make_shared<ShowProfileViewNotificationPayload>(session(QStringLiteral("USR_ANNA"), 9101)));
    // A held count of 1 shows that the request has reached the server, so the window is closed
    // while its answer is still outstanding.
    ASSERT_TRUE(pump([&] { return profile(QStringLiteral("USR_ANNA")) && server.heldCount() == 1; }));
    profile(QStringLiteral("USR_ANNA"))->profileView()->closeButton()->click();
    ASSERT_TRUE(pump([&] { return !profile(QStringLiteral("USR_ANNA")); }));
    // The hold is lifted first, so that later calls are answered normally, and then the kept
    // answer is let go. By now the mediator is gone from the facade.
    server.setHold(QStringLiteral("UserServiceInterface"), QStringLiteral("getUserProfile"), false);
    server.releaseHeld();
}

// A user the server has no profile of: the window does not stay open and
// empty; the attendee is told, and the message's button closes it.
TEST_F(ProfileLoopback, AProfileTheServerHasNoneOfClosesWithAMessage)
{
    openClient();
    ASSERT_FALSE(HasFatalFailure());
    // No one the sample names: every person it lists has a profile.
    const QString nobody = QStringLiteral("USR_NOBODY");
    // Sent directly instead of through openProfile(), which would report the missing profile as a
    // failure.
    facade()->sendNotification(PN::SHOW_PROFILE_WINDOW,
                               std::make_shared<ShowProfileViewNotificationPayload>(session(nobody, 9199)));
    // Gives the first visible alert or null, searched anew at each call, so it serves for waiting
    // until the message appears and until it has gone. The return type is written out because the
    // two returns have different types.
    const auto shownAlert = [&]() -> infra::AlertWindow* {
        for (auto* alert : application->findChildren<infra::AlertWindow*>())
            if (alert->isVisible())
                return alert;
        return nullptr;
    };
    // The request is part of the condition, so an alert that happens to show earlier does not end
    // the wait.
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("getUserProfile")).isEmpty() && shownAlert(); }))
        << qPrintable(operations().join(QLatin1Char(' ')));
    EXPECT_EQ(shownAlert()->message(), QStringLiteral("This profile is not available."));
    ASSERT_TRUE(pump([&] { return !profile(nobody); }));
    // A closed view may still be found among the application's children, so its visibility is
    // checked and not the number of views.
    for (auto* view : application->findChildren<ProfileView*>())
        EXPECT_FALSE(view->isVisible()) << "no empty profile window stays";

    // The alert's own button, in the window around it.
    platform::ui::Button* close = nullptr;
    // The button may sit in the frame around the message and not in the message itself, so the
    // search climbs from parent to parent until one of them holds a visible button labelled
    // "Close".
    for (QWidget* around = shownAlert(); around && !close; around = around->parentWidget())
        for (auto* button : around->findChildren<platform::ui::Button*>())
            if (button->isVisible() && button->label() == QStringLiteral("Close"))
                close = button;
    ASSERT_TRUE(close);
    ASSERT_TRUE(press(close));
    EXPECT_TRUE(pump([&] { return !shownAlert(); }));
}

// An organizer blocks Anna after confirming: only Anna's window reads
// "Blocked"; Ben's refused block leaves his window at "Block".
TEST_F(ProfileLoopback, BlockingAppliesToTheBlockedUsersWindowOnly)
{
    openClient();
    becomeOrganizer();
    // Both windows are open at the same time, because the outcome of a block is a notification to
    // the whole client and each window has to tell whether it is meant.
    const auto anna = openProfile(QStringLiteral("USR_ANNA"), 9101);
    const auto ben = openProfile(QStringLiteral("USR_BEN"), 9102);
    ASSERT_TRUE(anna && ben);
    ProfileView* a = anna->profileView();
    ProfileView* b = ben->profileView();
    EXPECT_FALSE(a->blockBtn()->isHidden());
    EXPECT_EQ(a->blockBtn()->text(), QStringLiteral("Block"));
    a->dispatchEvent(ProfileView::BLOCK_CLICKED);
    // The question is there as soon as the event has been dispatched, without pump().
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->viewData.title, QStringLiteral("Block Attendee"));
    EXPECT_EQ(confirmation->viewData.description,
              QStringLiteral("Are you sure you want to force Anna Berg - Northwind out of the event? Once blocked, the "
                             "attendee wil not be able to re-enter the event."));
    EXPECT_EQ(confirmation->viewData.confirmBtnText, QStringLiteral("Block"));
    int frames = 0;
    // A few evaluations give the confirmation window time to be built before its picture is taken.
    pump([&] { return ++frames > 3; });
    // The window is known only by its interface and its title, so all widgets are gone through
    // with dynamic_cast. If none matches, no picture is taken and the test goes on.
    for (QWidget* w : application->findChildren<QWidget*>())
        if (auto* window = dynamic_cast<infra::BaseTitleWindowI*>(w); window && window->title() == QStringLiteral("Block Attendee"))
            shoot(w, QStringLiteral("profile-block-confirmation.png"));
    // Takes the place of the confirm button: the payload carries the notification, with its body,
    // that confirming sends on.
    facade()->sendNotification(confirmation->forwardNotification.getName(), confirmation->forwardNotification.getBody());
    ASSERT_TRUE(pump([&] { return heard.contains(PN::BLOCK_USER_SUCCESSFUL); }));
    EXPECT_EQ(lastArgument(QStringLiteral("blockUser"), 0, QStringLiteral("userPk")).toString(), QStringLiteral("USR_ANNA"));
    EXPECT_EQ(lastArgument(QStringLiteral("blockUser"), 2).toString(), QString());
    EXPECT_TRUE(a->isBlocked());
    EXPECT_EQ(a->blockBtn()->text(), QStringLiteral("Blocked"));
    EXPECT_FALSE(b->isBlocked());
    // A blocked link no longer reacts.
    confirmation.reset();
    // The recorded question was emptied just before, so a new one caused by this tap would be
    // noticed.
    tap(a->blockBtn());
    EXPECT_FALSE(confirmation);

    b->dispatchEvent(ProfileView::BLOCK_CLICKED);
    ASSERT_TRUE(confirmation);
    facade()->sendNotification(confirmation->forwardNotification.getName(), confirmation->forwardNotification.getBody());
    // The server refuses this block. Anna's window is checked again below, because a refusal for
    // Ben must not undo what was applied to her.
    ASSERT_TRUE(pump([&] { return heard.contains(PN::BLOCK_USER_UNSUCCESSFUL); }));
    EXPECT_FALSE(b->isBlocked());
    EXPECT_EQ(b->blockBtn()->text(), QStringLiteral("Block"));
    EXPECT_TRUE(a->isBlocked());
}

// The message row opens the send-message window; blanks send nothing; a
// message goes with its blanks and the business card, and the window closes.
TEST_F(ProfileLoopback, AMessageIsSent)
{
    openClient();
    const auto anna = openProfile(QStringLiteral("USR_ANNA"), 9101);
    ASSERT_TRUE(anna);
    anna->profileView()->communicationRows().at(1)->tap();
    std::shared_ptr<SendMessageWindowMediator> window;
    ASSERT_TRUE(pump([&] {
        // This window is registered under the session suffix 9101 and not under "USR_ANNA" like
        // the profile it was opened from.
        window = std::dynamic_pointer_cast<SendMessageWindowMediator>(
            facade()->retrieveMediator(CommonInfraMediatorNames::SEND_MESSAGE_WINDOW_MEDIATOR + QStringLiteral("9101")));
        return window != nullptr;
    }));
    SendMessageWindow* v = window->messageWindow();
    EXPECT_EQ(v->messageSubtitle()->text(), QStringLiteral("Write a message to Anna Berg"));
    EXPECT_EQ(v->messageText()->height(), 100);
    v->messageText()->setText(QStringLiteral("   "));
    // The event is dispatched past the Send button, which is disabled for blanks, so this checks
    // that the handling behind the button refuses them as well.
    v->dispatchEvent(SendMessageWindow::SEND_CLICKED);
    int frames = 0;
    // When nothing is expected to happen there is no state to wait for; the short delay gives an
    // unwanted call the time to show up.
    pump([&] { return ++frames > 5; });
    EXPECT_TRUE(callsTo(QStringLiteral("sendMessage")).isEmpty());
    EXPECT_TRUE(facade()->retrieveMediator(CommonInfraMediatorNames::SEND_MESSAGE_WINDOW_MEDIATOR + QStringLiteral("9101")));
    v->messageText()->setText(QStringLiteral("  Hello Anna, shall we meet at the booth? "));
    v->messageChekbox()->setSelected(true);
    shoot(windowOf(v), QStringLiteral("profile-send-message.png"));
    v->dispatchEvent(SendMessageWindow::SEND_CLICKED);
    ASSERT_TRUE(pump([&] { return callsTo(QStringLiteral("sendMessage")).size() == 1; }));
    EXPECT_EQ(lastArgument(QStringLiteral("sendMessage"), 0, QStringLiteral("userPk")).toString(), QStringLiteral("USR_ANNA"));
    // Blanks decide only whether there is a message at all. The text itself goes out as typed,
    // with two blanks before it and one after it.
    EXPECT_EQ(lastArgument(QStringLiteral("sendMessage"), 1).toString(), QStringLiteral("  Hello Anna, shall we meet at the booth? "));
    EXPECT_EQ(lastArgument(QStringLiteral("sendMessage"), 2).toDouble(), 0);
    // Follows the checkbox selected above, which sends the business card along.
    EXPECT_TRUE(lastArgument(QStringLiteral("sendMessage"), 3).toBool());
    EXPECT_TRUE(pump([&] { return !facade()->retrieveMediator(CommonInfraMediatorNames::SEND_MESSAGE_WINDOW_MEDIATOR + QStringLiteral("9101")); }));
}

// Send of the send-message window is drawn disabled until a message is
// typed (blanks are none); typed into where it shows and pressed there, it
// sends the message.
TEST_F(ProfileLoopback, SendWaitsForTypedTextAndPressedSends)
{
    openClient();
    const auto anna = openProfile(QStringLiteral("USR_ANNA"), 9101);
    ASSERT_TRUE(anna);
    anna->profileView()->communicationRows().at(1)->tap();
    std::shared_ptr<SendMessageWindowMediator> window;
    ASSERT_TRUE(pump([&] {
        window = std::dynamic_pointer_cast<SendMessageWindowMediator>(
            facade()->retrieveMediator(CommonInfraMediatorNames::SEND_MESSAGE_WINDOW_MEDIATOR + QStringLiteral("9101")));
        return window != nullptr;
    }));
    SendMessageWindow* v = window->messageWindow();
    // The button belongs to the window around the view, so it is searched there by its object
    // name.
    auto* send = windowOf(v)->findChild<platform::ui::Button*>(QStringLiteral("sendBtn"));
    ASSERT_TRUE(send);
    EXPECT_FALSE(send->isEnabled());
    // A tap on the disabled button must not send anything, which the empty call list below
    // confirms.
    tap(send);
    int frames = 0;
    pump([&] { return ++frames > 5; });
    EXPECT_TRUE(callsTo(QStringLiteral("sendMessage")).isEmpty());

    tap(v->messageText());
    // The editor has to exist and hold the focus before keys are sent to it, so both are waited
    // for after the tap.
    ASSERT_TRUE(pump([&] { return v->messageText()->textInput() && v->messageText()->textInput()->hasFocus(); }));
    QTest::keyClicks(v->messageText()->textInput(), QStringLiteral("  "));
    EXPECT_FALSE(send->isEnabled());
    // The keys add to the two blanks typed before, so the message is "  See you", and the first
    // visible character is what enables the button.
    QTest::keyClicks(v->messageText()->textInput(), QStringLiteral("See you"));
    EXPECT_TRUE(send->isEnabled());
    tap(send);
    ASSERT_TRUE(pump([&] { return callsTo(QStringLiteral("sendMessage")).size() == 1; }));
    EXPECT_EQ(lastArgument(QStringLiteral("sendMessage"), 1).toString(), QStringLiteral("  See you"));
    // Answered, the window closes.
    EXPECT_TRUE(pump([&] {
        // The network has to be idle as well, so that no exchange is still running when the test
        // ends.
        return !facade()->retrieveMediator(CommonInfraMediatorNames::SEND_MESSAGE_WINDOW_MEDIATOR + QStringLiteral("9101"))
               && platform::remoting::test::networkIdle();
    }));
}

// The upload form opens once under the global key, titled; a picked file
// shows by its name alone; its buttons announce Upload and Cancel.
TEST_F(ProfileLoopback, TheUploadFormShowsThePickedFile)
{
    openClient();
    // Sent twice on purpose. The second one must not open another form, which the count of one
    // FileUploadView below checks.
    facade()->sendNotification(ProfileNotificationNames::SHOW_UPLOAD_FILE_WINDOW);
    facade()->sendNotification(ProfileNotificationNames::SHOW_UPLOAD_FILE_WINDOW);
    std::shared_ptr<FileUploadViewMediator> form;
    // The mediator is assigned inside the condition, so the one that ended the wait is the one
    // used below.
    ASSERT_TRUE(pump([&] { return (form = mediatorNamed<FileUploadViewMediator>(FileUploadViewMediator::NAME)) != nullptr; }));
    FileUploadView* v = form->uploadView();
    auto* window = dynamic_cast<infra::BaseTitleWindowI*>(windowOf(v));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), QStringLiteral("Upload File"));
    EXPECT_EQ(application->findChildren<FileUploadView*>().size(), 1);
    v->fileReference()->select(QStringLiteral("/home/ada/documents/Product sheet.pdf"));
    // The directories are replaced by "..\", so the form does not show where the file lies on the
    // device.
    EXPECT_EQ(v->selectedFile()->text(), QStringLiteral("..\\Product sheet.pdf"));
    QStringList announced;
    // The event's name is captured by value, because the loop variable is gone when the listener
    // runs; the list is captured by reference and outlives both calls below.
    for (const QString& event : {FileUploadView::UPLOAD_BUTTON_CLICKED, FileUploadView::CANCEL_BUTTON_CLICKED})
        v->addEventListener(event, v, [&announced, event](platform::ui::Event&) { announced << event; });
    const auto buttons = v->popupButtons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0].label, QStringLiteral("Upload"));
    EXPECT_EQ(buttons[1].label, QStringLiteral("Cancel"));
    platform::ui::Event tap(QStringLiteral("click"));
    // The handlers are called directly with an event made up for them, so the buttons' wiring is
    // checked without pressing anything.
    buttons[0].clickHandler(tap);
    buttons[1].clickHandler(tap);
    EXPECT_EQ(announced, (QStringList{FileUploadView::UPLOAD_BUTTON_CLICKED, FileUploadView::CANCEL_BUTTON_CLICKED}));
    shoot(windowOf(v), QStringLiteral("profile-upload-file.png"));
}

// The settings window in its sections, filled from the server's settings.
TEST_F(ProfileLoopback, SettingsShowTheirSections)
{
    openClient();
    const auto m = openSettings();
    ASSERT_TRUE(m);
    ProfileSettingsView* v = m->settingsView();
    QStringList types;
    for (const auto& s : v->sections())
        types << s.type;
    // The order matters beyond the display: selectSection() takes the position in this list, so 1
    // is the general settings and 3 the CV.
    EXPECT_EQ(types, (QStringList{"personalDetails", "generalSettings", "personalSpace", "cv"}));
    EXPECT_TRUE(v->loadingIndicator()->isHidden());
    EXPECT_FALSE(v->editImageLabel()->isHidden());
    EXPECT_TRUE(v->imageSwfLoader()->source().endsWith(QStringLiteral("avatars/usr_sample_1.png")));
    // Showing the saved picture does not count as a change; only a newly posted one does.
    EXPECT_FALSE(m->isAvatarChange());
    EXPECT_TRUE(v->disabledDetailsFormInformationBackground()->isHidden());
    EXPECT_TRUE(v->detailsForm()->isEnabled());
    shoot(windowOf(v), QStringLiteral("profile-settings-details.png"));

    v->selectSection(1);
    EXPECT_EQ(v->currentState(), ProfileSettingsView::GENERAL_SETTINGS_STATE);
    EXPECT_EQ(v->languageDropDownList()->selectedIndex(), 0);
    EXPECT_EQ(v->timeZoneDropDownList()->items().size(), 4);
    EXPECT_EQ(v->timeZoneDropDownList()->selectedIndex(), 0); // the session's Europe/Berlin
    EXPECT_TRUE(v->receiveNoteByEmailCheckbox()->isSelected());
    // The password fields do not exist before openPasswordChange(), and their accessors return
    // null until then.
    EXPECT_FALSE(v->passwordOld());
    v->openPasswordChange();
    ASSERT_TRUE(v->passwordOld());
    EXPECT_EQ(v->currentState(), ProfileSettingsView::PASSWORD_UPDATE_STATE);
    // Once the fields are open, the button that opens them has nothing left to do and is hidden.
    EXPECT_TRUE(v->passwordBtn()->isHidden());
    shoot(windowOf(v), QStringLiteral("profile-settings-general.png"));

    v->selectSection(2);
    EXPECT_EQ(v->filesLimitationLabel()->text(),
              QStringLiteral("You may upload up to 5 resources. Files must not exceed 1MB in size."));
    EXPECT_EQ(v->filesList()->rowCount(), 1);
    shoot(windowOf(v), QStringLiteral("profile-settings-space.png"));

    v->selectSection(3);
    EXPECT_EQ(v->cvFileName()->text(), QStringLiteral("Sam Sample CV"));
    EXPECT_FALSE(v->cvFileActionsGroup()->isHidden());
    shoot(windowOf(v), QStringLiteral("profile-settings-cv.png"));

    // Picking the general settings again keeps the password fields open.
    v->selectSection(1);
    EXPECT_EQ(v->currentState(), ProfileSettingsView::PASSWORD_UPDATE_STATE);
}

// The settings as a person uses them: the shown section's header is no
// control (no hand over it), another header's press shows its section; the
// password fields opened by their button take what is typed; the personal
// space's file row shows its name and size whole.
TEST_F(ProfileLoopback, SettingsSectionsPasswordsAndFilesUnderThePointer)
{
    openClient();
    onTheStage();
    ASSERT_FALSE(HasFatalFailure());
    const auto m = openSettings();
    ASSERT_TRUE(m);
    ProfileSettingsView* v = m->settingsView();
    // Finds a section's header by its object name, which is "section_" followed by the section's
    // type; an unknown type gives null.
    const auto header = [&](const char* type) {
        return v->findChild<platform::ui::Label*>(QStringLiteral("section_") + QString::fromLatin1(type));
    };
    // A widget without a cursor of its own reports its parent's, so the attribute is tested too:
    // it is set only where the widget has been given one.
    const auto handOver = [](QWidget* w) {
        return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
    };
    ASSERT_TRUE(header("personalDetails") && header("generalSettings") && header("personalSpace"));
    EXPECT_FALSE(handOver(header("personalDetails"))) << "the section shown takes no press";
    EXPECT_TRUE(handOver(header("generalSettings")));

    ASSERT_TRUE(press(header("generalSettings")));
    EXPECT_EQ(v->currentState(), ProfileSettingsView::GENERAL_SETTINGS_STATE);
    // The two headers have changed roles: the one just pressed is now the shown section, and the
    // earlier one can be pressed again.
    EXPECT_FALSE(handOver(header("generalSettings")));
    EXPECT_TRUE(handOver(header("personalDetails")));

    // The section has only just changed, so the button is waited for until it can be reached.
    ASSERT_TRUE(pump([&] { return reachable(v->passwordBtn()); }));
    ASSERT_TRUE(press(v->passwordBtn()));
    ASSERT_TRUE(v->passwordOld());
    for (QLineEdit* field : {v->passwordOld(), v->passwordNew(), v->passwordNewConfirm()}) {
        ASSERT_TRUE(pump([&] { return reachable(field); })) << qPrintable(field->objectName());
        ASSERT_TRUE(press(field));
        // The keys go to whatever has the focus and not to the field directly, so a press that did
        // not give the field the focus shows up as a missing text.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("s3cret"));
        EXPECT_EQ(field->text(), QStringLiteral("s3cret")) << qPrintable(field->objectName());
    }

    ASSERT_TRUE(press(header("personalSpace")));
    EXPECT_EQ(v->currentState(), ProfileSettingsView::PERSONAL_SPACE_STATE);
    // The list may know its row before the row's widget exists, so both are waited for.
    ASSERT_TRUE(pump([&] { return v->filesList()->rowCount() == 1 && v->filesList()->rowWidget(0); }));
    int frames = 0;
    // The widths are measured below, so the row is first given time to be laid out.
    pump([&] { return ++frames > 5; });
    const auto* row = qobject_cast<attendee::FileViewItemRenderer*>(v->filesList()->rowWidget(0));
    ASSERT_TRUE(row);
    for (const platform::ui::Label* label : {row->titleLabel(), row->findChild<platform::ui::Label*>(QStringLiteral("size"))}) {
        ASSERT_TRUE(label);
        EXPECT_FALSE(label->text().isEmpty());
        // horizontalAdvance() is the width the text needs in the label's font; a narrower label
        // would cut it off.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
            << qPrintable(label->text()) << " is cut";
    }
    shoot(windowOf(v), QStringLiteral("profile-settings-space-pressed.png"));
}

// Apply: an unchanged language and zone saves and closes; a refusal and
// field errors keep the window with their alerts; a new language restarts;
// the passwords go once their fields were opened.
TEST_F(ProfileLoopback, ApplySavesRestartsOrShowsErrors)
{
    openClient();
    auto m = openSettings();
    ASSERT_TRUE(m);
    ProfileSettingsView* v = m->settingsView();
    // Runs one Apply with the zone at the given index, where -1 selects none. The log and the
    // alerts are emptied first, so that the wait cannot end on the previous round. It ends when
    // the settings were sent and either an alert came or the window closed; which of the two it
    // was is checked by the caller.
    const auto applyWithZone = [&](int zone) {
        server.clearLog();
        alerts.clear();
        v->timeZoneDropDownList()->setSelectedIndex(zone);
        v->dispatchEvent(ProfileSettingsView::SAVE_BUTTON_CLICKED);
        pump([&] { return !callsTo(QStringLiteral("setMySettings")).isEmpty() && (!alerts.isEmpty() || !settings()); });
    };
    applyWithZone(3); // Auckland: the server answers false
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Settings contain errors")});
    EXPECT_TRUE(settings());
    applyWithZone(2); // Tokyo: field errors and a password message
    // All errors come in one alert: the two fields are numbered in their order, the password's
    // message follows as the third, and each line ends with a line break, the last one included.
    EXPECT_EQ(alerts, QStringList{QStringLiteral("1. Job title - is too long\n2. Company - is required\n3. The current password is wrong\n")});
    EXPECT_TRUE(settings());
    EXPECT_FALSE(heard.contains(InfraControlNotificationNames::RESTART_APPLICATION));

    // No entry selected: the saved language and zone go, and nothing restarts.
    v->languageDropDownList()->setSelectedIndex(-1);
    applyWithZone(-1);
    EXPECT_EQ(lastArgument(QStringLiteral("setMySettings"), 0, QStringLiteral("locale")).toString(), QStringLiteral("en_US"));
    EXPECT_EQ(lastArgument(QStringLiteral("setMySettings"), 0, QStringLiteral("timezone")).toString(), QStringLiteral("Europe/Berlin"));
    // The password fields were not opened in this round, so no new password may go out; null and
    // an empty text are both accepted as none.
    EXPECT_TRUE(lastArgument(QStringLiteral("setMySettings"), 0, QStringLiteral("newPassword")).isNull() ||
                lastArgument(QStringLiteral("setMySettings"), 0, QStringLiteral("newPassword")).toString().isEmpty());
    EXPECT_FALSE(heard.contains(InfraControlNotificationNames::RESTART_APPLICATION));
    ASSERT_TRUE(pump([&] { return !settings(); }));

    // A new language restarts the client; the opened password fields are sent.
    m = openSettings();
    // The first window has closed, so its view must not be used any more and both pointers are
    // taken anew.
    v = m->settingsView();
    v->openPasswordChange();
    // Only the old password is filled in, and the new one stays empty. The checks below expect the
    // first as typed and the second as empty.
    v->passwordOld()->setText(QStringLiteral("old-secret"));
    v->languageDropDownList()->setSelectedIndex(1);
    // Index 0 is the zone already in use, so the language is the only reason for the restart.
    applyWithZone(0);
    ASSERT_TRUE(pump([&] { return heard.contains(InfraControlNotificationNames::RESTART_APPLICATION); }))
        << qPrintable(operations().join(QLatin1Char(' ')) + QLatin1Char(' ') + alerts.join(QLatin1Char(' ')));
    EXPECT_EQ(lastArgument(QStringLiteral("setMySettings"), 0, QStringLiteral("locale")).toString(), QStringLiteral("de_DE"));
    // The field is looked up by exactly this spelling, which is the name under which it is sent;
    // another spelling would give an empty value.
    EXPECT_EQ(lastArgument(QStringLiteral("setMySettings"), 0, QStringLiteral("oldPassoword")).toString(), QStringLiteral("old-secret"));
    EXPECT_EQ(lastArgument(QStringLiteral("setMySettings"), 0, QStringLiteral("newPassword")).toString(), QString());
}

// Invalid input: every required field marks itself, one alert, nothing sent.
TEST_F(ProfileLoopback, InvalidInputIsNotSent)
{
    openClient();
    const auto m = openSettings();
    ASSERT_TRUE(m);
    ProfileSettingsView* v = m->settingsView();
    // Empties all the text fields of the form, required or not, so that each required one among
    // them fails.
    for (auto* input : v->detailsForm()->findChildren<mobileInput::MobileTextWrapper*>())
        input->setText(QString());
    server.clearLog();
    v->dispatchEvent(ProfileSettingsView::SAVE_BUTTON_CLICKED);
    int frames = 0;
    pump([&] { return ++frames > 5; });
    // One alert is expected however many fields are wrong, and its text is the same as for a
    // refusal by the server.
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Settings contain errors")});
    EXPECT_TRUE(callsTo(QStringLiteral("setMySettings")).isEmpty());
    for (const auto& validator : v->detailsForm()->validatorsArray)
        EXPECT_FALSE(validator->enabled);
}

// The preview: the display name asked with the form's values, then the own
// profile shown from the preview under the session suffix, without asking
// the server for a profile.
TEST_F(ProfileLoopback, PreviewShowsTheUnsavedProfile)
{
    openClient();
    const auto m = openSettings();
    ASSERT_TRUE(m);
    server.clearLog();
    m->preview();
    // The preview is registered under the suffix 9001 of the own session, apart from the profiles
    // that are opened under a user's key.
    ASSERT_TRUE(pump([&] { return profile(QStringLiteral("9001")) && profile(QStringLiteral("9001"))->userProfile(); }));
    const auto calls = callsTo(QStringLiteral("generateDispayName"));
    ASSERT_EQ(calls.size(), 1);
    QStringList args;
    // A null argument is written as "null", because toString() alone could not tell it from an
    // empty text. In the expected list the first and the fifth argument are null.
    for (const auto& a : calls.first().arguments)
        args << (a.isNull() ? QStringLiteral("null") : a.toString());
    EXPECT_EQ(args, (QStringList{"null", "Sam", "Sample", "sam@contoso.example", "null", "Contoso", "en_US"}));
    // The window is filled from the form's values, so unsaved changes show and the server is not
    // asked.
    EXPECT_TRUE(callsTo(QStringLiteral("getUserProfile")).isEmpty());
    ProfileView* v = profile(QStringLiteral("9001"))->profileView();
    EXPECT_EQ(v->nameLabel()->text(), QStringLiteral("Sam Sample"));
    EXPECT_EQ(rowTexts(v), (QStringList{"First name: Sam", "Last name: Sample", "Company: Contoso", "Job title: Analyst",
                                        "Country: Germany", "Interests: Security, Networks"}));
    // The own profile is shown without the means to contact oneself: no chat, no card and no
    // contact rows.
    EXPECT_TRUE(v->chatBtn()->isHidden());
    EXPECT_TRUE(v->businessBtn()->isHidden());
    EXPECT_TRUE(contactRows(v).isEmpty());
}

// Pushed files and CVs count once the settings are in: those heard before
// them are dropped; a file heard after them goes to the top. Deleting the
// CV hides it.
TEST_F(ProfileLoopback, PushesFilesAndTheCv)
{
    openClient();
    onTheStage();
    // Wraps a record the way a push from the server arrives, as the content of a ServerMessage.
    // The lambda moves its own copy of the pointer, so the same file and CV can be pushed again
    // later.
    const auto pushed = [&](const QString& notification, platform::amf::RecordPtr record) {
        auto message = std::make_shared<flashproxy::ServerMessage>();
        message->flashDTO = platform::amf::Value(std::move(record));
        facade()->sendNotification(notification, message);
    };
    auto file = std::make_shared<flashproxy::files::FileFDTO>();
    file->id = 902;
    auto cv = std::make_shared<flashproxy::user::UserCvInfoFDTO>();
    cv->hasCv = true;
    cv->cvFileName = QStringLiteral("Sam Sample CV 2027");
    const QString fileAdded = flashproxy::files::FileServiceInterfaceConstants::PersonalPageFileAddedNotification;
    const QString cvChanged = flashproxy::user::UserServiceInterfaceConstants::UserCvInfoChangedNotification;

    // With the settings held back, the window is open but has nothing to add to, which is the
    // state the first two pushes have to meet. openSettings() would wait for the settings and
    // cannot be used.
    server.setHold(QStringLiteral("UserServiceInterface"), QStringLiteral("getMySettings"), true);
    facade()->sendNotification(PN::SHOW_SETTINGS_PROFILE_WINDOW);
    ASSERT_TRUE(pump([&] { return settings() && server.heldCount() == 1; }));
    pushed(fileAdded, file);
    pushed(cvChanged, cv);
    server.setHold(QStringLiteral("UserServiceInterface"), QStringLiteral("getMySettings"), false);
    server.releaseHeld();
    ASSERT_TRUE(pump([&] { return settings() && settings()->userSettings() != nullptr; }));
    ProfileSettingsView* v = settings()->settingsView();
    // Still the one file that came with the settings, and the CV's old name below: the early
    // pushes were dropped and not kept for later.
    EXPECT_EQ(settings()->filesArray().size(), 1);
    EXPECT_EQ(v->cvFileName()->text(), QStringLiteral("Sam Sample CV"));

    pushed(fileAdded, file);
    pushed(cvChanged, cv);
    EXPECT_EQ(settings()->filesArray().size(), 2);
    EXPECT_EQ(settings()->filesArray().first()->file->id, 902);
    // The displayed list and the settings record are two lists, and a pushed file has to reach the
    // top of both.
    EXPECT_EQ(settings()->userSettings()->files.first()->id, 902);
    EXPECT_EQ(v->cvFileName()->text(), QStringLiteral("Sam Sample CV 2027"));

    v->selectSection(3); // the CV's section, where the attendee finds Clear
    // The attendee waits for the section and for the busy veil to go.
    ASSERT_TRUE(pump([&] {
        return v->loadingIndicator()->isHidden() && platform::runtime::BusyIndicator::instance().busyCount() == 0;
    }));
    ASSERT_TRUE(press(v->cvClear()));
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->viewData.description, QStringLiteral("Are you sure you want to delete your CV?"));
    // This question's notification is sent by its name alone, without a body, unlike the one for
    // blocking a user.
    facade()->sendNotification(confirmation->forwardNotification.getName());
    ASSERT_TRUE(pump([&] { return v->cvFileName()->isHidden(); }));
    EXPECT_EQ(callsTo(QStringLiteral("deleteMyCv")).size(), 1);
    EXPECT_TRUE(v->cvFileActionsGroup()->isHidden());

    // Deleting a file asks first and removes only the first row of its id.
    facade()->sendNotification(PN::DELETE_FILE, settings()->filesArray().at(1));
    // The deleted entry was at position 1, the file that came with the settings, because the
    // pushed 902 had gone to the top. So 902 is the one that has to remain.
    ASSERT_TRUE(pump([&] { return settings() && settings()->filesArray().size() == 1; }));
    EXPECT_EQ(settings()->filesArray().first()->file->id, 902);
    // The second argument names the owner of the files, here the user of the session.
    EXPECT_EQ(lastArgument(QStringLiteral("removeFile"), 1).toString(), QStringLiteral("USR_SAMPLE_1"));
}

// The avatar: a camera picture taken on a stage turned right is fitted,
// posted as a JPEG of 100 by 74 that the servlet accepts, shown at once and
// saved with the next Apply, after which the top bar hears of it. An
// undecodable picture changes nothing.
TEST_F(ProfileLoopback, TheAvatarIsPostedAndApplied)
{
    const auto source = std::make_shared<FakeAvatarPictureSource>();
    // Registered before the client opens, so that the settings window later finds this source in
    // the context. The test keeps a reference to it, so it can change the picture and count the
    // captures.
    context->put<AvatarPictureSource>(source);
    FakeAvatarPictureSource& pictures = *source;
    pictures.rotatedRight = true;
    openClient();
    onTheStage();
    server.outsideServices().setExpectedTicket(QStringLiteral("SAMPLE-TICKET-0001"));
    const auto m = openSettings();
    ASSERT_TRUE(m);
    ProfileSettingsView* v = m->settingsView();
    tap(v->editImageLabel());
    ASSERT_TRUE(m->captureOrUploadCallout() && m->captureOrUploadCallout()->isOpen());
    EXPECT_TRUE(m->urlString().startsWith(server.baseUrl() + QStringLiteral("/UserFilesServlet?eid=")));
    EXPECT_TRUE(m->urlString().endsWith(QStringLiteral("&command=userUploadImage")));
    shoot(application.get(), QStringLiteral("profile-avatar-callout.png"));

    // The uploads are counted from here, so that earlier ones do not matter.
    const qsizetype before = server.outsideServices().uploads().size();
    m->captureOrUploadCallout()->dispatchEvent(CaptureOrUploadCallout::CAPTURE);
    // The change is flagged only once the picture has been posted. On failure the message shows
    // how far it came: the number of uploads, the last one's status and ticket, and the captures.
    // The list is tested for emptiness first, as last() needs an entry.
    ASSERT_TRUE(pump([&] { return m->isAvatarChange(); }))
        << server.outsideServices().uploads().size() << " "
        << (server.outsideServices().uploads().isEmpty() ? 0 : server.outsideServices().uploads().last().status) << " "
        << (server.outsideServices().uploads().isEmpty() ? std::string() : server.outsideServices().uploads().last().ticket.toStdString())
        << " " << pictures.captures;
    // Taking the picture has closed the callout, so the second round below has to open it again.
    EXPECT_FALSE(m->captureOrUploadCallout());
    EXPECT_EQ(pictures.captures, 1);
    ASSERT_EQ(server.outsideServices().uploads().size(), before + 1);
    const auto& upload = server.outsideServices().uploads().last();
    EXPECT_EQ(upload.size, QSize(100, 74));
    EXPECT_EQ(upload.status, 200);
    const QString address = m->userImageUrl();
    EXPECT_TRUE(address.startsWith(server.baseUrl() + QStringLiteral("/useravatars/")));
    // The address the servlet returned is already shown, although the settings are not yet saved.
    EXPECT_EQ(v->imageSwfLoader()->source(), address);

    // A picture that cannot be decoded posts nothing and keeps the picture.
    pictures.roll = QByteArrayLiteral("not a picture");
    tap(v->editImageLabel());
    ASSERT_TRUE(m->captureOrUploadCallout());
    // This round goes through UPLOAD where the first used CAPTURE, so both ways into the picture
    // source are run.
    m->captureOrUploadCallout()->dispatchEvent(CaptureOrUploadCallout::UPLOAD);
    int frames = 0;
    pump([&] { return ++frames > 5; });
    // Still only the first picture's upload, and the address below is the first picture's too.
    EXPECT_EQ(server.outsideServices().uploads().size(), before + 1);
    EXPECT_EQ(m->userImageUrl(), address);

    server.clearLog();
    v->dispatchEvent(ProfileSettingsView::SAVE_BUTTON_CLICKED);
    // Waits for the top bar's notification and not for the call, since the bar hears of the
    // picture only after the save.
    ASSERT_TRUE(pump([&] { return !avatars.isEmpty(); }));
    EXPECT_EQ(avatars, QStringList{address});
    // The address went into the avatar field of what was sent.
    EXPECT_EQ(callsTo(QStringLiteral("setMySettings")).size(), 1);
    // Read from the mediator, which m keeps alive even when the window closes after the save.
    const auto sent = m->updatedUserSettings()->registrationDetails;
    ASSERT_FALSE(sent.isEmpty());
    // The avatar is the first field of the first group; the new address replaces that field's
    // value and is sent with the other registration details.
    EXPECT_EQ(sent.first()->formFields.first()->fieldType, QStringLiteral("USER_AVATAR"));
    EXPECT_EQ(sent.first()->formFields.first()->userData, address);
    EXPECT_TRUE(pump([&] { return !settings(); }));
}

// On a desktop, the stage drawn scaled in its window: "Choose a picture"
// pressed where it shows opens the file chooser as a dialog of the window,
// inside it and most of its size, with its content drawn; Escape closes it
// and nothing is posted.
TEST_F(ProfileLoopback, TheDesktopPictureChooserOpensInsideTheWindow)
{
    openClient();
    ASSERT_FALSE(HasFatalFailure());
    // The host shows the application's stage inside a window of its own, so a widget's place on
    // the stage and its place in the window differ and have to be converted.
    auto host = std::make_unique<platform::ui::StageHost>(application.get(), platform::ui::scaled(QSize(1280, 800)));
    QWidget* window = host->window();
    window->resize(1280, 800);
    window->show();
    const auto m = openSettings();
    ASSERT_TRUE(m);
    tap(m->settingsView()->editImageLabel());
    ASSERT_TRUE(m->captureOrUploadCallout() && m->captureOrUploadCallout()->isOpen());
    QWidget* choose = m->captureOrUploadCallout()->uploadButton();
    ASSERT_TRUE(pump([&] { return reachable(choose); }));
    const qsizetype before = server.outsideServices().uploads().size();
    // Pressed on the window where the stage shows the button.
    const QPoint at = (host->toWindow(choose, QRectF(choose->rect()).center()) - QPointF(window->pos()))
                          .toPoint() - static_cast<QGraphicsView*>(window)->viewport()->pos();
    // A QGraphicsView receives the mouse through its viewport, so the click goes there. The point
    // was taken from the host, with the positions of the window and the viewport subtracted, to
    // fit the viewport's coordinates.
    QTest::mouseClick(static_cast<QGraphicsView*>(window)->viewport(), Qt::LeftButton, {}, at);
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(pump([&] {
        // The dialog is a window of its own and not part of the stage, so it is searched among all
        // widgets of the process.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                dialog = d;
        return dialog != nullptr;
    }));
    EXPECT_EQ(dialog->parentWidget(), window);
    ASSERT_TRUE(dialog->windowHandle()) << "a window of its own, not drawn into the scaled stage";
    const QRect inside = window->frameGeometry();
    // Both rectangles are in screen coordinates and include the window frames, so the dialog has
    // to fit with its title bar and border.
    EXPECT_TRUE(inside.contains(dialog->frameGeometry()))
        << dialog->frameGeometry().x() << "," << dialog->frameGeometry().y() << " " << dialog->width() << "x"
        << dialog->height();
    // At least half of the window each way: for 1280 by 800 that is 640 by 400.
    EXPECT_GE(dialog->width(), window->width() / 2);
    EXPECT_GE(dialog->height(), window->height() / 2);
    // Its content is drawn: more than one colour, and not black.
    const QImage shown = dialog->grab().toImage();
    QSet<QRgb> colours;
    // Every seventh pixel in both directions is enough to tell a drawn dialog from an empty area,
    // which would give a single colour.
    for (int y = 0; y < shown.height(); y += 7)
        for (int x = 0; x < shown.width(); x += 7)
            colours.insert(shown.pixel(x, y));
    EXPECT_GT(colours.size(), 2);
    EXPECT_NE(shown.pixel(shown.width() / 2, shown.height() / 2), qRgb(0, 0, 0));

    QTest::keyClick(dialog, Qt::Key_Escape);
    ASSERT_TRUE(pump([&] {
        // The widgets are searched again instead of asking the dialog, because it may be deleted
        // once it has closed.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                return false;
        return true;
    }));
    // Leaving the chooser without a choice must not post a picture.
    EXPECT_EQ(server.outsideServices().uploads().size(), before);
    // The stage goes back to the application before the host goes.
    host.reset();
}

} // namespace
} // namespace vx::common::profile
