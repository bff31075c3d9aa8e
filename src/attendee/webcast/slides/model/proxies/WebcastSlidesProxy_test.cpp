#include "attendee/webcast/infra/data/WebcastSidePanelPayloads.h"
#include "attendee/webcast/slides/model/proxies/WebcastSlidesProxy.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/utils/slidesGenerator/LegacySlidesMediator.h"
#include "common/infra/utils/slidesGenerator/ThumbsGenerator.h"
#include "platform/ui/MovieLoader.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"
#include "testsupport/DeckServer.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

Slideshow deck(double id, const QString& version, const QString& source = {})
{
    auto d = std::make_shared<flashproxy::slideshow::SlideshowFDTO>();
    d->id = std::make_shared<flashproxy::slideshow::SlideshowIdFDTO>();
    d->id->id = id;
    d->version = version;
    d->source = source;
    return d;
}

// Answers when the test says so, as the real generator answers later.
struct ScriptedGenerator : ThumbsGeneratorI {
    QStringList asked;
    SlidesGeneratorServiceInterface* receiver = nullptr;
    void createThumbs(SlidesGeneratorServiceInterface& r, const QString& address) override
    {
        receiver = &r;
        asked << address;
    }
    void answer(int pictures)
    {
        QList<QImage> thumbs;
        for (int i = 0; i < pictures; ++i) {
            QImage picture(64, 48, QImage::Format_RGB32);
            picture.fill(QColor(10 * i, 0, 0));
            thumbs << picture;
        }
        receiver->setThumbs(thumbs, asked.last());
    }
    void fail() { receiver->thumbsFailed(asked.last()); }
};

struct CountingHandler : SlidesLoadedHandlerInterface {
    int loaded = 0;
    void slidesLoaded() override { ++loaded; }
    void errorLoadingSlides() override {}
};

class WebcastSlidesProxyTest : public ::testing::Test {
protected:
    WebcastSlidesProxyTest()
    {
        facade = infra::ApplicationFacade::getInstance();
        infra::SessionRecord session;
        session.insert(QStringLiteral("kestrovaStaticURL"), QStringLiteral("https://static.example"));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
        auto owned = std::make_unique<ScriptedGenerator>();
        generator = owned.get();
        proxy = std::make_shared<WebcastSlidesProxy>(std::move(owned));
        facade->registerProxy(proxy);
    }
    ~WebcastSlidesProxyTest() override { facade->resetFacade(); }

    QImage thumb(const char* deckId, const char* index) const
    {
        SlideLoadRequest request;
        request.deckID = QString::fromLatin1(deckId);
        request.slideID = QString::fromLatin1(index);
        return proxy->getV1SlideThumb(request);
    }

    std::shared_ptr<infra::ApplicationFacade> facade;
    ScriptedGenerator* generator = nullptr;
    std::shared_ptr<WebcastSlidesProxy> proxy;
};

// Older decks are made one after the other, their files found from the
// static base unless absolute; the handler hears once, after the last.
TEST_F(WebcastSlidesProxyTest, OlderDecksAreMadeInTurnThenTheHandlerHears)
{
    auto handler = std::make_shared<CountingHandler>();
    proxy->loadSlidhow(handler, {deck(1, "2.0"), deck(2, "1.0", "decks/b.swf"), deck(3, "1.5", "http://cdn.example/c.swf")});
    EXPECT_EQ(generator->asked, QStringList({"https://static.example/decks/b.swf"}));
    generator->answer(3);
    EXPECT_EQ(generator->asked.size(), 2);
    EXPECT_EQ(generator->asked.last(), QStringLiteral("http://cdn.example/c.swf"));
    EXPECT_EQ(handler->loaded, 0);
    generator->answer(1);
    EXPECT_EQ(handler->loaded, 1);
    EXPECT_EQ(thumb("2", "1").pixelColor(0, 0), QColor(10, 0, 0));
    EXPECT_TRUE(thumb("2", "3").isNull());
    EXPECT_FALSE(thumb("3", "0").isNull());
    EXPECT_TRUE(thumb("1", "0").isNull());
}

// A deck whose file fails is skipped; the others and the handler follow.
TEST_F(WebcastSlidesProxyTest, FailingDeckIsSkipped)
{
    auto handler = std::make_shared<CountingHandler>();
    proxy->loadSlidhow(handler, {deck(2, "1.0", "b.swf"), deck(3, "1.0", "c.swf")});
    generator->fail();
    generator->answer(2);
    EXPECT_EQ(handler->loaded, 1);
    EXPECT_TRUE(thumb("2", "0").isNull());
    EXPECT_FALSE(thumb("3", "1").isNull());
}

// An older deck that names no file is skipped without asking the generator.
TEST_F(WebcastSlidesProxyTest, OlderDeckWithoutFileIsSkipped)
{
    auto handler = std::make_shared<CountingHandler>();
    proxy->loadSlidhow(handler, {deck(5, "1.0"), deck(6, "")});
    EXPECT_TRUE(generator->asked.isEmpty());
    EXPECT_EQ(handler->loaded, 1);
}

// A new list while a deck is being made: that deck ends under its own id, the
// new list follows, and only the latest handler hears, once.
TEST_F(WebcastSlidesProxyTest, NewListWhileMakingKeepsDecksApart)
{
    auto first = std::make_shared<CountingHandler>();
    auto second = std::make_shared<CountingHandler>();
    proxy->loadSlidhow(first, {deck(2, "1.0", "b.swf"), deck(3, "1.0", "c.swf")});
    proxy->loadSlidhow(second, {deck(2, "1.0", "b.swf"), deck(4, "1.0", "d.swf")});
    generator->answer(2); // b
    EXPECT_EQ(generator->asked.last(), QStringLiteral("https://static.example/d.swf"));
    generator->answer(5); // d
    EXPECT_EQ(generator->asked.size(), 2);
    EXPECT_EQ(first->loaded, 0);
    EXPECT_EQ(second->loaded, 1);
    EXPECT_FALSE(thumb("2", "1").isNull());
    EXPECT_FALSE(thumb("4", "4").isNull());
}

// Without a generator older decks are skipped and the handler hears at once.
TEST(WebcastSlidesProxyWithoutGenerator, SkipsOlderDecks)
{
    const auto facade = infra::ApplicationFacade::getInstance();
    auto proxy = std::make_shared<WebcastSlidesProxy>();
    facade->registerProxy(proxy);
    auto handler = std::make_shared<CountingHandler>();
    proxy->loadSlidhow(handler, {deck(2, "1.0", "b.swf")});
    EXPECT_EQ(handler->loaded, 1);
    facade->resetFacade();
}

// Older decks played in the real thumbnail loader movie: whatever the decks
// do, the webcast's start hears slidesLoaded.
class OlderDecksTest : public ::testing::Test {
protected:
    OlderDecksTest()
    {
        platform::ui::MovieLoader::setMoviesDirectory(QStringLiteral(VX_MOVIES_DIR));
        decks.files["two.pdf"] = test::pdfDeck({{{400, 300}, Qt::red}, {{400, 300}, Qt::green}});
        decks.files["junk.pdf"] = "no deck at all";
        facade = infra::ApplicationFacade::getInstance();
        infra::SessionRecord session;
        // Relative deck files are found below the static address: the deck server.
        session.insert(QStringLiteral("kestrovaStaticURL"), decks.url({}).section(QLatin1Char('/'), 0, 2));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
        auto owned = std::make_unique<infra::ThumbsGenerator>();
        generator = owned.get();
        proxy = std::make_shared<WebcastSlidesProxy>(std::move(owned));
        facade->registerProxy(proxy);
    }
    ~OlderDecksTest() override
    {
        facade->resetFacade();
        platform::ui::MovieLoader::setMoviesDirectory({});
    }

    QImage thumb(const char* deckId, const char* index) const
    {
        SlideLoadRequest request;
        request.deckID = QString::fromLatin1(deckId);
        request.slideID = QString::fromLatin1(index);
        return proxy->getV1SlideThumb(request);
    }

    vx::test::ScopedVirtualClock clock;
    test::DeckServer decks;
    std::shared_ptr<infra::ApplicationFacade> facade;
    infra::ThumbsGenerator* generator = nullptr;
    std::shared_ptr<WebcastSlidesProxy> proxy;
    std::shared_ptr<CountingHandler> handler = std::make_shared<CountingHandler>();
};

// A deck that cannot be played is skipped; the decks around it get their
// pictures and the handler hears once, after the last.
TEST_F(OlderDecksTest, FailingDeckIsSkippedAndTheStartGoesOn)
{
    proxy->loadSlidhow(handler, {deck(1, "2.0", {}), deck(2, "1.0", QStringLiteral("decks/junk.pdf")),
                                 deck(3, "1.0", QStringLiteral("decks/two.pdf")),
                                 deck(4, "1.0", QStringLiteral("decks/missing.pdf"))});
    ASSERT_TRUE(test::spinUntil([&] { return handler->loaded > 0; }, &clock));
    EXPECT_EQ(handler->loaded, 1);
    EXPECT_TRUE(thumb("2", "0").isNull());
    EXPECT_EQ(thumb("3", "0").size(), QSize(640, 480));
    EXPECT_EQ(thumb("3", "1").pixelColor(320, 240), QColor(Qt::green));
    EXPECT_TRUE(thumb("3", "2").isNull());
    EXPECT_TRUE(thumb("4", "0").isNull());
}

// A deck whose file never comes is given up after the movie's silence, and
// the start hears slidesLoaded; a later list still plays in a new movie.
TEST_F(OlderDecksTest, SilentDeckIsGivenUp)
{
    bool started = false;
    QObject context;
    generator->channel().addEventListener(infra::LegacySlidesMediator::EVENT_LOADING_STARTED, &context,
                                          [&](platform::ui::Event&) { started = true; });
    proxy->loadSlidhow(handler, {deck(5, "1.0", decks.silentUrl())});
    ASSERT_TRUE(test::spinUntil([&] { return started; }, &clock));
    EXPECT_EQ(handler->loaded, 0);
    clock.advance(infra::ThumbsGenerator::QUIET_MS);
    EXPECT_EQ(handler->loaded, 1);
    EXPECT_TRUE(thumb("5", "0").isNull());

    auto later = std::make_shared<CountingHandler>();
    proxy->loadSlidhow(later, {deck(3, "1.0", QStringLiteral("decks/two.pdf"))});
    ASSERT_TRUE(test::spinUntil([&] { return later->loaded > 0; }, &clock));
    EXPECT_FALSE(thumb("3", "1").isNull());
}

} // namespace
} // namespace vx::attendee::webcast
