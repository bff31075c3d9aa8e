#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/whiteBoard/WhiteBoardNotificationNames.h"
#include "common/whiteBoard/WhiteBoardTestSupport.h"
#include "common/whiteBoard/view/mediators/RestoreColorAndSizePayload.h"
#include "common/whiteBoard/view/mediators/WhiteBoardViewMediator.h"
#include "common/whiteBoard/view/strategies/BaseDrawStrategy.h"

using namespace vx::common::whiteBoard;
using namespace vx::common::whiteBoard::test;
using Names = WhiteBoardNotificationNames;
using vx::infra::ApplicationFacade;

namespace {

class MediatorTest : public BoardFixture {
protected:
    MediatorTest()
    {
        BaseDrawStrategy::shapesColor = BaseDrawStrategy::DEFAULT_COLOR;
        BaseDrawStrategy::shapesSize = BaseDrawStrategy::DEFAULT_SIZE;
        facade = ApplicationFacade::getInstance();
        vx::infra::SessionRecord session;
        session.insert(QStringLiteral("sessionSuffix"), 9.0);
        facade->registerProxy(std::make_shared<vx::infra::FlashVarsProxy>(session));
        for (const QString& name : QStringList{Names::WHITE_SCREEN_ON, Names::WHITE_SCREEN_OFF, Names::RESTORE_COLOR_AND_SIZE})
            facade->registerObserver(name, this, [this](const vx::platform::mvc::Notification& n) { sent << n.getName(); });
        facade->registerObserver(Names::RESTORE_COLOR_AND_SIZE, &restored,
                                 [this](const std::shared_ptr<RestoreColorAndSizePayload>& payload) { restored = payload; });
        mediator = WhiteBoardViewMediator::createUsingComponent(vx::infra::EntityPK(QStringLiteral("K")), board);
    }
    ~MediatorTest() override { facade->resetFacade(); }

    void cue(const WhiteBoardAction& action) { facade->sendNotification(Names::CUE_POINT, action); }
    void cueType(const QString& type) { cue(record(type, QString())); }

    std::shared_ptr<ApplicationFacade> facade;
    std::shared_ptr<WhiteBoardViewMediator> mediator;
    QStringList sent;
    std::shared_ptr<RestoreColorAndSizePayload> restored;
};

// Made on a finished board, it starts at once: registered under its name
// and key, free hand in use, the session's suffix on the board.
TEST_F(MediatorTest, StartsWithFreeHand)
{
    EXPECT_TRUE(facade->hasMediator(vx::infra::CommonInfraMediatorNames::WHITE_BOARD_MEDIATOR + QStringLiteral("K")));
    EXPECT_EQ(mediator->drawType(), WhiteBoardTypeConstants::DRAW_FREE_HAND);
    EXPECT_EQ(board->sessionSuffix(), 9);
    EXPECT_EQ(mediator->currentColor(), 0xFF0000);
    EXPECT_EQ(mediator->currentSize(), 2);
}

// A received circle is drawn by the circle tool, on the action's board, in
// its own colour and size; then free hand is back in use.
TEST_F(MediatorTest, ReceivedDrawingUsesItsToolThenPutsItBack)
{
    cue(record(WhiteBoardTypeConstants::DRAW_CIRCLE, QStringLiteral("c1"), {0, 0, 100, 100}, 0x00AA00, 4, {1024, 768}));
    EXPECT_EQ(mediator->drawType(), WhiteBoardTypeConstants::DRAW_FREE_HAND);
    EXPECT_EQ(board->initialWidth(), 1024);
    EXPECT_EQ(board->initialHeight(), 768);
    VectorShape* circle = shape(QStringLiteral("c1"));
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->pieces().first().pen->color(), QColor(0x00AA00));
    EXPECT_EQ(circle->pieces().first().pen->widthF(), 4);
    // The circle tool got the mediator's settings, not the record's.
    EXPECT_EQ(mediator->getStrategy(WhiteBoardTypeConstants::DRAW_CIRCLE)->color(), 0xFF0000u);

    // The same id again draws nothing but still sets the board size.
    cue(record(WhiteBoardTypeConstants::DRAW_CIRCLE, QStringLiteral("c1"), {0, 0, 10, 10}, 0, 1, {800, 600}));
    EXPECT_EQ(shapeNames(), QStringList{QStringLiteral("c1")});
    EXPECT_EQ(board->initialHeight(), 600);
}

// Every drawing type has its tool and draws; each tool is made once.
TEST_F(MediatorTest, EveryDrawingTypeDraws)
{
    using T = WhiteBoardTypeConstants;
    const QStringList types{T::DRAW_FREE_HAND, T::DRAW_MARKER, T::WRITE_TEXT,   T::DRAW_LINE,      T::DRAW_ARROW,
                            T::DRAW_CIRCLE,    T::DRAW_ELLIPSE, T::DRAW_RECT, T::DRAW_ROUND_RECT};
    for (const QString& type : types) {
        auto action = record(type, type);
        action->text = QStringLiteral("t");
        action->points = {10.0, 10.0, 50.0, 60.0};
        action->commands = {qint32(1), qint32(2)};
        cue(action);
        cue(action);
    }
    EXPECT_EQ(shapeNames(), types);
    for (const QString& type : types)
        EXPECT_EQ(mediator->getStrategy(type), mediator->getStrategy(type));
}

// What cannot be drawn is ignored with a warning and leaves the board and
// the tool as they were.
TEST_F(MediatorTest, UndrawableActionsAreIgnored)
{
    cue(record(WhiteBoardTypeConstants::DRAW_TRIANGLE, QStringLiteral("t")));
    cue(record(QStringLiteral("DRAW_HEXAGON"), QStringLiteral("h")));
    cue(record(WhiteBoardTypeConstants::DRAW_RECT, QStringLiteral("zero"), {0, 0, 10, 10}, 0, 1, {0, 0}));
    cue(record(WhiteBoardTypeConstants::DRAW_RECT, QStringLiteral("flat"), {0, 0, 10, 10}, 0, 1, {800, 0}));
    facade->sendNotification(Names::CUE_POINT, WhiteBoardAction());
    EXPECT_TRUE(shapeNames().isEmpty());
    EXPECT_FALSE(board->isDirty());
    EXPECT_EQ(board->initialWidth(), 800);
    EXPECT_EQ(mediator->drawType(), WhiteBoardTypeConstants::DRAW_FREE_HAND);
    EXPECT_EQ(warnings->lines.size(), 5) << warnings->lines.join(QLatin1Char('\n')).toStdString();
    // A later drawing still works.
    cue(record(WhiteBoardTypeConstants::DRAW_RECT, QStringLiteral("r")));
    EXPECT_EQ(shapeNames(), QStringList{QStringLiteral("r")});
}

// Undo by id takes only that shape, without one the latest; on an empty
// board nothing.
TEST_F(MediatorTest, ReceivedUndo)
{
    cueType(WhiteBoardTypeConstants::UNDO);
    for (const char* id : {"a", "b", "c"})
        cue(record(WhiteBoardTypeConstants::DRAW_LINE, QString::fromLatin1(id)));
    cue(record(WhiteBoardTypeConstants::UNDO, QStringLiteral("a")));
    EXPECT_EQ(shapeNames(), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    cueType(WhiteBoardTypeConstants::UNDO);
    EXPECT_EQ(shapeNames(), QStringList{QStringLiteral("b")});
    // A drawing without an id gets a generated one, so the presenter's id cannot undo it.
    cue(record(WhiteBoardTypeConstants::DRAW_LINE, QString()));
    cue(record(WhiteBoardTypeConstants::UNDO, QStringLiteral("presenter_id")));
    EXPECT_EQ(shapeNames().size(), 2);
}

// Clearing: a received clear and the clear before a replay empty the board
// and leave the white screen; the white screen is announced every time.
TEST_F(MediatorTest, ClearAndWhiteScreen)
{
    cueType(WhiteBoardTypeConstants::CLEAR);
    EXPECT_FALSE(board->isDirty());
    cueType(WhiteBoardTypeConstants::WHITE_SCREEN_OFF);
    cueType(WhiteBoardTypeConstants::WHITE_SCREEN_ON);
    EXPECT_EQ(board->whiteScreen()->alpha(), 1);
    EXPECT_EQ(sent, (QStringList{Names::WHITE_SCREEN_OFF, Names::WHITE_SCREEN_ON}));

    cue(record(WhiteBoardTypeConstants::DRAW_LINE, QStringLiteral("a")));
    facade->sendNotification(Names::CLEAR_DUE_TO_SEEK);
    EXPECT_FALSE(board->isDirty());
    EXPECT_EQ(board->whiteScreen()->alpha(), 1);
    cue(record(WhiteBoardTypeConstants::DRAW_LINE, QStringLiteral("b")));
    cueType(WhiteBoardTypeConstants::CLEAR);
    EXPECT_TRUE(shapeNames().isEmpty());
    EXPECT_EQ(board->whiteScreen()->alpha(), 1);
}

// The user's own tool choice takes the tool's own colour and size and
// announces them; the tool stays in use after received drawings.
TEST_F(MediatorTest, LocalToolChoiceRestoresItsSettings)
{
    facade->sendNotification(Names::WHITE_BOARD_CONTROL_CLICKED, WhiteBoardTypeConstants::DRAW_MARKER);
    EXPECT_EQ(mediator->drawType(), WhiteBoardTypeConstants::DRAW_MARKER);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->color, 0xFFFF00);
    EXPECT_EQ(restored->size, 2);
    facade->sendNotification(Names::SIZE_CHANGED, 6.0);
    EXPECT_EQ(mediator->getStrategy(WhiteBoardTypeConstants::DRAW_MARKER)->size(), 6);

    cue(record(WhiteBoardTypeConstants::DRAW_LINE, QStringLiteral("l")));
    EXPECT_EQ(mediator->drawType(), WhiteBoardTypeConstants::DRAW_MARKER);
    // The board stays closed to the pointer unless opened.
    EXPECT_FALSE(board->takesPointerInput());
    facade->sendNotification(Names::WHITE_BOARD_ENABLED);
    cue(record(WhiteBoardTypeConstants::DRAW_LINE, QStringLiteral("m")));
    EXPECT_TRUE(board->takesPointerInput());
    cueType(WhiteBoardTypeConstants::NONE);
    EXPECT_FALSE(board->takesPointerInput());
}

// A mediator whose start-up is done, so that its pointer handlers are on.
class StartedBoardMediator : public WhiteBoardViewMediator {
public:
    using WhiteBoardViewMediator::WhiteBoardViewMediator;

protected:
    void init(vx::platform::ui::Event* event) override
    {
        WhiteBoardViewMediator::init(event);
        initDone();
    }
};

// Pointer events go to the tool in use: leaving the board while pressed
// ends the shape there, coming back pressed starts a new one, and moves in
// between draw nothing.
TEST_F(MediatorTest, PointerRoutingAcrossTheBoardsEdge)
{
    facade->removeMediator(mediator->getMediatorName());
    auto started = vx::infra::BaseMediator::construct<StartedBoardMediator>(vx::infra::EntityPK(QStringLiteral("P")),
                                                                           board);
    facade->registerMediator(started);
    facade->sendNotification(Names::WHITE_BOARD_ENABLED);
    facade->sendNotification(Names::WHITE_BOARD_CONTROL_CLICKED, WhiteBoardTypeConstants::DRAW_LINE);
    const auto send = [&](const char* type, qreal x, qreal y, bool down) {
        BoardPointerEvent event(QString::fromLatin1(type), {x, y}, down);
        board->shapeContainer()->dispatchEvent(event);
    };
    send(BoardPointerEvent::MOUSE_DOWN, 10, 10, true);
    send(BoardPointerEvent::MOUSE_MOVE, 50, 50, true);
    send(BoardPointerEvent::MOUSE_OUT, 60, 60, true);
    send(BoardPointerEvent::MOUSE_MOVE, 100, 100, true);
    clock.advance(300); // shape ids name their millisecond
    send(BoardPointerEvent::MOUSE_OVER, 200, 200, true);
    send(BoardPointerEvent::MOUSE_MOVE, 220, 220, true);
    send(BoardPointerEvent::MOUSE_UP, 250, 250, false);
    ASSERT_EQ(board->actions().size(), 2);
    EXPECT_EQ(shape(board->actions()[0].shapeId)->bounds(), QRectF(10, 10, 50, 50));
    EXPECT_EQ(shape(board->actions()[1].shapeId)->bounds(), QRectF(200, 200, 50, 50));

    // The board closed again takes no pointer input.
    facade->sendNotification(Names::WHITE_BOARD_DISABLED);
    EXPECT_FALSE(board->takesPointerInput());
}

} // namespace
