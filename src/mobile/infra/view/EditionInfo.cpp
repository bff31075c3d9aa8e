#include "mobile/infra/view/EditionInfo.h"

#include <QPainter>
#include <QPainterPath>

namespace vx::mobile {

EditionInfo& EditionInfo::current()
{
    static EditionInfo info;
    return info;
}

QImage EditionInfo::logo(const EditionBadgeStyle& st) const
{
    if (!appLogo.isNull())
        return appLogo;
    const int side = st.aboutLogoSide;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath badge;
    badge.addRoundedRect(QRectF(0, 0, side, side), side / 5.0, side / 5.0);
    p.fillPath(badge, st.standard);
    p.setPen(st.letter);
    p.setFont(st.aboutLogoFont);
    p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, appName.left(1).toUpper());
    return image;
}

} // namespace vx::mobile
