/*
 * Builds the default looks of the booth's views from the palette, the text ramp and the scaling
 * functions. Each standard() makes its style in a function-local static at the first call and
 * hands out that same object from then on. Colours, fonts and sizes are read at that moment, so
 * the palette and the scale have to be ready before it, and a later change does not reach a style
 * already built. Views may hold the reference, as the object lives until the program ends.
 */
#include "attendee/booth/view/components/BoothStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::booth {

using infra::attendeePalette;
using platform::ui::scaled;
using platform::ui::textRamp;
using platform::ui::unscaled;

const BoothTickerStyle& BoothTickerStyle::standard()
{
    static const BoothTickerStyle style{
        .text = platform::ui::derive(platform::ui::LabelStyle::standard(),
                                     [](platform::ui::LabelStyle& s) {
                                         s.font = textRamp().title(QFont::Bold);
                                         // Has to agree with defaultColor below:
                                         // BoothTicker::setColor falls back to defaultColor for a
                                         // text that is no colour, so with two different values a
                                         // bad colour text would change the ticker's look.
                                         s.color = attendeePalette().boothTickerText;
                                         s.alignment = Qt::AlignLeft | Qt::AlignVCenter;
                                     }),
        .defaultColor = attendeePalette().boothTickerText,
    };
    return style;
}

const BoothMenuStyle& BoothMenuStyle::standard()
{
    // Before scaling, the icon spans 4 to 28 and the text starts at 34, which leaves 6 between
    // them. The icon paths are not set here and keep the values given in the header.
    static const BoothMenuStyle style{
        .button = scaled(QSize(200, 40)),
        .iconLeft = scaled(4),
        .icon = scaled(QSize(24, 24)),
        .textLeft = scaled(34),
        .text = platform::ui::derive(platform::ui::LabelStyle::standard(),
                                     [](platform::ui::LabelStyle& s) {
                                         s.font = textRamp().subtitle(QFont::Bold);
                                         s.color = attendeePalette().boothMenuText;
                                     }),
        .gradientTop = attendeePalette().boothMenuTop,
        .gradientBottom = attendeePalette().boothMenuBottom,
        .frame = attendeePalette().boothMenuFrame,
        .disabledOpacity = 0.5,
        .submenuBorder = attendeePalette().boothSubmenuBorder,
        .submenuBackground = attendeePalette().boothSubmenuBackground,
        .submenuBackgroundAlpha = 0.3,
        .submenuRadius = unscaled(3),
    };
    return style;
}

const BoothInformationMenuStyle& BoothInformationMenuStyle::standard()
{
    // The row and its gap go through unscaled() but the text's padding through scaled(), so the
    // two do not follow the same factor.
    static const BoothInformationMenuStyle style{
        .row = unscaled(QSize(500, 100)),
        .text = platform::ui::derive(platform::ui::LabelStyle::standard(),
                                     [](platform::ui::LabelStyle& s) {
                                         s.font = textRamp().callout(QFont::Bold);
                                         s.color = attendeePalette().boothInformationText;
                                         s.padding = scaled(QMargins(20, 0, 10, 0));
                                     }),
        .rowBackground = attendeePalette().boothInformationRow,
        .rowPressed = attendeePalette().boothInformationRowPressed,
        .rowLine = attendeePalette().boothInformationRowLine,
        .rowGap = unscaled(4),
    };
    return style;
}

const BoothAdapterStyle& BoothAdapterStyle::standard()
{
    static const BoothAdapterStyle style{
        .slogan = platform::ui::derive(platform::ui::LabelStyle::standard(),
                                       [](platform::ui::LabelStyle& s) {
                                           s.font = textRamp().banner(QFont::Bold);
                                           s.color = attendeePalette().boothSloganText;
                                       }),
        .informationButton = scaled(QSize(160, 40)),
        .logoAbove = unscaled(12),
        .commStandBottomGap = unscaled(80),
        .commStandCentreShift = unscaled(1024),
        .hoverDelayMs = 250,
    };
    return style;
}

const BoothKioskStyle& BoothKioskStyle::standard()
{
    static const BoothKioskStyle style{
        .mediaWallShift = scaled(92),
    };
    return style;
}

const BoothWelcomeStyle& BoothWelcomeStyle::standard()
{
    // BoothWelcomeMessageWindowView takes the padding off its own rectangle, so before scaling the
    // text area is 460 - 24 = 436 wide and 260 - 20 = 240 high.
    static const BoothWelcomeStyle style{
        .size = scaled(QSize(460, 260)),
        .padding = scaled(QMargins(12, 10, 12, 10)),
    };
    return style;
}

} // namespace vx::attendee::booth
