#include "mobile/infra/view/EditionInfo.h"

#include "platform/ui/Scale.h"

#include <QPainter>
#include <QPainterPath>

namespace vx::mobile {

EditionInfo& EditionInfo::current()
{
    static EditionInfo info;
    return info;
}

QImage EditionInfo::logo() const
{
    if (!appLogo.isNull())
        return appLogo;
    const int side = platform::ui::scaled(64);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath badge;
    badge.addRoundedRect(QRectF(0, 0, side, side), side / 5.0, side / 5.0);
    p.fillPath(badge, QColor(0x1f, 0x6f, 0xb5));
    p.setPen(Qt::white);
    p.setFont(platform::ui::scaledFont(26, QFont::Bold));
    p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, appName.left(1).toUpper());
    return image;
}

} // namespace vx::mobile
