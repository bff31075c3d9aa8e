// The networking area end to end: the client opened on the sample event as
// a tablet, its frame's networking area filled from the sample server over
// loopback on the virtual clock: the counts, the strip of visitors and its
// pushes, the representatives at a booth, the user card's request, the
// share pages through the address gate, and closing on leaving.
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/infra/view/components/events/ShareEventConstants.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/control/NetworkingAttendeeCommand.h"
#include "attendee/networking/model/LinkedInProxy.h"
#include "attendee/networking/model/NetworkingVisitorRepositoryProxy.h"
#include "attendee/networking/model/share/ShareAddresses.h"
#include "attendee/networking/view/components/AttendeeBarContainer.h"
#include "attendee/networking/view/components/AttendeeBarToggleButton.h"
#include "attendee/networking/view/components/NetworkingBarList.h"
#include "attendee/networking/view/components/NetworkingView.h"
#include "attendee/networking/view/components/search/PeopleGrid.h"
#include "attendee/networking/view/components/search/SearchVisitorsView.h"
#include "attendee/networking/view/components/share/ShareList.h"
#include "attendee/networking/view/mediators/NetworkingViewMediator.h"
#include "attendee/networking/view/mediators/people/UserSmallCardViewMediator.h"
#include "attendee/networking/view/renderers/ListBarItemRenderer.h"
#include "attendee/networking/view/skins/NetworkingBarSkins.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/ProfileCommand.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "common/profile/view/components/ProfileView.h"
#include "common/profile/view/mediators/ProfileViewMediators.h"
#include "common/profile/view/renderers/ProfileViewCommunicationItemRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/StageHost.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/linkedin/pub/LinkedInServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "common/infra/model/RemoteCallSettings.h"
#include "platform/runtime/BusyIndicator.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/VenueLoopback.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>

namespace vx::attendee::networking {
namespace {

using V = NetworkingView;

class NetworkingLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerNetworking(context);
        // The profile window, which a share list may lie over.
        common::profile::registerProfile(context);
    }

    // The client on a tablet, the repository ready and the bar set up.
    void openBar()
    {
        open();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(pump([&] { return mediator() && skin() && skin()->countText() == "2 of 6"; }))
            << qPrintable(operations().join(QLatin1Char(' ')));
        // The counts asked for again on entering the first location are in
        // too, so that no late answer undoes a test's push.
        for (int frame = 0; frame < 10; ++frame) {
            ASSERT_TRUE(pump([&] { return platform::remoting::test::networkIdle(); }));
            clock.advance(mobile::MobileAttendee::FRAME_MS);
        }
    }
    // The area as the frame lays it out now.
    void picture(const QString& name)
    {
        QCoreApplication::sendPostedEvents();
        vx::test::VenueLoopback::shoot(view(), name);
    }
    std::shared_ptr<NetworkingViewMediator> mediator() const
    {
        return mediatorNamed<NetworkingViewMediator>(NetworkingViewMediator::NAME);
    }
    NetworkingView* view() const
    {
        auto* frame = dynamic_cast<AttendeeInterface*>(application ? application->applicationUI() : nullptr);
        return frame ? qobject_cast<NetworkingView*>(frame->networkingView()) : nullptr;
    }
    VisitorsToggleButtonSkin* skin() const
    {
        return view() ? qobject_cast<VisitorsToggleButtonSkin*>(view()->attendeeBar()->visitorsButton()->skin())
                      : nullptr;
    }
    std::shared_ptr<NetworkingVisitorRepositoryProxy> repository() const
    {
        return facade()->retrieveProxyAs<NetworkingVisitorRepositoryProxy>(
            infra::InfraModelProxiesNames::NETWORKING_VISITOR_REPOSITORY_PROXY);
    }
    // The people the strip's tiles show, in order.
    QList<double> strip() const
    {
        QList<double> suffixes;
        NetworkingBarList* list = view()->barList();
        for (int i = 0; list && i < list->length(); ++i) {
            if (const ListBarItemRenderer* tile = list->tileAt(i))
                suffixes << tile->data();
        }
        return suffixes;
    }
    bool push(const QString& name) { return server.pushNamed(name) > 0; }
    void record(const QString& name)
    {
        facade()->registerObserver(name, this, [this](const platform::mvc::Notification& n) { sent << n; });
    }

    // The shares reported, by their kind.
    void recordTracks()
    {
        facade()->registerObserver(AttendeeNotificationNames::TRACK_SOCIAL_MEDIA, this,
                                   [this](const QString& type) { tracked << type; });
    }

    QList<platform::mvc::Notification> sent;
    QStringList tracked;
};

// The frame holds one networking area; the bar shows the sample's counts
// and follows the pushed counts.
TEST_F(NetworkingLoopback, TheBarShowsTheCounts)
{
    openBar();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(view()->currentState(), V::NETWORKING_STATE_CLOSED);
    EXPECT_TRUE(view()->isVisibleTo(application->applicationUI()));
    EXPECT_TRUE(view()->attendeeBar()->networkingButtonsGroup()->isVisibleTo(view()));
    ASSERT_TRUE(push(QStringLiteral("visitorCountsChanged")));
    EXPECT_TRUE(pump([&] { return skin() && skin()->countText() == "3 of 7"; }));
    // The same on the phone: the proxies and bindings, no area.
}

// The visitors button opens the strip of the venue's online people; the
// repository is used while it shows; people entering and leaving the venue
// come and go; a second tap closes and the lists are let go.
TEST_F(NetworkingLoopback, TheVisitorsStripFollowsThePushes)
{
    openBar();
    ASSERT_FALSE(HasFatalFailure());
    server.clearLog();
    view()->attendeeBar()->visitorsButton()->click();
    ASSERT_TRUE(pump([&] { return strip().size() == 6 && !view()->isTransitioning(); }))
        << qPrintable(operations().join(QLatin1Char(' ')));
    EXPECT_EQ(view()->currentState(), V::NETWORKING_STATE_BAR);
    EXPECT_EQ(repository()->usersCount(), 1);
    EXPECT_EQ(callsTo(QStringLiteral("getVenueVisitorList")).size(), 1);
    const QList<double> shown = strip();
    for (double suffix : {9101.0, 9102.0, 9103.0, 9104.0, 9105.0, 9108.0})
        EXPECT_TRUE(shown.contains(suffix)) << suffix;
    // Every tile shows its person's picture; LinkedIn members carry the mark.
    for (int i = 0; i < view()->barList()->length(); ++i) {
        ListBarItemRenderer* tile = view()->barList()->tileAt(i);
        EXPECT_TRUE(tile->itemImage()->source().endsWith(QStringLiteral(".png"))) << tile->data();
        EXPECT_EQ(tile->linkedInLoader()->isVisibleTo(tile), tile->data() == 9101 || tile->data() == 9103)
            << tile->data();
    }

    ASSERT_TRUE(push(QStringLiteral("visitorEnteredVenue")));
    EXPECT_TRUE(pump([&] { return strip().contains(9107.0); }));
    ASSERT_TRUE(push(QStringLiteral("visitorLeftVenue")));
    EXPECT_TRUE(pump([&] { return !strip().contains(9108.0); }));
    EXPECT_EQ(skin()->countText(), "2 of 5");
    picture(QStringLiteral("networking-loopback-visitors.png"));

    view()->attendeeBar()->visitorsButton()->click();
    ASSERT_TRUE(pump([&] { return view()->currentState() == V::NETWORKING_STATE_CLOSED && !view()->isTransitioning(); }));
    EXPECT_EQ(repository()->usersCount(), 0);
    EXPECT_EQ(repository()->onlineVisitorsDataProvider()->length(), 0);
    EXPECT_TRUE(strip().isEmpty());
    picture(QStringLiteral("networking-loopback-closed.png"));
}

// Entering a booth that offers representatives, with one present: after the
// refresh the representatives button shows and its strip holds them; the
// representative leaving hides the button and closes the area; any other
// location hides the button and the area stays closed.
TEST_F(NetworkingLoopback, RepsAtABooth)
{
    openBar();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(view()->attendeeBar()->repsButton()->isVisibleTo(view()));
    go(QStringLiteral("BOOTH(1,6,601)"), QStringLiteral("BOOTH"), 6);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("BOOTH(1,6,601)"); }));
    // What the booth's mediator sends when its data arrives, before its LOCATION_CHANGED.
    facade()->sendNotification(NetworkingNotificationNames::REPS_ENABLED, true);
    facade()->sendNotification(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    ASSERT_TRUE(pump([&] { return view()->attendeeBar()->repsButton()->isVisibleTo(view()); }))
        << qPrintable(operations().join(QLatin1Char(' ')));
    view()->attendeeBar()->repsButton()->click();
    ASSERT_TRUE(pump([&] { return strip() == QList<double>{9102.0} && !view()->isTransitioning(); }));
    EXPECT_EQ(view()->currentState(), V::NETWORKING_STATE_REPS);
    // The strip of representatives does not hold the repository's lists.
    EXPECT_EQ(repository()->usersCount(), 0);
    EXPECT_TRUE(view()->barList()->tileAt(0)->itemImage()->isVisibleTo(view()->barList()->tileAt(0)));
    picture(QStringLiteral("networking-loopback-reps.png"));

    ASSERT_TRUE(push(QStringLiteral("repLeftBooth")));
    ASSERT_TRUE(pump([&] { return !view()->attendeeBar()->repsButton()->isVisibleTo(view()); }));
    EXPECT_TRUE(pump([&] { return view()->currentState() == V::NETWORKING_STATE_CLOSED; }));

    // Leaving for a location that is no booth.
    ASSERT_TRUE(push(QStringLiteral("repEnteredBooth")));
    ASSERT_TRUE(pump([&] { return view()->attendeeBar()->repsButton()->isVisibleTo(view()); }));
    facade()->sendNotification(NetworkingNotificationNames::REPS_ENABLED, false);
    go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1"); }));
    EXPECT_TRUE(pump([&] { return !view()->attendeeBar()->repsButton()->isVisibleTo(view()); }));
    EXPECT_EQ(view()->currentState(), V::NETWORKING_STATE_CLOSED);
}

// The sample event with a crowd the server pushes one message per person, as
// the platform does: "crowdIn<i>" (entering the venue) and "crowdOut<i>"
// (leaving it) for people 0 to count - 1, session suffixes from 50000.
class CrowdEvent {
public:
    static constexpr double FIRST_SUFFIX = 50000;

    explicit CrowdEvent(int count)
    {
        const QDir sample(QStringLiteral(VX_SAMPLES_DIR "/event"));
        const QDir copy(_dir.path());
        copy.mkpath(QStringLiteral("parts"));
        copy.mkpath(QStringLiteral("static"));
        for (const QString& file : {QStringLiteral("event.json"), QStringLiteral("linkedin.json")})
            QFile::copy(sample.filePath(file), copy.filePath(file));
        for (const QString& file : QDir(sample.filePath(QStringLiteral("parts"))).entryList({QStringLiteral("*.json")}))
            QFile::copy(sample.filePath(QStringLiteral("parts/") + file), copy.filePath(QStringLiteral("parts/") + file));
        QFile networking(sample.filePath(QStringLiteral("parts/networking.json")));
        networking.open(QIODevice::ReadOnly);
        const QJsonObject net = QJsonDocument::fromJson(networking.readAll()).object();
        const QJsonObject person = net.value(QLatin1String("records")).toObject().value(QLatin1String("visitorGreta")).toObject();
        const QJsonObject pushes = net.value(QLatin1String("pushes")).toObject();
        QJsonObject records, crowd;
        for (int i = 0; i < count; ++i) {
            QJsonObject visitor = person;
            QJsonObject info = visitor.value(QLatin1String("summaryInfo")).toObject();
            info.insert(QStringLiteral("firstName"), QStringLiteral("Guest%1").arg(i, 4, 10, QLatin1Char('0')));
            info.insert(QStringLiteral("userPk"), QStringLiteral("USR_CROWD%1").arg(i));
            info.insert(QStringLiteral("onlineStatus"), QStringLiteral("ONLINE"));
            visitor.insert(QStringLiteral("summaryInfo"), info);
            QJsonObject session = visitor.value(QLatin1String("userSession")).toObject();
            session.insert(QStringLiteral("userPk"), QStringLiteral("USR_CROWD%1").arg(i));
            session.insert(QStringLiteral("sessionSuffix"), FIRST_SUFFIX + i);
            visitor.insert(QStringLiteral("userSession"), session);
            records.insert(QStringLiteral("crowd%1").arg(i), visitor);
            for (const auto& [name, push] : {std::pair{QStringLiteral("crowdIn%1"), QStringLiteral("visitorEnteredVenue")},
                                             std::pair{QStringLiteral("crowdOut%1"), QStringLiteral("visitorLeftVenue")}}) {
                QJsonObject message = pushes.value(push).toObject();
                QJsonObject list = message.value(QLatin1String("flashDTO")).toObject();
                list.insert(QStringLiteral("totalVisitorsNum"), 7 + i);
                list.insert(QStringLiteral("visitors"), QJsonArray{QJsonObject{{QStringLiteral("$ref"), QStringLiteral("crowd%1").arg(i)}}});
                message.insert(QStringLiteral("flashDTO"), list);
                crowd.insert(name.arg(i), message);
            }
        }
        QFile out(copy.filePath(QStringLiteral("parts/zz-crowd.json")));
        out.open(QIODevice::WriteOnly);
        out.write(QJsonDocument(QJsonObject{{QStringLiteral("records"), records}, {QStringLiteral("pushes"), crowd}}).toJson());
    }
    QString path() const { return _dir.path(); }

private:
    QTemporaryDir _dir;
};

// A crowd entering the venue while the strip of visitors shows: a burst of
// 400 arrivals in the server's pushes places the strip's tiles a few times,
// not once per arrival, and the strip makes tiles only for what shows in its
// width; those show the online people in the list's order, at the start and
// scrolled to the end, and follow departures.
TEST_F(NetworkingLoopback, ACrowdEnteringTheVenueMakesOnlyTheTilesThatShow)
{
    constexpr int CROWD = 400;
    const CrowdEvent event(CROWD);
    QString error;
    ASSERT_TRUE(server.loadEvent(event.path(), &error)) << qPrintable(error);
    ASSERT_TRUE(server.addStaticDirectory(QStringLiteral(VX_SAMPLES_DIR "/event/static")));
    openBar();
    ASSERT_FALSE(HasFatalFailure());
    view()->attendeeBar()->visitorsButton()->click();
    ASSERT_TRUE(pump([&] { return strip().size() == 6 && !view()->isTransitioning(); }));
    NetworkingBarList* list = view()->barList();
    infra::CheckArrayCollection* online = repository()->onlineVisitorsDataProvider();
    const auto tiles = [&] { return list->findChildren<ListBarItemRenderer*>().size(); };
    // As many places as the strip's width holds, one partly.
    const NetworkingViewStyle& st = NetworkingViewStyle::standard();
    const int places = list->width() / (st.tileSize.width() + st.tileGap) + 2;
    ASSERT_GT(list->width(), 0);
    // The tiles show the list's people at their places, one run of places.
    const auto tilesFollowTheList = [&] {
        int first = -1;
        int last = -1;
        for (int i = 0; i < list->length(); ++i) {
            const ListBarItemRenderer* tile = list->tileAt(i);
            if (!tile)
                continue;
            if (tile->data() != online->getItemAt(i).toDouble() || (last >= 0 && last != i - 1))
                return false;
            first = first < 0 ? i : first;
            last = i;
        }
        return first >= 0;
    };

    int placings = 0;
    list->addEventListener(QString::fromLatin1(NetworkingBarList::COLLECTION_CHANGE), list,
                           [&](platform::ui::Event&) { ++placings; });
    for (int i = 0; i < CROWD; ++i)
        ASSERT_TRUE(push(QStringLiteral("crowdIn%1").arg(i)));
    ASSERT_TRUE(pump([&] { return online->length() == 6 + CROWD; }));
    ASSERT_TRUE(pump([&] { return tilesFollowTheList() && strip().size() >= places - 2; }));
    EXPECT_LE(placings, 10) << "the arrivals came in a few poll answers";
    EXPECT_LE(tiles(), places + 1);
    EXPECT_TRUE(list->tileAt(0));
    EXPECT_EQ(list->length(), 6 + CROWD);

    // Scrolled to the end: the last people, still no more tiles than show.
    list->setHorizontalScrollPosition(list->horizontalScrollBar()->maximum());
    EXPECT_GT(list->horizontalScrollBar()->maximum(), CROWD * st.tileSize.width());
    EXPECT_TRUE(list->tileAt(list->length() - 1));
    EXPECT_TRUE(tilesFollowTheList());
    EXPECT_LE(tiles(), places + 1);

    // The crowd's people shown last leave: the strip shows those before them.
    QList<double> leaving;
    for (double suffix : strip()) {
        if (suffix >= CrowdEvent::FIRST_SUFFIX)
            leaving << suffix;
    }
    ASSERT_GE(leaving.size(), 2);
    for (double suffix : leaving)
        ASSERT_TRUE(push(QStringLiteral("crowdOut%1").arg(int(suffix - CrowdEvent::FIRST_SUFFIX))));
    ASSERT_TRUE(pump([&] { return online->length() == 6 + CROWD - int(leaving.size()); }));
    ASSERT_TRUE(pump([&] { return tilesFollowTheList(); }));
    for (double suffix : strip())
        EXPECT_FALSE(leaving.contains(suffix)) << suffix;
    EXPECT_TRUE(list->tileAt(list->length() - 1));
    EXPECT_LE(tiles(), places + 1);
}

// The area closes when the attendee changes location, and lets the lists go.
TEST_F(NetworkingLoopback, LeavingTheLocationClosesTheArea)
{
    openBar();
    ASSERT_FALSE(HasFatalFailure());
    view()->attendeeBar()->visitorsButton()->click();
    ASSERT_TRUE(pump([&] { return strip().size() == 6; }));
    record(QStringLiteral("CLOSE_USER_SEARCH_SUGGESTIONS"));
    server.clearLog();
    go(QStringLiteral("BOOTH(1,6,601)"), QStringLiteral("BOOTH"), 6);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("BOOTH(1,6,601)"); }));
    facade()->sendNotification(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    ASSERT_TRUE(pump([&] { return view()->currentState() == V::NETWORKING_STATE_CLOSED && !view()->isTransitioning(); }));
    EXPECT_EQ(repository()->usersCount(), 0);
    EXPECT_FALSE(sent.isEmpty());
    // The counts are asked for again.
    EXPECT_TRUE(pump([&] { return !callsTo(QStringLiteral("getLocationAndVenueVisitorCount")).isEmpty(); }));
}

// A tap on a strip picture asks for that person's card above the picture;
// the pointer leaving it asks for the card's close.
TEST_F(NetworkingLoopback, AStripPictureAsksForTheUserCard)
{
    openBar();
    ASSERT_FALSE(HasFatalFailure());
    QList<std::shared_ptr<ShowUserSmallCardPayload>> shown;
    QList<double> removed;
    facade()->registerObserver(NetworkingNotificationNames::SHOW_USER_SMALL_CARD, this,
                               [&](const std::shared_ptr<ShowUserSmallCardPayload>& card) { shown << card; });
    facade()->registerObserver(NetworkingNotificationNames::REMOVE_USER_SMALL_CARD, this,
                               [&](double suffix) { removed << suffix; });
    view()->attendeeBar()->visitorsButton()->click();
    ASSERT_TRUE(pump([&] { return strip().size() == 6 && !view()->isTransitioning(); }));
    ListBarItemRenderer* tile = view()->barList()->tileAt(1);
    const QPoint centre = tile->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, tile->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, tile->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(tile, &press);
    QCoreApplication::sendEvent(tile, &release);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(removed.isEmpty());
    const auto payload = shown[0];
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->sessionSuffix, tile->data());
    const QPointF top = QPointF(tile->mapTo(tile->window(), QPoint(tile->width() / 2, 0)));
    EXPECT_EQ(payload->point, mobile::MobileAccessLayer::manager().scalePoint(top));
    // The networking command opens that person's card.
    const QString card = UserSmallCardViewMediator::NAME + QString::number(qint64(tile->data()));
    EXPECT_TRUE(pump([&] { return facade()->hasMediator(card); }));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(tile, &leave);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(removed, QList<double>{tile->data()});
    facade()->removeObserver(NetworkingNotificationNames::SHOW_USER_SMALL_CARD, this);
    facade()->removeObserver(NetworkingNotificationNames::REMOVE_USER_SMALL_CARD, this);
}

// Share pages open through the one gate with their values encoded (an
// event address with its own query stays one value), the current location's
// id filled in; a "javascript:" address opens nothing; each share is tracked.
TEST_F(NetworkingLoopback, SharePagesOpenThroughTheGate)
{
    openBar();
    ASSERT_FALSE(HasFatalFailure());
    recordTracks();
    record(NetworkingNotificationNames::SHOW_INVITE_FRIEND);
    auto urls = std::make_shared<flashproxy::exhibition::SocialNetworkUrlsFDTO>();
    urls->twitterSocialData = std::make_shared<flashproxy::exhibition::TwitterSocialDataFDTO>();
    urls->twitterSocialData->url = QStringLiteral("https://event.example/join?loc=[insert-id-here]&x=[insert-id-here]");
    urls->twitterSocialData->message = QStringLiteral("Come & see");
    urls->twitterSocialData->hashTag = QStringLiteral("expo");
    urls->facebookSocialData = std::make_shared<flashproxy::exhibition::FacebookSocialDataFDTO>();
    urls->facebookSocialData->fbAppID = QStringLiteral("42");
    urls->facebookSocialData->eventURLForNewAPI = QStringLiteral("https://event.example/?a=1&b=insert-id-here");
    urls->facebookSocialData->redirectURL = QStringLiteral("https://event.example/done");
    urls->linkedinSocialData = std::make_shared<flashproxy::exhibition::LinkedinSocialDataFDTO>();
    urls->linkedinSocialData->eventURL = QStringLiteral("javascript:alert(1)");
    urls->inviteAFriendUrl = QStringLiteral("mailto:?body=[placeholder]");
    main()->trovInitData()->venueConfiguration->socialNetworkUrls = urls;
    go(QStringLiteral("BOOTH(1,6,601)"), QStringLiteral("BOOTH"), 6);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("BOOTH(1,6,601)"); }));
    browser.opened.clear();

    view()->dispatchEvent(ShareEventConstants::TWITTER_EVENT, true);
    view()->dispatchEvent(ShareEventConstants::FACEBOOK_EVENT, true);
    view()->dispatchEvent(ShareEventConstants::LINKEDIN_EVENT, true);
    view()->dispatchEvent(ShareEventConstants::MAIL_EVENT, true);
    const auto& hosts = facade()->context().get<ShareHostSettings>();
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(browser.opened[0].url,
              hosts.twitter
                  + "/share?url=https%3A%2F%2Fevent.example%2Fjoin%3Floc%3D601%26x%3D%5Binsert-id-here%5D"
                    "&text=Come%20%26%20see&hashtags=expo");
    EXPECT_EQ(browser.opened[0].window, "_blank");
    EXPECT_EQ(browser.opened[1].url, hosts.facebook
                                         + "/dialog/share?app_id=42&display=popup&href=https%3A%2F%2Fevent.example%2F%3Fa%3D1%26b%3D601"
                                           "&redirect_uri=https%3A%2F%2Fevent.example%2Fdone");
    EXPECT_EQ(tracked, (QStringList{"ORGANIZER_TWITTER_SITE", "ORGANIZER_FACEBOOK_SITE", "ORGANIZER_LINKEDIN_SITE"}));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].getName(), NetworkingNotificationNames::SHOW_INVITE_FRIEND);
    // Each share is reported to the server.
    EXPECT_TRUE(pump([&] { return callsTo(QStringLiteral("trackSocialMedia")).size() == 3; }));
    EXPECT_TRUE(pump([&] { return platform::remoting::test::networkIdle(); }));
}

// On the stage drawn scaled in its window, the share list lies over Anna's
// profile, the row pressed right over a contact row of hers: a press where
// the row shows opens that network's share page through the gate and tracks
// it, the list stays open, and the contact row beneath takes nothing. A
// press outside the list closes it and deselects the share button.
TEST_F(NetworkingLoopback, AShareRowPressedOverAWindowSharesAndPressesNothingBeneath)
{
    openBar();
    ASSERT_FALSE(HasFatalFailure());
    onTheStage();
    platform::ui::StageHost host(application.get(), application->size());
    host.window()->resize(application->size() / 2);
    host.window()->show();
    recordTracks();
    auto anna = std::make_shared<flashproxy::visit::UserSessionFDTO>();
    anna->userPk = QStringLiteral("USR_ANNA");
    anna->sessionSuffix = 9101;
    facade()->sendNotification(common::profile::ProfileNotificationNames::SHOW_PROFILE_WINDOW,
                               std::make_shared<common::profile::ShowProfileViewNotificationPayload>(anna));
    const auto profile = [&] {
        return std::dynamic_pointer_cast<common::profile::ProfileViewMediator>(
            facade()->retrieveMediator(infra::CommonInfraMediatorNames::PROFILE_MEDIATOR + QStringLiteral("USR_ANNA")));
    };
    ASSERT_TRUE(pump([&] { return profile() && profile()->userProfile() && profile()->titleWindow(); }));
    const auto contact = [&](const QString& label) -> QWidget* {
        for (auto* row : profile()->profileView()->communicationRows())
            if (row->itemLabel()->text() == label)
                return row;
        return nullptr;
    };
    ASSERT_TRUE(pump([&] { return contact(QStringLiteral("Skype")) && reachable(contact(QStringLiteral("Skype"))); }));

    platform::ui::ToggleButton* shareButton = view()->attendeeBar()->shareButton();
    ASSERT_TRUE(pump([&] { return reachable(shareButton); }));
    vx::test::tapOnStage(host, shareButton);
    ASSERT_TRUE(pump([&] { return view()->sharePopup()->isDisplayed(); }));
    const struct {
        const char* row;
        const char* beneath;
        QString opens;
        const char* tracked;
    } cases[] = {
        {"Facebook", "Skype", "/dialog/share?app_id=100200300&", "ORGANIZER_FACEBOOK_SITE"},
        {"Twitter", "View Profile", "/share?url=https%3A%2F%2Fwww.example.com%2Fsample-expo", "ORGANIZER_TWITTER_SITE"},
    };
    const auto& hosts = facade()->context().get<ShareHostSettings>();
    const QString addressHosts[] = {hosts.facebook, hosts.twitter};
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.row);
        QWidget* row = nullptr;
        for (ShareListItemRenderer* r : view()->shareList()->renderers())
            if (r->data() && r->data()->label == QLatin1String(c.row))
                row = r;
        ASSERT_TRUE(row);
        // The profile window moved so that the contact row lies under the
        // share row, as a person may drag it.
        QWidget* beneath = contact(QString::fromLatin1(c.beneath));
        ASSERT_TRUE(beneath);
        QWidget* window = profile()->titleWindow()->widget();
        // The window has grown to what its rows ask before it is dragged.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QWidget* top = row->window();
        const QPoint target = row->mapTo(top, row->rect().center());
        window->move(window->pos() + target - beneath->mapTo(top, beneath->rect().center()));
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(beneath->rect().contains(beneath->mapFrom(top, target))) << "the contact row lies beneath";
        ASSERT_TRUE(vx::test::widgetAt(row) == row || row->isAncestorOf(vx::test::widgetAt(row)))
            << "the share row lies on top";
        browser.opened.clear();
        tracked.clear();
        server.clearLog();

        vx::test::tapOnStage(host, row);
        ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("trackSocialMedia")).isEmpty(); }));
        for (int frame = 0; frame < 5; ++frame)
            clock.advance(mobile::MobileAttendee::FRAME_MS);
        ASSERT_TRUE(pump([&] { return platform::remoting::test::networkIdle(); }));
        ASSERT_EQ(browser.opened.size(), 1);
        EXPECT_TRUE(browser.opened[0].url.startsWith(addressHosts[i] + c.opens)) << qPrintable(browser.opened[0].url);
        EXPECT_EQ(tracked, QStringList{QString::fromLatin1(c.tracked)});
        EXPECT_EQ(callsTo(QStringLiteral("trackSocialMedia")).size(), 1);
        EXPECT_TRUE(view()->sharePopup()->isDisplayed());
        EXPECT_TRUE(shareButton->isSelected());
    }

    // Outside the list, on the profile's picture: the list goes.
    vx::test::tapOnStage(host, profile()->profileView(), QPoint(4, 4));
    EXPECT_TRUE(pump([&] { return !view()->sharePopup()->isDisplayed(); }));
    EXPECT_FALSE(shareButton->isSelected());
}

// The networking button opens the people grid on everyone in the venue, in
// whole pages; the strip it came from comes back when it closes.
TEST_F(NetworkingLoopback, TheNetworkingButtonOpensThePeopleGrid)
{
    openBar();
    ASSERT_FALSE(HasFatalFailure());
    view()->attendeeBar()->visitorsButton()->click();
    ASSERT_TRUE(pump([&] { return strip().size() == 6 && !view()->isTransitioning(); }));
    view()->attendeeBar()->networkingButton()->click();
    ASSERT_TRUE(pump([&] { return view()->currentState() == V::NETWORKING_STATE_OPEN && !view()->isTransitioning(); }));
    SearchVisitorsView* grid = view()->openComponent();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(pump([&] { return grid->dataProvider() && grid->dataProvider()->length() > 0; }));
    const int page = grid->list()->tileLayout().pageSize();
    EXPECT_EQ(grid->dataProvider()->length() % page, 0);
    EXPECT_EQ(repository()->usersCount(), 1);
    // Those in the main hall come first.
    EXPECT_TRUE(repository()->isVisitorOnLocationBySessionSuffix(grid->dataProvider()->getItemAt(0).toDouble()));
    view()->attendeeBar()->networkingButton()->click();
    ASSERT_TRUE(pump([&] { return view()->currentState() == V::NETWORKING_STATE_BAR && !view()->isTransitioning(); }));
    EXPECT_TRUE(view()->attendeeBar()->visitorsButton()->isSelected());
}

// A failed first list call leaves no reset hanging: the strip shows nobody,
// and the next opening of the strip loads the lists anew.
TEST_F(NetworkingLoopback, AFailedFirstListCallIsTriedAgainOnTheNextOpening)
{
    openBar();
    ASSERT_FALSE(HasFatalFailure());
    const QString visit = QStringLiteral("VisitServiceInterface");
    server.setFault(visit, QStringLiteral("getVenueVisitorList"),
                    sampleserver::ServerFault{QStringLiteral("Server.Processing"), QStringLiteral("down")});
    server.clearLog();
    view()->attendeeBar()->visitorsButton()->click();
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("getVenueVisitorList")).isEmpty() && platform::remoting::test::networkIdle(); }));
    EXPECT_TRUE(pump([&] { return !repository()->isResetting(); }));
    view()->attendeeBar()->visitorsButton()->click();
    ASSERT_TRUE(pump([&] { return view()->currentState() == V::NETWORKING_STATE_CLOSED && !view()->isTransitioning(); }));
    server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"));
    view()->attendeeBar()->visitorsButton()->click();
    EXPECT_TRUE(pump([&] { return strip().size() == 6; })) << qPrintable(operations().join(QLatin1Char(' ')));
    EXPECT_EQ(callsTo(QStringLiteral("getVenueVisitorList")).size(), 2);
}

// An answer that never comes: past the call's deadline the attendee is told
// the action did not succeed and the "Loading..." veil lets go of the window.
TEST_F(NetworkingLoopback, AnAnswerThatNeverComesEndsInAMessage)
{
    openBar();
    ASSERT_FALSE(HasFatalFailure());
    const QString visit = QStringLiteral("VisitServiceInterface");
    const QString list = QStringLiteral("getVenueVisitorList");
    server.setHold(visit, list, true);
    server.clearLog();
    tap(view()->attendeeBar()->visitorsButton());
    ASSERT_TRUE(pump([&] { return server.heldCount() == 1; }));
    const auto& busy = platform::runtime::BusyIndicator::instance();
    const auto told = [&] {
        return vx::test::shownTexts(application.get()).join(QLatin1Char(' ')).contains(
            QStringLiteral("Your last action did not succeed"));
    };
    clock.advance(infra::RemoteCallSettings{}.requestTimeoutMs - 1);
    EXPECT_FALSE(told());
    clock.advance(1);
    EXPECT_TRUE(pump([&] { return told() && busy.busyCount() == 0; })) << busy.busyCount();

    server.setHold(visit, list, false);
    server.releaseHeld();
    EXPECT_TRUE(pump([&] { return platform::remoting::test::networkIdle(); }));
}

// Closing the strip before the lists came drops their answers: nobody fills
// the lists and nothing is registered for pushes after the clear.
TEST_F(NetworkingLoopback, ClosingBeforeTheListsCameDropsThem)
{
    openBar();
    ASSERT_FALSE(HasFatalFailure());
    const QString visit = QStringLiteral("VisitServiceInterface");
    server.setHold(visit, QStringLiteral("getVenueVisitorList"), true);
    server.clearLog();
    view()->attendeeBar()->visitorsButton()->click();
    ASSERT_TRUE(pump([&] { return server.heldCount() == 1 && !view()->isTransitioning(); }));
    view()->attendeeBar()->visitorsButton()->click();
    ASSERT_TRUE(pump([&] { return view()->currentState() == V::NETWORKING_STATE_CLOSED && !view()->isTransitioning(); }));
    server.releaseHeld();
    server.setHold(visit, QStringLiteral("getVenueVisitorList"), false);
    ASSERT_TRUE(pump([&] { return server.heldCount() == 0 && platform::remoting::test::networkIdle(); }));
    clock.advance(1000);
    EXPECT_EQ(repository()->onlineVisitorsDataProvider()->length(), 0);
    EXPECT_TRUE(strip().isEmpty());
    EXPECT_TRUE(callsTo(QStringLiteral("registerVisibleFeature")).isEmpty());
    EXPECT_FALSE(repository()->isResetting());
}

// A server that answers the first venue page with far more people than the
// page asked for: the client keeps one page of them, and the count stays
// the server's.
TEST_F(NetworkingLoopback, AnAnswerLargerThanThePageIsTakenOnlyToThePage)
{
    openBar();
    ASSERT_FALSE(HasFatalFailure());
    using flashproxy::visit::RuntimeOnlineVisitorFDTO;
    using flashproxy::visit::RuntimeVisitorListFDTO;
    using flashproxy::visit::UserSessionFDTO;
    auto list = std::make_shared<RuntimeVisitorListFDTO>();
    const int sent = NetworkingVisitorRepositoryProxy::CHUNK_SIZE * 5;
    list->totalVisitorsNum = sent;
    for (int i = 0; i < sent; ++i) {
        auto visitor = std::make_shared<RuntimeOnlineVisitorFDTO>();
        visitor->summaryInfo = std::make_shared<flashproxy::user::UserInfoFDTO>();
        visitor->summaryInfo->userPk = QStringLiteral("USR_MANY_%1").arg(i);
        visitor->userSession = std::make_shared<UserSessionFDTO>();
        visitor->userSession->userPk = visitor->summaryInfo->userPk;
        visitor->userSession->sessionSuffix = 50'000 + i;
        list->visitors << visitor;
    }
    server.setAnswer(QStringLiteral("VisitServiceInterface"), QStringLiteral("getVenueVisitorList"),
                     platform::amf::Value(list));
    server.clearLog();
    // A user of the lists, as the strip is, makes the repository load them.
    QObject user;
    repository()->addUsingComponent(&user);
    ASSERT_TRUE(pump([&] {
        return !callsTo(QStringLiteral("getVenueVisitorList")).isEmpty() && !repository()->isResetting()
               && platform::remoting::test::networkIdle();
    })) << qPrintable(operations().join(QLatin1Char(' ')));
    ASSERT_EQ(callsTo(QStringLiteral("getVenueVisitorList")).size(), 1);
    // The sample's location list adds its own two, both among the first.
    const int page = NetworkingVisitorRepositoryProxy::CHUNK_SIZE;
    EXPECT_LE(repository()->onlineVisitorsDataProvider()->length(), page + 2);
    EXPECT_GE(repository()->onlineVisitorsDataProvider()->length(), page);
    EXPECT_NE(repository()->getVisitorBySessionSuffix(50'000 + page - 1), nullptr);
    EXPECT_EQ(repository()->getVisitorBySessionSuffix(50'000 + page), nullptr);
    EXPECT_EQ(repository()->numOfVenueVisitors(), sent);
    repository()->removeUsingComponent(&user);
}

// On a phone the proxies and bindings exist, and no networking mediator.
TEST_F(NetworkingLoopback, APhoneHasNoArea)
{
    mobile::DeviceFacts::setIsPhone(true);
    application = std::make_unique<mobile::MobileAttendee>(context.shared());
    application->resize(405, 720);
    application->listenTo(events);
    events.post(platform::runtime::LaunchEvent{{launchLink()}});
    application->show();
    EXPECT_TRUE(pump([&] { return access().appRunning() && repository() && repository()->isInitialized(); }))
        << qPrintable(operations().join(QLatin1Char(' ')));
    EXPECT_TRUE(facade()->hasProxy(infra::InfraModelProxiesNames::LINKED_IN_PROXY));
    EXPECT_TRUE(facade()->hasCommand(flashproxy::linkedin::LinkedInServiceInterfaceConstants::LinkedInConnectionStatusChangedNotification));
    EXPECT_EQ(mediator(), nullptr);
}

} // namespace
} // namespace vx::attendee::networking
