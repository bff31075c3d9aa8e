/*
 * Runs the mediator against a real view and facade, with the user and office services replaced by
 * recorders that hold back their replies. Each test brings up the session, the now-live model, the
 * bar and the venue in the order it wants, answers the held requests by hand, then raises view
 * events or pushes server messages. The fixture's observers note which requests came out, in
 * order, and the tests compare those lists with the state of the view. Storage goes to a temporary
 * folder and time is virtual, so a test can check what is saved and let a wait run out without
 * sleeping.
 */
#include "attendee/topbar/view/TopBarAttendeeMediator.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/nowLive/NowLiveNotificationNames.h"
#include "attendee/nowLive/control/NowLiveAttendeeCommand.h"
#include "attendee/nowLive/model/NowLiveAttendeeProxy.h"
#include "attendee/nowLive/model/NowLiveTestSupport.h"
#include "attendee/topbar/TopBarNotificationNames.h"
#include "attendee/topbar/view/TopBarAttendeeView.h"
#include "attendee/topbar/view/components/SearchTopBarButton.h"
#include "attendee/topbar/view/components/TopBarButtons.h"
#include "attendee/infra/view/components/UnreadMessagesCounter.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/utils/NavigateToURL.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/StorageManager.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/runtime/StorageDirectory.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/office/impl/OfficeServiceProxy.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/ScopedDevice.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vx::attendee::topbar {
namespace {

using namespace flashproxy;
using platform::mvc::Notification;
using Events = TopBarAttendeeViewEvents;
using Requests = TopBarFeatureRequests;
using Office = office::OfficeServiceInterfaceConstants;
using Exhibition = exhibition::ExhibitionServiceInterfaceConstants;

// Stands in for the user service: it counts the requests and keeps the handler without replying,
// so a test decides when the answer arrives and can look at the bar in between.
class RecordingUsers : public user::UserServiceProxy {
public:
    void getMyUserInfo(const std::shared_ptr<user::GetMyUserInfoHandlerInterface>& handler) override
    {
        ++calls;
        // Only the latest handler is kept, so a second request before an answer would replace the
        // first.
        pending = handler;
    }
    int calls = 0;
    std::shared_ptr<user::GetMyUserInfoHandlerInterface> pending;
};

// The same for the office service. The unread count waits for answerUnread(), while viewMessage()
// just records the id and never calls its handler back.
class RecordingOffice : public office::OfficeServiceProxy {
public:
    void getUnreadMessagesNumber(const std::shared_ptr<office::GetUnreadMessagesNumberHandlerInterface>& handler) override
    {
        ++unreadCalls;
        pending = handler;
    }
    void viewMessage(const std::shared_ptr<office::ViewMessageHandlerInterface>&, double conversationId) override
    {
        viewed << conversationId;
    }
    int unreadCalls = 0;
    QList<double> viewed;
    std::shared_ptr<office::GetUnreadMessagesNumberHandlerInterface> pending;
};

// Label and parameters default to empty, as for the SUPPORT and LOGOUT entries, which need only
// their type.
std::shared_ptr<exhibition::TopBarLinkFDTO> link(const char* type, const char* label = "", const char* parameters = "")
{
    auto l = std::make_shared<exhibition::TopBarLinkFDTO>();
    l->linkType = QString::fromLatin1(type);
    l->label = QString::fromLatin1(label);
    l->parameters = QString::fromLatin1(parameters);
    return l;
}

class TopBar : public ::testing::Test {
protected:
    // Declared first among the members and so destroyed last: the device is put back after the
    // other members are gone.
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    void SetUp() override
    {
        // Set before StorageManager is reset, so that what the new instance loads and saves stays
        // in the temporary folder; TearDown() lifts it only after the last reset.
        platform::runtime::StorageDirectory::setOverride(tmp.path());
        facade = infra::ApplicationFacade::getInstance();
        mobile::StorageManager::resetInstance(facade->context());
        // The shell's facts live in the context the test's facade points at.
        access().useContext(facade->sharedContext());
        access().reset();
        // The bar under test is the tablet's, so the phone flag is switched off explicitly.
        mobile::DeviceFacts::setIsPhone(false);
        infra::NavigateToURL::setContext({}, {});
        users = std::make_shared<RecordingUsers>();
        office = std::make_shared<RecordingOffice>();
        facade->registerProxy(users);
        facade->registerProxy(office);
        main = std::make_shared<AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        // `sent` sees only the names listed here. A request missing from the list would go
        // unnoticed, and a test that expects silence would pass although something was sent, so
        // add new requests to it.
        for (const QString& name :
             QStringList{nowLive::NowLiveNotificationNames::SHOW_NOW_LIVE_WINDOW, Requests::SHOW_WHATS_NEW_WINDOW,
              Requests::SHOW_AGENDA_WINDOW, Requests::SHOW_BRIEFCASE_WINDOW, Requests::VIEW_MESSAGE,
              Requests::SHOW_SETTINGS_PROFILE_WINDOW, Requests::SHOW_MONITORING_POPUP, Requests::SHOW_HELP_SCREEN,
              Requests::SEARCH_VISITORS, Requests::SHOW_SEARCH_CONTENT_WINDOW, Requests::CLOSE_USER_SEARCH_SUGGESTIONS,
              infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR, infra::InfraControlNotificationNames::DISCONNECT,
              infra::InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW}) {
            facade->registerObserver(name, this, [this](const Notification& n) { sent << n.getName(); });
        }
        // These observers come on top of the name recorder above: `sent` proves which request went
        // out and in what order, the typed lists prove what it carried.
        hear(Requests::SHOW_WHATS_NEW_WINDOW, whatsNewUsers);
        hear(Requests::SHOW_HELP_SCREEN, helpPages);
        hear(Requests::VIEW_MESSAGE, viewedMessages);
        hear(Requests::SHOW_SEARCH_CONTENT_WINDOW, searches);
        facade->registerObserver(nowLive::NowLiveNotificationNames::SHOW_NOW_LIVE_WINDOW, &nowLives,
                                 [this](const std::shared_ptr<nowLive::NowLivePayload>& p) { nowLives << p; });
    }
    // The facade is reset first, while the lists its observers write to and the mediator still
    // exist. The mediator goes before the view, because it works on the view through a plain
    // pointer.
    void TearDown() override
    {
        facade->resetFacade();
        mediator.reset();
        delete view;
        view = nullptr;
        access().reset();
        mobile::StorageManager::resetInstance(facade->context());
        platform::runtime::StorageDirectory::setOverride({});
    }
    static mobile::MobileAccessLayer& access() { return mobile::MobileAccessLayer::manager(); }
    // Records the bodies of a typed request, in order.
    template <typename Body>
    void hear(const platform::mvc::Message<Body>& message, QList<Body>& into)
    {
        // The list is captured by reference, so it has to outlive the observer; the fixture's
        // members do, as resetFacade() runs before they are destroyed.
        facade->registerObserver(message, this, [&into](const Body& body) { into << body; });
    }

    // Has to run before createBar(), because the record registered here says whether the attendee
    // is a guest or an organizer. The flags travel as the texts "true" and "false", not as
    // booleans.
    void session(bool guest = false, bool organizer = false)
    {
        infra::SessionRecord record;
        record.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        record.insert(QStringLiteral("isGuest"), guest ? QStringLiteral("true") : QStringLiteral("false"));
        record.insert(QStringLiteral("isOrganizer"), organizer ? QStringLiteral("true") : QStringLiteral("false"));
        record.insert(QStringLiteral("kestrovaStaticURL"), QStringLiteral("https://static.example"));
        record.insert(QStringLiteral("kestrovaDynamicURL"), QStringLiteral("https://dyn.example"));
        record.insert(QStringLiteral("locationPK"), QStringLiteral("MAIN_HALL(12,1,0)"));
        record.insert(QStringLiteral("eventId"), QStringLiteral("34"));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(record));
    }
    // Makes a new record on each call with the optional features of the bar switched on, so a test
    // may change its copy without touching another test's.
    static std::shared_ptr<exhibition::TrovInitDataFDTO> venue()
    {
        auto init = std::make_shared<exhibition::TrovInitDataFDTO>();
        init->liveIndicationEnabled = init->whatsNewPopupEnabled = init->agendaEnabled = true;
        init->blogsEnabled = init->searchEnabled = true;
        init->briefcaseConfiguration = std::make_shared<exhibition::BriefcaseConfigurationFDTO>();
        init->briefcaseConfiguration->briefcaseEnabled = true;
        init->topBarLinks = {link("URL", "Floor plan", "https://plan.example/floor"), link("SUPPORT"), link("LOGOUT")};
        init->venueConfiguration = std::make_shared<exhibition::VenueConfigurationFDTO>();
        init->venueConfiguration->topBarDesign = std::make_shared<exhibition::TopBarDesignFDTO>();
        init->venueConfiguration->topBarDesign->logoImageLink = std::make_shared<LinkFDTO>();
        init->venueConfiguration->topBarDesign->logoImageLink->fullUrl = QStringLiteral("https://sponsor.example");
        init->venueConfiguration->attendeeBarConfiguration = std::make_shared<exhibition::AttendeeBarConfigurationFDTO>();
        init->venueConfiguration->attendeeBarConfiguration->attendeeBarEnabled = true;
        init->venueConfiguration->branding = std::make_shared<exhibition::BrandingConfigurationFDTO>();
        // The bar's fill is expected to take this very colour: "#336699" ends up as
        // QColor(0x336699).
        init->venueConfiguration->branding->primaryColor = QStringLiteral("#336699");
        return init;
    }
    void venueReady(std::shared_ptr<exhibition::TrovInitDataFDTO> init = venue())
    {
        // Called through the handler interface, the way the service's own reply would come in.
        std::shared_ptr<exhibition::InitializeTrovHandlerInterface> handler = main;
        handler->initializeTrovHandleReturn(std::move(init));
    }
    // The now-live model with its command, bound before the bar as at start-up.
    void nowLiveModel(int live, bool answered = true)
    {
        auto command = std::make_shared<nowLive::NowLiveAttendeeCommand>();
        command->registerCommands();
        model = std::make_shared<nowLive::NowLiveAttendeeProxy>();
        facade->registerProxy(model);
        // Without an answer the model is registered but silent, which is the state the two
        // start-up tests need.
        if (answered)
            answerNowLive(live);
    }
    void answerNowLive(int live)
    {
        // Names the webcasts from 1 up: live = 2 gives W1 and W2, and live = 0 an empty list,
        // which still counts as an answer.
        QList<nowLive::LiveLocation> webcasts;
        for (int i = 1; i <= live; ++i)
            webcasts << nowLive::test::webcast(QStringLiteral("W%1").arg(i));
        // The model gets both the venue structure and the live list; the start-up test expects the
        // bar to move on once the pair is in.
        model->getVenueStructureHandleReturn(nowLive::test::sampleVenue());
        model->getLiveLocationsHandleReturn(nowLive::test::liveList(webcasts, {}));
    }
    void createBar()
    {
        // Has no parent widget, so nothing else deletes it and TearDown() must.
        view = new TopBarAttendeeView;
        view->resize(1600, 60);
        // Builds the view's children before the mediator is given the view.
        view->initialize();
        mediator = TopBarAttendeeMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), view);
    }
    void answerUser(const QString& name = QStringLiteral("Ada"))
    {
        // A failed ASSERT leaves only this helper, not the test that called it; the test runs on
        // with the request unanswered.
        ASSERT_TRUE(users->pending);
        auto info = std::make_shared<user::UserInfoFDTO>();
        info->avatarUrl = QStringLiteral("avatars/ada.png");
        info->displayName = std::make_shared<user::DisplayNameFDTO>();
        info->displayName->name = name;
        users->pending->getMyUserInfoHandleReturn(info);
    }
    void answerUnread(int count)
    {
        ASSERT_TRUE(office->pending);
        office->pending->getUnreadMessagesNumberHandleReturn(count);
    }
    // Ready: built and every start-up answer in.
    void ready(bool guest = false, int live = 0, bool organizer = false)
    {
        // The order is one valid start-up among several: the model has answered before the bar
        // exists and the venue comes last, which opens the gate. The user answer must follow it
        // and the unread answer must come last, since each is requested only after the step
        // before.
        session(guest, organizer);
        nowLiveModel(live);
        createBar();
        venueReady();
        answerUser();
        // Two unread messages, so tests that use ready() begin with a badge of 2 and have room to
        // count down.
        answerUnread(2);
    }
    // By default an unread note, the kind that moves the badge; the other tests of the badge
    // change one of the two properties.
    void pushNote(const QString& notification, double id, bool read = false, const char* type = "NOTE")
    {
        auto conversation = std::make_shared<office::ConversationFDTO>();
        conversation->conversationId = id;
        conversation->read = read;
        conversation->conversationType = QString::fromLatin1(type);
        auto message = std::make_shared<ServerMessage>();
        // The record is wrapped as the body of a server message and sent through the facade, so
        // the listener has to unpack it as it does for a real push.
        message->flashDTO = platform::amf::Value(conversation);
        facade->sendNotification(notification, message);
    }
    void pushLive(bool add, const QString& key)
    {
        // The key identifies the webcast, so adding and later removing the same key, such as W1,
        // cancel each other.
        auto message = std::make_shared<ServerMessage>();
        message->messageType = add ? Exhibition::AddLiveLocation : Exhibition::RemoveLiveLocation;
        message->flashDTO = platform::amf::Value(nowLive::test::webcast(key));
        facade->sendNotification(add ? Exhibition::AddLiveLocationNotification
                                     : Exhibition::RemoveLiveLocationNotification,
                                 message);
    }
    // A hidden counter reads as 0, whatever number it still holds. The view is never shown on
    // screen, so isVisible() would be false throughout; isVisibleTo() asks only about the counter
    // inside its button.
    int badge() const
    {
        auto* counter = view->briefcaseButton()->messagesCounter();
        return counter->isVisibleTo(view->briefcaseButton()) ? counter->count() : 0;
    }
    void choose(const QString& event)
    {
        SettingsButtonList* settings = view->settingsButton();
        const auto entries = settings->entries();
        for (int i = 0; i < entries.size(); ++i) {
            // Matches the event or the label, because link entries share one event and only the
            // label, such as "Floor plan", tells them apart. The first match wins.
            if (entries[i].data == event || entries[i].label == event) {
                settings->setSelectedIndex(i);
                // Raised by hand, since the test sets the index itself instead of clicking; this
                // is the event the view listens to.
                settings->dispatchEvent(QString::fromLatin1(SettingsButtonList::CHANGE));
                return;
            }
        }
        // Records the failure but does not stop the test, which would go on with nothing chosen.
        ADD_FAILURE() << "no menu entry " << qPrintable(event);
    }

    QTemporaryDir tmp;
    // Moves the timers only when a test advances it, so the wait for the now-live model cannot run
    // out by itself during a slow run.
    vx::test::ScopedVirtualClock clock;
    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<RecordingUsers> users;
    std::shared_ptr<RecordingOffice> office;
    std::shared_ptr<AttendeeMainApplicationProxy> main;
    std::shared_ptr<nowLive::NowLiveAttendeeProxy> model;
    std::shared_ptr<TopBarAttendeeMediator> mediator;
    // Owned by the fixture; null before createBar() and again after TearDown(), so deleting it
    // twice does no harm.
    TopBarAttendeeView* view = nullptr;
    QStringList sent;
    // The bodies of the requests heard by type, in order.
    QStringList whatsNewUsers;
    QList<common::helpScreen::HelpScreenPages> helpPages;
    QList<std::shared_ptr<ViewMessageNotificationPayload>> viewedMessages;
    QStringList searches;
    QList<std::shared_ptr<nowLive::NowLivePayload>> nowLives;
};

// The bar asks for the attendee only once the view, the venue data and the
// now-live model are all ready, in whatever order they come.
TEST_F(TopBar, StartsWhenViewVenueAndNowLiveModelAreReady)
{
    session();
    nowLiveModel(0, false);
    createBar();
    venueReady();
    EXPECT_EQ(users->calls, 0) << "the now-live model has not answered yet";
    answerNowLive(0);
    EXPECT_EQ(users->calls, 1);
    EXPECT_TRUE(view->preLoader()->isVisibleTo(view));
    answerUser();
    // The count is requested only after the user reply, so this is 1 here and not before.
    EXPECT_EQ(office->unreadCalls, 1) << "the bar has a briefcase";
    EXPECT_FALSE(mediator->isReady()) << "the unread count is still out";
    EXPECT_TRUE(view->preLoader()->isVisibleTo(view));
    answerUnread(3);
    EXPECT_TRUE(mediator->isReady());
    EXPECT_FALSE(view->preLoader()->isVisibleTo(view));
    EXPECT_EQ(badge(), 3);
    EXPECT_EQ(view->settingsButton()->icon(), QStringLiteral("https://static.example/avatars/ada.png"));
    EXPECT_EQ(view->colorFill(), QColor(0x336699));
}

// A now-live model that never answers does not keep the bar busy: after the
// wait it starts without Now Live.
TEST_F(TopBar, StartsWithoutNowLiveWhenTheModelStaysSilent)
{
    session();
    nowLiveModel(0, false);
    createBar();
    venueReady();
    EXPECT_EQ(users->calls, 0);
    // Exactly the length of the wait: the start is due at that moment, not one step later.
    clock.advance(TopBarReadiness::NOW_LIVE_WAIT_MS);
    EXPECT_EQ(users->calls, 1);
    answerUser();
    // No button was built at all, which is different from a built one that is hidden because
    // nothing is live.
    EXPECT_EQ(view->nowLiveButton(), nullptr);
    ASSERT_NE(view->whatsNewButton(), nullptr);
    EXPECT_TRUE(view->whatsNewButton()->isVisibleTo(view->hideableButtons()));
}

// Until start-up ends the buttons do not react.
TEST_F(TopBar, ButtonsReactOnlyOnceStartUpHasEnded)
{
    session();
    nowLiveModel(0);
    createBar();
    venueReady();
    answerUser();
    // An event raised too early is dropped, not held back: after the second one `sent` holds a
    // single entry instead of two.
    view->dispatchEvent(Events::AGENDA_EVENT);
    EXPECT_TRUE(sent.isEmpty());
    answerUnread(0);
    view->dispatchEvent(Events::AGENDA_EVENT);
    EXPECT_EQ(sent, QStringList{Requests::SHOW_AGENDA_WINDOW});
}

// Each button and entry opens its feature; a guest gets NOT_AUTHORIZED_ERROR
// where the feature is reserved, and nothing from Monitoring.
TEST_F(TopBar, EventsOpenTheirFeaturesForAttendeesAndGuests)
{
    const QString denied = infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR;
    struct Case {
        QString event;
        QString registered;
        QString guest; // empty: nothing
    } cases[] = {
        {Events::AGENDA_EVENT, Requests::SHOW_AGENDA_WINDOW, denied},
        {Events::BRIEFCASE_EVENT, Requests::SHOW_BRIEFCASE_WINDOW, denied},
        {Events::PROFILE_EVENT, Requests::SHOW_SETTINGS_PROFILE_WINDOW, denied},
        {Events::WHATS_NEW_EVENT, Requests::SHOW_WHATS_NEW_WINDOW, denied},
        {Events::MONITORING_EVENT, Requests::SHOW_MONITORING_POPUP, {}},
        {Events::ATTENDEE_GUIDE_EVENT, Requests::SHOW_HELP_SCREEN, Requests::SHOW_HELP_SCREEN},
        {Events::NOW_LIVE_EVENT, nowLive::NowLiveNotificationNames::SHOW_NOW_LIVE_WINDOW,
         nowLive::NowLiveNotificationNames::SHOW_NOW_LIVE_WINDOW},
        {TopBarAttendeeView::CLOSE_SUGGESTIONS_POPUP, Requests::CLOSE_USER_SEARCH_SUGGESTIONS,
         Requests::CLOSE_USER_SEARCH_SUGGESTIONS},
    };
    for (const bool guest : {false, true}) {
        // The organizer flag is on in both rounds so that Monitoring has someone to open for; the
        // guest round shows that being a guest outweighs it.
        ready(guest, 0, true);
        for (const Case& c : cases) {
            SCOPED_TRACE(qPrintable(c.event + (guest ? " guest" : "")));
            // The lists are emptied for each case, so that each comparison sees the requests of
            // one event only.
            sent.clear();
            whatsNewUsers.clear();
            helpPages.clear();
            nowLives.clear();
            view->dispatchEvent(c.event);
            const QString expected = guest ? c.guest : c.registered;
            // Compares the whole list, so an extra request fails the case just as a missing one
            // does. An empty expectation means that nothing may be sent, as for a guest who
            // chooses Monitoring.
            EXPECT_EQ(sent, expected.isEmpty() ? QStringList() : QStringList{expected});
            if (!guest && c.event == Events::WHATS_NEW_EVENT) {
                // The request carries the attendee's name from the user reply, which is the
                // default of answerUser().
                EXPECT_EQ(whatsNewUsers, QStringList{QStringLiteral("Ada")});
            }
            if (c.event == Events::NOW_LIVE_EVENT) {
                ASSERT_EQ(nowLives.size(), 1);
                // True for guests too: the payload tells what the venue offers, not what this
                // attendee may open.
                EXPECT_TRUE(nowLives[0]->isWhatsNewEnabled);
            }
            if (c.event == Events::ATTENDEE_GUIDE_EVENT) {
                ASSERT_EQ(helpPages.size(), 1);
                EXPECT_EQ(helpPages[0].size(), 2);
            }
        }
        // Called by hand to give the guest round a new facade, bar and storage instance. The
        // framework's own TearDown() then follows the last SetUp(), where the view is null and
        // there is no mediator.
        TearDown();
        SetUp();
    }
}

// Link entries and the blog open outside through the address gate; the URL
// link unchanged, the blog with the event's ids; link entries reach no mediator.
TEST_F(TopBar, LinksOpenOutsideTheClient)
{
    // Declared before the scope that installs it, so the scope ends first and the recorder is not
    // left installed after its destruction.
    platform::runtime::RecordingOutsideBrowser browser;
    platform::runtime::ScopedOutsideBrowser installed(browser);
    ready();
    sent.clear();
    choose(QStringLiteral("Floor plan"));
    view->dispatchEvent(Events::BLOG_EVENT);
    view->dispatchEvent(QString::fromLatin1(TopBarAttendeeView::LOGO_CLICK));
    ASSERT_EQ(browser.opened.size(), 3);
    EXPECT_EQ(browser.opened[0].url, QStringLiteral("https://plan.example/floor"));
    // The two ids come from the session: 12 is the first number in "MAIN_HALL(12,1,0)" and 34 is
    // the eventId.
    EXPECT_EQ(browser.opened[1].url.toStdString(), "https://dyn.example/blog/GetRecentPosts.action?eid=12&seid=34");
    EXPECT_EQ(browser.opened[2].url, QStringLiteral("https://sponsor.example"));
    EXPECT_EQ(browser.opened[2].window, QStringLiteral("_blank"));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(view->settingsButton()->selectedIndex(), -1) << "the same entry can be chosen again";
}

// Logout asks nothing: it drops the tickets of the recent events and
// disconnects at once, which logs off and returns to the launcher. The
// phone's confirmation forwards a request the tablet does not answer.
TEST_F(TopBar, LogoutDisconnectsAtOnce)
{
    auto recent = std::make_shared<mobile::LaunchKeys>();
    recent->insert(QStringLiteral("eventPK"), QStringLiteral("EVT_1"));
    recent->insert(QStringLiteral("ticket"), QStringLiteral("T-1"));
    // Put in place before the bar starts, so there is a ticket to lose; the eventPK stays in the
    // entry beside it.
    mobile::StorageManager::getInstance(facade->context()).applicationData().recentEvents << recent;
    ready();
    sent.clear();
    facade->sendNotification(Requests::USER_LOGOUT, true);
    EXPECT_TRUE(sent.isEmpty());
    choose(Events::LOGOUT_EVENT);
    EXPECT_EQ(sent, QStringList{infra::InfraControlNotificationNames::DISCONNECT});
    // The entry itself is still first in the list; only its ticket reads as empty.
    EXPECT_TRUE(mobile::RecentEvents::recentEvents(facade->context()).value(0)->value(QStringLiteral("ticket")).isEmpty());
}

// The badge follows the pushed notes and never goes below 0.
TEST_F(TopBar, BriefcaseBadgeFollowsPushedNotes)
{
    ready();
    ASSERT_EQ(badge(), 2);
    sent.clear();
    // Badge so far 2, and this unread note makes it 3. The same push also asks for the note to be
    // shown, with its id in the body.
    pushNote(Office::MessageAddedNotification, 7);
    EXPECT_EQ(badge(), 3);
    EXPECT_EQ(sent, QStringList{Requests::VIEW_MESSAGE});
    ASSERT_EQ(viewedMessages.size(), 1);
    EXPECT_EQ(viewedMessages[0]->message->conversationId, 7);
    pushNote(Office::MessageViewedNotification, 7);
    EXPECT_EQ(badge(), 2);
    // Another kind of conversation is marked viewed at once; a read one changes nothing.
    pushNote(Office::MessageAddedNotification, 8, false, "WEBCAST_QUESTION");
    pushNote(Office::MessageAddedNotification, 9, true);
    EXPECT_EQ(badge(), 2);
    // Only 8 is reported to the service: the note with id 7 was viewed by a push and 9 arrived
    // already read.
    EXPECT_EQ(office->viewed, QList<double>{8});
    // From 2, the removal gives 1 and the view after it gives 0; the ids need not be ones the bar
    // has seen before.
    pushNote(Office::MessageRemovedNotification, 10);
    pushNote(Office::MessageViewedNotification, 11);
    EXPECT_EQ(badge(), 0);
    // One view too many: the count is at 0 already and has to stay there, so that the next added
    // note shows 1 and not 0.
    pushNote(Office::MessageViewedNotification, 12);
    EXPECT_EQ(badge(), 0);
    EXPECT_FALSE(view->briefcaseButton()->messagesCounter()->isVisibleTo(view->briefcaseButton()));
    pushNote(Office::MessageAddedNotification, 13);
    EXPECT_EQ(badge(), 1) << "a note viewed while none was counted did not take the count below 0";
}

// Now Live shows while something is live, What's New otherwise.
TEST_F(TopBar, NowLiveAndWhatsNewSwapOnPushedLiveLocations)
{
    ready(false, 0);
    TopBarAttendeeButton* nowLive = view->nowLiveButton();
    TopBarAttendeeButton* whatsNew = view->whatsNewButton();
    ASSERT_TRUE(nowLive && whatsNew);
    // Asks about the row that holds the buttons, so the answer does not depend on the window being
    // shown or the row being folded away.
    const auto shown = [&](QWidget* w) { return w->isVisibleTo(view->hideableButtons()); };
    EXPECT_FALSE(shown(nowLive));
    EXPECT_TRUE(shown(whatsNew));
    pushLive(true, QStringLiteral("W1"));
    EXPECT_TRUE(shown(nowLive));
    EXPECT_FALSE(shown(whatsNew));
    // The live set goes from W1 to W1 and W2, then to W2 alone. Now Live has to stay, as one
    // location is left; the removal of W2 empties the set and swaps the buttons back.
    pushLive(true, QStringLiteral("W2"));
    pushLive(false, QStringLiteral("W1"));
    EXPECT_TRUE(shown(nowLive));
    pushLive(false, QStringLiteral("W2"));
    EXPECT_FALSE(shown(nowLive));
    EXPECT_TRUE(shown(whatsNew));
}

// The help pages come on SHOW_HELP only on the first launch.
TEST_F(TopBar, HelpPagesOnTheFirstLaunchOnly)
{
    ready();
    sent.clear();
    facade->sendNotification(attendee::AttendeeNotificationNames::SHOW_HELP);
    // The second call finds the first launch already used up, so the list below holds one request,
    // not two.
    facade->sendNotification(attendee::AttendeeNotificationNames::SHOW_HELP);
    EXPECT_EQ(sent, QStringList{Requests::SHOW_HELP_SCREEN});
    // Drops the instance in memory, so the next one has to read the flag from storage; without
    // this the check would pass even if nothing had been written.
    mobile::StorageManager::resetInstance(facade->context());
    EXPECT_FALSE(mobile::StorageManager::getInstance(facade->context()).applicationData().isFirstLaunch) << "saved";
}

// The search box: a content search hands on the text as typed, a visitors
// search closes the suggestions first; a blank text asks for nothing.
TEST_F(TopBar, SearchBoxAsksForContentOrVisitors)
{
    ready();
    SearchTopBarButton* search = view->searchButton();
    ASSERT_NE(search, nullptr);
    sent.clear();
    search->searchInput()->setText(QStringLiteral("   "));
    // Emits the line edit's own signal instead of simulating a key press, which would need focus.
    emit search->searchInput()->returnPressed();
    EXPECT_TRUE(sent.isEmpty());
    search->searchInput()->setText(QStringLiteral(" keynote "));
    emit search->searchInput()->returnPressed();
    ASSERT_EQ(sent, QStringList{Requests::SHOW_SEARCH_CONTENT_WINDOW});
    // The blanks around the word are still there: they matter for the test for blank text, but the
    // text itself is not trimmed before it is sent.
    EXPECT_EQ(searches, QStringList{QStringLiteral(" keynote ")});
    sent.clear();
    // The text from the content search is still in the box, so only the selection decides where it
    // goes now.
    search->searchSelection()->setSelectedIndex(SearchTopBarButton::VISITORS);
    emit search->searchInput()->returnPressed();
    EXPECT_EQ(sent, (QStringList{Requests::CLOSE_USER_SEARCH_SUGGESTIONS, Requests::SEARCH_VISITORS}));
}

} // namespace
} // namespace vx::attendee::topbar
