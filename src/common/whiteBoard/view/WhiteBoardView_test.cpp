#include "common/whiteBoard/WhiteBoardTestSupport.h"

#include <limits>

using namespace vx::common::whiteBoard;
using namespace vx::common::whiteBoard::test;

namespace {

using BoardTest = BoardFixture;

// The board keeps the presenter's proportions in any pane, centred across.
TEST_F(BoardTest, FitsItsPaneWithOneUniformScale)
{
    struct Case {
        QSize pane;
        QSizeF board;
        qreal scale;
        QRect geometry;
    };
    const Case cases[] = {
        {{1600, 1200}, {800, 450}, 2.0, {0, 0, 1600, 900}},
        {{1000, 900}, {800, 450}, 1.25, {0, 0, 1000, 563}},
        {{1000, 450}, {800, 450}, 1.0, {100, 0, 800, 450}},
        {{1200, 1200}, {400, 300}, 3.0, {0, 0, 1200, 900}},
    };
    for (const Case& c : cases) {
        board->setSlideMeasurements(c.board.width(), c.board.height());
        frames();
        pane.resize(c.pane);
        frames();
        EXPECT_DOUBLE_EQ(board->boardScale(), c.scale) << c.pane.width() << "x" << c.pane.height();
        EXPECT_EQ(board->geometry(), c.geometry) << c.pane.width() << "x" << c.pane.height();
    }
}

// A new board size starts at scale 1 and fits on the next frame; the same
// size again changes nothing, and a size of 0, not a number, infinite or
// past any widget's is refused.
TEST_F(BoardTest, BoardSizeChangesOnlyForANewUsableSize)
{
    pane.resize(1600, 900);
    frames();
    ASSERT_DOUBLE_EQ(board->boardScale(), 2.0);
    board->setSlideMeasurements(800, 450);
    EXPECT_DOUBLE_EQ(board->boardScale(), 2.0);
    EXPECT_EQ(clock.pendingCount(), 0);

    board->setSlideMeasurements(1600, 900);
    EXPECT_DOUBLE_EQ(board->boardScale(), 1.0);
    frames();
    EXPECT_DOUBLE_EQ(board->boardScale(), 1.0);
    EXPECT_EQ(board->initialWidth(), 1600);

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QSizeF refused[] = {{0, 450}, {800, 0}, {0, 0}, {inf, 450}, {800, inf}, {nan, 450}, {-800, 450}, {1e12, 450}, {800, 1e10}};
    for (QSizeF size : refused) {
        board->setSlideMeasurements(size.width(), size.height());
        frames();
        EXPECT_EQ(board->initialWidth(), 1600) << size.width() << "x" << size.height();
        EXPECT_EQ(board->initialHeight(), 900) << size.width() << "x" << size.height();
        EXPECT_DOUBLE_EQ(board->boardScale(), 1.0) << size.width() << "x" << size.height();
    }
    EXPECT_EQ(warnings->lines.size(), std::size(refused));
}

// Undoing the last action and a given one, on a stack that names its shapes.
TEST_F(BoardTest, UndoTakesActionsAndTheirShapes)
{
    EXPECT_FALSE(board->undoLastAction());
    const QString a = board->pushAction(WhiteBoardTypeConstants::DRAW_LINE, QStringLiteral("a"));
    board->generateShape(a);
    const QString b = board->pushAction(WhiteBoardTypeConstants::DRAW_RECT, QStringLiteral("b"));
    board->generateShape(b);

    EXPECT_FALSE(board->undoSpecificAction(QStringLiteral("nobody")));
    // The top action's shape goes; the action stays until undone itself.
    const auto specific = board->undoSpecificAction(b);
    ASSERT_TRUE(specific);
    EXPECT_EQ(specific->type, WhiteBoardTypeConstants::DRAW_RECT);
    EXPECT_EQ(shapeNames(), QStringList{a});
    EXPECT_TRUE(board->undoSpecificAction(b)) << "the shape has gone, the action is still there";
    const auto last = board->undoLastAction();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->shapeId, b);
    EXPECT_EQ(shapeNames(), QStringList{a});
    EXPECT_TRUE(board->isDirty());
    board->undoLastAction();
    EXPECT_FALSE(board->isDirty());
    EXPECT_TRUE(shapeNames().isEmpty());
}

// Generated ids name the session and the millisecond: two actions of one
// millisecond share theirs, and look-ups find the older shape.
TEST_F(BoardTest, GeneratedIdsAndLookUps)
{
    board->setSessionSuffix(42);
    const QString first = board->pushAction(WhiteBoardTypeConstants::DRAW_LINE);
    const QString second = board->pushAction(WhiteBoardTypeConstants::DRAW_LINE);
    EXPECT_EQ(first, QStringLiteral("shape_42_%1").arg(clock.currentTimeMs()));
    EXPECT_EQ(first, second);
    VectorShape* older = board->generateShape(first);
    board->generateShape(second);
    EXPECT_EQ(board->getShape(first), older);
    EXPECT_FALSE(board->isShapeExists(QString()));
    EXPECT_TRUE(DrawAction(DrawAction::UNDO, 42).shapeId.isEmpty());
    EXPECT_TRUE(DrawAction(DrawAction::CLEAR, 42).shapeId.isEmpty());
    EXPECT_EQ(DrawAction(DrawAction::DRAW_LINE).shapeId, QStringLiteral("shape_-1_%1").arg(clock.currentTimeMs()));
}

// Clearing empties the stack and the canvas, and leaves the white screen,
// the board size and the scale as they were.
TEST_F(BoardTest, ClearKeepsWhiteScreenSizeAndScale)
{
    pane.resize(1600, 900);
    frames();
    board->whiteScreen()->setAlpha(1);
    board->generateShape(board->pushAction(WhiteBoardTypeConstants::DRAW_LINE));
    board->clear();
    EXPECT_FALSE(board->isDirty());
    EXPECT_TRUE(shapeNames().isEmpty());
    EXPECT_EQ(board->lastShapeGenerated(), nullptr);
    EXPECT_EQ(board->whiteScreen()->alpha(), 1);
    EXPECT_DOUBLE_EQ(board->boardScale(), 2.0);
}

// The board is closed to the pointer until it is opened.
TEST_F(BoardTest, TakesNoPointerInputUntilOpened)
{
    EXPECT_FALSE(board->takesPointerInput());
    EXPECT_TRUE(board->shapeContainer()->testAttribute(Qt::WA_TransparentForMouseEvents));
    board->setPointerInput(true);
    EXPECT_TRUE(board->takesPointerInput());
    EXPECT_FALSE(board->shapeContainer()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace
