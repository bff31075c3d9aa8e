/*
 * Checks the webcast details popup from the outside: events are dispatched on the view, and the
 * effects are read from recording services, a listening mediator and a recording browser. The
 * fixture's start registers the session, the application proxy, the services and the listener
 * before it creates the popup, because setup reads the session and the venue data. Service answers
 * are delivered by hand, which lets a test send one after the popup has been removed.
 */
#include "attendee/infra/view/mediators/WebcastMoreDetailsMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/components/WebcastMoreDetails.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/OutsideBrowser.h"
#include "proxy/flashproxy/features/event/impl/EventServiceProxy.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/webcastsummary/impl/WebcastSummaryServiceProxy.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedDevice.h"

#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using flashproxy::webcastsummary::WebcastHallLinkFDTO;
using Names = AttendeeNotificationNames;

// Takes the place of the rating service: it notes each vote and answers nothing by itself, so the
// test decides when the answer comes.
class RecordingSummary : public flashproxy::webcastsummary::WebcastSummaryServiceProxy {
public:
    void rateWebcast(const std::shared_ptr<flashproxy::webcastsummary::RateWebcastHandlerInterface>& handler,
                     const QString& webcastPK, qint32 rating) override
    {
        // Key and stars are joined in one string, so five stars for WC-1 read as WC-1:5.
        calls << QStringLiteral("%1:%2").arg(webcastPK).arg(rating);
        // Kept so that a test can call the answer method itself, even after the mediator has been
        // removed from the facade.
        lastHandler = handler;
    }
    QStringList calls;
    std::shared_ptr<flashproxy::webcastsummary::RateWebcastHandlerInterface> lastHandler;
};

// Notes which webcast's podcast was asked for and sends no answer, since the popup does nothing
// with one.
class RecordingEvents : public flashproxy::event::EventServiceProxy {
public:
    void downloadPodcast(const std::shared_ptr<flashproxy::event::DownloadPodcastHandlerInterface>&,
                         const QString& webcastPK) override
    {
        downloads << webcastPK;
    }
    QStringList downloads;
};

// Hears what the popup sends.
class Listener : public platform::mvc::Mediator {
    VX_QUALIFIED_CLASS("com.kestrova.test.Listener")
public:
    Listener() : Mediator(QStringLiteral("test.Listener")) {}
    QStringList listNotificationInterests() const override
    {
        // REMOVE_POPUP is included because it is how the tests see that the popup asked to close.
        return {Names::UPDATE_WEBCAST_DATA, Names::CHANGE_LOCATION, WebcastMoreDetailsMediator::SHOW_SPEAKER,
                WebcastMoreDetailsMediator::CLOSE_SPEAKER, infra::InfraControlNotificationNames::REMOVE_POPUP};
    }
    void handleNotification(const platform::mvc::Notification& n) override
    {
        // Every notification heard goes into one list, so the tests can check the order across
        // names; the table then sorts the typed bodies into their own lists.
        heard << n;
        bodies().dispatch(*this, n);
    }
    QList<platform::mvc::Notification> heard;
    // The bodies of the typed names, by their types.
    QList<std::shared_ptr<WebcastHallLinkFDTO>> updated;
    // Filled by the table below. Clearing heard does not clear this list, so its counts run over
    // the whole test.
    QList<std::shared_ptr<infra::ChangeLocationPayload>> changes;
    QStringList names() const
    {
        QStringList out;
        for (const auto& n : heard)
            out << n.getName();
        return out;
    }

private:
    static const platform::mvc::NotificationTable<Listener>& bodies()
    {
        // The lists belong to the listener passed in as self, so one table can serve the listeners
        // of all tests.
        static const auto table =
            platform::mvc::NotificationTable<Listener>()
                .on(Names::UPDATE_WEBCAST_DATA,
                    [](Listener& self, const std::shared_ptr<WebcastHallLinkFDTO>& webcast) { self.updated << webcast; })
                .on(Names::CHANGE_LOCATION, [](Listener& self, const std::shared_ptr<infra::ChangeLocationPayload>& change) {
                    self.changes << change;
                });
        return table;
    }
};

// Holds a webcast with known values and the recorders around it. GoogleTest builds a new fixture
// for each test, so the recorders start empty every time. A test must call start before it uses
// details or castVote, as both need the mediator.
class DetailsPopup : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    void SetUp() override
    {
        // The manager is shared by the whole process, so it is reset here and again in TearDown to
        // keep state from passing between tests.
        mobile::MobileAccessLayer::manager().reset();
        facade = infra::ApplicationFacade::getInstance();
        webcast = std::make_shared<WebcastHallLinkFDTO>();
        webcast->webcastPK = "WC-1";
        webcast->locationType = "ON_DEMAND_WEBCAST";
        webcast->nodeId = 12;
        webcast->webcastStatus = "ARCHIVED";
        // A relative path: the test of the podcast button expects it to be completed with the
        // session's static address.
        webcast->podcastUrl = "podcasts/wc1.mp3";
        webcast->ratingInfo = std::make_shared<flashproxy::RatingInfoFDTO>();
        webcast->ratingInfo->rating = 3;
        webcast->ratingInfo->votesNumber = 4;
    }
    void TearDown() override
    {
        // The facade is reset before the container is deleted, because the container is the parent
        // of the details view and takes it along.
        facade->resetFacade();
        delete container;
        mobile::MobileAccessLayer::manager().reset();
    }
    // The defaults give a registered attendee in a venue with ratings on, the one case in which a
    // vote reaches the service.
    void start(bool ratingEnabled = true, bool guest = false)
    {
        infra::SessionRecord record;
        record.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        // Session values are strings, so the guest flag is written as text and not as a bool.
        record.insert(QStringLiteral("isGuest"), guest ? QStringLiteral("true") : QStringLiteral("false"));
        record.insert(QStringLiteral("kestrovaStaticURL"), QStringLiteral("https://static.example"));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(record));
        auto main = std::make_shared<AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        facade->registerProxy(summary);
        facade->registerProxy(events);
        facade->registerMediator(listener);
        auto init = std::make_shared<flashproxy::exhibition::TrovInitDataFDTO>();
        init->venueConfiguration = std::make_shared<flashproxy::exhibition::VenueConfigurationFDTO>();
        init->venueConfiguration->webcastsRatingEnabled = ratingEnabled;
        // The init data goes in through the handler interface, the way a service answer would, and
        // has to be there before the mediator is created.
        std::shared_ptr<flashproxy::exhibition::InitializeTrovHandlerInterface> handler = main;
        handler->initializeTrovHandleReturn(init);
        container = new QWidget;
        // Passing a container with isPopup false makes create parent the view to it and show it,
        // so TearDown can free the view through the container.
        mediator = WebcastMoreDetailsMediator::create(infra::EntityPK(QStringLiteral("GLOBAL_PK")), container, false, webcast);
        details()->initialize();
        details()->webcastRating()->initialize();
    }
    WebcastMoreDetails* details() const { return mediator->webcastMoreDetails(); }
    // Dispatches the event on the rating component itself, where setup adds its listener. It can
    // be called in any state, so the tests also use it to show that a vote goes nowhere.
    void castVote(int stars)
    {
        RatingEvent vote(RatingEvent::RATING_EVENT, stars);
        details()->webcastRating()->dispatchEvent(vote);
    }

    // Kept for TearDown and for the tests that remove a mediator or register an observer.
    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<WebcastHallLinkFDTO> webcast;
    std::shared_ptr<RecordingSummary> summary = std::make_shared<RecordingSummary>();
    std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    QWidget* container = nullptr;
    std::shared_ptr<WebcastMoreDetailsMediator> mediator;
};

// A vote goes for this webcast; its answer lands on the shared record, the rating and the hall.
TEST_F(DetailsPopup, VoteAndAnswer)
{
    start();
    EXPECT_TRUE(details()->showPlayButton);
    EXPECT_TRUE(details()->showPodCastButton);
    castVote(5);
    // One call in the list also shows that the vote was sent once.
    ASSERT_EQ(summary->calls, QStringList{"WC-1:5"});
    auto answer = std::make_shared<flashproxy::RatingInfoFDTO>();
    answer->rating = 3.4;
    answer->votesNumber = 5;
    summary->lastHandler->rateWebcastHandleReturn(answer);
    // Compares pointers: the record must hold the answer object itself, not a copy of its values.
    EXPECT_EQ(webcast->ratingInfo, answer);
    // The answer carries 3.4 and the component is expected to report 3.5, so the displayed rating
    // may differ from the one in the record.
    EXPECT_EQ(details()->webcastRating()->actualRating(), 3.5);
    ASSERT_EQ(listener->names(), QStringList{Names::UPDATE_WEBCAST_DATA});
    EXPECT_EQ(listener->updated, QList<std::shared_ptr<WebcastHallLinkFDTO>>{webcast});

    // After the popup is gone the record still takes the answer, and nothing goes out.
    const auto handler = summary->lastHandler;
    // Removing the mediator from the facade stands for the popup going away while a vote is still
    // unanswered.
    facade->removeMediator(mediator->getMediatorName());
    auto late = std::make_shared<flashproxy::RatingInfoFDTO>();
    handler->rateWebcastHandleReturn(late);
    EXPECT_EQ(webcast->ratingInfo, late);
    // The single entry is the UPDATE_WEBCAST_DATA of the first answer; the late one added nothing.
    EXPECT_EQ(listener->heard.size(), 1);
}

// Rating off in the venue hides it; a guest sees the average and cannot vote.
TEST_F(DetailsPopup, RatingByVenueAndGuest)
{
    start(false);
    EXPECT_TRUE(details()->webcastRating()->isHidden());
    castVote(4);
    // With ratings off setup adds no vote listener, so even an event dispatched straight on the
    // hidden component reaches no service.
    EXPECT_TRUE(summary->calls.isEmpty());
}

// The same vote from a guest in a venue with ratings on: the component stays visible but disabled,
// and setup adds no listener to it.
TEST_F(DetailsPopup, GuestSeesTheAverageOnly)
{
    start(true, true);
    EXPECT_FALSE(details()->webcastRating()->isHidden());
    EXPECT_TRUE(details()->webcastRating()->isVotingDisabled());
    castVote(4);
    EXPECT_TRUE(summary->calls.isEmpty());
}

// Podcast opens the completed address outside, then asks for the download; Play enters the webcast; a speaker replaces the speaker popup.
TEST_F(DetailsPopup, PodcastPlayAndSpeaker)
{
    platform::runtime::RecordingOutsideBrowser browser;
    // While this object lives, opened addresses go to the recorder, so the test can read them and
    // starts no real browser.
    platform::runtime::ScopedOutsideBrowser scoped(browser);
    start();
    details()->dispatchEvent(WebcastMoreDetails::SHOW_PODCAST);
    ASSERT_EQ(browser.opened.size(), 1);
    // The static address and the relative podcast path are joined with a single slash.
    EXPECT_EQ(browser.opened[0].url, "https://static.example/podcasts/wc1.mp3");
    EXPECT_EQ(browser.opened[0].window, "_new");
    EXPECT_EQ(events->downloads, QStringList{"WC-1"});
    // Opening the podcast sends no notification that the listener follows, so the closing is the
    // only entry.
    EXPECT_EQ(listener->names(), QStringList{infra::InfraControlNotificationNames::REMOVE_POPUP});

    // Cleared so that the next check sees only what Play sends.
    listener->heard.clear();
    details()->dispatchEvent(WebcastMoreDetails::PLAY_WEBCAST);
    // The location change must come before the closing, the order in which playWebcast sends them.
    ASSERT_EQ(listener->names(), (QStringList{Names::CHANGE_LOCATION, infra::InfraControlNotificationNames::REMOVE_POPUP}));
    ASSERT_EQ(listener->changes.size(), 1);
    const auto& payload = listener->changes[0];
    EXPECT_EQ(payload->locationPK, "WC-1");
    EXPECT_EQ(payload->locationType, "ON_DEMAND_WEBCAST");
    EXPECT_EQ(payload->nodeId, 12);
    // playWebcast passes the key, the type and the node id and names no sub-location, so this
    // field has to stay null.
    EXPECT_TRUE(payload->subLocationPK.isNull());

    listener->heard.clear();
    QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>> shown;
    // An observer with a typed body is used here because the listener's table has no entry for
    // speakers. The address of shown serves as the key for removing it.
    facade->registerObserver(WebcastMoreDetailsMediator::SHOW_SPEAKER, &shown,
                             [&shown](const std::shared_ptr<flashproxy::event::SpeakerFDTO>& speaker) { shown << speaker; });
    auto speaker = std::make_shared<flashproxy::event::SpeakerFDTO>();
    details()->dispatchEvent(WebcastMoreDetails::SPEAKER_CLICKED, true, speaker);
    // Close comes before show, and there is no REMOVE_POPUP: the details popup stays open behind
    // the speaker.
    EXPECT_EQ(listener->names(),
              (QStringList{WebcastMoreDetailsMediator::CLOSE_SPEAKER, WebcastMoreDetailsMediator::SHOW_SPEAKER}));
    EXPECT_EQ(shown, QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>>{speaker});
    // Removed before shown goes out of scope, since the observer's lambda holds a reference to it.
    facade->removeObserver(WebcastMoreDetailsMediator::SHOW_SPEAKER, &shown);
}

} // namespace
} // namespace vx::attendee
