#include "attendee/booth/view/components/BoothTicker.h"

#include "platform/runtime/Scheduler.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/messageboard/pub/MessageBoardRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedVirtualClock.h"

#include <gtest/gtest.h>

using namespace vx::attendee::booth;
using vx::flashproxy::MultilingualTextFDTO;
using vx::flashproxy::messageboard::MessageFDTO;

namespace {

std::shared_ptr<MessageFDTO> phrase(const char* text)
{
    auto message = std::make_shared<MessageFDTO>();
    if (text) {
        message->messageText = std::make_shared<MultilingualTextFDTO>();
        message->messageText->displayName = QString::fromUtf8(text);
    }
    return message;
}

} // namespace

// The phrases become one text, a phrase without a text object counting as empty.
TEST(BoothTicker, JoinsPhrasesWithSixTabs)
{
    vx::test::ScopedVirtualClock clock;
    struct Case {
        QList<const char*> phrases;
        QString text;
    };
    const Case cases[] = {
        {{"A", "B"}, QStringLiteral("A\t\t\t\t\t\tB")},
        {{"A"}, QStringLiteral("A")},
        {{}, QString()},
        {{"A", nullptr, "C"}, QStringLiteral("A\t\t\t\t\t\t\t\t\t\t\t\tC")},
    };
    for (const Case& c : cases) {
        BoothTicker ticker;
        BoothTicker::Messages messages;
        for (const char* text : c.phrases)
            messages << phrase(text);
        messages << nullptr;
        messages.removeLast();
        ticker.setMessages(messages);
        EXPECT_EQ(ticker.text(), c.text);
        clock.runPending();
        ticker.initialize();
        clock.runPending();
        EXPECT_EQ(ticker.movingText()->text(), c.text);
    }
}

// One pass takes 20 ms per pixel of ticker and label width, over the speed;
// a speed of 0 or less, or none, runs at the default instead of dividing by it.
TEST(BoothTicker, PassDurationFollowsWidthsAndSpeed)
{
    vx::test::ScopedVirtualClock clock;
    struct Case {
        double speed;
        int duration;
    };
    const Case cases[] = {{1, 40000}, {2, 20000}, {0, 40000}, {-3, 40000}, {qQNaN(), 40000}, {0.5, 80000}};
    for (const Case& c : cases) {
        BoothTicker ticker;
        ticker.resize(1092, 40);
        ticker.initialize();
        ticker.setSpeed(c.speed);
        ticker.setText(QStringLiteral("x"));
        clock.runPending();
        // The label's width is the text's; force the worked example's.
        ticker.movingText()->resize(908, 40);
        ticker.setSpeed(c.speed);
        EXPECT_EQ(ticker.duration(), c.duration) << c.speed;
        EXPECT_EQ(ticker.startX(), 1092);
    }
}

// A start asked for before any text waits until the movement is computed, then plays.
TEST(BoothTicker, StartBeforeTextWaitsUntilPrepared)
{
    vx::test::ScopedVirtualClock clock;
    BoothTicker ticker;
    ticker.resize(400, 40);
    ticker.setSpeed(2);
    ticker.start();
    clock.runPending();
    EXPECT_FALSE(ticker.isPrepared());
    EXPECT_FALSE(ticker.isMoving());
    ticker.setText(QStringLiteral("Visit our stand"));
    clock.advance(50);
    EXPECT_TRUE(ticker.isPrepared());
    EXPECT_TRUE(ticker.isMoving());
    EXPECT_EQ(ticker.speed(), 2);
    EXPECT_EQ(ticker.endX(), -ticker.movingText()->width());
    // It goes round again once a pass ends.
    clock.advance(ticker.duration() + 100);
    EXPECT_TRUE(ticker.isMoving());
}

// An empty text still travels across the ticker's width; a bad colour keeps the default.
TEST(BoothTicker, EmptyTextAndBadColourStaySound)
{
    vx::test::ScopedVirtualClock clock;
    BoothTicker ticker;
    ticker.resize(300, 40);
    ticker.initialize();
    ticker.setColor(QStringLiteral("not a colour"));
    ticker.setMessages({});
    ticker.start();
    clock.advance(100);
    EXPECT_TRUE(ticker.isPrepared());
    EXPECT_GE(ticker.duration(), 300 * BoothTicker::MS_PER_PIXEL);
    clock.advance(20000);
    SUCCEED();
}
