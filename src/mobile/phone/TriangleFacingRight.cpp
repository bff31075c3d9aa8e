#include "mobile/phone/TriangleFacingRight.h"

#include "mobile/phone/PhoneLook.h"
#include "platform/ui/Icon.h"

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
        _bitmap = look.triangleIcon.image(look.triangle);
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
