#include "common/infra/utils/slidesGenerator/ThumbsGenerator.h"

#include "common/infra/utils/slidesGenerator/LegacySlidesMediator.h"
#include "platform/ui/MovieLoader.h"
#include "testsupport/DeckServer.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <signal.h>

namespace vx::infra {
namespace {

using test::DeckPage;

// What the generator hands back, deck by deck.
struct Receiver : SlidesGeneratorServiceInterface {
    struct Answer {
        QString address;
        bool failed = false;
        QList<QImage> thumbs;
    };
    void setThumbs(const QList<QImage>& thumbnails, const QString& address) override
    {
        answers.append({address, false, thumbnails});
    }
    void thumbsFailed(const QString& address) override { answers.append({address, true, {}}); }
    QList<Answer> answers;
};

class ThumbsGeneratorTest : public ::testing::Test {
protected:
    ThumbsGeneratorTest()
    {
        platform::ui::MovieLoader::setMoviesDirectory(QStringLiteral(VX_MOVIES_DIR));
        decks.files["three.pdf"] = test::pdfDeck({{{400, 300}, Qt::red}, {{400, 300}, Qt::green}, {{300, 400}, Qt::blue}});
        decks.files["one.pdf"] = test::pdfDeck({{{200, 200}, Qt::yellow}});
        decks.files["junk.pdf"] = "no deck at all";
        generator.channel().addEventListener(LegacySlidesMediator::EVENT_LOADING_STARTED, &context,
                                             [this](platform::ui::Event&) { ++loadsStarted; });
    }
    ~ThumbsGeneratorTest() override { platform::ui::MovieLoader::setMoviesDirectory({}); }

    // Runs the deck and waits for its answer.
    Receiver::Answer make(const QString& address)
    {
        const qsizetype before = receiver.answers.size();
        generator.createThumbs(receiver, address);
        EXPECT_TRUE(test::spinUntil([&] { return receiver.answers.size() > before; }, &clock));
        return receiver.answers.size() > before ? receiver.answers.last() : Receiver::Answer{address, true, {}};
    }
    // Starts the deck and waits until the movie has begun to fetch it.
    void startAndWaitForLoading(const QString& address)
    {
        const int before = loadsStarted;
        generator.createThumbs(receiver, address);
        ASSERT_TRUE(test::spinUntil([&] { return loadsStarted > before; }, &clock));
    }

    vx::test::ScopedVirtualClock clock;
    test::DeckServer decks;
    Receiver receiver;
    QObject context;
    ThumbsGenerator generator;
    int loadsStarted = 0;
};

QRgb centre(const QImage& image)
{
    return image.pixel(image.width() / 2, image.height() / 2);
}

// Each page becomes one picture 480 high, as wide as its proportions say,
// and a later deck plays in the same movie.
TEST_F(ThumbsGeneratorTest, OnePicturePerPageThenTheNextDeckInTheSameMovie)
{
    const auto three = make(decks.url("three.pdf"));
    ASSERT_FALSE(three.failed);
    EXPECT_EQ(three.address, decks.url("three.pdf"));
    struct Expected {
        QSize size;
        QColor colour;
    };
    const std::vector<Expected> expected = {{{640, 480}, Qt::red}, {{640, 480}, Qt::green}, {{360, 480}, Qt::blue}};
    ASSERT_EQ(three.thumbs.size(), qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(three.thumbs[i].size(), expected[i].size) << i;
        EXPECT_EQ(QColor(centre(three.thumbs[i])), expected[i].colour) << i;
    }

    ASSERT_NE(generator.loader(), nullptr);
    const qint64 movie = generator.loader()->processId();
    const auto one = make(decks.url("one.pdf"));
    ASSERT_FALSE(one.failed);
    ASSERT_EQ(one.thumbs.size(), 1);
    EXPECT_EQ(one.thumbs[0].size(), QSize(480, 480));
    EXPECT_EQ(QColor(centre(one.thumbs[0])), QColor(Qt::yellow));
    EXPECT_EQ(generator.loader()->processId(), movie);
}

// A deck the movie cannot play ends in thumbsFailed, and the deck after it
// still gets its pictures.
TEST_F(ThumbsGeneratorTest, DeckThatCannotBePlayedFailsAndTheNextStillPlays)
{
    const QStringList bad = {decks.url("missing.pdf"), decks.url("junk.pdf"), QStringLiteral("file:///etc/hostname"),
                             QStringLiteral("not an address")};
    for (const QString& address : bad) {
        const auto answer = make(address);
        EXPECT_TRUE(answer.failed) << qPrintable(address);
        EXPECT_EQ(answer.address, address);
        const auto next = make(decks.url("one.pdf"));
        EXPECT_FALSE(next.failed) << "after " << qPrintable(address);
        EXPECT_EQ(next.thumbs.size(), 1);
    }
}

// Without its movie the generator fails each deck at once.
TEST_F(ThumbsGeneratorTest, MissingMovieFailsTheDeck)
{
    QTemporaryDir empty;
    platform::ui::MovieLoader::setMoviesDirectory(empty.path());
    EXPECT_TRUE(make(decks.url("one.pdf")).failed);
}

// A movie that dies while it plays a deck, or goes silent, fails that deck;
// the next deck starts a new movie.
TEST_F(ThumbsGeneratorTest, DeadOrSilentMovieFailsTheDeck)
{
    enum class Ending { Killed, Silent };
    for (const Ending ending : {Ending::Killed, Ending::Silent}) {
        const qsizetype before = receiver.answers.size();
        startAndWaitForLoading(decks.silentUrl());
        ASSERT_NE(generator.loader(), nullptr);
        const qint64 movie = generator.loader()->processId();
        ASSERT_GT(movie, 0);
        if (ending == Ending::Killed)
            ::kill(pid_t(movie), SIGKILL);
        else
            clock.advance(ThumbsGenerator::QUIET_MS);
        ASSERT_TRUE(test::spinUntil([&] { return receiver.answers.size() > before; }, &clock));
        EXPECT_TRUE(receiver.answers.last().failed);
        // The silent movie was stopped, not left running.
        EXPECT_NE(::kill(pid_t(movie), 0), 0);

        const auto next = make(decks.url("one.pdf"));
        EXPECT_FALSE(next.failed);
        EXPECT_NE(generator.loader()->processId(), movie);
    }
}

} // namespace
} // namespace vx::infra
