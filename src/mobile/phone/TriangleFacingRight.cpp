#include "mobile/phone/TriangleFacingRight.h"

#include "mobile/phone/PhoneLook.h"

#include <QPainter>

namespace vx::mobile {

TriangleFacingRight::TriangleFacingRight(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TriangleFacingRight::sizeHint() const
{
    return phoneLook().triangle;
}

const QImage& TriangleFacingRight::bitmap() const
{
    if (_bitmap.isNull()) {
        const PhoneLook& look = phoneLook();
        _bitmap = QImage(look.triangle, QImage::Format_ARGB32_Premultiplied);
        _bitmap.fill(Qt::transparent);
        QPainter p(&_bitmap);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal inset = look.stroke / 2.0;
        const QRectF r = QRectF(_bitmap.rect()).adjusted(inset, inset, -inset, -inset);
        p.setPen(QPen(look.triangleStroke, look.stroke / 2.0));
        p.setBrush(look.triangleFill);
        p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft()}));
    }
    return _bitmap;
}

void TriangleFacingRight::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage& image = bitmap();
    p.drawImage(QPoint((width() - image.width()) / 2, (height() - image.height()) / 2), image);
}

} // namespace vx::mobile
