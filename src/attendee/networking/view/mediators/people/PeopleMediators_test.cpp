#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/model/interfaces/LinkedInProxyI.h"
#include "attendee/networking/view/components/search/FakeVisitorRepository.h"
#include "attendee/networking/view/mediators/people/InviteFriendViewMediator.h"
#include "attendee/networking/view/mediators/people/UserSmallCardViewMediator.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "testsupport/GalleryContent.h"

#include <QMouseEvent>

using namespace vx::attendee::networking;
using vx::attendee::AttendeeNotificationNames;
using vx::attendee::networking::test::FakeVisitorRepository;
using vx::common::profile::ProfileNotificationNames;
using vx::infra::InfraControlNotificationNames;
using vx::platform::mvc::Notification;
namespace ex = vx::flashproxy::exhibition;

namespace {

// The LinkedIn client as far as the card reads it.
class FakeLinkedIn : public vx::platform::mvc::Proxy, public LinkedInProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.test.FakeLinkedIn")
public:
    // Registered under the name of the real client's proxy, so a lookup by that name finds this
    // object.
    FakeLinkedIn() : Proxy(vx::infra::InfraModelProxiesNames::LINKED_IN_PROXY) {}
    void connect() override {}
    void getConnections(const std::weak_ptr<GetLinkedInConnectionsHandlerI>&, const QString&) override {}
    void getLinkedInProfile(const std::weak_ptr<GetLinkedInProfileHandlerI>&, const QString&) override {}
    // An optional without a value, which is not the same as an empty list of connections.
    std::optional<QList<LinkedInPersonPtr>> lastConnectionsStored() const override { return {}; }
    // Answers from the list the test fills. The fixture adds "li-ada" alone, so just one person
    // can carry the first-connection mark.
    bool isFirst(const QString& id) const override { return first.contains(id); }
    void logout() override {}
    bool isConnected() const override { return connected; }
    void handleLinkedInConnectionStatusChangedMessage(
        const std::shared_ptr<vx::flashproxy::ServerMessage>&,
        const std::shared_ptr<vx::flashproxy::linkedin::LinkedInConnectionStatusFDTO>&) override
    {
    }
    bool connected = true;
    QStringList first;
};

class UserCardTest : public vx::infra::test::PopupFixture {
protected:
    // Sets up people who differ in what a card can show: 101 has everything, 102 no job title, 103
    // neither title nor company and is offline, and 201 is a representative.
    UserCardTest()
    {
        registerSession(QStringLiteral("Attendee"), false);
        repo = std::make_shared<FakeVisitorRepository>();
        auto ada = FakeVisitorRepository::visitor(101, QStringLiteral("Ada Lovelace"), QStringLiteral("Analytical Ltd"),
                                                  QStringLiteral("ONLINE"), QStringLiteral("Engineer"));
        ada->summaryInfo->avatarUrl = QStringLiteral("avatars/ada.png");
        ada->summaryInfo->socialNetworkType = QStringLiteral("LINKEDIN");
        ada->summaryInfo->socialNetworkId = QStringLiteral("li-ada");
        // The one visitor added with true, and the one the cases expect as On Location although
        // her status string is ONLINE like any other online person's.
        repo->add(ada, true);
        repo->add(FakeVisitorRepository::visitor(102, QStringLiteral("Grace Hopper"), QStringLiteral("Navy")));
        repo->add(FakeVisitorRepository::visitor(103, QStringLiteral("Alan Turing"), {}, QStringLiteral("OFFLINE")));
        repo->addRep(201, QStringLiteral("Rita Rep"));
        facade->registerProxy(repo);
        linkedIn = std::make_shared<FakeLinkedIn>();
        linkedIn->first << QStringLiteral("li-ada");
        facade->registerProxy(linkedIn);
        // Names are kept in the order they are sent, so a test can compare the whole list and so
        // also prove that nothing else among these three went out.
        for (const QString& name : QStringList{ProfileNotificationNames::SHOW_PROFILE_WINDOW,
                                    vx::common::chat::ChatNotificationNames::SHOW_CHAT_INVITE_USER_WINDOW,
                                    vx::infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR}) {
            facade->registerObserver(name, this, [this](const Notification& n) { sent << n.getName(); });
        }
        // A second observer for the same name, under its own key, because this one needs the typed
        // payload and the one above keeps just the name.
        facade->registerObserver(
            ProfileNotificationNames::SHOW_PROFILE_WINDOW, &profile,
            [this](const std::shared_ptr<vx::common::profile::ShowProfileViewNotificationPayload>& shown) { profile = shown; });
    }
    // Opens a card in two steps that must keep their order: the first notification lets another
    // person's open card close, the second opens the new popup. Both carry the same payload.
    void show(double suffix, QPointF at = {600, 500})
    {
        auto card = std::make_shared<ShowUserSmallCardPayload>(suffix, at);
        // As the networking command does: the open card of another person hears it first.
        send(NetworkingNotificationNames::SHOW_USER_SMALL_CARD, card);
        send(InfraControlNotificationNames::OPEN_POPUP, UserSmallCardViewMediator::popupPayload(card));
        frames();
    }
    // Finds a card by its mediator name, which ends in the person's suffix written without
    // decimals: 101.0 gives "101". The result is null when that person has no open card, and the
    // tests use this to see that a card has closed.
    std::shared_ptr<UserSmallCardViewMediator> card(double suffix)
    {
        return mediator<UserSmallCardViewMediator>(vx::attendee::AttendeeMediatorNames::USER_SMALL_CARD_MEDIATOR +
                                                   QString::number(suffix, 'f', 0));
    }
    // Needs an open card, since the pointer is used unchecked; tests assert card(suffix) first
    // where it may be gone.
    QWidget* windowOf(double suffix) { return card(suffix)->titleWindow()->widget(); }
    // Sends just the release of the left button, with no press before it, and that is enough for
    // the card to count a tap. The event is delivered before the call returns.
    void tap(QWidget* w)
    {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
    }

    // Kept so that a test can change the viewer or the chat setting after the setup; a card shown
    // afterwards picks the change up.
    std::shared_ptr<FakeVisitorRepository> repo;
    std::shared_ptr<FakeLinkedIn> linkedIn;
    // The latest profile payload. It outlives the card that sent it, and the next one replaces it.
    std::shared_ptr<vx::common::profile::ShowProfileViewNotificationPayload> profile;
};

} // namespace

// The card stands centred 17 pixels above the anchor, and 1 pixel inside
// the application where that would cross its edge.
TEST_F(UserCardTest, StandsCentredAboveTheTappedPicture)
{
    show(101, QPointF(600, 500));
    ASSERT_TRUE(card(101));
    QWidget* w = windowOf(101);
    // The cast cuts the fraction off. A card 201 wide and 100 high would stand at x = 600 - 100.5
    // = 499 and, with the gap of 17, at y = 500 - 100 - 17 = 383.
    EXPECT_EQ(w->x(), int(600 - w->width() / 2.0));
    EXPECT_EQ(w->y(), 500 - w->height() - UserSmallCardViewMediator::ANCHOR_GAP);

    // Centred above (5, 10) the card would start left of and above the application, so both
    // coordinates are moved to 1.
    show(102, QPointF(5, 10));
    ASSERT_TRUE(card(102));
    EXPECT_FALSE(card(101)) << "another person's card closes the open one";
    EXPECT_EQ(windowOf(102)->pos(), QPoint(1, 1));
}

// The close timer: a second after the pointer left the picture the card
// closes, unless the pointer reached the card; leaving the card closes it
// at once; a second request restarts the count.
TEST_F(UserCardTest, ClosesOnItsTimerUnlessThePointerReachesIt)
{
    show(101);
    // Card 101 is open, so a request that names 102 must not start its timer.
    send(NetworkingNotificationNames::REMOVE_USER_SMALL_CARD, 102.0);
    EXPECT_FALSE(card(101)->isCloseTimerRunning()) << "another person's roll-out";
    send(NetworkingNotificationNames::REMOVE_USER_SMALL_CARD, 101.0);
    EXPECT_TRUE(card(101)->isCloseTimerRunning());
    clock.advance(600);
    send(NetworkingNotificationNames::REMOVE_USER_SMALL_CARD, 101.0);
    // 1200 ms have now passed since the first request but 600 since the second. Without the
    // restart the card would have closed at 1000.
    clock.advance(600);
    ASSERT_TRUE(card(101)) << "the count started again";
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(windowOf(101), &enter);
    EXPECT_FALSE(card(101)->isCloseTimerRunning());
    // Far longer than the delay: reaching the card stops the timer for good and does not merely
    // postpone it.
    clock.advance(5000);
    ASSERT_TRUE(card(101));
    send(NetworkingNotificationNames::REMOVE_USER_SMALL_CARD, 101.0);
    // Pins the delay from both sides: the card is still there after 999 ms, and the one further
    // millisecond closes it.
    clock.advance(999);
    ASSERT_TRUE(card(101));
    clock.advance(1);
    frames();
    EXPECT_FALSE(card(101));

    show(102);
    // No close request went out for 102 and the clock stands still, so it is the leave event alone
    // that closes this card.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(windowOf(102), &leave);
    frames();
    EXPECT_FALSE(card(102));
    EXPECT_TRUE(windows().isEmpty());
}

// The same person twice gives one card; a location change closes it.
TEST_F(UserCardTest, OneCardPerPersonAndClosedOnMoving)
{
    show(101);
    // The open card hears the request for its own person and stays, and the second OPEN_POPUP must
    // not add a window.
    show(101);
    EXPECT_EQ(windows().size(), 1);
    // The payload is a null pointer, so the card has to close on the notification itself without
    // reading where the user went.
    send(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<vx::attendee::MobileLocationChangedPayload>());
    frames();
    EXPECT_FALSE(card(101));
    EXPECT_TRUE(windows().isEmpty());
}

// What the card shows for each person, and when the chat button offers itself.
TEST_F(UserCardTest, ShowsThePersonAndOffersChatWhenItCan)
{
    // Makes 102 the viewer's own card. She is online, so the absent chat button in her row comes
    // from that and not from her status.
    repo->myUserPk = QStringLiteral("user-102");
    // One row per person. The booleans say which parts are visible; picture names the gallery
    // image, and null skips both the image and the check that the name is drawn.
    struct Case {
        double suffix;
        UserSmallCardView::Status status;
        int offset;
        QString tooltip;
        bool title;
        bool company;
        bool chat;
        bool linkedIn;
        bool first;
        const char* picture;
    } cases[] = {
        {101, UserSmallCardView::Status::OnLocation, 0, "On Location", true, true, true, true, true, "on_location"},
        {102, UserSmallCardView::Status::Online, 3, "Online", false, true, false, false, false, "online"}, // own card
        {103, UserSmallCardView::Status::Offline, 3, "Offline", false, false, false, false, false, "offline"},
        {201, UserSmallCardView::Status::Online, 3, "Online", false, false, true, false, false, nullptr}, // a representative
    };
    for (const Case& c : cases) {
        // Showing the next person closes the card of the row before, so one card is open at a
        // time.
        show(c.suffix);
        ASSERT_TRUE(card(c.suffix)) << c.suffix;
        // A plain pointer into the open card, good only until the next show() closes it. That is
        // why the checks after the loop fetch the card again.
        UserSmallCardView* v = card(c.suffix)->cardView();
        EXPECT_EQ(v->status(), c.status) << c.suffix;
        EXPECT_EQ(v->statusTopOffset(), c.offset) << c.suffix;
        EXPECT_EQ(v->onlineStatusIcon()->toolTip(), c.tooltip) << c.suffix;
        // Asks for visibility relative to the card, so the result depends on the label's own
        // setting and not on whether the window is on screen.
        EXPECT_EQ(v->titleLabel()->isVisibleTo(v), c.title) << c.suffix;
        EXPECT_EQ(v->companyLabel()->isVisibleTo(v), c.company) << c.suffix;
        EXPECT_EQ(v->chatBtn()->isVisibleTo(v), c.chat) << c.suffix;
        EXPECT_EQ(v->linkedInLoader()->isVisibleTo(v), c.linkedIn) << c.suffix;
        EXPECT_EQ(v->firstLinkedIn()->isVisibleTo(v), c.first) << c.suffix;
        if (c.picture) {
            renderToGallery(windowOf(c.suffix), QStringLiteral("networking_user_card_") + QLatin1String(c.picture));
            EXPECT_TRUE(vx::test::showsText(windowOf(c.suffix), v->nameLabel()->text()));
        }
    }
    // The last row's card is still open after the loop, so it can be checked without showing it
    // again.
    EXPECT_EQ(card(201)->cardView()->nameLabel()->text(), QStringLiteral("Rita Rep"));
    EXPECT_EQ(card(201)->cardView()->profileImage()->source(), QString()) << "no picture address";

    // Invite-to-chat off in the venue: nobody's card offers it.
    repo->chatEnabled = false;
    // The same person had a chat button in the table above. 201 was the open card, so a new one is
    // built for 101 and meets the changed setting.
    show(101);
    EXPECT_FALSE(card(101)->cardView()->chatBtn()->isVisibleTo(card(101)->cardView()));
    // The fixture gave the relative "avatars/ada.png"; the card shows it completed with the static
    // content address.
    EXPECT_EQ(card(101)->cardView()->profileImage()->source(), QStringLiteral("https://static.example/avatars/ada.png"));
}

// A tap on the card opens the profile with the event info (none for a
// representative) and closes it; the chat button invites and stays.
TEST_F(UserCardTest, TapsOpenTheProfileOrInviteToChat)
{
    show(101);
    card(101)->cardView()->chatBtn()->click();
    // The list holds the invitation alone, so a click on the button does not also count as a tap
    // on the card around it.
    EXPECT_EQ(sent, QStringList{vx::common::chat::ChatNotificationNames::SHOW_CHAT_INVITE_USER_WINDOW});
    ASSERT_TRUE(card(101));
    // Card 101 is still open after the chat click, so the same card now takes the tap.
    tap(windowOf(101));
    frames();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1], ProfileNotificationNames::SHOW_PROFILE_WINDOW);
    ASSERT_TRUE(profile && profile->userSession);
    EXPECT_EQ(profile->userSession->sessionSuffix, 101);
    EXPECT_TRUE(profile->eventInfo);
    EXPECT_FALSE(card(101));

    show(201);
    tap(windowOf(201));
    frames();
    ASSERT_TRUE(profile && profile->userSession);
    // The payload from 101 was still stored, so the new suffix proves that this tap sent a payload
    // of its own.
    EXPECT_EQ(profile->userSession->sessionSuffix, 201);
    EXPECT_FALSE(profile->eventInfo);
}

// A guest's chat tap is refused and the card stays open.
TEST_F(UserCardTest, AGuestsChatTapIsRefused)
{
    // Replaces the session of the fixture's constructor, where the same flag was false. It comes
    // before show(), so the card is opened by a guest.
    registerSession(QStringLiteral("Attendee"), true);
    show(101);
    card(101)->cardView()->chatBtn()->click();
    // An exact list: the refusal went out, and the chat invitation did not.
    EXPECT_EQ(sent, QStringList{vx::infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR});
    EXPECT_TRUE(card(101));
}

namespace {

// Gives the popup its two sources, a session with a content address and a main proxy with a
// location, and leaves the invitation address to each test.
class InviteFriendTest : public vx::infra::test::PopupFixture {
protected:
    InviteFriendTest()
    {
        registerSession(QStringLiteral("Attendee"), false, {}, QStringLiteral("https://dyn.test/app"));
        main = std::make_shared<vx::attendee::AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        // The key that must turn up inside the opened address when the current location is chosen.
        main->setLocationPK(QStringLiteral("BOOTH(3,17,4021)"));
    }
    // Hands the venue record to the proxy through the same handler interface a server answer uses.
    // It can be called again: every call builds a new record with the given address, and the next
    // Send uses it.
    void venue(const QString& inviteUrl)
    {
        auto init = std::make_shared<ex::TrovInitDataFDTO>();
        init->venueConfiguration = std::make_shared<ex::VenueConfigurationFDTO>();
        init->venueConfiguration->socialNetworkUrls = std::make_shared<ex::SocialNetworkUrlsFDTO>();
        init->venueConfiguration->socialNetworkUrls->inviteAFriendUrl = inviteUrl;
        static_cast<ex::InitializeTrovHandlerInterface&>(*main).initializeTrovHandleReturn(init);
    }
    // Opens the popup from its own payload. That payload uses the global key, so the mediator is
    // found under its name followed by GLOBAL_PK.
    std::shared_ptr<InviteFriendViewMediator> open()
    {
        send(InfraControlNotificationNames::OPEN_POPUP, InviteFriendViewMediator::popupPayload());
        frames();
        return mediator<InviteFriendViewMediator>(vx::attendee::AttendeeMediatorNames::INVITE_FRIEND_MEDIATOR +
                                                  QStringLiteral("GLOBAL_PK"));
    }
    // Returns the first platform button of the newest window and passes over buttons of other
    // types. A window must be open, as last() needs a non-empty list; the result is null when that
    // window has no such button.
    vx::platform::ui::Button* sendButton()
    {
        for (QWidget* b : windows().last()->buttons())
            if (auto* button = qobject_cast<vx::platform::ui::Button*>(b))
                return button;
        return nullptr;
    }
    std::shared_ptr<vx::attendee::AttendeeMainApplicationProxy> main;
};

} // namespace

// The address Send opens for each choice, completed with the content
// address; every one through the address gate.
TEST_F(InviteFriendTest, SendOpensTheInvitationForTheChoice)
{
    // A choice of -1 means no selection and is expected to act like the entire event. For that
    // choice the address ends before "&target=": "invite.jsp?all=1&target=loc&more=2" becomes
    // "invite.jsp?all=1" and the content address is put in front. The current location keeps its
    // target part.
    struct Case {
        const char* url;
        int choice;
        const char* opened; // empty: nothing opens
    } cases[] = {
        {"/invite.jsp?loc=[placeholder]&b=[placeholder]&target=x", 0,
         "https://dyn.test/app/invite.jsp?loc=BOOTH(3,17,4021)&b=[placeholder]&target=x"},
        {"invite.jsp?all=1&target=loc&more=2", 1, "https://dyn.test/app/invite.jsp?all=1"},
        {"invite.jsp?all=1", -1, "https://dyn.test/app/invite.jsp?all=1"},
        {"MAILTO:friend@example.com?subject=Expo", 1, "MAILTO:friend@example.com?subject=Expo"},
        {"https://other.test/i?x=[placeholder]", 0, "https://other.test/i?x=BOOTH(3,17,4021)"},
        // Completed onto the content host like any relative address: never a script.
        {"javascript:alert(1)", 1, "https://dyn.test/app/javascript:alert(1)"},
        {"", 1, ""},
    };
    for (const Case& c : cases) {
        venue(QString::fromUtf8(c.url));
        const auto m = open();
        ASSERT_TRUE(m) << c.url;
        // Replaces the choice init() made, so each row tests its own index.
        m->inviteView()->locationsDropDown()->setSelectedIndex(c.choice);
        browser.opened.clear();
        sendButton()->click();
        if (*c.opened) {
            ASSERT_EQ(browser.opened.size(), 1) << c.url;
            EXPECT_EQ(browser.opened[0].url, QString::fromUtf8(c.opened)) << c.url;
        } else {
            EXPECT_TRUE(browser.opened.isEmpty()) << c.url;
        }
        EXPECT_EQ(windows().size(), 1) << "the window stays open";
        // Closes the popup so the next row opens a new one and the count of one window holds
        // again.
        m->closePopupHandler();
        frames();
    }
}

// The two entries, entire event first chosen; Send twice opens twice.
TEST_F(InviteFriendTest, OffersBothEntriesAndSendsEachTime)
{
    venue(QStringLiteral("/invite.jsp?l=[placeholder]&target=t"));
    const auto m = open();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->inviteView()->locationsDropDown()->items(),
              (QStringList{QStringLiteral("Current Location"), QStringLiteral("Entire Event")}));
    // Checked before anything is selected, so it is the choice made by init().
    EXPECT_EQ(m->inviteView()->locationsDropDown()->selectedIndex(), InviteFriendViewMediator::ENTIRE_EVENT);
    ASSERT_NE(sendButton(), nullptr);
    EXPECT_EQ(sendButton()->label(), QStringLiteral("Send"));
    sendButton()->click();
    sendButton()->click();
    // The first click neither closes the popup nor disables the button, so the second opens the
    // address again.
    EXPECT_EQ(browser.opened.size(), 2);
    renderToGallery(windows().last(), QStringLiteral("networking_invite_friend"));
    EXPECT_TRUE(vx::test::showsText(windows().last(), QStringLiteral("Invite a Friend by Email")));
}
