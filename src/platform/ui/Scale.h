#pragma once

#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QSize>

namespace vx::platform::ui {

// Views are designed at half their pixel size: every pixel and font size
// written in a style is multiplied by this once, when the style is built.
inline constexpr int FACTOR = 2;

constexpr int scaled(int designPx) { return designPx * FACTOR; }
constexpr qreal scaled(qreal designPx) { return designPx * FACTOR; }
constexpr QSize scaled(QSize design) { return design * FACTOR; }
constexpr QPoint scaled(QPoint design) { return design * FACTOR; }
constexpr QMargins scaled(QMargins design) { return design * FACTOR; }

// A font whose pixel size is the design size times FACTOR.
QFont scaledFont(int designPixelSize, QFont::Weight weight = QFont::Normal, const QString& family = {});

} // namespace vx::platform::ui
