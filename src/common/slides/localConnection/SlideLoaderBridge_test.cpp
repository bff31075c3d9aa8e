#include "common/slides/localConnection/SlideLoaderBridge.h"

#include "common/slides/localConnection/SlideLoaderBridgeEvents.h"
#include "testsupport/DeckServer.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <signal.h>

namespace vx::common::slides {
namespace {

const QString STATIC_URL = QStringLiteral("http://static.invalid");

// What the bridge told, in order, with the values its events carried.
struct Told {
    QString type;
    double value = 0;
};

class SlideLoaderBridgeTest : public ::testing::Test {
protected:
    SlideLoaderBridgeTest()
    {
        platform::ui::MovieLoader::setMoviesDirectory(QStringLiteral(VX_MOVIES_DIR));
        decks.files["steps.pdf"] = test::pdfDeck({{{400, 300}, Qt::red}, {{400, 300}, Qt::green}, {{400, 300}, Qt::blue}});
        decks.files["junk.pdf"] = "no slide at all";
    }
    ~SlideLoaderBridgeTest() override { platform::ui::MovieLoader::setMoviesDirectory({}); }

    // Makes a bridge and listens to everything it tells.
    std::unique_ptr<SlideLoaderBridge> makeBridge()
    {
        auto bridge = std::make_unique<SlideLoaderBridge>(STATIC_URL);
        SlideLoaderBridge* b = bridge.get();
        const auto note = [this](const QString& type) {
            return [this, type](platform::ui::Event& event) {
                double value = 0;
                if (auto* loaded = dynamic_cast<SlideLoadedEvent*>(&event))
                    value = loaded->slideWidth * 1000 + loaded->slideHeight;
                else if (auto* step = dynamic_cast<GetCurrentStepEvent*>(&event))
                    value = step->currentStep;
                else if (auto* more = dynamic_cast<HasMoreStepsEvent*>(&event))
                    value = more->hasMoreSteps;
                told.append({type, value});
            };
        };
        for (const QString& type :
             {SlideLoaderBridge::BRIDGE_READY, SlideLoaderBridge::SLIDE_FORBIDDEN, SlideLoaderBridge::GOTO_STEP_DONE,
              SlideLoadedEvent::SLIDE_LOADED, GetCurrentStepEvent::GET_CURRENT_STEP,
              HasMoreStepsEvent::HAS_MORE_STEPS_RESPONSE})
            b->addEventListener(type, b, note(type));
        return bridge;
    }
    // Waits for the next thing told and returns it.
    Told next()
    {
        const qsizetype seen = read;
        EXPECT_TRUE(test::spinUntil([&] { return told.size() > seen; }, &clock));
        return told.size() > seen ? told[read++] : Told{};
    }
    std::unique_ptr<SlideLoaderBridge> readyBridge()
    {
        auto bridge = makeBridge();
        EXPECT_EQ(next().type, SlideLoaderBridge::BRIDGE_READY);
        return bridge;
    }

    vx::test::ScopedVirtualClock clock;
    test::DeckServer decks;
    QList<Told> told;
    qsizetype read = 0;
};

QColor centre(const QImage& image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The player loads a slide, whose pages are its steps, and answers each step
// command; the bridge shows the step it is on.
TEST_F(SlideLoaderBridgeTest, PlayerAnswersSlideAndStepCommands)
{
    auto bridge = readyBridge();
    double widthWhenTold = 0;
    bridge->addEventListener(SlideLoadedEvent::SLIDE_LOADED, bridge.get(),
                             [&](platform::ui::Event&) { widthWhenTold = bridge->slideWidth().value_or(0); });
    EXPECT_FALSE(bridge->slideWidth().has_value());
    bridge->loadSlide(decks.url("steps.pdf"));
    const Told loaded = next();
    EXPECT_EQ(loaded.type, SlideLoadedEvent::SLIDE_LOADED);
    EXPECT_EQ(loaded.value, 400 * 1000 + 300);
    EXPECT_EQ(widthWhenTold, 400);
    EXPECT_EQ(bridge->slideHeight(), 300);
    EXPECT_EQ(centre(bridge->readContent()), QColor(Qt::red));

    struct Case {
        std::function<void(SlideLoaderBridge&)> command;
        QString answer;
        double value;
        QColor shown;
    };
    const std::vector<Case> cases = {
        {[](SlideLoaderBridge& b) { b.hasMoreStepsRequest(); }, HasMoreStepsEvent::HAS_MORE_STEPS_RESPONSE, 1, Qt::red},
        {[](SlideLoaderBridge& b) { b.gotoStep(2); }, SlideLoaderBridge::GOTO_STEP_DONE, 0, Qt::blue},
        {[](SlideLoaderBridge& b) { b.getCurrentStep(); }, GetCurrentStepEvent::GET_CURRENT_STEP, 2, Qt::blue},
        {[](SlideLoaderBridge& b) { b.hasMoreStepsRequest(); }, HasMoreStepsEvent::HAS_MORE_STEPS_RESPONSE, 0, Qt::blue},
        // Past the last step the player stays on it.
        {[](SlideLoaderBridge& b) { b.nextStep(); b.getCurrentStep(); }, GetCurrentStepEvent::GET_CURRENT_STEP, 2, Qt::blue},
        {[](SlideLoaderBridge& b) { b.prevStep(); b.getCurrentStep(); }, GetCurrentStepEvent::GET_CURRENT_STEP, 1, Qt::green},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].command(*bridge);
        const Told answer = next();
        EXPECT_EQ(answer.type, cases[i].answer) << i;
        EXPECT_EQ(answer.value, cases[i].value) << i;
        EXPECT_EQ(centre(bridge->readContent()), cases[i].shown) << i;
    }
}

// A slide the player cannot fetch or read is refused.
TEST_F(SlideLoaderBridgeTest, UnplayableSlideIsForbidden)
{
    auto bridge = readyBridge();
    for (const QString& address : {decks.url("missing.pdf"), decks.url("junk.pdf"), QStringLiteral("file:///etc/hostname")}) {
        bridge->loadSlide(address);
        EXPECT_EQ(next().type, SlideLoaderBridge::SLIDE_FORBIDDEN) << qPrintable(address);
    }
    EXPECT_FALSE(bridge->slideWidth().has_value());
}

// The player is loaded from below the static address with both channel
// names; each bridge's names are its own even at the same moment.
TEST_F(SlideLoaderBridgeTest, ChannelNamesArePassedToThePlayerAndUnique)
{
    auto first = makeBridge();
    auto second = makeBridge();
    const QRegularExpression command(QStringLiteral("^SlideLoaderBridge%1_\\d+_\\d+commandConnectionName$").arg(clock.currentTimeMs()));
    const QRegularExpression event(QStringLiteral("^SlideLoaderBridge%1_\\d+_\\d+eventConnectionName$").arg(clock.currentTimeMs()));
    for (const SlideLoaderBridge* bridge : {first.get(), second.get()}) {
        EXPECT_TRUE(command.match(bridge->commandConnectionName()).hasMatch()) << qPrintable(bridge->commandConnectionName());
        EXPECT_TRUE(event.match(bridge->eventConnectionName()).hasMatch()) << qPrintable(bridge->eventConnectionName());
        EXPECT_EQ(bridge->playerAddress(), STATIC_URL + SlideLoaderBridge::PLAYER_PATH
                                               + QStringLiteral("?commandConnectionName=") + bridge->commandConnectionName()
                                               + QStringLiteral("&eventConnectionName=") + bridge->eventConnectionName());
    }
    EXPECT_TRUE(SlideLoaderBridge::PLAYER_PATH.startsWith(QStringLiteral("/Client/com/kestrova/")));
    EXPECT_TRUE(SlideLoaderBridge::PLAYER_PATH.contains(QStringLiteral("/SlideLoaderBridge/bin/")));
    EXPECT_NE(first->commandConnectionName(), second->commandConnectionName());
    EXPECT_NE(first->eventConnectionName(), second->eventConnectionName());
    // Both players answer on their own channels.
    ASSERT_TRUE(test::spinUntil([&] { return told.size() == 2; }, &clock));
    first->getCurrentStep();
    second->getCurrentStep();
    ASSERT_TRUE(test::spinUntil([&] { return told.size() == 4; }, &clock));
}

// Closing stops the player; a second close and later commands do nothing.
TEST_F(SlideLoaderBridgeTest, CloseStopsThePlayerOnce)
{
    auto bridge = readyBridge();
    const qint64 player = bridge->processId();
    ASSERT_GT(player, 0);
    bridge->closeConnection();
    EXPECT_FALSE(bridge->hasConnection());
    EXPECT_EQ(bridge->processId(), 0);
    EXPECT_NE(::kill(pid_t(player), 0), 0);
    bridge->closeConnection();
    bridge->getCurrentStep();
    bridge->loadSlide(decks.url("steps.pdf"));
    EXPECT_FALSE(bridge->hasConnection());
    EXPECT_EQ(told.size(), 1);
}

// A player that cannot be loaded leaves the bridge loading: it is known at
// creation, only logged, and no BRIDGE_READY follows.
TEST_F(SlideLoaderBridgeTest, FailedPlayerLoadIsOnlyLogged)
{
    QTemporaryDir empty;
    platform::ui::MovieLoader::setMoviesDirectory(empty.path());
    auto bridge = makeBridge();
    EXPECT_FALSE(bridge->isLoaded());
    EXPECT_EQ(bridge->processId(), 0);
    EXPECT_TRUE(bridge->hasConnection());
    EXPECT_TRUE(told.isEmpty());
}

// The shared bridge is made once.
TEST(SlidesLoaderBridgeManagerTest, GivesTheSameBridge)
{
    SlideLoaderBridge* shared = SlidesLoaderBridgeManager::getInstance();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(SlidesLoaderBridgeManager::getInstance(), shared);
}

} // namespace
} // namespace vx::common::slides
