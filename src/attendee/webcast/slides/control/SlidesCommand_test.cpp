/*
 * Checks the slides command and the deck service without a server or a pane. The fixture registers
 * a real model and deck service, lets the command register itself for pushed decks and collects
 * each LOAD_SLIDE request in loads. A push then runs through the facade, the command and the
 * service before the call returns, so the tests read the results straight after it. The last test
 * stands outside the fixture and covers what start-up registers and unregister takes away.
 */
#include "attendee/webcast/bootstrap/WebcastSubCommands.h"
#include "attendee/webcast/bootstrap/WebcastViewFactories.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/slides/control/SlidesCommand.h"
#include "attendee/webcast/slides/model/proxies/WebcastSlidesProxy.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/ClientContext.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

using flashproxy::slideshow::SlideFDTO;
using flashproxy::slideshow::SlideshowFDTO;
using flashproxy::slideshow::SlideshowIdFDTO;

std::shared_ptr<SlideshowIdFDTO> idOf(double id)
{
    auto deckId = std::make_shared<SlideshowIdFDTO>();
    deckId->id = id;
    return deckId;
}

// The title carries index and step, so a look-up shows which slide it found: index 3 with step 0
// gives "Slide 3.0".
std::shared_ptr<SlideFDTO> slide(double deck, double index, double step, const QString& url = {})
{
    auto s = std::make_shared<SlideFDTO>();
    s->id = idOf(deck);
    s->slideIndex = index;
    s->step = step;
    s->url = url;
    s->title = QStringLiteral("Slide %1.%2").arg(index).arg(step);
    return s;
}

// Each deck holds index 1 at steps 0 and 2, and index 3 at step 0. The gaps at step 1 and index 4
// are what the failing look-ups aim at.
Slideshow deck(double id, const QString& version = QStringLiteral("2.0"), const QString& name = {})
{
    auto d = std::make_shared<SlideshowFDTO>();
    d->id = idOf(id);
    d->version = version;
    d->name = name;
    d->slides << slide(id, 1, 0) << slide(id, 1, 2) << slide(id, 3, 0);
    return d;
}

class SlidesCommandTest : public ::testing::Test {
protected:
    SlidesCommandTest()
    {
        facade = infra::ApplicationFacade::getInstance();
        model = std::make_shared<KestrovaWebcastProxy>();
        facade->registerProxy(model);
        decks = std::make_shared<WebcastSlidesProxy>();
        facade->registerProxy(decks);
        // The observer captures the fixture, so it must not outlive it; the destructor resets the
        // facade for that reason.
        facade->registerObserver(WebcastSlidesNotificationNames::LOAD_SLIDE, this,
                                 [this](const std::shared_ptr<SlideLoadRequest>& request) { loads << request; });
        std::make_shared<SlidesCommand>()->registerCommands();
    }
    ~SlidesCommandTest() override { facade->resetFacade(); }

    // The slide itself has step 0 while the record's currentStep takes the given step, so a
    // request with step 2 proves that the command reads the record and not the slide.
    void onScreen(double deckId, double index, double step)
    {
        auto current = std::make_shared<flashproxy::broadcast::CurrentSlideFDTO>();
        current->currentSlide = slide(deckId, index, 0);
        current->currentStep = step;
        model->setCurrentSlide(current);
    }
    // Wraps the deck the way the command unpacks it, as the record inside the message's flashDTO.
    void push(const Slideshow& d)
    {
        auto message = std::make_shared<flashproxy::ServerMessage>();
        message->messageType = QStringLiteral("AddSlideshow");
        message->flashDTO = platform::amf::Value(d);
        facade->sendNotification(flashproxy::slideshow::SlideshowServiceInterfaceConstants::AddSlideshowNotification,
                                 message);
    }
    QStringList names() const
    {
        QStringList list;
        for (const auto& d : model->slideshow())
            list << d->name;
        return list;
    }

    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<KestrovaWebcastProxy> model;
    std::shared_ptr<WebcastSlidesProxy> decks;
    QList<std::shared_ptr<SlideLoadRequest>> loads;
};

// Where a pushed deck lands, and whether the slide on screen reloads.
TEST_F(SlidesCommandTest, PushedDeckIsMergedAndReloadsOnlyTheDeckOnScreen)
{
    // held lists the deck ids in the model before the push, current says whether slide 3 of deck 5
    // is on screen, and order gives the expected deck names afterwards.
    struct Case {
        const char* what;
        QList<double> held;
        bool current;
        double pushed;
        QStringList order;
        int reloads;
    };
    // For the first row, decks 5 and 7 are held and 5 is pushed: the new deck takes the first
    // place and, as deck 5 is on screen, one reload follows. In the third row deck 5 is on screen
    // but not held, so the push appends it, nothing counts as replaced and no reload follows.
    const Case cases[] = {
        {"replaces the deck on screen", {5, 7}, true, 5, {"new", "held 7"}, 1},
        {"replaces another deck", {5, 7}, true, 7, {"held 5", "new"}, 0},
        {"a new id goes last", {7}, true, 5, {"held 7", "new"}, 0},
        {"the first deck", {}, true, 5, {"new"}, 0},
        {"nothing on screen", {5}, false, 5, {"new"}, 0},
        {"only the first of two", {5, 5}, true, 5, {"new", "held 5"}, 1},
    };
    for (const Case& c : cases) {
        QList<Slideshow> held;
        for (double id : c.held)
            held << deck(id, QStringLiteral("2.0"), QStringLiteral("held %1").arg(id));
        model->setSlideshow(held);
        // The model is shared by all rows, so the slide of the row before is removed first;
        // otherwise the row with nothing on screen would still see it.
        model->setCurrentSlide(nullptr);
        if (c.current)
            onScreen(5, 3, 2);
        loads.clear();
        push(deck(c.pushed, QStringLiteral("2.0"), QStringLiteral("new")));
        EXPECT_EQ(names(), c.order) << c.what;
        // An assertion rather than an expectation, because loads[0] is read below and needs the
        // entry to exist.
        ASSERT_EQ(loads.size(), c.reloads) << c.what;
        if (c.reloads) {
            EXPECT_EQ(loads[0]->deckID, QStringLiteral("5"));
            EXPECT_EQ(loads[0]->slideID, QStringLiteral("3"));
            EXPECT_EQ(loads[0]->step, 2);
            EXPECT_TRUE(loads[0]->forceUpdate);
        }
        // The service must receive the whole merged list, not just the pushed deck.
        EXPECT_EQ(decks->decks().size(), c.order.size()) << c.what;
    }
}

// Look-ups: deck, index and step together; versions other than "2.0" count
// as older decks; unknown ids read as "2.0".
TEST_F(SlidesCommandTest, DeckLookUps)
{
    // A null handler is accepted here, as the test only needs the decks stored. The three versions
    // are "2.0", a null string and "1.5".
    decks->loadSlidhow(nullptr, {deck(17), deck(18, QString()), deck(19, QStringLiteral("1.5"))});
    SlideLoadRequest request;
    request.deckID = QStringLiteral("17");
    request.slideID = QStringLiteral("1");
    request.step = 2;
    ASSERT_TRUE(decks->getSlideURL(request));
    EXPECT_EQ(decks->getSlideURL(request)->step, 2);
    // Index 1 exists at steps 0 and 2 only, and a step in between finds nothing instead of falling
    // back to the lower one.
    request.step = 1;
    EXPECT_FALSE(decks->getSlideURL(request));
    request.deckID = QStringLiteral("seventeen");
    // Step 0 exists for index 1, which leaves the deck id that isn't a number as the only reason
    // for the look-up to fail.
    request.step = 0;
    EXPECT_FALSE(decks->getSlideURL(request));

    EXPECT_EQ(decks->getDeckVersion(17), QStringLiteral("2.0"));
    EXPECT_EQ(decks->getDeckVersion(18), QStringLiteral("1.0"));
    EXPECT_EQ(decks->getDeckVersion(19), QStringLiteral("1.0"));
    EXPECT_EQ(decks->getDeckVersion(99), QStringLiteral("2.0"));

    flashproxy::broadcast::SlideTimelineMarkFDTO mark;
    mark.id = idOf(17);
    mark.slideIndex = 3;
    EXPECT_EQ(decks->getSlideTitle(mark), QStringLiteral("Slide 3.0"));
    mark.slideIndex = 4;
    EXPECT_FALSE(decks->getSlideTitle(mark));
}

// The start-up registers the deck service once, and takes its slot.
TEST(SlidesCommandStartUp, RegistersOneDeckServiceAndOffersThePanesMaker)
{
    const auto facade = infra::ApplicationFacade::getInstance();
    std::make_shared<SlidesCommand>()->registerProxies();
    const auto first = facade->retrieveProxy(infra::InfraModelProxiesNames::WEBCAST_SLIDES_GENERATOR_PROXY);
    ASSERT_TRUE(std::dynamic_pointer_cast<WebcastSlidesServiceInterface>(first));
    // A second command must find the slot taken and leave the first service, with the decks it
    // holds, in place.
    std::make_shared<SlidesCommand>()->registerProxies();
    EXPECT_EQ(facade->retrieveProxy(infra::InfraModelProxiesNames::WEBCAST_SLIDES_GENERATOR_PROXY), first);
    platform::mvc::ClientContext context;
    registerSlides(context);
    EXPECT_EQ(context.get<WebcastSubCommands>().find(WebcastSubCommands::Slides).name(),
              QString::fromLatin1(SlidesCommand::QUALIFIED_NAME));
    // The pane's maker is the facade's while the location stays.
    std::make_shared<SlidesCommand>()->registerCommands();
    EXPECT_NE(facade->retrieveProviderAs<WebcastViewFactories::MediatorFactory>(KestrovaWebcastMediatorNames::SLIDES_MEDIATOR),
              nullptr);
    // No application proxy is registered by this test, so unregister also runs through its branch
    // with an empty location. It is a new command instance too, which works because the
    // registrations live in the facade.
    std::make_shared<SlidesCommand>()->unregister();
    EXPECT_FALSE(facade->hasProvider(KestrovaWebcastMediatorNames::SLIDES_MEDIATOR));
    facade->resetFacade();
}

} // namespace
} // namespace vx::attendee::webcast
