#include "platform/ui/Effect.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

using namespace vx::platform::ui;

namespace {

class Effects : public ::testing::Test {
protected:
    void TearDown() override
    {
        Effect::finishAll();
        Effect::setZeroDuration(false);
    }

    vx::test::ScopedVirtualClock clock;
    QWidget target;
};

qreal opacityOf(QWidget& w)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w.graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

} // namespace

// With the switch on, every kind of effect, alone or in a group, is at its
// end values the moment it plays, and finishes once.
TEST_F(Effects, ZeroDurationReachesEndValuesAtOnce)
{
    Effect::setZeroDuration(true);
    QWidget other;
    std::unique_ptr<Effect> group(Effect::parallel({
        Effect::move(&target, QPoint(0, 0), QPoint(40, 30), 500),
        Effect::resize(&target, QSize(10, 10), QSize(200, 100), 500),
        Effect::fade(&other, 1.0, 0.25, 800),
    }));
    QSignalSpy finished(group.get(), &Effect::finished);
    group->play();
    EXPECT_EQ(target.pos(), QPoint(40, 30));
    EXPECT_EQ(target.size(), QSize(200, 100));
    EXPECT_DOUBLE_EQ(opacityOf(other), 0.25);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(group->isPlaying());
}

// Effects move with the scheduler's clock, not Qt's timer.
TEST_F(Effects, VirtualClockDrivesTheTicks)
{
    std::unique_ptr<Effect> move(Effect::move(&target, QPoint(0, 0), QPoint(100, 0), 320));
    QSignalSpy finished(move.get(), &Effect::finished);
    move->play();
    EXPECT_EQ(target.pos().x(), 0);
    clock.advance(160);
    EXPECT_GT(target.pos().x(), 20);
    EXPECT_LT(target.pos().x(), 80);
    EXPECT_TRUE(move->isPlaying());
    clock.advance(200);
    EXPECT_EQ(target.pos().x(), 100);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(move->isPlaying());
    EXPECT_EQ(clock.pendingCount(), 0); // nothing keeps ticking after the end
}

// end() and finishAll() jump a running effect to its end; stop() leaves it
// where it is without finishing.
TEST_F(Effects, EndFinishAllAndStop)
{
    std::unique_ptr<Effect> a(Effect::move(&target, QPoint(0, 0), QPoint(100, 0), 1000));
    QWidget other;
    std::unique_ptr<Effect> b(Effect::resize(&other, QSize(0, 0), QSize(50, 50), 1000));
    QSignalSpy finishedA(a.get(), &Effect::finished);
    a->play();
    b->play();
    clock.advance(500);
    a->end();
    EXPECT_EQ(target.pos().x(), 100);
    EXPECT_EQ(finishedA.count(), 1);
    Effect::finishAll();
    EXPECT_EQ(other.size(), QSize(50, 50));

    a->play();
    clock.advance(500);
    const int halfway = target.pos().x();
    a->stop();
    clock.advance(1000);
    EXPECT_EQ(target.pos().x(), halfway);
    EXPECT_EQ(finishedA.count(), 1);
}

// A move without a start value starts where the target is when it plays.
TEST_F(Effects, MissingStartValueIsTakenAtPlay)
{
    target.move(10, 10);
    std::unique_ptr<Effect> move(Effect::move(&target, std::nullopt, QPoint(110, 10), 100));
    move->play();
    clock.advance(50);
    EXPECT_GT(target.pos().x(), 10);
    EXPECT_LT(target.pos().x(), 110);
}

// A fade to full opacity and a glow leave the widget with no graphics
// effect; a partial fade keeps its opacity.
TEST_F(Effects, FadesAndGlowsCleanUp)
{
    std::unique_ptr<Effect> half(Effect::fade(&target, 1.0, 0.5, 100));
    half->play();
    half->end();
    EXPECT_DOUBLE_EQ(opacityOf(target), 0.5);

    std::unique_ptr<Effect> back(Effect::fade(&target, std::nullopt, 1.0, 100));
    back->play();
    clock.advance(50);
    EXPECT_GT(opacityOf(target), 0.5);
    EXPECT_LT(opacityOf(target), 1.0);
    clock.advance(100);
    EXPECT_EQ(target.graphicsEffect(), nullptr);

    std::unique_ptr<Effect> glow(Effect::glow(&target, {Qt::white, 10, 200}));
    glow->play();
    EXPECT_NE(target.graphicsEffect(), nullptr);
    clock.advance(300);
    EXPECT_EQ(target.graphicsEffect(), nullptr);
}

// A sequence plays its effects in turn on the virtual clock: a fade given
// its start shows it from the sequence's start, while the earlier effect
// runs; an easing curve reaches every effect of the group.
TEST_F(Effects, SequencePlaysInTurnWithItsEasing)
{
    QWidget second;
    std::unique_ptr<Effect> sequence(
        Effect::sequence({Effect::fade(&target, 1.0, 0.0, 200), Effect::fade(&second, 0.0, 1.0, 200)}));
    sequence->setEasing(QEasingCurve::InOutQuad);
    QSignalSpy finished(sequence.get(), &Effect::finished);
    sequence->play();
    EXPECT_DOUBLE_EQ(opacityOf(second), 0.0) << "transparent before its turn";
    clock.advance(50);
    // A quarter of the first fade: an eased curve has moved less than a linear one.
    EXPECT_GT(opacityOf(target), 0.75);
    EXPECT_LT(opacityOf(target), 1.0);
    EXPECT_DOUBLE_EQ(opacityOf(second), 0.0);
    clock.advance(100);
    EXPECT_LT(opacityOf(target), 0.25);
    EXPECT_DOUBLE_EQ(opacityOf(second), 0.0);
    clock.advance(100);
    EXPECT_DOUBLE_EQ(opacityOf(target), 0.0);
    EXPECT_GT(opacityOf(second), 0.0);
    EXPECT_LT(opacityOf(second), 0.25);
    EXPECT_EQ(finished.count(), 0);
    clock.advance(200);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_DOUBLE_EQ(opacityOf(second), 1.0) << "opaque again, without its opacity effect";
    EXPECT_FALSE(second.graphicsEffect());
}
