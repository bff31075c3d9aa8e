#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QMargins>
#include <QSize>
#include <QString>

namespace vx::common::whiteBoard {

// How a whiteboard button's frame and face look in one skin state.
struct WhiteBoardButtonLook {
    bool frameShown = true;
    bool gradient = false; // else the plain fill
    int radius = 0;
    QColor stroke;         // none: no stroke of the face
    int strokeWeight = 0;
    QColor plainFill;
    qreal alpha = 1;       // of the whole button
};

// Everything a whiteboard button skin draws with; sizes already scaled.
struct WhiteBoardButtonStyle {
    QSize size;
    QSize iconSize;
    QColor frame;
    int frameRadius = 0;
    int faceInset = 0;
    QColor gradientTop;
    QColor gradientBottom;
    QHash<QString, WhiteBoardButtonLook> states;
    // The look of a skin state; an unknown one draws as "up".
    const WhiteBoardButtonLook& look(const QString& state) const;
};

// The pop-up list of a whiteboard drop-down and its rows.
struct DropDownListWhiteBoardStyle {
    QSize closedSize;
    QColor borderStroke;
    QColor bgFill;
    QMargins padding;
    int rowGap = 0;
    qreal disabledAlpha = 0.5;
    QSize arrowSize;
    QColor arrow;
};

struct DropDownListWhiteBoardItemStyle {
    int rowHeight = 0;
    QSize imageSize;
    QMargins padding;
    QColor bgFill;
    QColor separator;
    QColor caption;
    int captionFontSize = 0; // the label's own size, in the closed list
};

// The tool bar: its background and spacing, and the captions' look.
struct WhiteBoardControlsStyle {
    QColor background;
    QMargins padding;
    int spacing = 0;
    QFont captionFont;
    QColor caption;
    QSize swatch;
    int swatchGap = 0;
    QColor swatchBorder;
    QColor swatchSelected;
    QColor iconInk; // the tint of the tools' pen glyphs
};

// The three button skins, and the list and bar of the tool bar.
const WhiteBoardButtonStyle& toggleButtonWhiteBoardStyle();
const WhiteBoardButtonStyle& buttonWhiteBoardStyle();
const WhiteBoardButtonStyle& dropDownListButtonWhiteBoardStyle();
const DropDownListWhiteBoardStyle& dropDownListWhiteBoardStyle();
const DropDownListWhiteBoardItemStyle& dropDownListWhiteBoardItemStyle();
const WhiteBoardControlsStyle& whiteBoardControlsStyle();

} // namespace vx::common::whiteBoard
