/*
 * Runs the slides end to end against the sample server, from a deck pushed through the message
 * queue to the picture shown in the pane. SetUp fills the model, the deck service and the session
 * addresses before any pane exists, because the mediator shows the current slide from them. The
 * test waits for that first picture, then switches the queue on and pushes a revised deck, so the
 * two loads can't be confused. Notification counts and the image's source tell the first showing
 * from the reload.
 */
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/slides/control/SlidesCommand.h"
#include "attendee/webcast/slides/model/proxies/WebcastSlidesProxy.h"
#include "attendee/webcast/slides/view/components/SlidesView.h"
#include "attendee/webcast/slides/view/components/SmartSlideImage.h"
#include "attendee/webcast/slides/view/mediators/SlidesMediator.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/MessagesQueueProxy.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/ImageLoader.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowServiceInterfaceConstants.h"
#include "proxy/flashproxy/services/StubTestSupport.h"
#include "testsupport/ScopedDevice.h"

namespace vx::attendee::webcast {
namespace {

using flashproxy::slideshow::SlideFDTO;
using flashproxy::slideshow::SlideshowFDTO;
using flashproxy::slideshow::SlideshowIdFDTO;

// Used both as the application's location and as the mediator's key, so the two refer to the same
// webcast.
const QString LOCATION = QStringLiteral("LIVE_WEBCAST(1,5,345)");

std::shared_ptr<SlideshowIdFDTO> idOf(double id)
{
    auto deckId = std::make_shared<SlideshowIdFDTO>();
    deckId->id = id;
    return deckId;
}

// Makes a deck from pairs of slide index and relative picture address. Every slide is at step 0
// and carries the deck's own id, which the command later compares with the pushed deck's.
Slideshow deck(double id, const QString& version, const QList<std::pair<double, QString>>& slides)
{
    auto d = std::make_shared<SlideshowFDTO>();
    d->id = idOf(id);
    d->version = version;
    for (const auto& [index, url] : slides) {
        auto s = std::make_shared<SlideFDTO>();
        s->id = idOf(id);
        s->slideIndex = index;
        s->step = 0;
        s->url = url;
        d->slides << s;
    }
    return d;
}

// The slides against the sample server: the pane shows the current slide from
// the static files, and a pushed deck of the same id reloads it.
class SlidesLoopbackTest : public flashproxy::test::ClockedStubTest {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    void SetUp() override
    {
        StubTest::SetUp();
        QString error;
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << qPrintable(error);
        // Fixes the device to something other than a phone, whatever an earlier test chose; the
        // device member restores the previous setting.
        platform::runtime::RunningDevice::setIsPhone(false);
        infra::SessionRecord session;
        session.insert(QStringLiteral("rpcURL"), server.amfUrl());
        session.insert(QStringLiteral("pollingURL"), server.pollingUrl());
        session.insert(QStringLiteral("pollingInterval"), 1000.0);
        // The decks hold relative addresses that are resolved against this one:
        // "webcasts/slides/deck61-1.png" is loaded from under "/static/".
        session.insert(QStringLiteral("kestrovaStaticURL"), server.baseUrl() + QStringLiteral("/static"));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
        auto application = std::make_shared<AttendeeMainApplicationProxy>();
        application->setLocationPK(LOCATION);
        facade->registerProxy(application);
        model = std::make_shared<KestrovaWebcastProxy>();
        auto lecture = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
        lecture->slideshows << deck(61, QStringLiteral("2.0"), {{1, QStringLiteral("webcasts/slides/deck61-1.png")},
                                                               {2, QStringLiteral("webcasts/slides/deck61-2.png")}});
        model->setLectureInit(lecture);
        model->setSlideshow(lecture->slideshows);
        auto current = std::make_shared<flashproxy::broadcast::CurrentSlideFDTO>();
        // The current slide is the deck's own first slide, shared and not copied, so it carries
        // deck id 61 and index 1. Those are the values the reload request must repeat.
        current->currentSlide = lecture->slideshows[0]->slides[0];
        current->currentStep = 0;
        model->setCurrentSlide(current);
        facade->registerProxy(model);
        queue = std::make_shared<infra::MessagesQueueProxy>(QStringLiteral("queue-slides"));
        facade->registerProxy(queue);
        // The webcast's start-up hands the lecture's decks to the deck service.
        auto decks = std::make_shared<WebcastSlidesProxy>();
        facade->registerProxy(decks);
        // The first showing depends on this call, as no deck has been pushed yet at that point.
        // The null handler means that no command hears about the result.
        decks->loadSlidhow(nullptr, model->slideshow());
        observe({WebcastSlidesNotificationNames::SLIDE_LOADED, WebcastSlidesNotificationNames::FIRST_SLIDE_LOADED,
                 WebcastSlidesNotificationNames::LOAD_SLIDE});
    }
    void TearDown() override
    {
        queue.reset();
        StubTest::TearDown();
        // The image cache is shared across tests, so it is emptied to make the next one fetch its
        // pictures from its own server.
        platform::ui::ImageLoader::shared().clearCache();
    }
    int count(const QString& name) const { return int(notificationNames().count(name)); }

    std::shared_ptr<KestrovaWebcastProxy> model;
    std::shared_ptr<infra::MessagesQueueProxy> queue;
};

TEST_F(SlidesLoopbackTest, PushedDeckReloadsTheCurrentSlide)
{
    QList<std::shared_ptr<SlideLoadRequest>> slides;
    hear(WebcastSlidesNotificationNames::LOAD_SLIDE, slides);
    auto command = std::make_shared<SlidesCommand>();
    command->registerCommands();
    // The deck service from SetUp already fills its slot, so this call keeps it together with the
    // decks it was given.
    command->registerProxies();
    SlidesView pane;
    pane.resize(640, 480);
    pane.initialize();
    SlidesMediator::createUsingComponent(infra::EntityPK(LOCATION), &pane);
    // Loading runs through the event loop, so the test pumps until the first picture has been
    // reported before it checks anything.
    ASSERT_TRUE(pump([&] { return count(WebcastSlidesNotificationNames::SLIDE_LOADED) == 1; }));
    EXPECT_EQ(count(WebcastSlidesNotificationNames::FIRST_SLIDE_LOADED), 1);
    EXPECT_TRUE(model->slideBridgeReady());
    EXPECT_TRUE(pane.slideImage()->source().endsWith(QStringLiteral("/static/webcasts/slides/deck61-1.png")));
    EXPECT_EQ(pane.slideWidth(), 320);

    // Polling starts only now, and the push waits until the server counts the subscription, so
    // that the message has a receiver. pushNamed returning 1 confirms it.
    queue->switchOn();
    ASSERT_TRUE(pump([&] { return server.subscriptionCount(QStringLiteral("queue-slides")) == 1; }));
    ASSERT_EQ(server.pushNamed(QStringLiteral("deckUpdated")), 1);
    ASSERT_TRUE(pump([&] { return count(WebcastSlidesNotificationNames::SLIDE_LOADED) == 2; }));
    // The first showing sent no LOAD_SLIDE, so the single one counted here is the command's answer
    // to the push.
    EXPECT_EQ(count(WebcastSlidesNotificationNames::LOAD_SLIDE), 1);
    ASSERT_EQ(slides.size(), 1);
    const auto request = slides.first();
    EXPECT_EQ(request->deckID, QStringLiteral("61"));
    EXPECT_EQ(request->slideID, QStringLiteral("1"));
    EXPECT_TRUE(request->forceUpdate);
    // Deck, slide and step are the same as before, and only the picture's address differs, from
    // deck61-1.png to deck61-1b.png. This shows that the reload read the pushed deck and not the
    // old one.
    EXPECT_TRUE(pane.slideImage()->source().endsWith(QStringLiteral("/static/webcasts/slides/deck61-1b.png")));
    // The revised picture's band is red.
    EXPECT_EQ(pane.slideImage()->picture().pixelColor(160, 100), QColor(229, 57, 53));
    // Still 1 after two loaded slides, because a reload doesn't count as a first showing.
    EXPECT_EQ(count(WebcastSlidesNotificationNames::FIRST_SLIDE_LOADED), 1);
    // The pushed deck has id 61 like the held one and took its place; a size of 2 would mean it
    // had been appended.
    EXPECT_EQ(model->slideshow().size(), 1);
}

} // namespace
} // namespace vx::attendee::webcast
