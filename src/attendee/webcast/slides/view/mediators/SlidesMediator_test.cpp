#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/slides/model/proxies/WebcastSlidesProxy.h"
#include "attendee/webcast/slides/view/components/SlidesView.h"
#include "attendee/webcast/slides/view/mediators/SlidesMediator.h"
#include "common/infra/ApplicationFacade.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/ScopedVirtualClock.h"

#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

using Names = WebcastSlidesNotificationNames;

// Decks whose pictures the client cannot draw count as loaded at once, so
// these cases run without pictures.
Slideshow legacyDeck(double id)
{
    auto d = std::make_shared<flashproxy::slideshow::SlideshowFDTO>();
    d->id = std::make_shared<flashproxy::slideshow::SlideshowIdFDTO>();
    d->id->id = id;
    d->version = QStringLiteral("1.0");
    return d;
}

class SlidesMediatorTest : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    SlidesMediatorTest()
    {
        platform::runtime::RunningDevice::setIsPhone(false);
        facade = infra::ApplicationFacade::getInstance();
        model = std::make_shared<KestrovaWebcastProxy>();
        facade->registerProxy(model);
        decks = std::make_shared<WebcastSlidesProxy>();
        facade->registerProxy(decks);
        for (const QString& name : QStringList{Names::FIRST_SLIDE_LOADED, Names::SLIDE_LOADED})
            facade->registerObserver(name, this, [this](const platform::mvc::Notification& n) { sent << n.getName(); });
        pane.resize(400, 300);
        pane.initialize();
    }
    ~SlidesMediatorTest() override
    {
        facade->resetFacade();
    }

    void lecture(bool withDecks)
    {
        auto init = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
        if (withDecks)
            init->slideshows << legacyDeck(9);
        model->setLectureInit(init);
        decks->loadSlidhow(nullptr, model->slideshow());
    }
    void start() { mediator = SlidesMediator::createUsingComponent(infra::EntityPK(QStringLiteral("W")), &pane); }
    void request(const QString& deck, const QString& slide)
    {
        auto r = std::make_shared<SlideLoadRequest>();
        r->deckID = deck;
        r->slideID = slide;
        facade->sendNotification(Names::LOAD_SLIDE, r);
    }
    int count(const QString& name) const { return int(sent.count(name)); }

    vx::test::ScopedVirtualClock clock;
    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<KestrovaWebcastProxy> model;
    std::shared_ptr<WebcastSlidesProxy> decks;
    SlidesView pane;
    std::shared_ptr<SlidesMediator> mediator;
    QStringList sent;
};

// Without decks the pane shows its speaker picture and never reports a
// first slide.
TEST_F(SlidesMediatorTest, NoDecksShowsThePlaceholderOnly)
{
    lecture(false);
    start();
    EXPECT_TRUE(pane.slidesPlaceholder()->isVisibleTo(&pane));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(model->slideBridgeReady());
}

// A live webcast without a current slide reports at once, and again when
// its first slide has loaded; after that only SLIDE_LOADED, once per request.
TEST_F(SlidesMediatorTest, FirstSlideIsReportedOnceItLoads)
{
    lecture(true);
    model->setLiveState(std::make_shared<flashproxy::event::LiveStateFDTO>());
    start();
    EXPECT_EQ(sent, QStringList({Names::FIRST_SLIDE_LOADED}));
    EXPECT_TRUE(model->slideBridgeReady());
    EXPECT_FALSE(mediator->isFirstSlideLoaded());

    request(QStringLiteral("9"), QStringLiteral("1"));
    request(QStringLiteral("9"), QStringLiteral("1"));
    EXPECT_EQ(count(Names::FIRST_SLIDE_LOADED), 2);
    EXPECT_EQ(count(Names::SLIDE_LOADED), 2);
    EXPECT_TRUE(mediator->isFirstSlideLoaded());
}

// An on-demand webcast trimmed to a start with no slide mark before it
// reports no first slide at once.
TEST_F(SlidesMediatorTest, TrimmedStartWithoutMarkReportsAtOnce)
{
    lecture(true);
    auto archive = std::make_shared<flashproxy::event::ArchiveStateFDTO>();
    archive->actualStartTime = 60000;
    model->setArchiveState(archive);
    start();
    EXPECT_EQ(sent, QStringList({Names::FIRST_SLIDE_LOADED}));
    EXPECT_TRUE(model->slideBridgeReady());
}

// Full screen takes the vertical centring away; HIDE_SLIDES hides the pane.
TEST_F(SlidesMediatorTest, FullScreenAndHide)
{
    lecture(true);
    start();
    facade->sendNotification(KestrovaWebcastNotificationNames::FULLSCREEN, true);
    EXPECT_FALSE(pane.isVerticallyCentered());
    facade->sendNotification(KestrovaWebcastNotificationNames::FULLSCREEN, false);
    EXPECT_TRUE(pane.isVerticallyCentered());
    pane.show();
    facade->sendNotification(KestrovaWebcastNotificationNames::HIDE_SLIDES);
    EXPECT_TRUE(pane.isHidden());
}

} // namespace
} // namespace vx::attendee::webcast
