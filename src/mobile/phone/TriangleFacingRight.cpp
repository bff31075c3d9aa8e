#include "mobile/phone/TriangleFacingRight.h"

#include "mobile/phone/PhoneLook.h"

namespace vx::mobile {

namespace {

platform::ui::Icon triangle()
{
    const PhoneLook& look = phoneLook();
    return platform::ui::Icon({{QStringLiteral(":/assets/mobile/phone/glyphs/triangle_fill.svg"), look.triangleFill},
                               {QStringLiteral(":/assets/mobile/phone/glyphs/triangle_stroke.svg"), look.triangleStroke}});
}

} // namespace

TriangleFacingRight::TriangleFacingRight(QWidget* parent)
    : IconView(triangle(), {.size = phoneLook().triangle}, parent)
{
}

const QImage& TriangleFacingRight::bitmap() const
{
    if (_bitmap.isNull())
        _bitmap = shownIcon().image(style().size);
    return _bitmap;
}

} // namespace vx::mobile
