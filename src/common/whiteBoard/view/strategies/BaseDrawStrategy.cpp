/*
 * Turns pointer drags and received records into shapes on the board, and reports live ones as
 * events. A drag runs from startShape through redraw to flushDrawing, which publishes the event; a
 * record runs through drawByFDTO and drawByAction, and publishes nothing. Both paths share the
 * origin, the target and _currentShape, which is null whenever no shape is being drawn. A record
 * borrows the tool's colour and size, so the tool's own values are put back afterwards.
 */
#include "common/whiteBoard/view/strategies/BaseDrawStrategy.h"

#include "common/whiteBoard/view/WhiteBoardShapes.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <algorithm>
#include <cmath>

namespace vx::common::whiteBoard {

using flashproxy::WhiteBoardTypeConstants;

namespace {

double orZero(double value)
{
    return std::isnan(value) ? 0 : value;
}

} // namespace

// Text that cannot be read gives NaN rather than 0, so callers can tell it from a real zero: " 10
// " reads as 10, "abc" as NaN.
double numberOf(const platform::amf::Value& value)
{
    if (value.isNumber())
        return value.toDouble();
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok ? number : qQNaN();
}

double receivedSize(double size, double bound, double byDefault)
{
    // NaN needs its own test, since comparing it with 0 is false. With a bound of 32, 40 becomes
    // 32, -1 the default, and 0 stays 0.
    if (std::isnan(size) || size < 0)
        return byDefault;
    return std::min(size, bound);
}

RecordedAction RecordedAction::of(const WhiteBoardFDTO& record)
{
    RecordedAction action;
    action.id = record.id;
    action.originX = orZero(record.originX);
    action.originY = orZero(record.originY);
    action.targetX = orZero(record.targetX);
    action.targetY = orZero(record.targetY);
    // Going through qint64 lets a negative colour wrap to its low bits: -1 becomes 0xFFFFFF. The
    // mask drops anything above the three colour bytes.
    action.color = quint32(qint64(orZero(record.color))) & 0xFFFFFF;
    action.size = record.size;
    action.points = record.points;
    action.commands = record.commands;
    action.text = record.text;
    return action;
}

BaseDrawStrategy::BaseDrawStrategy(WhiteBoardView* canvas, QString actionName)
    : _canvas(canvas), _actionName(std::move(actionName))
{
}

BaseDrawStrategy::~BaseDrawStrategy() = default;

void BaseDrawStrategy::setLine(double size, quint32 color)
{
    setSize(size);
    setColor(color);
    // Read back through the virtual getters, so a tool that keeps its settings elsewhere styles
    // the shape with the values it really holds.
    if (_currentShape)
        _currentShape->lineStyle(this->size(), QColor::fromRgb(this->color()));
}

void BaseDrawStrategy::startShape(QPointF at)
{
    setLine(size(), color());
    // With no room on the board the shape stays null, and the move and up handlers then ignore the
    // rest of the drag.
    if (!_canvas->takesShape()) {
        _currentShape = nullptr;
        return;
    }
    const QString id = _canvas->pushAction(_actionName);
    _currentShape = _canvas->generateShape(id);
    _currentShape->lineStyle(size(), QColor::fromRgb(color()));
    originX = at.x();
    originY = at.y();
}

void BaseDrawStrategy::mouseDownHandler(const BoardPointerEvent& event)
{
    if (_canvas)
        startShape(event.position);
}

void BaseDrawStrategy::redraw(QPointF pointer)
{
    _currentShape->clear();
    _currentShape->lineStyle(size(), QColor::fromRgb(color()));
    drawOnCanvas(pointer);
}

void BaseDrawStrategy::mouseMoveHandler(const BoardPointerEvent& event)
{
    if (_currentShape)
        redraw(event.position);
}

void BaseDrawStrategy::mouseUpHandler(const BoardPointerEvent& event)
{
    if (!_currentShape)
        return;
    // The target is set only here, on release, and must be set before flushDrawing copies it into
    // the event.
    targetX = event.position.x();
    targetY = event.position.y();
    redraw(event.position);
    flushDrawing();
}

void BaseDrawStrategy::flushDrawing()
{
    // The id is taken before the shape is let go. The shape is let go before publishing, so a
    // listener finds the tool with nothing in progress.
    const QString id = _currentShape ? _currentShape->objectName() : QString();
    DrawEvent event(_actionName, id, originX, originY, targetX, targetY, _canvas ? _canvas->initialHeight() : 0,
                    _canvas ? _canvas->initialWidth() : 0, {}, {}, color(), size());
    _currentShape = nullptr;
    publish(event);
}

void BaseDrawStrategy::publish(DrawEvent& event)
{
    dispatchEvent(event);
}

bool BaseDrawStrategy::beginRecordedShape(const RecordedAction& action, int points)
{
    if (!_canvas)
        return false;
    originX = action.originX;
    originY = action.originY;
    // An action is never drawn twice.
    if (!action.id.isEmpty() && _canvas->isShapeExists(action.id))
        return false;
    if (!_canvas->takesShape(points))
        return false;
    const QString id = _canvas->pushAction(_actionName, action.id);
    _currentShape = _canvas->generateShape(id);
    // Saved before setLine overwrites them. Each call that returns true needs a matching
    // endRecordedShape to bring them back.
    _ownColor = color();
    _ownSize = size();
    setLine(receivedSize(action.size, MAX_RECEIVED_SIZE), action.color);
    return true;
}

void BaseDrawStrategy::endRecordedShape()
{
    // Must come before setLine, which would otherwise restyle the finished shape with the tool's
    // own colour and size.
    _currentShape = nullptr;
    setLine(_ownSize, _ownColor);
}

void BaseDrawStrategy::drawByAction(const RecordedAction& action)
{
    if (!beginRecordedShape(action))
        return;
    targetX = action.targetX;
    targetY = action.targetY;
    drawOnCanvas(QPointF(action.targetX, action.targetY));
    endRecordedShape();
}

void BaseDrawStrategy::drawOnCanvas(QPointF) {}

void BaseDrawStrategy::clear(bool notify, bool onlyWhenDirty)
{
    if (!_canvas || (onlyWhenDirty && !_canvas->isDirty()))
        return;
    _canvas->clear();
    _currentShape = nullptr;
    setLine(size(), color());
    if (notify) {
        DrawEvent event(WhiteBoardTypeConstants::CLEAR);
        publish(event);
    }
}

void BaseDrawStrategy::stop(bool) {}

void BaseDrawStrategy::undo(bool notify, const QString& shapeId)
{
    if (!_canvas)
        return;
    const std::optional<DrawAction> removed =
        shapeId.isEmpty() ? _canvas->undoLastAction() : _canvas->undoSpecificAction(shapeId);
    if (!notify)
        return;
    // Names the action actually removed; if none was, the event still goes out with the id that
    // was asked for.
    DrawEvent event(WhiteBoardTypeConstants::UNDO, removed ? removed->shapeId : shapeId);
    publish(event);
}

void BaseDrawStrategy::drawByFDTO(const WhiteBoardFDTO& record)
{
    if (!_canvas)
        return;
    if (record.actionType == WhiteBoardTypeConstants::UNDO) {
        _canvas->undoLastAction();
        return;
    }
    if (record.actionType == WhiteBoardTypeConstants::CLEAR) {
        clear();
        return;
    }
    const quint32 ownColor = color();
    const double ownSize = size();
    drawByAction(RecordedAction::of(record));
    setLine(ownSize, ownColor);
}

} // namespace vx::common::whiteBoard
