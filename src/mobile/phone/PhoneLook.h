/*
 * Gathers the colours, sizes, one font and one icon of the phone pictures into a struct that fills
 * itself through its member initialisers. Colours are copied from the attendee palette when the
 * object is built, so the shared instance behind phoneLook() keeps the values of its first use.
 * The catalogue takes its glyph tints from here, and the asset test compares rendered pixels with
 * these same members.
 */
#pragma once

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QColor>
#include <QFont>
#include <QSize>

namespace vx::mobile {

// The colours and sizes of the phone pictures, by role. The colours are the
// palette's, by name; the pictures are drawn from these once, on first use.
struct PhoneLook {
    // Strips and lines
    QColor menuStripTop = infra::attendeePalette().phoneMenuStripTop;
    QColor menuStripBottom = infra::attendeePalette().phoneMenuStripBottom;
    QColor pressedStripTop = infra::attendeePalette().phonePressedStripTop;
    QColor pressedStripBottom = infra::attendeePalette().phonePressedStripBottom;
    QColor darkStripTop = infra::attendeePalette().phoneDarkStripTop;
    QColor darkStripBottom = infra::attendeePalette().phoneDarkStripBottom;
    QColor hoodTop = infra::attendeePalette().phoneHoodTop;
    QColor hoodBottom = infra::attendeePalette().phoneHoodBottom;
    QColor tabStrip = infra::attendeePalette().phoneTabStrip;
    QColor divideLine = infra::attendeePalette().phoneDivideLine;
    // Separate from divideLine despite the near-identical name: each reads its own palette entry,
    // just as divide_line and devide_line are two entries of the catalogue. Mixing them up still
    // compiles.
    QColor devideLine = infra::attendeePalette().phoneDevideLine;
    QColor pollDevide = infra::attendeePalette().phonePollDevide;
    QColor eggShell = infra::attendeePalette().phoneEggShell;
    QColor eggShellDot = infra::attendeePalette().phoneEggShellDot;
    QColor eggShellDark = infra::attendeePalette().phoneEggShellDark;
    QColor eggShellDarkDot = infra::attendeePalette().phoneEggShellDarkDot;

    // Icons
    QColor iconDark = infra::attendeePalette().phoneIconDark;
    // Tints five catalogue glyphs: qa_white_icon, twitter_white_icon, poll_icon, announcement_icon
    // and support_icon. A change here recolours them together.
    QColor iconWhite = infra::attendeePalette().phoneIconWhite;
    QColor iconGreen = infra::attendeePalette().phoneIconGreen;
    QColor iconBlue = infra::attendeePalette().phoneIconBlue;
    QColor iconYammer = infra::attendeePalette().phoneIconYammer;
    QColor iconRed = infra::attendeePalette().phoneIconRed;
    QColor iconTablet = infra::attendeePalette().phoneIconTablet;

    // Arrows and frames
    QColor arrow = infra::attendeePalette().phoneArrow;
    // The catalogue gives back no tint, so its colours come from its own file. The asset test
    // expects pixel (4, 24) to match this colour and pixel (19, 24) to match iconWhite, so a
    // change to either must be made in that file too.
    QColor backFill = infra::attendeePalette().phoneBackFill;
    QColor backPressedFill = infra::attendeePalette().phoneBackPressedFill;
    QColor frameStroke = infra::attendeePalette().phoneFrameStroke;
    QColor frameFill = infra::attendeePalette().phoneFrameFill;

    // Three-slice buttons: top and bottom of their gradients, plain and pressed
    QColor voteTop = infra::attendeePalette().phoneVoteTop;
    QColor voteBottom = infra::attendeePalette().phoneVoteBottom;
    QColor votePressedTop = infra::attendeePalette().phoneVotePressedTop;
    QColor votePressedBottom = infra::attendeePalette().phoneVotePressedBottom;
    QColor voteStroke = infra::attendeePalette().phoneVoteStroke;
    // This colour and greenBottom read palette entries without the phone prefix, while the pressed
    // and stroke greens below read phone entries. Changing the palette's phone greens therefore
    // leaves the plain gradient as it is.
    QColor greenTop = infra::attendeePalette().greenTop;
    QColor greenBottom = infra::attendeePalette().greenBottom;
    QColor greenPressedTop = infra::attendeePalette().phoneGreenPressedTop;
    QColor greenPressedBottom = infra::attendeePalette().phoneGreenPressedBottom;
    QColor greenStroke = infra::attendeePalette().phoneGreenStroke;
    QColor cancelTop = infra::attendeePalette().phoneCancelTop;
    QColor cancelBottom = infra::attendeePalette().phoneCancelBottom;
    QColor cancelPressedTop = infra::attendeePalette().phoneCancelPressedTop;
    QColor cancelPressedBottom = infra::attendeePalette().phoneCancelPressedBottom;
    QColor cancelStroke = infra::attendeePalette().phoneCancelStroke;

    // Webcast controls
    QColor control = infra::attendeePalette().phoneControl;
    // Tints the glyphs whose names end in _icon_pressed, while control tints their plain forms.
    // The asset test checks three such pairs for equal alpha at each pixel, so a pressed glyph may
    // differ in colour but not in shape.
    QColor controlPressed = infra::attendeePalette().phoneControlPressed;
    QColor controlSelected = infra::attendeePalette().phoneControlSelected;
    QColor grip = infra::attendeePalette().phoneGrip;
    QColor glow = infra::attendeePalette().phoneGlow;

    // Check boxes and radio buttons
    QColor boxStroke = infra::attendeePalette().phoneBoxStroke;
    QColor boxFill = infra::attendeePalette().phoneBoxFill;
    QColor boxMark = infra::attendeePalette().phoneBoxMark;

    // Button-bar pieces: regular and selected
    QColor barRegularTop = infra::attendeePalette().phoneBarRegularTop;
    QColor barRegularBottom = infra::attendeePalette().phoneBarRegularBottom;
    QColor barSelectedTop = infra::attendeePalette().phoneBarSelectedTop;
    QColor barSelectedBottom = infra::attendeePalette().phoneBarSelectedBottom;
    QColor barEdge = infra::attendeePalette().phoneBarEdge;
    QColor barLabel = infra::attendeePalette().phoneBarLabel;
    QColor barLabelSelected = infra::attendeePalette().phoneBarLabelSelected;

    // The right-pointing triangle of rows that lead somewhere
    QColor triangleFill = infra::attendeePalette().phoneTriangleFill;
    QColor triangleStroke = infra::attendeePalette().phoneTriangleStroke;
    // Must stay declared after triangleFill and triangleStroke: members are initialised in
    // declaration order, and this one reads both. Each file is paired with its own colour. The
    // files sit in the glyphs subfolder, which the asset test's directory listing does not enter,
    // so they need no catalogue entry.
    platform::ui::Icon triangleIcon{{{QStringLiteral(":/assets/mobile/phone/glyphs/triangle_fill.svg"), triangleFill},
                                     {QStringLiteral(":/assets/mobile/phone/glyphs/triangle_stroke.svg"), triangleStroke}}};

    // Sizes, in stage pixels
    QSize strip = platform::ui::unscaled(QSize(640, 100));
    // Lengths go through unscaled to end up in the same unit as their neighbours; a new one needs
    // the same call. barGap is a plain 0 and barDisabledOpacity a ratio, so neither does.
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
    QFont barLabelFont = platform::ui::textRamp().subtitle(QFont::Bold); // a button bar's labels
    // The same 90 as the height of barPiece, but held separately: changing one does not move the
    // other.
    int barButtonHeight = platform::ui::unscaled(90);
    int barGap = 0;                  // the bar's buttons touch
    qreal barDisabledOpacity = 0.5;  // of a disabled bar, and of a disabled button
    // The information lists' rows
    int speakerRow = platform::ui::unscaled(140);
    // Equal to socialRow at 80, yet independent of it, so each kind of row can be resized alone.
    int moreRow = platform::ui::unscaled(80); // "more" under a short speakers list
    QSize sponsorTile = platform::ui::unscaled(QSize(260, 120));
    int socialRow = platform::ui::unscaled(80);
};

// Defined in PhoneAssets.cpp. Bind the result to a const reference, since a plain auto would copy
// the whole struct with its font and icon.
const PhoneLook& phoneLook();

} // namespace vx::mobile
