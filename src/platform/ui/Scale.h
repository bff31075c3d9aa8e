#pragma once

#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QSize>

namespace vx::platform::runtime {
struct DeviceProfile;
}

namespace vx::platform::ui {

// The one scaling rule.
//
// Views are laid out in stage pixels: the pixels of a screen of density
// class 320, for which the whole look is drawn; Qt's logical pixels stand
// for them. A size in a style is written in one of two units, and the unit
// is always visible where the size is written:
//   scaled(n)    design pixels, drawn at half size: multiplied by FACTOR;
//   unscaled(n)  stage pixels, for the sizes the look gives "not multiplied".
// Both are applied once, when a style is built, never per draw. What the
// device adds (phone or tablet, density) is the Scaling below.
inline constexpr int FACTOR = 2;

constexpr int scaled(int designPx) { return designPx * FACTOR; }
constexpr qreal scaled(qreal designPx) { return designPx * FACTOR; }
constexpr QSize scaled(QSize design) { return design * FACTOR; }
constexpr QPoint scaled(QPoint design) { return design * FACTOR; }
constexpr QMargins scaled(QMargins design) { return design * FACTOR; }

constexpr int unscaled(int stagePx) { return stagePx; }
constexpr qreal unscaled(qreal stagePx) { return stagePx; }
constexpr QSize unscaled(QSize stage) { return stage; }
constexpr QMargins unscaled(QMargins stage) { return stage; }

// A font whose pixel size is the design size times FACTOR.
QFont scaledFont(int designPixelSize, QFont::Weight weight = QFont::Normal, const QString& family = {});
// A font of that many stage pixels.
QFont unscaledFont(int stagePixelSize, QFont::Weight weight = QFont::Normal, const QString& family = {});

// The device's side of the rule: what kind of device the stage is shown on
// and how many stage pixels one of its screen pixels covers.
struct Scaling {
    bool phone = false;
    int densityClass = 320;

    static Scaling of(const runtime::DeviceProfile& device, const QString& bundleId);

    // Stage pixels per screen pixel: 2 at density class 160, 1.5 at 240,
    // 1 at 320 and above (denser screens draw the stage as it is).
    double stagePerScreenPixel() const;
    // A length measured on the screen, in stage pixels.
    double toStage(double screenPx) const { return screenPx * stagePerScreenPixel(); }
};

} // namespace vx::platform::ui
