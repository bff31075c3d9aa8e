#pragma once

#include "platform/ui/Scale.h"

#include <QColor>
#include <QSize>

namespace vx::mobile {

// The colours and sizes of the phone pictures, by role, each with where it
// is used. The pictures are drawn from these once, on first use.
struct PhoneLook {
    // Strips and lines
    QColor menuStripTop{0x3A3A3A};      // menu rows
    QColor menuStripBottom{0x2B2B2B};
    QColor pressedStripTop{0x2F6FA8};   // a pressed menu row
    QColor pressedStripBottom{0x245A8A};
    QColor darkStripTop{0x262626};      // dark bars
    QColor darkStripBottom{0x141414};
    QColor hoodTop{0x4A4A4A};           // the top bars' hood
    QColor hoodBottom{0x303030};
    QColor tabStrip{0xE6E6E6};          // the strip of an area without tabs
    QColor divideLine{0xD0D0D0};        // between rows
    QColor devideLine{0x9A9A9A};        // between groups
    QColor pollDevide{0xBFBFBF};        // between poll answers
    QColor eggShell{0xF4F1EA};          // backgrounds
    QColor eggShellDot{0x00, 0x00, 0x00, 0x0D}; // its 5 % black grain
    QColor eggShellDark{0x3B3A36};
    QColor eggShellDarkDot{0xFF, 0xFF, 0xFF, 0x10};

    // Icons
    QColor iconDark{0x333333};
    QColor iconWhite{0xFFFFFF};
    QColor iconGreen{0x5E9A1E};
    QColor iconBlue{0x1DA1F2};
    QColor iconYammer{0x0072C6};
    QColor iconRed{0xD0021B};
    QColor iconTablet{0x4A7FA8};

    // Arrows and frames
    QColor arrow{0x8A8A8A};
    QColor backFill{0x3A3A3A};
    QColor backPressedFill{0x1F1F1F};
    QColor frameStroke{0xC8C8C8};
    QColor frameFill{0xFFFFFF};

    // Three-slice buttons: top and bottom of their gradients, plain and pressed
    QColor voteTop{0xFFFFFF};
    QColor voteBottom{0xDADADA};
    QColor votePressedTop{0xC8C8C8};
    QColor votePressedBottom{0xE6E6E6};
    QColor voteStroke{0xA8A8A8};
    QColor greenTop{0x8CC63F};
    QColor greenBottom{0x5E9A1E};
    QColor greenPressedTop{0x4E8418};
    QColor greenPressedBottom{0x6AA826};
    QColor greenStroke{0x3F6E12};
    QColor cancelTop{0x5A5A5A};
    QColor cancelBottom{0x2E2E2E};
    QColor cancelPressedTop{0x1F1F1F};
    QColor cancelPressedBottom{0x3A3A3A};
    QColor cancelStroke{0x141414};

    // Webcast controls
    QColor control{0xFFFFFF};
    QColor controlPressed{0x8CC63F};
    QColor controlSelected{0xF5B800};
    QColor grip{0x9A9A9A};
    QColor glow{0xFF, 0xFF, 0xFF, 0x80};

    // Check boxes and radio buttons
    QColor boxStroke{0x8A8A8A};
    QColor boxFill{0xFFFFFF};
    QColor boxMark{0x5E9A1E};

    // Button-bar pieces: regular and selected
    QColor barRegularTop{0xF2F2F2};
    QColor barRegularBottom{0xD9D9D9};
    QColor barSelectedTop{0x4A4A4A};
    QColor barSelectedBottom{0x2B2B2B};
    QColor barEdge{0xB3B3B3};       // the right piece's edge between buttons
    QColor barLabel{0x333333};
    QColor barLabelSelected{0xFFFFFF};

    // The right-pointing triangle of rows that lead somewhere
    QColor triangleFill{0xB0B0B0};
    QColor triangleStroke{0x9A9A9A};

    // Sizes, in stage pixels
    QSize strip = platform::ui::unscaled(QSize(640, 100));
    int thinStrip = platform::ui::unscaled(20);
    int line = platform::ui::unscaled(2);
    int patternTile = platform::ui::unscaled(8);
    int icon = platform::ui::unscaled(48);
    QSize slice = platform::ui::unscaled(QSize(24, 62));
    int sliceRadius = platform::ui::unscaled(10);
    int stroke = platform::ui::unscaled(2);
    QSize frame = platform::ui::unscaled(QSize(120, 120));
    QSize bigFrame = platform::ui::unscaled(QSize(200, 200));
    QSize triangle = platform::ui::unscaled(QSize(16, 24));
    QSize barPiece = platform::ui::unscaled(QSize(12, 90));
    int barButtonHeight = platform::ui::unscaled(90);
    int barGap = 0;                  // the bar's buttons touch
    qreal barDisabledOpacity = 0.5;  // of a disabled bar, and of a disabled button
};

const PhoneLook& phoneLook();

} // namespace vx::mobile
