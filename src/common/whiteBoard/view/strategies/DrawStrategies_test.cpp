#include "common/whiteBoard/WhiteBoardTestSupport.h"
#include "common/whiteBoard/view/components/MobileInputLabel.h"
#include "common/whiteBoard/view/strategies/FreeHandDrawStrategy.h"
#include "common/whiteBoard/view/strategies/MobileWriteTextStrategy.h"
#include "common/whiteBoard/view/strategies/ShapeDrawStrategies.h"
#include "platform/ui/Button.h"

#include <QMouseEvent>
#include <cmath>

using namespace vx::common::whiteBoard;
using namespace vx::common::whiteBoard::test;
using vx::platform::amf::Value;

namespace {

class StrategyTest : public BoardFixture {
protected:
    StrategyTest()
    {
        BaseDrawStrategy::shapesColor = BaseDrawStrategy::DEFAULT_COLOR;
        BaseDrawStrategy::shapesSize = BaseDrawStrategy::DEFAULT_SIZE;
    }
    // Every event a tool reports.
    void listen(BaseDrawStrategy& tool)
    {
        tool.addEventListener(DrawEvent::DRAW_EVENT, nullptr, [this](vx::platform::ui::Event& e) {
            _events << static_cast<DrawEvent&>(e).data;
        });
    }
    static BoardPointerEvent at(qreal x, qreal y) { return BoardPointerEvent(QStringLiteral("p"), {x, y}, true); }
    QList<WhiteBoardAction> _events;
};

// A record names its shape: drawn once under its id, or under a new id
// when it has none; its colour and size do not become the tool's.
TEST_F(StrategyTest, RecordsAreDrawnOnceAndLeaveTheToolsSettings)
{
    LineDrawStrategy line(board);
    line.drawByFDTO(*record(WhiteBoardTypeConstants::DRAW_LINE, QStringLiteral("p1"), {0, 0, 100, 100}, 0x0000FF, 5));
    line.drawByFDTO(*record(WhiteBoardTypeConstants::DRAW_LINE, QStringLiteral("p1"), {0, 0, 300, 300}));
    ASSERT_EQ(shapeNames(), QStringList{QStringLiteral("p1")});
    EXPECT_EQ(shape(QStringLiteral("p1"))->bounds(), QRectF(0, 0, 100, 100));
    EXPECT_EQ(shape(QStringLiteral("p1"))->pieces().first().pen->color(), QColor(0x0000FF));
    EXPECT_EQ(shape(QStringLiteral("p1"))->pieces().first().pen->widthF(), 5);
    EXPECT_EQ(line.color(), 0xFF0000u);
    EXPECT_EQ(line.size(), 2);

    board->setSessionSuffix(7);
    line.drawByFDTO(*record(WhiteBoardTypeConstants::DRAW_LINE, QString()));
    EXPECT_EQ(shapeNames().last(), QStringLiteral("shape_7_%1").arg(clock.currentTimeMs()));
}

// A rectangle, ellipse or marker dragged up and to the left covers what one
// dragged the other way does.
TEST_F(StrategyTest, DraggedBackwardsCoversTheSameArea)
{
    RectDrawStrategy rect(board);
    EllipseDrawStrategy ellipse(board);
    RoundRectDrawStrategy round(board);
    MarkerDrawStrategy marker(board);
    for (BaseDrawStrategy* tool : std::initializer_list<BaseDrawStrategy*>{&rect, &ellipse, &round, &marker}) {
        const QString forward = tool->actionName() + QStringLiteral("_f");
        const QString backward = tool->actionName() + QStringLiteral("_b");
        tool->drawByFDTO(*record(tool->actionName(), forward, QRectF(QPointF(10, 20), QPointF(110, 70))));
        tool->drawByFDTO(*record(tool->actionName(), backward, QRectF(QPointF(110, 70), QPointF(10, 20))));
        EXPECT_EQ(shape(forward)->bounds(), QRectF(10, 20, 100, 50)) << forward.toStdString();
        EXPECT_EQ(shape(backward)->bounds(), shape(forward)->bounds()) << backward.toStdString();
    }
    EXPECT_TRUE(shape(QStringLiteral("DRAW_MARKER_f"))->isMultiply());
    EXPECT_TRUE(shape(QStringLiteral("DRAW_MARKER_f"))->pieces().first().fill.has_value());
    EXPECT_FALSE(shape(QStringLiteral("DRAW_RECT_f"))->pieces().first().fill.has_value());
}

// The circle's diameter runs from the origin to the target.
TEST_F(StrategyTest, CircleOnItsDiameter)
{
    CircleDrawStatergy circle(board);
    circle.drawByFDTO(*record(WhiteBoardTypeConstants::DRAW_CIRCLE, QStringLiteral("c"), {0, 0, 60, 80}));
    EXPECT_DOUBLE_EQ(circle.radius, 50);
    const QRectF bounds = shape(QStringLiteral("c"))->bounds();
    EXPECT_NEAR(bounds.center().x(), 30, 1e-9);
    EXPECT_NEAR(bounds.center().y(), 40, 1e-9);
    EXPECT_NEAR(bounds.width(), 100, 1e-9);
}

// Arrows point along their line; the head's tip is the end point, even for
// an arrow shorter than its head.
TEST_F(StrategyTest, ArrowsTurnTowardsTheirTarget)
{
    struct Case {
        QPointF from, to;
        qreal angle;
    };
    const Case cases[] = {
        {{100, 100}, {100, 200}, 0},     // straight down
        {{100, 200}, {100, 100}, -180},  // straight up
        {{100, 100}, {200, 100}, -90},   // right
        {{200, 100}, {100, 100}, 90},    // left
        {{100, 100}, {105, 100}, -90},   // shorter than its head
    };
    ArrowDrawStrategy arrow(board);
    int n = 0;
    for (const Case& c : cases) {
        const QString id = QString::number(n++);
        arrow.drawByFDTO(*record(WhiteBoardTypeConstants::DRAW_ARROW, id, QRectF(c.from, c.to), 0xFF0000, 2));
        VectorShape* s = shape(id);
        EXPECT_DOUBLE_EQ(s->rotation(), c.angle) << id.toStdString();
        EXPECT_EQ(s->position(), c.from);
        // The tip, turned into board units, is the target.
        const double d = std::hypot(c.to.x() - c.from.x(), c.to.y() - c.from.y());
        const QPointF tip = QTransform().translate(c.from.x(), c.from.y()).rotate(c.angle).map(QPointF(0, d));
        EXPECT_NEAR(tip.x(), c.to.x(), 1e-6) << id.toStdString();
        EXPECT_NEAR(tip.y(), c.to.y(), 1e-6) << id.toStdString();
    }
    // For size 2 the head is 13.33 wide at its base and 17.32 long.
    const QRectF head = shape(QStringLiteral("0"))->bounds();
    EXPECT_NEAR(head.width(), 13.33, 0.01);
}

// The four outline shapes share one colour and size; the other tools keep their own.
TEST_F(StrategyTest, OutlineShapesShareTheirSettings)
{
    RectDrawStrategy rect(board);
    EllipseDrawStrategy ellipse(board);
    CircleDrawStatergy circle(board);
    RoundRectDrawStrategy round(board);
    LineDrawStrategy line(board);
    ArrowDrawStrategy arrow(board);
    MarkerDrawStrategy marker(board);
    FreeHandDrawStrategy hand(board);
    MobileWriteTextStrategy text(board);
    rect.setLine(7, 0x00FF00);
    for (BaseDrawStrategy* shared : std::initializer_list<BaseDrawStrategy*>{&ellipse, &circle, &round}) {
        EXPECT_EQ(shared->color(), 0x00FF00u);
        EXPECT_EQ(shared->size(), 7);
    }
    for (BaseDrawStrategy* own : std::initializer_list<BaseDrawStrategy*>{&line, &arrow, &hand})
        EXPECT_EQ(own->color(), 0xFF0000u);
    EXPECT_EQ(marker.color(), 0xFFFF00u);
    EXPECT_EQ(text.size(), 2);
    EXPECT_EQ(text.input()->fontSize(), 12);
}

// Points and commands may come as numbers or as their texts.
TEST_F(StrategyTest, FreeHandRecordsReadNumbersAndTexts)
{
    FreeHandDrawStrategy hand(board);
    hand.drawByFDTO(*stroke(QStringLiteral("n"), {Value(10.0), Value(20.0), Value(30.0), Value(40.0)},
                            {Value(qint32(1)), Value(qint32(2))}));
    hand.drawByFDTO(*stroke(QStringLiteral("t"), {Value("10"), Value("20"), Value("30"), Value("40")},
                            {Value("1"), Value("2")}));
    hand.drawByFDTO(*stroke(QStringLiteral("empty"), {}, {Value(qint32(1))}));
    EXPECT_EQ(shapeNames(), (QStringList{QStringLiteral("n"), QStringLiteral("t")}));
    EXPECT_EQ(shape(QStringLiteral("n"))->bounds(), QRectF(10, 20, 20, 20));
    EXPECT_EQ(shape(QStringLiteral("t"))->bounds(), shape(QStringLiteral("n"))->bounds());
}

// A long stroke is cut into actions: each but the last holds more than 200
// commands, and each new one starts where the one before ended.
TEST_F(StrategyTest, LongFreeHandStrokeIsCutIntoActions)
{
    board->setPointerInput(true);
    FreeHandDrawStrategy hand(board);
    listen(hand);
    hand.mouseDownHandler(at(0, 0));
    for (int tick = 1; tick <= 450; ++tick) {
        QMouseEvent move(QEvent::MouseMove, QPointF(tick % 800, 100), QPointF(), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(board->shapeContainer(), &move);
        clock.advance(FreeHandDrawStrategy::TIMER_INTERVAL);
    }
    EXPECT_TRUE(hand.isSampling());
    hand.mouseUpHandler(at(450, 100));
    EXPECT_FALSE(hand.isSampling());
    ASSERT_EQ(_events.size(), 3);
    for (int i = 0; i < _events.size(); ++i) {
        const WhiteBoardAction& piece = _events[i];
        EXPECT_EQ(piece->actionType, WhiteBoardTypeConstants::DRAW_FREE_HAND);
        EXPECT_EQ(piece->points.size(), 2 * piece->commands.size());
        if (i + 1 < _events.size()) {
            EXPECT_GT(piece->commands.size(), FreeHandDrawStrategy::FLUSH_CYCLES);
        }
        if (i > 0) {
            const auto& before = _events[i - 1]->points;
            EXPECT_EQ(piece->points[0].toDouble(), before[before.size() - 2].toDouble());
            EXPECT_NE(piece->id, QString()) << "each piece is its own action";
        }
    }
    EXPECT_EQ(board->actions().size(), 3);
}

// Clearing an empty board does nothing unless told to clear anyway.
TEST_F(StrategyTest, ClearReportsOnlyWhatItDoes)
{
    LineDrawStrategy line(board);
    listen(line);
    line.clear(true);
    EXPECT_TRUE(_events.isEmpty());
    line.clear(true, false);
    ASSERT_EQ(_events.size(), 1);
    EXPECT_EQ(_events[0]->actionType, WhiteBoardTypeConstants::CLEAR);

    line.drawByFDTO(*record(WhiteBoardTypeConstants::DRAW_LINE, QStringLiteral("x")));
    line.undo(true, QStringLiteral("x"));
    ASSERT_EQ(_events.size(), 2);
    EXPECT_EQ(_events[1]->actionType, WhiteBoardTypeConstants::UNDO);
    EXPECT_EQ(_events[1]->id, QStringLiteral("x"));
    EXPECT_TRUE(shapeNames().isEmpty());
}

// Text labels grow with the text size, whole steps only.
TEST_F(StrategyTest, TextRecordsShowAsLabels)
{
    MobileWriteTextStrategy text(board);
    struct Case {
        double size;
        int fontSize;
    };
    int n = 0;
    for (const Case c : {Case{1, 12}, Case{2, 24}, Case{3, 36}, Case{4, 48}, Case{2.7, 24}}) {
        auto r = record(WhiteBoardTypeConstants::WRITE_TEXT, QString::number(n++), {50, 60, 120, 40}, 0x336699, c.size);
        r->text = QStringLiteral("Hello");
        text.drawByFDTO(*r);
        TextLabel* l = label(r->id);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->fontSize(), c.fontSize) << c.size;
        EXPECT_EQ(l->text(), QStringLiteral("Hello"));
        EXPECT_EQ(l->position(), QPointF(50, 60));
        EXPECT_EQ(l->size(), QSizeF(120, 40));
        EXPECT_EQ(l->fontFamily(), QStringLiteral("arial"));
        EXPECT_EQ(l->padding(), QMargins(3, 3, 0, 3));
        EXPECT_EQ(l->color(), QColor(0x336699));
    }
    EXPECT_EQ(text.size(), 2);
}

// Typing a text: a blank one is refused and the box stays; a real one is
// placed and reported, and the box comes back empty next time.
TEST_F(StrategyTest, TypedTextIsPlacedAndReported)
{
    MobileWriteTextStrategy text(board);
    listen(text);
    text.mouseDownHandler(at(30, 40));
    text.mouseUpHandler(at(30, 40));
    ASSERT_TRUE(text.isInputShown());
    EXPECT_EQ(text.input()->parentWidget(), &pane);
    text.input()->setText(QStringLiteral("   "));
    text.input()->acceptButton()->click();
    EXPECT_TRUE(text.isInputShown());
    EXPECT_TRUE(_events.isEmpty());

    text.input()->setText(QStringLiteral("Note"));
    text.input()->acceptButton()->click();
    EXPECT_FALSE(text.isInputShown());
    ASSERT_EQ(_events.size(), 1);
    EXPECT_EQ(_events[0]->text, QStringLiteral("Note"));
    EXPECT_EQ(_events[0]->originX, 30);
    EXPECT_EQ(label(_events[0]->id)->text(), QStringLiteral("Note"));
    // A copy carries the text too.
    DrawEvent event(WhiteBoardTypeConstants::WRITE_TEXT);
    *event.data = *_events[0];
    EXPECT_EQ(event.clone()->data->text, QStringLiteral("Note"));

    text.mouseUpHandler(at(0, 0));
    EXPECT_TRUE(text.input()->text().isEmpty());
    text.input()->cancelButton()->click();
    EXPECT_FALSE(text.isInputShown());
    EXPECT_EQ(_events.size(), 1);
}

// A reported action carries the board's logical size, height first in the
// constructor, and whole numbers only.
TEST(DrawEventTest, KeepsBoardSizeAsWholeNumbers)
{
    DrawEvent event(WhiteBoardTypeConstants::DRAW_LINE, QStringLiteral("id"), 1, 2, 3, 4, 450.7, 800.2);
    EXPECT_EQ(event.type(), QStringLiteral("draw_event_model.DrawEvent"));
    EXPECT_EQ(event.data->boardHeight, 450);
    EXPECT_EQ(event.data->boardWidth, 800);
    EXPECT_FALSE(event.bubbles());
}

} // namespace

namespace {

// A stroke of `count` points across the board, back and forth.
WhiteBoardAction longStroke(const QString& id, int count)
{
    QList<Value> points;
    QList<Value> commands;
    for (int i = 0; i < count; ++i) {
        points << Value(double((i * 37) % 800)) << Value(double((i * 11) % 450));
        commands << Value(qint32(i == 0 ? FreeHandDrawStrategy::MOVE_TO : FreeHandDrawStrategy::LINE_TO));
    }
    return stroke(id, points, commands);
}

int pointsOf(const VectorShape* shape)
{
    int count = 0;
    for (const VectorShape::Piece& piece : shape->pieces())
        count += piece.path.elementCount();
    return count;
}

// A presenter's board that sends more than any board holds: a stroke of
// 50,000 points keeps its first points, 200,000 lines the first shapes,
// strokes past the board's points are dropped, and each bound is told once.
// Cleared, the board takes shapes again.
TEST_F(StrategyTest, ReceivedDrawingsKeepTheBoardsBounds)
{
    FreeHandDrawStrategy pen(board);
    LineDrawStrategy line(board);
    pen.drawByFDTO(*longStroke(QStringLiteral("long"), 50'000));
    ASSERT_TRUE(shape(QStringLiteral("long")));
    EXPECT_EQ(pointsOf(shape(QStringLiteral("long"))), WhiteBoardView::MAX_POINTS_PER_SHAPE);
    EXPECT_EQ(warnings->lines.size(), 1);

    for (int i = 0; i < 200'000; ++i)
        line.drawByFDTO(*record(WhiteBoardTypeConstants::DRAW_LINE, QStringLiteral("l%1").arg(i), {10, 10, 100, 0}));
    EXPECT_EQ(board->actions().size(), WhiteBoardView::MAX_SHAPES);
    const QStringList names = shapeNames();
    ASSERT_EQ(names.size(), WhiteBoardView::MAX_SHAPES);
    EXPECT_EQ(names.first(), QStringLiteral("long"));
    EXPECT_EQ(names[1], QStringLiteral("l0"));
    EXPECT_EQ(names.last(), QStringLiteral("l%1").arg(WhiteBoardView::MAX_SHAPES - 2));
    EXPECT_EQ(warnings->lines.size(), 2);

    board->clear();
    const int fit = WhiteBoardView::MAX_POINTS / WhiteBoardView::MAX_POINTS_PER_SHAPE;
    for (int i = 0; i < fit + 5; ++i)
        pen.drawByFDTO(*longStroke(QStringLiteral("s%1").arg(i), WhiteBoardView::MAX_POINTS_PER_SHAPE));
    EXPECT_EQ(shapeNames().size(), fit);
    EXPECT_EQ(warnings->lines.size(), 3);
    line.drawByFDTO(*record(WhiteBoardTypeConstants::DRAW_LINE, QStringLiteral("line")));
    EXPECT_TRUE(shape(QStringLiteral("line"))) << "a line adds no points of a stroke";
}

// Received texts past the board's length keep their first characters, a
// pair of surrogates whole, and the first cut alone is told; the texts a
// presenter types stay as sent.
TEST_F(StrategyTest, LongReceivedTextsAreCutAndToldOnce)
{
    MobileWriteTextStrategy text(board);
    const int max = WhiteBoardView::MAX_TEXT_LENGTH;
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two code units
    struct Case {
        QString sent;
        QString kept;
    };
    const Case cases[] = {
        {QString(max, QLatin1Char('a')), QString(max, QLatin1Char('a'))},
        {QString(2'000'000, QLatin1Char('b')), QString(max, QLatin1Char('b'))},
        {QString(max - 1, QLatin1Char('c')) + pair, QString(max - 1, QLatin1Char('c'))},
        {QString(max + 10, QLatin1Char('d')), QString(max, QLatin1Char('d'))},
    };
    int n = 0;
    for (const Case& c : cases) {
        auto r = record(WhiteBoardTypeConstants::WRITE_TEXT, QStringLiteral("t%1").arg(n++));
        r->text = c.sent;
        text.drawByFDTO(*r);
        TextLabel* l = label(r->id);
        ASSERT_TRUE(l) << n;
        EXPECT_EQ(l->text().size(), c.kept.size()) << n;
        EXPECT_TRUE(l->text() == c.kept) << n;
    }
    EXPECT_EQ(warnings->lines.size(), 1);
}

// The board's picture: drawings show and stay, a new one shows over them,
// an undone one goes, and one changed after it was drawn shows the change;
// a full board still shows its first drawings.
TEST_F(StrategyTest, BoardPictureShowsWhatIsDrawn)
{
    LineDrawStrategy line(board);
    const auto draw = [&](const QString& id, qreal y, quint32 color) {
        line.drawByFDTO(*record(WhiteBoardTypeConstants::DRAW_LINE, id, {10, y, 300, 0}, color, 6));
    };
    const auto ink = [&](int y) { return board->grab().toImage().pixelColor(150, y).rgb() & 0xFFFFFF; };
    draw(QStringLiteral("a"), 20, 0x0000FF);
    draw(QStringLiteral("b"), 60, 0x00FF00);
    EXPECT_EQ(ink(20), 0x0000FFu);
    EXPECT_EQ(ink(60), 0x00FF00u);
    draw(QStringLiteral("c"), 100, 0xFF0000);
    EXPECT_EQ(ink(20), 0x0000FFu);
    EXPECT_EQ(ink(100), 0xFF0000u);
    draw(QStringLiteral("d"), 140, 0x00FFFF);
    EXPECT_EQ(ink(100), 0xFF0000u) << "the newest but one, now in the picture";
    EXPECT_EQ(ink(140), 0x00FFFFu);

    board->undoSpecificAction(QStringLiteral("b"));
    EXPECT_NE(ink(60), 0x00FF00u);
    EXPECT_EQ(ink(20), 0x0000FFu);
    shape(QStringLiteral("a"))->setPosition({0, 200});
    EXPECT_NE(ink(20), 0x0000FFu);
    EXPECT_EQ(ink(220), 0x0000FFu);

    for (int i = 0; i < WhiteBoardView::MAX_SHAPES; ++i)
        draw(QStringLiteral("more%1").arg(i), 300, 0x000000);
    EXPECT_EQ(ink(220), 0x0000FFu);
    EXPECT_EQ(ink(100), 0xFF0000u);
}

// A board of many long strokes is drawn into its picture over several
// paints, the first strokes first, each paint a bounded part; then it shows
// them all.
TEST_F(StrategyTest, ManyStrokesAreDrawnOverSeveralPaints)
{
    FreeHandDrawStrategy pen(board);
    const int count = 3 * WhiteBoardView::POINTS_PER_PAINT / WhiteBoardView::MAX_POINTS_PER_SHAPE + 2;
    for (int k = 0; k < count; ++k) {
        QList<Value> points;
        QList<Value> commands;
        for (int i = 0; i < WhiteBoardView::MAX_POINTS_PER_SHAPE; ++i) {
            points << Value(i % 2 ? 790.0 : 10.0) << Value(10.0 + 10 * k);
            commands << Value(qint32(i == 0 ? FreeHandDrawStrategy::MOVE_TO : FreeHandDrawStrategy::LINE_TO));
        }
        auto line = stroke(QStringLiteral("s%1").arg(k), points, commands);
        line->color = 0x0000FF;
        pen.drawByFDTO(*line);
    }
    const auto drawn = [&] {
        const QImage shown = board->grab().toImage();
        int rows = 0;
        for (int k = 0; k < count; ++k)
            rows += (shown.pixelColor(400, 10 + 10 * k).rgb() & 0xFFFFFF) == 0x0000FFu;
        return rows;
    };
    const int first = drawn();
    EXPECT_GT(first, 1) << "the first strokes and the newest";
    EXPECT_LT(first, count);
    for (int i = 0; i < count && drawn() < count; ++i)
        frames();
    EXPECT_EQ(drawn(), count);
}

} // namespace
