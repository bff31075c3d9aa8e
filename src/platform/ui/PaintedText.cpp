#include "platform/ui/PaintedText.h"

#include <QPainter>

namespace vx::platform::ui {

void PaintedTexts::draw(QPainter& painter, const QRect& box, int flags, const QString& drawn, const QString& whole)
{
    painter.drawText(box, flags, drawn);
    _texts.append({box, flags, painter.font(), drawn, whole});
}

} // namespace vx::platform::ui
