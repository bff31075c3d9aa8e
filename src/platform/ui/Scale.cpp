#include "platform/ui/Scale.h"

#include "platform/runtime/DeviceProfile.h"

namespace vx::platform::ui {

namespace {

QFont fontOfPixels(int pixels, QFont::Weight weight, const QString& family)
{
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

} // namespace

QFont scaledFont(int designPixelSize, QFont::Weight weight, const QString& family)
{
    return fontOfPixels(scaled(designPixelSize), weight, family);
}

QFont unscaledFont(int stagePixelSize, QFont::Weight weight, const QString& family)
{
    return fontOfPixels(unscaled(stagePixelSize), weight, family);
}

Scaling Scaling::of(const runtime::DeviceProfile& device, const QString& bundleId)
{
    return {.phone = device.isPhone(bundleId), .densityClass = device.runtimeDensityClass(bundleId)};
}

double Scaling::stagePerScreenPixel() const
{
    switch (densityClass) {
    case 160:
        return 2;
    case 240:
        return 1.5;
    default:
        return 1;
    }
}

} // namespace vx::platform::ui
