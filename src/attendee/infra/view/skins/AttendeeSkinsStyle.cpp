#include "attendee/infra/view/skins/AttendeeSkinsStyle.h"

#include "attendee/infra/view/skins/AttendeeSkinsPalette.h"
#include "platform/ui/Scale.h"

namespace vx::attendee {

using namespace platform::ui;

// The skins' sizes are stage pixels: the look is drawn for density 320.

const ButtonStyle& whiteButtonAttendeeStyle()
{
    static const ButtonStyle style = [] {
        const AttendeeSkinsPalette& c = attendeeSkinsPalette();
        ButtonStyle st;
        st.font = unscaledFont(24, QFont::Bold);
        st.padding = unscaled(QMargins(24, 12, 24, 12));
        st.radius = unscaled(6);
        st.strokeWidth = unscaled(2);
        st.iconSpacing = unscaled(10);
        st.iconSize = unscaled(QSize(32, 32));
        st.minimumSize = unscaled(QSize(120, 52));
        st.transitionMs = 0;
        // Hovered, pressed and disabled look alike: no dimming.
        const ButtonLook active{c.whiteActiveTop, c.whiteActiveBottom, c.whiteActiveStroke, c.whiteLabel, 1.0};
        st.up = {c.whiteTop, c.whiteBottom, c.whiteStroke, c.whiteLabel, 1.0};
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
        const AttendeeSkinsPalette& c = attendeeSkinsPalette();
        ButtonStyle st = whiteButtonAttendeeStyle();
        st.strokeWidth = 0;
        const ButtonLook one{c.backFill, c.backFill, c.backFill, c.backLabel, 1.0};
        st.up = st.over = st.down = st.disabled = one;
        return st;
    }();
    return style;
}

const StackedButtonLook& StackedButtonStyle::look(const QString& state) const
{
    if (state == QLatin1String("over"))
        return over;
    if (state == QLatin1String("down"))
        return down;
    if (state == QLatin1String("disabled"))
        return disabled;
    return up;
}

namespace {

StackedButtonStyle stackedBase()
{
    const AttendeeSkinsPalette& c = attendeeSkinsPalette();
    StackedButtonStyle st;
    st.font = unscaledFont(24, QFont::Bold);
    st.padding = unscaled(QMargins(24, 12, 24, 12));
    st.minimumSize = unscaled(QSize(120, 52));
    st.radius = unscaled(8);
    st.strokeWidth = unscaled(2);
    st.glossInset = unscaled(3);
    st.shadowOffset = unscaled(2);
    // Green and grey share the disabled look, at half opacity.
    st.disabled = {c.stackedDisabled1, c.stackedDisabled2, c.stackedDisabled3, c.stackedDisabled4,
                   c.stackedDisabledStroke, c.stackedDisabledLabel, c.stackedDisabledShadow, 0.5};
    return st;
}

} // namespace

const StackedButtonStyle& StackedButtonStyle::green()
{
    static const StackedButtonStyle style = [] {
        const AttendeeSkinsPalette& c = attendeeSkinsPalette();
        StackedButtonStyle st = stackedBase();
        st.up = {c.greenUp1, c.greenUp2, c.greenUp3, c.greenUp4, c.greenUpStroke, c.greenUpLabel, c.greenUpShadow};
        st.over = {c.greenOver1, c.greenOver2, c.greenOver3, c.greenOver4, c.greenOverStroke, c.greenOverLabel,
                   c.greenOverShadow};
        st.down = {c.greenDown1, c.greenDown2, c.greenDown3, c.greenDown4, c.greenDownStroke, c.greenDownLabel,
                   c.greenDownShadow};
        return st;
    }();
    return style;
}

const StackedButtonStyle& StackedButtonStyle::gray()
{
    static const StackedButtonStyle style = [] {
        const AttendeeSkinsPalette& c = attendeeSkinsPalette();
        StackedButtonStyle st = stackedBase();
        st.up = {c.grayUp1, c.grayUp2, c.grayUp3, c.grayUp4, c.grayUpStroke, c.grayUpLabel, c.grayUpShadow};
        st.over = {c.grayOver1, c.grayOver2, c.grayOver3, c.grayOver4, c.grayOverStroke, c.grayOverLabel,
                   c.grayOverShadow};
        st.down = {c.grayDown1, c.grayDown2, c.grayDown3, c.grayDown4, c.grayDownStroke, c.grayDownLabel,
                   c.grayDownShadow};
        return st;
    }();
    return style;
}

const BigListArrowStyle& BigListArrowStyle::standard()
{
    static const BigListArrowStyle style{.background = attendeeSkinsPalette().bigArrowBackground,
                                         .arrow = attendeeSkinsPalette().bigArrow,
                                         .strokeWidth = unscaled(6),
                                         .heightShare = 0.5,
                                         .disabledOpacity = 0.3};
    return style;
}

const DropDownListButtonStyle& DropDownListButtonStyle::standard()
{
    static const DropDownListButtonStyle style{.size = unscaled(QSize(24, 24)),
                                               .arrow = attendeeSkinsPalette().dropDownArrow};
    return style;
}

const CloseButtonStyle& CloseButtonStyle::fixed()
{
    static const CloseButtonStyle style = [] {
        const AttendeeSkinsPalette& c = attendeeSkinsPalette();
        return CloseButtonStyle{.fixedSize = unscaled(QSize(48, 48)),
                                .minimumSize = unscaled(QSize(48, 48)),
                                .up = c.closeUp,
                                .active = c.closeActive,
                                .mark = c.closeMark,
                                .markFile = QStringLiteral(":/assets/attendee/infra/close.svg"),
                                .markInset = unscaled(15),
                                .markWidth = unscaled(4)};
    }();
    return style;
}

const CloseButtonStyle& CloseButtonStyle::adjustable()
{
    static const CloseButtonStyle style = [] {
        CloseButtonStyle st = fixed();
        st.fixedSize = QSize();
        st.minimumSize = unscaled(QSize(26, 26));
        st.markFile = QStringLiteral(":/assets/attendee/infra/close_small.svg");
        st.markInset = unscaled(8);
        st.markWidth = unscaled(3);
        return st;
    }();
    return style;
}

const ContractEnlargeStyle& ContractEnlargeStyle::standard()
{
    static const ContractEnlargeStyle style{.size = unscaled(QSize(40, 40)),
                                            .mark = attendeeSkinsPalette().toggleMark,
                                            .disabledOpacity = 0.5};
    return style;
}

const ColorableButtonStyle& ColorableButtonStyle::standard()
{
    static const ColorableButtonStyle style = [] {
        const AttendeeSkinsPalette& c = attendeeSkinsPalette();
        return ColorableButtonStyle{.font = unscaledFont(24, QFont::Bold),
                                    .padding = unscaled(QMargins(20, 10, 20, 10)),
                                    .minimumSize = unscaled(QSize(21, 21)),
                                    .radius = unscaled(2),
                                    .frameWidth = unscaled(1),
                                    .frame = c.colorableFrame,
                                    .base = QColor(Qt::black),
                                    .firstFill = c.colorableFirstFill,
                                    .secondFill = c.colorableSecondFill,
                                    .firstFillDown = c.colorableFirstFillDown,
                                    .secondFillDown = c.colorableSecondFillDown,
                                    .hover = c.colorableHover,
                                    .pressed = c.colorablePressed,
                                    .label = c.colorableLabel,
                                    .disabledOpacity = 0.5};
    }();
    return style;
}

const MarkButtonStyle& MarkButtonStyle::checkBox()
{
    static const MarkButtonStyle style = [] {
        const AttendeeSkinsPalette& c = attendeeSkinsPalette();
        return MarkButtonStyle{.size = unscaled(40),
                               .strokeWidth = unscaled(2),
                               .stroke = c.markStroke,
                               .fill = c.markFill,
                               .mark = c.mark,
                               .spacing = unscaled(12),
                               .font = unscaledFont(26),
                               .label = c.markLabel,
                               .disabledOpacity = 1.0};
    }();
    return style;
}

const MarkButtonStyle& MarkButtonStyle::greenCheckBox()
{
    static const MarkButtonStyle style = [] {
        MarkButtonStyle st = checkBox();
        st.stroke = attendeeSkinsPalette().markGreen;
        st.mark = attendeeSkinsPalette().markGreen;
        return st;
    }();
    return style;
}

// The only member that fades while disabled.
const MarkButtonStyle& MarkButtonStyle::radio()
{
    static const MarkButtonStyle style = [] {
        MarkButtonStyle st = checkBox();
        st.round = true;
        st.disabledOpacity = 0.5;
        return st;
    }();
    return style;
}

const TabButtonStyle& TabButtonStyle::standard()
{
    static const TabButtonStyle style = [] {
        const AttendeeSkinsPalette& c = attendeeSkinsPalette();
        return TabButtonStyle{.border = c.tabBorder,
                              .borderWidth = unscaled(1),
                              .fillNotSelected = c.tabNotSelected,
                              .fillSelected = c.tabSelected,
                              .labelNotSelected = c.tabLabelNotSelected,
                              .label = c.tabLabel,
                              .font = unscaledFont(24, QFont::Bold),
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
    static const TabBarStyle style{.gap = unscaled(2), .tabCornerRadius = 5, .disabledOpacity = 0.5};
    return style;
}

} // namespace vx::attendee
