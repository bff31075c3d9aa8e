#pragma once

#include "common/infra/view/style/AttendeePalette.h"

#include <QColor>

namespace vx::attendee {

// The skins' colours under the names the skin code still uses, each taken
// from the one palette (common/infra/view/style/AttendeePalette.h); no
// values here. Goes when the skins refer to the palette's names directly.
struct AttendeeSkinsPalette {
    QColor whiteStroke = infra::attendeePalette().whiteButtonStroke;
    QColor whiteTop = infra::attendeePalette().whiteButtonTop;
    QColor whiteBottom = infra::attendeePalette().whiteButtonBottom;
    QColor whiteActiveStroke = infra::attendeePalette().whiteButtonActiveStroke;
    QColor whiteActiveTop = infra::attendeePalette().whiteButtonActiveTop;
    QColor whiteActiveBottom = infra::attendeePalette().whiteButtonActiveBottom;
    QColor whiteLabel = infra::attendeePalette().whiteButtonLabel;
    QColor dropDownArrow = infra::attendeePalette().dropDownArrow;
    QColor greenUp1 = infra::attendeePalette().greenButtonUp1;
    QColor greenUp2 = infra::attendeePalette().greenButtonUp2;
    QColor greenUp3 = infra::attendeePalette().greenButtonUp3;
    QColor greenUp4 = infra::attendeePalette().greenButtonUp4;
    QColor greenUpStroke = infra::attendeePalette().greenButtonUpStroke;
    QColor greenUpLabel = infra::attendeePalette().greenButtonUpLabel;
    QColor greenUpShadow = infra::attendeePalette().greenButtonUpShadow;
    QColor greenOver1 = infra::attendeePalette().greenButtonOver1;
    QColor greenOver2 = infra::attendeePalette().greenButtonOver2;
    QColor greenOver3 = infra::attendeePalette().greenButtonOver3;
    QColor greenOver4 = infra::attendeePalette().greenButtonOver4;
    QColor greenOverStroke = infra::attendeePalette().greenButtonOverStroke;
    QColor greenOverLabel = infra::attendeePalette().greenButtonOverLabel;
    QColor greenOverShadow = infra::attendeePalette().greenButtonOverShadow;
    QColor greenDown1 = infra::attendeePalette().greenButtonDown1;
    QColor greenDown2 = infra::attendeePalette().greenButtonDown2;
    QColor greenDown3 = infra::attendeePalette().greenButtonDown3;
    QColor greenDown4 = infra::attendeePalette().greenButtonDown4;
    QColor greenDownStroke = infra::attendeePalette().greenButtonDownStroke;
    QColor greenDownLabel = infra::attendeePalette().greenButtonDownLabel;
    QColor greenDownShadow = infra::attendeePalette().greenButtonDownShadow;
    QColor grayUp1 = infra::attendeePalette().grayButtonUp1;
    QColor grayUp2 = infra::attendeePalette().grayButtonUp2;
    QColor grayUp3 = infra::attendeePalette().grayButtonUp3;
    QColor grayUp4 = infra::attendeePalette().grayButtonUp4;
    QColor grayUpStroke = infra::attendeePalette().grayButtonUpStroke;
    QColor grayUpLabel = infra::attendeePalette().grayButtonUpLabel;
    QColor grayUpShadow = infra::attendeePalette().grayButtonUpShadow;
    QColor grayOver1 = infra::attendeePalette().grayButtonOver1;
    QColor grayOver2 = infra::attendeePalette().grayButtonOver2;
    QColor grayOver3 = infra::attendeePalette().grayButtonOver3;
    QColor grayOver4 = infra::attendeePalette().grayButtonOver4;
    QColor grayOverStroke = infra::attendeePalette().grayButtonOverStroke;
    QColor grayOverLabel = infra::attendeePalette().grayButtonOverLabel;
    QColor grayOverShadow = infra::attendeePalette().grayButtonOverShadow;
    QColor grayDown1 = infra::attendeePalette().grayButtonDown1;
    QColor grayDown2 = infra::attendeePalette().grayButtonDown2;
    QColor grayDown3 = infra::attendeePalette().grayButtonDown3;
    QColor grayDown4 = infra::attendeePalette().grayButtonDown4;
    QColor grayDownStroke = infra::attendeePalette().grayButtonDownStroke;
    QColor grayDownLabel = infra::attendeePalette().grayButtonDownLabel;
    QColor grayDownShadow = infra::attendeePalette().grayButtonDownShadow;
    QColor stackedDisabled1 = infra::attendeePalette().stackedButtonDisabled1;
    QColor stackedDisabled2 = infra::attendeePalette().stackedButtonDisabled2;
    QColor stackedDisabled3 = infra::attendeePalette().stackedButtonDisabled3;
    QColor stackedDisabled4 = infra::attendeePalette().stackedButtonDisabled4;
    QColor stackedDisabledStroke = infra::attendeePalette().stackedButtonDisabledStroke;
    QColor stackedDisabledLabel = infra::attendeePalette().stackedButtonDisabledLabel;
    QColor stackedDisabledShadow = infra::attendeePalette().stackedButtonDisabledShadow;
    QColor backFill = infra::attendeePalette().backButtonFill;
    QColor backLabel = infra::attendeePalette().backButtonLabel;
    QColor bigArrowBackground = infra::attendeePalette().listArrowBackground;
    QColor bigArrow = infra::attendeePalette().listArrow;
    QColor closeUp = infra::attendeePalette().windowCloseUp;
    QColor closeActive = infra::attendeePalette().windowCloseActive;
    QColor closeMark = infra::attendeePalette().windowCloseMark;
    QColor toggleMark = infra::attendeePalette().windowToggleMark;
    QColor colorableFrame = infra::attendeePalette().colorableButtonFrame;
    QColor colorableFirstFill = infra::attendeePalette().colorableButtonFirstFill;
    QColor colorableSecondFill = infra::attendeePalette().colorableButtonSecondFill;
    QColor colorableFirstFillDown = infra::attendeePalette().colorableButtonFirstFillDown;
    QColor colorableSecondFillDown = infra::attendeePalette().colorableButtonSecondFillDown;
    QColor colorableHover = infra::attendeePalette().colorableButtonHover;
    QColor colorablePressed = infra::attendeePalette().colorableButtonPressed;
    QColor colorableLabel = infra::attendeePalette().colorableButtonLabel;
    QColor markStroke = infra::attendeePalette().checkBoxStroke;
    QColor markFill = infra::attendeePalette().checkBoxFill;
    QColor mark = infra::attendeePalette().checkBoxMark;
    QColor markGreen = infra::attendeePalette().checkBoxGreen;
    QColor markLabel = infra::attendeePalette().checkBoxLabel;
    QColor tabBorder = infra::attendeePalette().tabBarBorder;
    QColor tabNotSelected = infra::attendeePalette().tabBarNotSelected;
    QColor tabSelected = infra::attendeePalette().tabBarSelected;
    QColor tabLabelNotSelected = infra::attendeePalette().tabBarLabelNotSelected;
    QColor tabLabel = infra::attendeePalette().tabBarLabel;
    QColor headerBackground = infra::attendeePalette().headerBarBackground;
    QColor headerRule = infra::attendeePalette().headerBarRule;
    QColor headerGlyph = infra::attendeePalette().headerBarGlyph;
    QColor headerGlyphPressed = infra::attendeePalette().headerBarGlyphPressed;
    QColor headerLabel = infra::attendeePalette().headerBarLabel;
    QColor badgeFill = infra::attendeePalette().unreadBadgeFill;
    QColor badgeFrame = infra::attendeePalette().unreadBadgeFrame;
    QColor badgeText = infra::attendeePalette().unreadBadgeText;
    QColor thinBar = infra::attendeePalette().thinBar;
    QColor thinBarGlow = infra::attendeePalette().thinBarGlow;
    QColor dottedLineDot = infra::attendeePalette().dottedLineDot;
    QColor dottedLineSpacer = infra::attendeePalette().dottedLineSpacer;
};

const AttendeeSkinsPalette& attendeeSkinsPalette();

} // namespace vx::attendee
