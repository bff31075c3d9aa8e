// The attendee's board against the sample event: the live state it starts
// with, and the replays that follow seeks in a recording.
#include "proxy/flashproxy/services/StubTestSupport.h"

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "attendee/whiteboard/control/WhiteBoardAttendeeCommand.h"
#include "attendee/whiteboard/view/mediators/WhiteBoardAttendeeViewMediator.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/whiteBoard/WhiteBoardNotificationNames.h"
#include "common/whiteBoard/view/WhiteBoardShapes.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "common/whiteBoard/view/strategies/BaseDrawStrategy.h"
#include "common/whiteBoard/view/strategies/MobileWriteTextStrategy.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/impl/LectureServiceProxy.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "platform/amf/Convert.h"
#include "testsupport/ScopedVirtualClock.h"

#include <limits>

namespace vx::attendee::whiteboard::test {
namespace {

using common::whiteBoard::BaseDrawStrategy;
using common::whiteBoard::MobileWriteTextStrategy;
using common::whiteBoard::TextLabel;
using common::whiteBoard::VectorShape;
using common::whiteBoard::WhiteBoardAction;
using common::whiteBoard::WhiteBoardView;
using flashproxy::WhiteBoardTypeConstants;
using Names = common::whiteBoard::WhiteBoardNotificationNames;

const QString LIVE = QStringLiteral("LIVE_WEBCAST(1,12,352)");
const QString ON_DEMAND = QStringLiteral("ON_DEMAND_WEBCAST(1,13,353)");

// The lecture data that the sample server answers.
struct LectureCatcher : flashproxy::lecture::InitLectureHandlerInterface {
    std::shared_ptr<flashproxy::lecture::LectureInitFDTO> lecture;
    void initLectureHandleReturn(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result) override
    {
        lecture = result;
    }
};

// A module that hosts a board, as the webcast modules do.
class BoardModule : public QWidget, public common::whiteBoard::WhiteBoardEnabledApplicationI {
public:
    BoardModule() : board(new WhiteBoardView(this)) { board->initialize(); }
    WhiteBoardView* whiteBoardView() const override { return board; }
    WhiteBoardView* board;
};

class WhiteBoardAttendeeTest : public flashproxy::test::StubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        QString error;
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << qPrintable(error);
        facade->registerProxy(std::make_shared<flashproxy::lecture::LectureServiceProxy>());
        module.resize(1600, 900);
        module.show();
    }

    std::shared_ptr<flashproxy::lecture::LectureInitFDTO> lecture(const QString& locationPK)
    {
        auto catcher = std::make_shared<LectureCatcher>();
        facade->retrieveProxyAs<flashproxy::lecture::LectureServiceInterface>(infra::InfraModelProxiesNames::LECTURE_PROXY)
            ->initLecture(catcher, locationPK);
        EXPECT_TRUE(flashproxy::test::pumpOn(clock, [&] { return catcher->lecture != nullptr; }));
        return catcher->lecture;
    }
    // The webcast model holds the lecture data when the board starts.
    std::shared_ptr<WhiteBoardAttendeeViewMediator> start(const QString& locationPK)
    {
        const auto data = lecture(locationPK);
        if (!data)
            return nullptr;
        auto model = std::make_shared<webcast::KestrovaWebcastProxy>();
        facade->registerProxy(model);
        model->setLectureInit(data);
        return WhiteBoardAttendeeViewMediator::createUsingComponent(infra::EntityPK(infra::FlashVarsProxyI::GLOBAL_PK),
                                                                    module.board);
    }
    QStringList shapeNames() const
    {
        QStringList names;
        for (QObject* child : module.board->canvas()->children())
            names << child->objectName();
        return names;
    }
    void cue(const WhiteBoardAction& action) { facade->sendNotification(Names::CUE_POINT, action); }
    // The live webcast opened on the state given, as the server answers it.
    WhiteBoardView* openLive(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& state)
    {
        server.setAnswer(QStringLiteral("LectureServiceInterface"), QStringLiteral("initLecture"),
                         platform::amf::toValue(state));
        _live = start(LIVE);
        return _live ? module.board : nullptr;
    }

    std::shared_ptr<webcast::KestrovaWebcastProxyInterface> model() const
    {
        return facade->retrieveProxyAs<webcast::KestrovaWebcastProxyInterface>(
            infra::InfraModelProxiesNames::WEBCAST_PROXY);
    }
    // What the webcast core does on a seek: it clears the board, turns the
    // white screen off and replays the model's drawings from the latest
    // slide up to the position.
    void seek(double positionMs)
    {
        facade->sendNotification(Names::CLEAR_DUE_TO_SEEK);
        auto off = std::make_shared<flashproxy::broadcast::WhiteBoardFDTO>();
        off->actionType = WhiteBoardTypeConstants::WHITE_SCREEN_OFF;
        cue(off);
        const auto slide = model()->getLatestSlideByTimestamp(positionMs);
        for (const auto& mark : model()->getAllWhiteBoardsFromSlideToTimestamp(slide, positionMs))
            cue(mark->whiteBoardDTO);
    }

    vx::test::ScopedVirtualClock clock;
    BoardModule module;
    std::shared_ptr<WhiteBoardAttendeeViewMediator> _live;
};

// A live webcast starts with the drawings of its live state, in order: every
// shape, a text over the marker, and the last line undone.
TEST_F(WhiteBoardAttendeeTest, LiveStateIsReplayedAtStart)
{
    auto mediator = start(LIVE);
    ASSERT_TRUE(mediator);
    EXPECT_EQ(callsOf(QStringLiteral("initLecture")), 1);
    QStringList expected;
    for (int i = 1; i <= 9; ++i)
        expected << QStringLiteral("shape_11_%1").arg(i);
    EXPECT_EQ(shapeNames(), expected);
    EXPECT_TRUE(qobject_cast<TextLabel*>(module.board->getShape(QStringLiteral("shape_11_3"))));
    auto* marker = qobject_cast<VectorShape*>(module.board->getShape(QStringLiteral("shape_11_2")));
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->isMultiply());
    EXPECT_EQ(mediator->drawType(), WhiteBoardTypeConstants::DRAW_FREE_HAND);
    // The board fits the module's pane: 800 by 450 in 1600 by 900.
    clock.runPending();
    EXPECT_DOUBLE_EQ(module.board->boardScale(), 2.0);

    // Replaying the same live state again doubles nothing, and a later
    // runtime state in the model does not reach the board.
    const auto again = lecture(LIVE);
    mediator->handleWebcastRuntimeStateChangedMessage(nullptr, again->runtimeState);
    EXPECT_EQ(shapeNames(), expected);
    auto later = std::make_shared<flashproxy::broadcast::WhiteBoardFDTO>(*again->runtimeState->liveState->whiteBoards[3]);
    later->id = QStringLiteral("later");
    again->runtimeState->liveState->whiteBoards = {later};
    model()->setWebcastRuntimeState(again->runtimeState);
    EXPECT_EQ(shapeNames(), expected);

    // A recording's state replays nothing, drawings or not.
    module.board->clear();
    auto archived = lecture(LIVE)->runtimeState;
    archived->webcastStatus = flashproxy::EventStatusConstants::ARCHIVED;
    mediator->handleWebcastRuntimeStateChangedMessage(nullptr, archived);
    EXPECT_TRUE(shapeNames().isEmpty());
}

// A live state far beyond any presenter's board, as the server sends it: a
// stroke of 50,000 points, then 200,000 lines. The board opens with its
// first drawings in the bounds it keeps, and shows them.
TEST_F(WhiteBoardAttendeeTest, HostileLiveStateOpensWithinTheBoardsBounds)
{
    const auto hostile = lecture(LIVE);
    ASSERT_TRUE(hostile);
    auto& drawings = hostile->runtimeState->liveState->whiteBoards;
    const auto line = *drawings[0];
    drawings.clear();
    auto pen = std::make_shared<flashproxy::broadcast::WhiteBoardFDTO>(line);
    pen->actionType = WhiteBoardTypeConstants::DRAW_FREE_HAND;
    pen->id = QStringLiteral("stroke");
    pen->color = 0x0000FF;
    pen->size = 4;
    pen->points.clear();
    pen->commands.clear();
    for (int i = 0; i < 50'000; ++i) {
        pen->points << platform::amf::Value(double(100 + i % 200)) << platform::amf::Value(200.0);
        pen->commands << platform::amf::Value(qint32(i == 0 ? 1 : 2));
    }
    drawings << pen;
    for (int i = 0; i < 200'000; ++i) {
        auto next = std::make_shared<flashproxy::broadcast::WhiteBoardFDTO>(line);
        next->actionType = WhiteBoardTypeConstants::DRAW_LINE;
        next->id = QStringLiteral("l%1").arg(i);
        drawings << next;
    }
    WhiteBoardView* board = openLive(hostile);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->actions().size(), WhiteBoardView::MAX_SHAPES);
    const QStringList names = shapeNames();
    ASSERT_EQ(names.size(), WhiteBoardView::MAX_SHAPES);
    EXPECT_EQ(names[0], QStringLiteral("stroke"));
    EXPECT_EQ(names[1], QStringLiteral("l0"));
    auto* stroke = qobject_cast<VectorShape*>(board->getShape(QStringLiteral("stroke")));
    ASSERT_TRUE(stroke);
    int points = 0;
    for (const VectorShape::Piece& piece : stroke->pieces())
        points += piece.path.elementCount();
    EXPECT_EQ(points, WhiteBoardView::MAX_POINTS_PER_SHAPE);
    clock.runPending();
    const QImage shown = board->grab().toImage();
    const qreal scale = board->boardScale();
    EXPECT_EQ(shown.pixelColor(int(200 * scale), int(200 * scale)).rgb() & 0xFFFFFF, 0x0000FFu);
}

// A live state whose sizes and texts no presenter's tools make, as the
// server sends them: each line, stroke and text is drawn within the board's
// bounds (a size that is no number or below zero as the tool's default), the
// presenter's own sizes as sent, and the board paints.
TEST_F(WhiteBoardAttendeeTest, HostileSizesAndTextsOpenWithinTheBoardsBounds)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int maxFont = int(MobileWriteTextStrategy::MAX_RECEIVED_SIZE) * 12;
    struct Case {
        QString type;
        double size;
        double kept; // the pen's width, or the text's font size
        qsizetype textLength = 5;
    };
    const QString line = WhiteBoardTypeConstants::DRAW_LINE;
    const QString pen = WhiteBoardTypeConstants::DRAW_FREE_HAND;
    const QString text = WhiteBoardTypeConstants::WRITE_TEXT;
    const double widest = BaseDrawStrategy::MAX_RECEIVED_SIZE;
    const Case cases[] = {
        {line, 1e6, widest},  {line, 1e9, widest},  {line, inf, widest},  {line, -5, 2},   {line, nan, 2},
        {line, 6, 6},         {pen, 1e6, widest},   {pen, -inf, 2},        {pen, nan, 2},   {pen, 8, 8},
        {text, 1e4, maxFont}, {text, 1e6, maxFont}, {text, inf, maxFont}, {text, -5, 24}, {text, nan, 24},
        {text, 3, 36},        {text, 2, 24, 1'000'000},
    };

    const auto hostile = lecture(LIVE);
    ASSERT_TRUE(hostile);
    auto& drawings = hostile->runtimeState->liveState->whiteBoards;
    const auto sample = *drawings[0];
    drawings.clear();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        auto d = std::make_shared<flashproxy::broadcast::WhiteBoardFDTO>(sample);
        d->actionType = c.type;
        d->id = QStringLiteral("d%1").arg(i);
        d->size = c.size;
        d->color = 0x0000FF;
        // Lines and strokes in rows down the left of the board, texts on the right.
        const double y = 20 + (i % 10) * 42;
        d->originX = c.type == text ? 450 : 100;
        d->originY = y;
        d->targetX = c.type == text ? 750 : 300;
        d->targetY = c.type == text ? y + 40 : y;
        if (c.type == pen) {
            d->points = {platform::amf::Value(100.0), platform::amf::Value(y), platform::amf::Value(300.0),
                         platform::amf::Value(y)};
            d->commands = {platform::amf::Value(qint32(1)), platform::amf::Value(qint32(2))};
        }
        d->text = c.type == text ? QString(c.textLength, QLatin1Char('w')) : QString();
        drawings << d;
    }
    WhiteBoardView* board = openLive(hostile);
    ASSERT_TRUE(board);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        const QString id = QStringLiteral("d%1").arg(i);
        if (c.type == text) {
            auto* label = qobject_cast<TextLabel*>(board->getShape(id));
            ASSERT_TRUE(label) << i;
            EXPECT_EQ(label->fontSize(), int(c.kept)) << i << " size " << c.size;
            EXPECT_EQ(label->text().size(), std::min<qsizetype>(c.textLength, WhiteBoardView::MAX_TEXT_LENGTH)) << i;
            continue;
        }
        auto* shape = qobject_cast<VectorShape*>(board->getShape(id));
        ASSERT_TRUE(shape) << i;
        const QList<VectorShape::Piece> pieces = shape->pieces();
        ASSERT_FALSE(pieces.isEmpty()) << i;
        ASSERT_TRUE(pieces.first().pen) << i;
        EXPECT_DOUBLE_EQ(pieces.first().pen->widthF(), c.kept) << i << " size " << c.size;
    }

    // The widest line covers its row and leaves the gap to the next one.
    clock.runPending();
    const QImage shown = board->grab().toImage();
    const qreal scale = board->boardScale();
    const auto colourAt = [&](double x, double y) {
        return shown.pixelColor(int(x * scale), int(y * scale)).rgb() & 0xFFFFFF;
    };
    EXPECT_EQ(colourAt(200, 20 + widest / 2 - 2), 0x0000FFu);
    EXPECT_NE(colourAt(200, 20 + widest / 2 + 4), 0x0000FFu);
}

// A recording replays nothing at start; each seek rebuilds the board from
// the timeline: the white screen and undone shapes as at that moment, and
// nothing from before the last clear.
TEST_F(WhiteBoardAttendeeTest, SeeksRebuildTheBoard)
{
    auto mediator = start(ON_DEMAND);
    ASSERT_TRUE(mediator);
    EXPECT_TRUE(shapeNames().isEmpty());
    struct Case {
        double positionMs;
        QStringList shapes;
        qreal whiteScreen;
    };
    const Case cases[] = {
        {27000, {QStringLiteral("shape_21_1"), QStringLiteral("shape_21_3")}, 1},
        {12000, {QStringLiteral("shape_21_1"), QStringLiteral("shape_21_2")}, 0},
        {45000, {QStringLiteral("shape_21_4"), QStringLiteral("shape_21_5")}, 0},
        {31500, {}, 0},
        {1000, {}, 0},
    };
    for (const Case& c : cases) {
        seek(c.positionMs);
        EXPECT_EQ(shapeNames(), c.shapes) << c.positionMs;
        EXPECT_EQ(module.board->whiteScreen()->alpha(), c.whiteScreen) << c.positionMs;
    }
    // The stroke whose points came as texts of numbers is drawn from them.
    seek(45000);
    auto* stroke = qobject_cast<VectorShape*>(module.board->getShape(QStringLiteral("shape_21_4")));
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->bounds(), QRectF(50, 50, 100, 30));
}

// On tablets the command makes the mediator under the application-wide key
// on the module's board and removes it again, leaving the drawings.
TEST_F(WhiteBoardAttendeeTest, CommandMakesAndRemovesTheMediator)
{
    using webcast::KestrovaWebcastNotificationNames;
    const auto command = platform::mvc::CommandClass::of<WhiteBoardAttendeeCommand>();
    facade->registerCommand(KestrovaWebcastNotificationNames::START_UP, command);
    facade->registerCommand(KestrovaWebcastNotificationNames::UNREGISTER, command);
    const QString name = infra::CommonInfraMediatorNames::WHITE_BOARD_MEDIATOR + QStringLiteral("GLOBAL_PK");

    facade->sendNotification(KestrovaWebcastNotificationNames::START_UP, static_cast<QWidget*>(&module));
    ASSERT_TRUE(facade->hasMediator(name));
    EXPECT_TRUE(facade->retrieveMediatorAs<WhiteBoardAttendeeViewMediator>(name));
    cue(std::make_shared<flashproxy::broadcast::WhiteBoardFDTO>(*lecture(LIVE)->runtimeState->liveState->whiteBoards[7]));
    EXPECT_EQ(shapeNames(), QStringList{QStringLiteral("shape_11_8")});

    facade->sendNotification(KestrovaWebcastNotificationNames::UNREGISTER);
    EXPECT_FALSE(facade->hasMediator(name));
    EXPECT_EQ(shapeNames(), QStringList{QStringLiteral("shape_11_8")});
    facade->sendNotification(KestrovaWebcastNotificationNames::UNREGISTER);
    EXPECT_FALSE(facade->hasMediator(name));
}

} // namespace
} // namespace vx::attendee::whiteboard::test
