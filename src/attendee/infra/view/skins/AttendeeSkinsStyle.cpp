/*
 * Supplies the fixed looks that the attendee control skins draw with, taking colours from
 * infra::attendeePalette(), fonts from textRamp() and nearly all sizes through unscaled(). Each
 * accessor keeps its style in a function-local static: the first call builds it, later calls
 * return the same object by const reference, and the values read at that first call stay for the
 * rest of the run. Variants start from a finished style, by copying it or through derive(), and
 * then override a few fields, so asking for a variant builds its base as well and a change to the
 * base reaches the variant.
 */
#include "attendee/infra/view/skins/AttendeeSkinsStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/StateLook.h"

namespace vx::attendee {

using namespace platform::ui;

// The skins' sizes are stage pixels: the look is drawn for density 320.

const ButtonStyle& whiteButtonAttendeeStyle()
{
    // The lambda runs once, at the first call, and the language makes that initialisation safe
    // when several threads arrive together. Filling a local object first lets the published style
    // be const.
    static const ButtonStyle style = [] {
        const infra::AttendeePalette& c = infra::attendeePalette();
        ButtonStyle st;
        st.font = textRamp().bold();
        st.padding = unscaled(QMargins(24, 12, 24, 12));
        st.radius = unscaled(6);
        st.strokeWidth = unscaled(2);
        st.iconSpacing = unscaled(10);
        st.iconSize = unscaled(QSize(32, 32));
        st.minimumSize = unscaled(QSize(120, 52));
        // No transition time: the tests read the skin's current look straight after a state change
        // and expect the new state's colours there, not a blend.
        st.transitionMs = 0;
        // Hovered, pressed and disabled look alike: no dimming.
        const ButtonLook active{c.whiteButtonActiveTop, c.whiteButtonActiveBottom, c.whiteButtonActiveStroke, c.whiteButtonLabel, 1.0};
        // Only "up" has its own gradient and stroke. The label colour is the same entry as in the
        // active look, so the text does not change between states.
        st.up = {c.whiteButtonTop, c.whiteButtonBottom, c.whiteButtonStroke, c.whiteButtonLabel, 1.0};
        st.over = active;
        st.down = active;
        st.disabled = active;
        return st;
    }();
    return style;
}

const ButtonStyle& backButtonAttendeeStyle()
{
    static const ButtonStyle style = [] {
        const infra::AttendeePalette& c = infra::attendeePalette();
        // Font, padding, radius, icon sizes, minimum size and the zero transition come from the
        // white button, so changing them there also changes the back button.
        ButtonStyle st = whiteButtonAttendeeStyle();
        st.strokeWidth = 0;
        // Top and bottom stop are the same colour, which makes the fill flat, and the stroke entry
        // repeats it, so no other colour can show at the edge.
        const ButtonLook one{c.backButtonFill, c.backButtonFill, c.backButtonFill, c.backButtonLabel, 1.0};
        // All four looks are overwritten. Leaving one out would let that state fall back to the
        // white button's colours copied above.
        st.up = st.over = st.down = st.disabled = one;
        return st;
    }();
    return style;
}

// The four looks are passed in the order up, over, down, disabled; they share one type, so a
// swapped pair would still compile. The result refers to a member of this style and is valid only
// as long as the style is.
const StackedButtonLook& StackedButtonStyle::look(const QString& state) const
{
    return lookOfState(state, up, over, down, disabled);
}

namespace {

// Gathers what the green and grey buttons have in common and returns it by value, so each caller
// alters its own copy. The up, over and down looks are still default ones here, with invalid
// colours, and the caller has to fill all three.
StackedButtonStyle stackedBase()
{
    const infra::AttendeePalette& c = infra::attendeePalette();
    StackedButtonStyle st;
    st.font = textRamp().bold();
    st.padding = unscaled(QMargins(24, 12, 24, 12));
    st.minimumSize = unscaled(QSize(120, 52));
    st.radius = unscaled(8);
    st.strokeWidth = unscaled(2);
    st.glossInset = unscaled(3);
    st.shadowOffset = unscaled(2);
    // Green and grey share the disabled look, at half opacity.
    st.disabled = {c.stackedButtonDisabled1, c.stackedButtonDisabled2, c.stackedButtonDisabled3, c.stackedButtonDisabled4,
                   c.stackedButtonDisabledStroke, c.stackedButtonDisabledLabel, c.stackedButtonDisabledShadow, 0.5};
    return st;
}

} // namespace

const StackedButtonStyle& StackedButtonStyle::green()
{
    static const StackedButtonStyle style = [] {
        const infra::AttendeePalette& c = infra::attendeePalette();
        // Brings the sizes, the font and the finished disabled look; only the three enabled states
        // are added below.
        StackedButtonStyle st = stackedBase();
        // Filled by position: four stops, stroke, label, shadow. All seven are colours, so a wrong
        // order compiles without complaint. The eighth field, opacity, is left out and keeps its
        // default of 1.0.
        st.up = {c.greenButtonUp1, c.greenButtonUp2, c.greenButtonUp3, c.greenButtonUp4, c.greenButtonUpStroke, c.greenButtonUpLabel, c.greenButtonUpShadow};
        st.over = {c.greenButtonOver1, c.greenButtonOver2, c.greenButtonOver3, c.greenButtonOver4, c.greenButtonOverStroke, c.greenButtonOverLabel,
                   c.greenButtonOverShadow};
        st.down = {c.greenButtonDown1, c.greenButtonDown2, c.greenButtonDown3, c.greenButtonDown4, c.greenButtonDownStroke, c.greenButtonDownLabel,
                   c.greenButtonDownShadow};
        return st;
    }();
    return style;
}

const StackedButtonStyle& StackedButtonStyle::gray()
{
    static const StackedButtonStyle style = [] {
        const infra::AttendeePalette& c = infra::attendeePalette();
        // A second, separate copy of the base, so nothing set here can reach the green style.
        StackedButtonStyle st = stackedBase();
        // Same positional order as in green(), again with the opacity left at its default of 1.0.
        st.up = {c.grayButtonUp1, c.grayButtonUp2, c.grayButtonUp3, c.grayButtonUp4, c.grayButtonUpStroke, c.grayButtonUpLabel, c.grayButtonUpShadow};
        st.over = {c.grayButtonOver1, c.grayButtonOver2, c.grayButtonOver3, c.grayButtonOver4, c.grayButtonOverStroke, c.grayButtonOverLabel,
                   c.grayButtonOverShadow};
        st.down = {c.grayButtonDown1, c.grayButtonDown2, c.grayButtonDown3, c.grayButtonDown4, c.grayButtonDownStroke, c.grayButtonDownLabel,
                   c.grayButtonDownShadow};
        return st;
    }();
    return style;
}

const BigListArrowStyle& BigListArrowStyle::standard()
{
    // Designated initialisers have to follow the order in which the struct declares its fields,
    // and a field left out keeps its default. With heightShare 0.5, a host 160 high gets a chevron
    // 80 high.
    static const BigListArrowStyle style{.background = infra::attendeePalette().listArrowBackground,
                                         .arrow = infra::attendeePalette().listArrow,
                                         .left = Icon(QStringLiteral(":/assets/attendee/infra/big_list_arrow_left.svg")),
                                         .right = Icon(QStringLiteral(":/assets/attendee/infra/big_list_arrow_right.svg")),
                                         .strokeWidth = unscaled(6),
                                         .heightShare = 0.5,
                                         .disabledOpacity = 0.3};
    return style;
}

const DropDownListButtonStyle& DropDownListButtonStyle::standard()
{
    // There is no disabled opacity to set here, because the button keeps one look in every state.
    static const DropDownListButtonStyle style{.size = unscaled(QSize(24, 24)),
                                               .arrow = infra::attendeePalette().dropDownArrow,
                                               .arrowIcon = Icon(QStringLiteral(":/assets/attendee/infra/drop_down_arrow.svg"))};
    return style;
}

const CloseButtonStyle& CloseButtonStyle::fixed()
{
    static const CloseButtonStyle style = [] {
        const infra::AttendeePalette& c = infra::attendeePalette();
        // The valid fixedSize is what holds the background at 48 by 48 on a larger host. An inset
        // of 15 on both sides leaves 48 - 2 * 15 = 18 stage pixels for the cross.
        return CloseButtonStyle{.fixedSize = unscaled(QSize(48, 48)),
                                .minimumSize = unscaled(QSize(48, 48)),
                                .up = c.windowCloseUp,
                                .active = c.windowCloseActive,
                                .mark = c.windowCloseMark,
                                .markFile = QStringLiteral(":/assets/attendee/infra/close.svg"),
                                .markInset = unscaled(15),
                                .markWidth = unscaled(4)};
    }();
    return style;
}

const CloseButtonStyle& CloseButtonStyle::adjustable()
{
    // Calling fixed() builds that style first if need be. The changes go to a copy, so the colours
    // carry over and the fixed style keeps its own sizes.
    static const CloseButtonStyle style = derive(fixed(), [](CloseButtonStyle& st) {
        // A default QSize is (-1, -1) and thus invalid, which hands the sizing over to
        // minimumSize. QSize(0, 0) would not do, since Qt counts it as valid.
        st.fixedSize = QSize();
        st.minimumSize = unscaled(QSize(26, 26));
        st.markFile = QStringLiteral(":/assets/attendee/infra/close_small.svg");
        // At the smallest background this leaves 26 - 2 * 8 = 10 stage pixels for the cross.
        st.markInset = unscaled(8);
        st.markWidth = unscaled(3);
    });
    return style;
}

const ContractEnlargeStyle& ContractEnlargeStyle::standard()
{
    // Both pictures take the one mark colour, so the files supply only the shapes and a palette
    // change recolours the two together.
    static const ContractEnlargeStyle style{.size = unscaled(QSize(40, 40)),
                                            .mark = infra::attendeePalette().windowToggleMark,
                                            .contract = Icon(QStringLiteral(":/assets/attendee/infra/contract.svg")),
                                            .enlarge = Icon(QStringLiteral(":/assets/attendee/infra/enlarge.svg")),
                                            .disabledOpacity = 0.5};
    return style;
}

const ColorableButtonStyle& ColorableButtonStyle::standard()
{
    static const ColorableButtonStyle style = [] {
        const infra::AttendeePalette& c = infra::attendeePalette();
        // firstFill is the lower half and secondFill the upper one, which is easy to turn round
        // when editing. The base colour matters to the callout skin, which shows it until the host
        // gives a colour other than 0; the plain button skin shows black for a host without a
        // colour.
        return ColorableButtonStyle{.font = textRamp().bold(),
                                    .padding = unscaled(QMargins(20, 10, 20, 10)),
                                    .minimumSize = unscaled(QSize(21, 21)),
                                    .radius = unscaled(2),
                                    .frameWidth = unscaled(1),
                                    .frame = c.colorableButtonFrame,
                                    .base = c.colorableButtonBase,
                                    .firstFill = c.colorableButtonFirstFill,
                                    .secondFill = c.colorableButtonSecondFill,
                                    .firstFillDown = c.colorableButtonFirstFillDown,
                                    .secondFillDown = c.colorableButtonSecondFillDown,
                                    .hover = c.colorableButtonHover,
                                    .pressed = c.colorableButtonPressed,
                                    .label = c.colorableButtonLabel,
                                    .disabledOpacity = 0.5};
    }();
    return style;
}

const MarkButtonStyle& MarkButtonStyle::checkBox()
{
    static const MarkButtonStyle style = [] {
        const infra::AttendeePalette& c = infra::attendeePalette();
        // round is left out and stays false, which gives the box. The picture and the gap together
        // put the label 40 + 12 = 52 stage pixels from the picture's outer edge.
        return MarkButtonStyle{.size = unscaled(40),
                               .strokeWidth = unscaled(2),
                               .stroke = c.checkBoxStroke,
                               .fill = c.checkBoxFill,
                               .mark = c.checkBoxMark,
                               .markIcon = Icon(QStringLiteral(":/assets/attendee/infra/check_mark.svg")),
                               .spacing = unscaled(12),
                               .font = textRamp().subtitle(),
                               .label = c.checkBoxLabel,
                               .disabledOpacity = 1.0};
    }();
    return style;
}

const MarkButtonStyle& MarkButtonStyle::greenCheckBox()
{
    static const MarkButtonStyle style = derive(checkBox(), [](MarkButtonStyle& st) {
        // Stroke and mark turn green together. The icon is drawn in the mark's colour, so the tick
        // needs no picture of its own; fill and label stay as in checkBox().
        st.stroke = infra::attendeePalette().checkBoxGreen;
        st.mark = infra::attendeePalette().checkBoxGreen;
    });
    return style;
}

// The only member that fades while disabled.
const MarkButtonStyle& MarkButtonStyle::radio()
{
    static const MarkButtonStyle style = derive(checkBox(), [](MarkButtonStyle& st) {
        // Shape and mark picture are replaced as a pair. Size, spacing, font and colours still
        // come from checkBox(), so edits there move the radio buttons too.
        st.round = true;
        st.markIcon = Icon(QStringLiteral(":/assets/attendee/infra/radio_mark.svg"));
        st.disabledOpacity = 0.5;
    });
    return style;
}

const TabButtonStyle& TabButtonStyle::standard()
{
    static const TabButtonStyle style = [] {
        const infra::AttendeePalette& c = infra::attendeePalette();
        // Two label colours are kept: labelNotSelected for unselected tabs that are not disabled,
        // label for the rest. An icon of 32 between paddings of 8 makes a row 48 stage pixels
        // high.
        return TabButtonStyle{.border = c.tabBarBorder,
                              .borderWidth = unscaled(1),
                              .fillNotSelected = c.tabBarNotSelected,
                              .fillSelected = c.tabBarSelected,
                              .labelNotSelected = c.tabBarLabelNotSelected,
                              .label = c.tabBarLabel,
                              .font = textRamp().bold(),
                              .padding = unscaled(QMargins(16, 8, 16, 8)),
                              .iconSize = unscaled(32),
                              .spacing = unscaled(8),
                              .radius = unscaled(4),
                              .disabledOpacity = 0.5};
    }();
    return style;
}

const TabBarStyle& TabBarStyle::standard()
{
    // The corner radius does not pass through unscaled() as the gap does: it is the value of the
    // tabs' cornerRadius style, while TabButtonStyle::radius holds the laid-out one.
    static const TabBarStyle style{.gap = unscaled(2), .tabCornerRadius = 5, .disabledOpacity = 0.5};
    return style;
}

} // namespace vx::attendee
