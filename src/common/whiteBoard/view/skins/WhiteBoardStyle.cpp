/*
 * Builds the tables of sizes and colours that the whiteboard's buttons, lists and tool bar are
 * drawn with. Each public function fills a function static on its first call and returns the same
 * object from then on, so callers may keep the reference, and sizes are scaled just once. The
 * three button styles start from one common base and add a map from skin state to look, which the
 * skins query by state name while painting.
 */
#include "common/whiteBoard/view/skins/WhiteBoardStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::common::whiteBoard {

using platform::ui::scaled;

namespace {

// The green outline marks the tool in use and a push button under the finger.
const QColor IN_USE = vx::infra::attendeePalette().whiteBoardInUse;
// Serves both as the outer frame and as the face's thin stroke.
const QColor FRAME = vx::infra::attendeePalette().whiteBoardButtonFrame;
const QColor OWN_FILL = vx::infra::attendeePalette().whiteBoardButtonFill;

// The idle and disabled face: white when the button can be used, the duller own fill when it
// cannot.
WhiteBoardButtonLook plain(bool white)
{
    return {.frameShown = true, .gradient = false, .radius = scaled(3), .stroke = FRAME, .strokeWeight = 1,
            .plainFill = white ? vx::infra::attendeePalette().whiteBoardButtonWhite : OWN_FILL, .alpha = 1};
}

// The weight is used as given, so callers convert it themselves. Without a stroke colour the face
// gets no outline; plainFill is set but not painted while gradient is true.
WhiteBoardButtonLook coloured(bool frame, QColor stroke = {}, int weight = 0)
{
    return {.frameShown = frame, .gradient = true, .radius = platform::ui::unscaled(5), .stroke = stroke, .strokeWeight = weight,
            .plainFill = OWN_FILL, .alpha = 1};
}

// Leaves the states empty: each style must add at least "up" before look() is called on it.
WhiteBoardButtonStyle base()
{
    WhiteBoardButtonStyle st;
    st.size = scaled(QSize(30, 30));
    st.iconSize = scaled(QSize(20, 20));
    st.frame = FRAME;
    st.frameRadius = scaled(3);
    st.faceInset = scaled(1);
    st.gradientTop = vx::infra::attendeePalette().whiteBoardButtonWhite;
    st.gradientBottom = vx::infra::attendeePalette().whiteBoardButtonBottom;
    return st;
}

} // namespace

const WhiteBoardButtonLook& WhiteBoardButtonStyle::look(const QString& state) const
{
    const auto found = states.find(state);
    // The fallback is dereferenced unchecked, so every table needs an "up" entry. A push button
    // asked for "upAndSelected", which its table lacks, is drawn as "up".
    return found != states.end() ? *found : states.find(QStringLiteral("up")).value();
}

// Only "upAndSelected" carries the in-use outline, and it drops the frame. Over and down look the
// same selected or not, so a selected button shows the thin frame stroke while hovered or pressed.
const WhiteBoardButtonStyle& toggleButtonWhiteBoardStyle()
{
    static const WhiteBoardButtonStyle st = [] {
        WhiteBoardButtonStyle s = base();
        s.states = {
            {QStringLiteral("up"), plain(true)},
            {QStringLiteral("over"), coloured(true, FRAME, 1)},
            {QStringLiteral("down"), coloured(true, FRAME, 1)},
            {QStringLiteral("disabled"), plain(false)},
            {QStringLiteral("upAndSelected"), coloured(false, IN_USE, platform::ui::unscaled(2))},
            {QStringLiteral("overAndSelected"), coloured(true, FRAME, 1)},
            {QStringLiteral("downAndSelected"), coloured(true, FRAME, 1)},
            {QStringLiteral("disabledAndSelected"), plain(false)},
        };
        return s;
    }();
    return st;
}

// A push button has no selected states; hovering and pressing share the in-use outline.
const WhiteBoardButtonStyle& buttonWhiteBoardStyle()
{
    static const WhiteBoardButtonStyle st = [] {
        WhiteBoardButtonStyle s = base();
        s.states = {
            {QStringLiteral("up"), plain(true)},
            {QStringLiteral("over"), coloured(false, IN_USE, platform::ui::unscaled(2))},
            {QStringLiteral("down"), coloured(false, IN_USE, platform::ui::unscaled(2))},
            {QStringLiteral("disabled"), plain(false)},
        };
        return s;
    }();
    return st;
}

const WhiteBoardButtonStyle& dropDownListButtonWhiteBoardStyle()
{
    static const WhiteBoardButtonStyle st = [] {
        WhiteBoardButtonStyle s = base();
        s.size = scaled(QSize(60, 30));
        // The skin sizes its arrow by this, not by arrowSize of the list style.
        s.iconSize = scaled(QSize(8, 6));
        WhiteBoardButtonLook disabled = plain(false);
        // Fades frame, face and arrow together, where the other two button styles keep a disabled
        // button opaque.
        disabled.alpha = 0.5;
        s.states = {
            {QStringLiteral("up"), plain(true)},
            {QStringLiteral("over"), coloured(false, vx::infra::attendeePalette().whiteBoardOutline, platform::ui::unscaled(2))},
            {QStringLiteral("down"), coloured(false, vx::infra::attendeePalette().whiteBoardOutline, platform::ui::unscaled(2))},
            {QStringLiteral("disabled"), disabled},
        };
        return s;
    }();
    return st;
}

// The closed size and the disabled alpha repeat the numbers of the drop-down button's style; a
// change to one does not reach the other.
const DropDownListWhiteBoardStyle& dropDownListWhiteBoardStyle()
{
    static const DropDownListWhiteBoardStyle st{
        .closedSize = scaled(QSize(60, 30)),
        .borderStroke = vx::infra::attendeePalette().whiteBoardOutline,
        .bgFill = vx::infra::attendeePalette().whiteBoardButtonWhite,
        .padding = scaled(QMargins(2, 2, 2, 2)),
        .rowGap = 0,
        .disabledAlpha = 0.5,
        .arrowSize = scaled(QSize(8, 5)),
        .arrow = vx::infra::attendeePalette().whiteBoardArrow,
    };
    return st;
}

// Before scaling, an image of 22 with 2 of padding above and below takes 26 of the 30 row height,
// so a larger image or padding has 4 to spare.
const DropDownListWhiteBoardItemStyle& dropDownListWhiteBoardItemStyle()
{
    static const DropDownListWhiteBoardItemStyle st{
        .rowHeight = scaled(30),
        .imageSize = scaled(QSize(22, 22)),
        .padding = scaled(QMargins(4, 2, 4, 2)),
        .bgFill = vx::infra::attendeePalette().whiteBoardButtonWhite,
        .separator = vx::infra::attendeePalette().whiteBoardSeparator,
        .caption = vx::infra::attendeePalette().whiteBoardCaption,
        .captionFontSize = scaled(11),
    };
    return st;
}

const WhiteBoardControlsStyle& whiteBoardControlsStyle()
{
    static const WhiteBoardControlsStyle st = [] {
        WhiteBoardControlsStyle s;
        s.background = vx::infra::attendeePalette().whiteBoardControls;
        s.padding = scaled(QMargins(4, 3, 4, 3));
        s.spacing = scaled(3);
        s.captionFont = platform::ui::textRamp().caption();
        s.caption = vx::infra::attendeePalette().whiteBoardCaption;
        s.swatch = scaled(QSize(12, 12));
        s.swatchGap = scaled(2);
        s.swatchBorder = vx::infra::attendeePalette().whiteBoardOutline;
        s.swatchSelected = vx::infra::attendeePalette().whiteBoardCaption;
        // Icons without colours of their own are tinted with this when they are loaded by
        // whiteBoardIconFile.
        s.iconInk = vx::infra::attendeePalette().whiteBoardIconInk;
        return s;
    }();
    return st;
}

} // namespace vx::common::whiteBoard
