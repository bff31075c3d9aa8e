#include "common/whiteBoard/model/DrawEvent.h"

namespace vx::common::whiteBoard {

DrawEvent::DrawEvent(const QString& actionType, const QString& id, double originX, double originY, double targetX,
                     double targetY, double boardHeight, double boardWidth, QList<platform::amf::Value> points,
                     QList<platform::amf::Value> commands, double color, double size, const QString& text)
    : Event(DRAW_EVENT), data(std::make_shared<WhiteBoardFDTO>())
{
    data->actionType = actionType;
    data->id = id;
    data->originX = originX;
    data->originY = originY;
    data->targetX = targetX;
    data->targetY = targetY;
    // Whole numbers on the wire: a fractional board size loses its fraction.
    data->boardHeight = qint32(boardHeight);
    data->boardWidth = qint32(boardWidth);
    data->points = std::move(points);
    data->commands = std::move(commands);
    data->color = color;
    data->size = size;
    data->text = text;
}

std::unique_ptr<DrawEvent> DrawEvent::clone() const
{
    auto copy = std::make_unique<DrawEvent>(data->actionType);
    *copy->data = *data;
    return copy;
}

} // namespace vx::common::whiteBoard
