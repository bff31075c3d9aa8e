#pragma once

#include "platform/amf/Value.h"
#include "platform/ui/Event.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"

#include <memory>

namespace vx::common::whiteBoard {

using flashproxy::broadcast::WhiteBoardFDTO;
using WhiteBoardAction = std::shared_ptr<WhiteBoardFDTO>;

// A drawing tool reports a finished action with it; its data is a fresh record.
class DrawEvent : public platform::ui::Event {
public:
    static inline const QString DRAW_EVENT = QStringLiteral("draw_event_model.DrawEvent");

    // Board height comes before board width.
    DrawEvent(const QString& actionType, const QString& id = {}, double originX = 0, double originY = 0,
              double targetX = 0, double targetY = 0, double boardHeight = 0, double boardWidth = 0,
              QList<platform::amf::Value> points = {}, QList<platform::amf::Value> commands = {}, double color = 0,
              double size = 0, const QString& text = {});

    // A copy with every field of the record.
    std::unique_ptr<DrawEvent> clone() const;

    WhiteBoardAction data;
};

} // namespace vx::common::whiteBoard
