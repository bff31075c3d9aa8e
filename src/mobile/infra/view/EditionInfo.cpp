#include "mobile/infra/view/EditionInfo.h"

#include "platform/ui/Icon.h"

#include <QPainter>

namespace vx::mobile {

QImage EditionInfo::logo(const EditionBadgeStyle& st) const
{
    if (!appLogo.isNull())
        return appLogo;
    const int side = st.aboutLogoSide;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The edition's badge with the application's initial.
    st.badge.tinted(st.standard).paint(p, QRectF(0, 0, side, side));
    p.setPen(st.letter);
    p.setFont(st.aboutLogoFont);
    p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, appName.left(1).toUpper());
    return image;
}

} // namespace vx::mobile
