#pragma once

#include <QColor>

namespace vx::platform::ui {

// The toolkit's own colours: the looks of its controls when a view gives
// none. Named by role, each with where it is used; systems keep the colours
// of their screens in palettes of their own.
struct Palette {
    QColor text{0x333333};           // labels, rich text, button labels
    QColor textPressed{0x222222};    // a button's label while held down
    QColor textMuted{0x777777};      // second lines of list rows
    QColor link{0x1A6FB5};           // links in rich text
    QColor buttonTop{0xFFFFFF};      // button fill, top of the gradient
    QColor buttonBottom{0xE6E6E6};   // button fill, bottom of the gradient
    QColor buttonStroke{0xCCCCCC};   // button outline
    QColor buttonOverTop{0xEDE8E8};  // button under the pointer, and held down (bottom)
    QColor buttonOverBottom{0xD6D4D4}; // button under the pointer (bottom), and held down (top)
    QColor buttonOverStroke{0xB0B0B0}; // outline under the pointer
    QColor buttonDownStroke{0x999999}; // outline while held down
    QColor rowHover{0xF2F2F2};       // a list row under the pointer
    QColor rowPressed{0xD6D4D4};     // a list row while held down
    QColor rowSelected{0xE3EDF7};    // the selected list row
    QColor rowSeparator{0xE0E0E0};   // the line under each list row
    QColor scrim{0, 0, 0, 102};      // the shade behind a modal popup
    QColor glow{0xFFFFFF};           // the glow that marks the dominant popup
    QColor stageBackdrop{0, 0, 0};   // around the scaled stage in a desktop window
    QColor videoBackground{0, 0, 0}; // around a video picture of another aspect, and before the first
    QColor markupText{0, 0, 0};      // rich text without a colour of its own, written out as markup
};

// The palette the toolkit's standard styles are built from.
const Palette& toolkitPalette();

} // namespace vx::platform::ui
