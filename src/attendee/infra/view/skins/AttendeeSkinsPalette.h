#pragma once

#include <QColor>

namespace vx::attendee {

// The colours of the attendee control skins, by role, each with where it is
// used. The state colours are part of the look and are kept as they are.
struct AttendeeSkinsPalette {
    // White buttons: tablet popup control bars, forum buttons
    QColor whiteStroke{0xFFFFFF};
    QColor whiteTop{0xFFFFFF};
    QColor whiteBottom{0xE6E6E6};
    QColor whiteActiveStroke{0xEFEBEB}; // hovered, pressed and disabled alike
    QColor whiteActiveTop{0xEDE8E8};
    QColor whiteActiveBottom{0xD6D4D4};
    QColor whiteLabel{0x333333};
    QColor dropDownArrow{0x5A5A5A}; // the drop-down button's arrow

    // Green buttons, four stops: body top and bottom, gloss top and bottom
    QColor greenUp1{0xB6E356};
    QColor greenUp2{0x8DBB30};
    QColor greenUp3{0xF2FBD9};
    QColor greenUp4{0xB4D85C};
    QColor greenUpStroke{0x6E9429};
    QColor greenUpLabel{0x3D5916};
    QColor greenUpShadow{0xB8D96A};
    QColor greenOver1{0xD4FE80};
    QColor greenOver2{0xA6CE54};
    QColor greenOver3{0xFFFFFF};
    QColor greenOver4{0xC8E173};
    QColor greenOverStroke{0x7FA632};
    QColor greenOverLabel{0x5A8026};
    QColor greenOverShadow{0xC8E479};
    QColor greenDown1{0x6A8D23};
    QColor greenDown2{0x82B124};
    QColor greenDown3{0xB0C83B};
    QColor greenDown4{0x9BC12B};
    QColor greenDownStroke{0x4F731D};
    QColor greenDownLabel{0x3D5916};
    QColor greenDownShadow{0xA1C32F};

    // Grey buttons
    QColor grayUp1{0xE6E6E6};
    QColor grayUp2{0xC9C9C9};
    QColor grayUp3{0xFAFAFA};
    QColor grayUp4{0xDADADA};
    QColor grayUpStroke{0x999999};
    QColor grayUpLabel{0x595959};
    QColor grayUpShadow{0xE0E0E0};
    QColor grayOver1{0xF2F2F2};
    QColor grayOver2{0xDADADA};
    QColor grayOver3{0xFFFFFF};
    QColor grayOver4{0xE6E6E6};
    QColor grayOverStroke{0xA6A6A6};
    QColor grayOverLabel{0x737373};
    QColor grayOverShadow{0xF2F2F2};
    QColor grayDown1{0x9B9B9B};
    QColor grayDown2{0xCCCCCC};
    QColor grayDown3{0xE5E5E5};
    QColor grayDown4{0xDEDEDE};
    QColor grayDownStroke{0x8C8C8C};
    QColor grayDownLabel{0x4D4D4D};
    QColor grayDownShadow{0xD2D2D2};

    // Disabled green and grey buttons share one look
    QColor stackedDisabled1{0x999999};
    QColor stackedDisabled2{0xCCCCCC};
    QColor stackedDisabled3{0x999999};
    QColor stackedDisabled4{0xCCCCCC};
    QColor stackedDisabledStroke{0x7A7A7A};
    QColor stackedDisabledLabel{0x878787};
    QColor stackedDisabledShadow{0xCCCCCC};

    // The plain back button
    QColor backFill{0x4D4D4D};
    QColor backLabel{0xFFFFFF};

    // The big list arrows (networking lists)
    QColor bigArrowBackground{0x00, 0x00, 0x00, 0x00};
    QColor bigArrow{0x8A8A8A};

    // Window controls
    QColor closeUp{0x707070};     // close button background at rest
    QColor closeActive{0xAF0000}; // hovered, pressed and disabled
    QColor closeMark{0xFFFFFF};   // the cross
    QColor toggleMark{0x555555};  // contract/enlarge arrows

    // Colourable buttons: the stack over the host's base colour
    QColor colorableFrame{0x00, 0x00, 0x00, 0x40};  // the outline under everything
    QColor colorableFirstFill{0x00, 0x00, 0x00, 0x20}; // lower half; turns white when pressed
    QColor colorableSecondFill{0xFF, 0xFF, 0xFF, 0x40}; // upper half; turns black when pressed
    QColor colorableFirstFillDown{0xFF, 0xFF, 0xFF, 0x20};
    QColor colorableSecondFillDown{0x00, 0x00, 0x00, 0x40};
    QColor colorableHover{0xFF, 0xFF, 0xFF, 0x26};  // laid over while hovered
    QColor colorablePressed{0x00, 0x00, 0x00, 0x33}; // laid over while pressed
    QColor colorableLabel{0xFFFFFF};

    // Check boxes and radio buttons
    QColor markStroke{0x8A8A8A};
    QColor markFill{0xFFFFFF};
    QColor mark{0x333333};
    QColor markGreen{0x5E9A1E};   // the green check box's mark and outline
    QColor markLabel{0x333333};

    // Tab bar
    QColor tabBorder{0x808080};
    QColor tabNotSelected{0xA0A0A0};
    QColor tabSelected{0xFFFFFF};
    QColor tabLabelNotSelected{0xFFFFFF};
    QColor tabLabel{0x333333};

    // The tablet header bar and its picture buttons
    QColor headerBackground{0xF2F2F2};
    QColor headerRule{0xCCCCCC};     // the line under the bar
    QColor headerGlyph{0x4D4D4D};    // the buttons' pictures
    QColor headerGlyphPressed{0x1A6FB5}; // the pressed picture laid over
    QColor headerLabel{0x333333};

    // Small pieces
    QColor badgeFill{0xD0021B};   // unread messages counter
    QColor badgeFrame{0xFFFFFF};
    QColor badgeText{0xFFFFFF};
    QColor thinBar{0xFF, 0xFF, 0xFF, 0xE6}; // the attendee thin bar
    QColor thinBarGlow{0x00, 0x00, 0x00, 0x40};
    QColor dottedLineDot{0x00, 0x00, 0x00};    // a new dotted line's dots
    QColor dottedLineSpacer{0xFFFFFF}; // ... and its gaps, drawn transparent
};

const AttendeeSkinsPalette& attendeeSkinsPalette();

} // namespace vx::attendee
