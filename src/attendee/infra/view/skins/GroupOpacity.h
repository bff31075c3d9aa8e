#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace vx::attendee {

// Paints a skin's layers as one group at the given opacity: overlapping
// layers must not show through each other when the whole skin is dimmed.
template <typename Paint>
void paintAtOpacity(QWidget* skin, qreal opacity, Paint paint)
{
    QPainter target(skin);
    if (opacity >= 1.0) {
        target.setRenderHint(QPainter::Antialiasing);
        paint(target);
        return;
    }
    const qreal ratio = skin->devicePixelRatioF();
    QImage layer(skin->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    }
    target.setOpacity(opacity);
    target.drawImage(QPoint(0, 0), layer);
}

} // namespace vx::attendee
