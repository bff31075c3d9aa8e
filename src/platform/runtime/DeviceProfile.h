#pragma once

#include <QString>
#include <functional>

QT_BEGIN_NAMESPACE
class QScreen;
QT_END_NAMESPACE

namespace vx::platform::runtime {

// What the device says of itself: screen size and density, operating system,
// language, touch screen. Made from the primary screen; a desktop can emulate
// a device through the environment:
//   VX_DEVICE=phone|tablet   the device kind, whatever the screen
//   VX_SCREEN=1080x1920      the resolution in pixels
//   VX_DPI=480               the screen density
struct DeviceProfile {
    enum class Emulation { None, Phone, Tablet };

    int screenResolutionX = 0;
    int screenResolutionY = 0;
    int screenDPI = 0;
    double pixelAspectRatio = 1;
    Emulation emulation = Emulation::None;
    QString runtimeVersion;
    QString osText;
    QString manufacturer;
    QString language;
    // "finger" with a touch screen, "none" without.
    QString touchscreenType;

    // √((x / dpi)² + (y / dpi)²); 0 without a density.
    double diagonalInches() const;
    // A bundle id holding "quessa" is always a tablet; otherwise the
    // emulated kind, else a diagonal under 7 inches makes a phone.
    bool isPhone(const QString& bundleId) const;
    // The density class the layout is scaled by: under 7 inches a phone over
    // 6.5 inches below 320 dpi gets 160 for "quessa" bundles and 320 for the
    // others, smaller phones the standard class; a tablet gets 160 below
    // 240 dpi, else 320.
    int runtimeDensityClass(const QString& bundleId) const;
    // The toolkit's standard classes: 120, 160, 240, 320, 480, 640.
    static int standardDensityClass(double dpi);

    // The screen's values (the primary screen when none is given) and the
    // runtime's; no emulation.
    static DeviceProfile fromScreen(const QScreen* screen = nullptr);
    // Applies VX_DEVICE, VX_SCREEN and VX_DPI as the lookup gives them; a
    // malformed value is ignored.
    void applyEmulation(const std::function<QString(const char*)>& environment);
    // The primary screen with the process environment's emulation.
    static DeviceProfile current();
};

} // namespace vx::platform::runtime
