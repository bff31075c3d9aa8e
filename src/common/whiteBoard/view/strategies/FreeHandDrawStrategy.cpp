/*
 * Draws freehand strokes as a list of coordinates and a parallel list of commands, two numbers to
 * each command. While the pointer is down, a timer samples its position, extends the lists and
 * redraws the whole stroke. Long strokes are reported in pieces. Records are replayed through the
 * same two lists and drawPath, so the lists are emptied after each use.
 */
#include "common/whiteBoard/view/strategies/FreeHandDrawStrategy.h"

#include "common/whiteBoard/view/WhiteBoardShapes.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "platform/runtime/Scheduler.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <cmath>

namespace vx::common::whiteBoard {

using flashproxy::WhiteBoardTypeConstants;

FreeHandDrawStrategy::FreeHandDrawStrategy(WhiteBoardView* canvas)
    : BaseDrawStrategy(canvas, WhiteBoardTypeConstants::DRAW_FREE_HAND),
      _timer(platform::runtime::scheduler().createTimer([this] { tick(); }))
{
}

FreeHandDrawStrategy::~FreeHandDrawStrategy() = default;

bool FreeHandDrawStrategy::isSampling() const
{
    return _timer->isActive();
}

void FreeHandDrawStrategy::beginPath(QPointF at)
{
    startShape(at);
    // Without a shape the lists stay empty, which also keeps flushDrawing from reporting a stroke
    // the board did not take.
    if (!_currentShape) {
        _points.clear();
        _commands.clear();
        return;
    }
    _points = {at.x(), at.y()};
    _commands = {MOVE_TO};
}

void FreeHandDrawStrategy::mouseDownHandler(const BoardPointerEvent& event)
{
    if (!_canvas)
        return;
    beginPath(event.position);
    _timer->start(TIMER_INTERVAL, true);
}

void FreeHandDrawStrategy::tick()
{
    // The sampling ends itself here when the shape is gone, for instance when the board had no
    // room for the next piece.
    if (!_currentShape || !_canvas) {
        _timer->stop();
        return;
    }
    const QPointF pointer(_canvas->mouseX(), _canvas->mouseY());
    redraw(pointer);
    // The list starts with one MOVE_TO and grows by one per redraw, so with a limit of 200 the cut
    // comes at 201 commands.
    if (_commands.size() > FLUSH_CYCLES) {
        // The stroke goes on as a new action from where this one ends.
        flushDrawing();
        beginPath(pointer);
    }
}

void FreeHandDrawStrategy::drawOnCanvas(QPointF pointer)
{
    _points << pointer.x() << pointer.y();
    _commands << LINE_TO;
    drawPath();
}

void FreeHandDrawStrategy::drawPath()
{
    // Stops at the first command without a full pair: three commands with five numbers draw two
    // points.
    for (int i = 0; i < _commands.size() && 2 * i + 1 < _points.size(); ++i) {
        const double x = _points[2 * i];
        const double y = _points[2 * i + 1];
        if (std::isnan(x) || std::isnan(y))
            continue; // a point that is no number
        if (_commands[i] == MOVE_TO)
            _currentShape->moveTo(x, y);
        else if (_commands[i] == LINE_TO)
            _currentShape->lineTo(x, y);
        // Other commands are never produced; their point is skipped.
    }
}

void FreeHandDrawStrategy::mouseUpHandler(const BoardPointerEvent& event)
{
    // Stopped first so no further tick extends the stroke. The base handler then adds the release
    // point and calls this class's flushDrawing.
    _timer->stop();
    BaseDrawStrategy::mouseUpHandler(event);
    _points.clear();
    _commands.clear();
}

void FreeHandDrawStrategy::flushDrawing()
{
    if (_points.isEmpty() || _commands.isEmpty())
        return;
    QList<platform::amf::Value> points;
    for (double p : std::as_const(_points))
        points << platform::amf::Value(p);
    QList<platform::amf::Value> commands;
    for (int c : std::as_const(_commands))
        commands << platform::amf::Value(qint32(c));
    DrawEvent event(_actionName, _currentShape ? _currentShape->objectName() : QString(), originX, originY, targetX,
                    targetY, _canvas ? _canvas->initialHeight() : 0, _canvas ? _canvas->initialWidth() : 0, points,
                    commands, color(), size());
    _currentShape = nullptr;
    publish(event);
}

void FreeHandDrawStrategy::stop(bool flush)
{
    _timer->stop();
    // Flushing has to come before the lists are emptied, as the event is built from them.
    if (flush)
        flushDrawing();
    _points.clear();
    _commands.clear();
}

void FreeHandDrawStrategy::clear(bool notify, bool onlyWhenDirty)
{
    _timer->stop();
    _points.clear();
    _commands.clear();
    BaseDrawStrategy::clear(notify, onlyWhenDirty);
}

void FreeHandDrawStrategy::drawByAction(const RecordedAction& action)
{
    if (!_canvas || action.points.isEmpty() || action.commands.isEmpty())
        return;
    // Each command takes two numbers; what has no pair is never drawn.
    const int count = _canvas->pointsKept(int(std::min(action.commands.size(), action.points.size() / 2)));
    // The count goes along so that the board can refuse a stroke for its points as well as for
    // being one more shape.
    if (!beginRecordedShape(action, count))
        return;
    _points.clear();
    _commands.clear();
    for (qsizetype i = 0; i < std::min<qsizetype>(2 * count, action.points.size()); ++i)
        _points << numberOf(action.points[i]);
    for (qsizetype i = 0; i < count; ++i) {
        const double command = numberOf(action.commands[i]);
        // NaN has no defined conversion to int, so it is stored as 0. Keeping an entry for it
        // leaves later commands aligned with their own points.
        _commands << (std::isnan(command) ? 0 : int(command));
    }
    drawPath();
    _points.clear();
    _commands.clear();
    endRecordedShape();
}

} // namespace vx::common::whiteBoard
