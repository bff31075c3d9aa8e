/*
 * Takes icon and size from the phone look.
 */
#include "mobile/phone/TriangleFacingRight.h"

#include "mobile/phone/PhoneLook.h"

namespace vx::mobile {

namespace {

platform::ui::Icon triangle()
{
    return phoneLook().triangleIcon;
}

} // namespace

TriangleFacingRight::TriangleFacingRight(QWidget* parent)
    : IconView(triangle(), {.size = phoneLook().triangle}, parent)
{
}

const QImage& TriangleFacingRight::bitmap() const
{
    // A null image means not yet rendered; the returned reference lives only as long as this view.
    if (_bitmap.isNull())
        _bitmap = shownIcon().image(style().size);
    return _bitmap;
}

} // namespace vx::mobile
