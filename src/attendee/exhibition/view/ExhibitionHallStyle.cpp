/*
 * Supplies the sizes, fonts, colours and timings of the exhibition hall's screen as four styles.
 * Each is built on the first call of its standard() and handed out by reference from then on.
 * Lengths go through scaled or unscaled while a style is built, so users take them as they are.
 * Palette colours and ramp fonts are read at that moment too, and a later change to them does not
 * reach a style that already exists.
 */
#include "attendee/exhibition/view/ExhibitionHallStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::exhibition {

using platform::ui::LabelStyle;
using platform::ui::scaled;
using platform::ui::TextRamp;
using platform::ui::textRamp;
using platform::ui::unscaled;

namespace {

// The hall's title stands just below the event's name; a page dot's number
// is small enough to sit inside the dot.
constexpr int TITLE_STEP = -2;
constexpr int PAGE_NUMBER_STEP = -3;

} // namespace

// The reference stays valid until the program's statics are destroyed, which lets
// ExhibitionHallModule hold on to it.
const ExhibitionHallStyle& ExhibitionHallStyle::standard()
{
    const auto& palette = infra::attendeePalette();
    // Some numbers depend on each other. The back line starts at 5 and its small stands are 95
    // high, so it ends at 100, clear of the front line at 110; the strip's 205 is that 110 plus
    // another 95. The 22 taken off stripBottom is navigationHeight, which place() subtracts again,
    // so the strip ends unscaled(180) above the hall's bottom. Change such pairs together.
    static const ExhibitionHallStyle style{
        .titleBand = scaled(QSize(600, 40)),
        .titleTop = scaled(8),
        .title = LabelStyle{.font = TextRamp::shifted(textRamp().banner(QFont::Bold), TITLE_STEP),
                            .color = palette.hallTitle,
                            .alignment = Qt::AlignCenter},
        .titleMinimumFont = scaled(8),
        .titleBackdrop = palette.hallTitleBackdrop,
        .windowWidth = scaled(300),
        .windowRight = scaled(20),
        .windowTop = scaled(20),
        // The frame's sponsor strip takes this much of the window's height.
        .sponsorsRoom = unscaled(70),
        .chevron = scaled(QSize(16, 16)),
        .chevronIcon = platform::ui::Icon(QStringLiteral(":/assets/attendee/exhibition/chevron.svg"), palette.exhibitorsChevron),
        .chevronInset = scaled(QMargins(0, 8, 34, 0)),
        // The front line stands below the back line, a small stand high
        // (95): the lines meet without covering each other.
        .stripHeight = scaled(110 + 95),
        // The board is 180 high on the stage, in the hall's lower left corner.
        .stripBottom = unscaled(180) - scaled(22),
        .boothGap = scaled(30),
        .backLineTop = scaled(5),
        .frontLineTop = scaled(110),
        .navigationHeight = scaled(22),
        .arrow = scaled(QSize(20, 20)),
        .dotSpacing = scaled(6),
        .scrollMs = 400,
        .exhibitorsPopup = scaled(QSize(420, 380)),
        .exhibitorsPopupPadding = scaled(QMargins(8, 6, 8, 6)),
    };
    return style;
}

const BoothThumbStyle& BoothThumbStyle::standard()
{
    const auto& palette = infra::attendeePalette();
    // The height of 95 in small is also built into the hall's stripHeight, so a taller stand needs
    // a taller strip. The three logo sizes share one shape, twice as wide as high. Designated
    // initializers must keep the order in which the struct declares its fields.
    static const BoothThumbStyle style{
        .small = scaled(QSize(130, 95)),
        .full = scaled(QSize(180, 150)),
        .logoSmall = scaled(QSize(50, 25)),
        .logoFull = scaled(QSize(80, 40)),
        .rollOverFull = scaled(QSize(180, 150)),
        .popup = scaled(QSize(190, 120)),
        .popupPadding = scaled(QMargins(8, 8, 8, 8)),
        .popupSpacing = scaled(4),
        .popupBorder = scaled(1),
        .popupRadius = scaled(6),
        .popupLogo = scaled(QSize(60, 30)),
        .backCentreShift = unscaled(10),
        .name = LabelStyle{.font = textRamp().subtitle(QFont::Bold), .color = palette.boothThumbName},
        .slogan = LabelStyle{.font = textRamp().caption(), .color = palette.boothThumbSlogan},
        .background = palette.boothPopupBackground,
        .border = palette.boothPopupBorder,
        .rollOverDelayMs = 150,
        .fadeMs = 250,
    };
    return style;
}

const PageDotStyle& PageDotStyle::standard()
{
    const auto& palette = infra::attendeePalette();
    // fill and selectedFill hold the same colour, so it is normalAlpha that sets an unselected dot
    // apart from the selected one.
    static const PageDotStyle style{
        .normal = scaled(QSize(6, 6)),
        .hovered = unscaled(QSize(20, 20)),
        .fill = palette.hallPageDot,
        .normalAlpha = 0.25,
        .selectedFill = palette.hallPageDot,
        .number = LabelStyle{.font = TextRamp::shifted(textRamp().tiny(QFont::Bold), PAGE_NUMBER_STEP),
                             .color = palette.hallPageDotText,
                             .alignment = Qt::AlignCenter},
        .wideNumberPadding = unscaled(1),
    };
    return style;
}

const HallArrowStyle& HallArrowStyle::standard()
{
    const auto& palette = infra::attendeePalette();
    // Each icon is given its colour here, so arrow and backdrop repeat what the icons already
    // hold; a new colour has to go into both places.
    static const HallArrowStyle style{
        .arrow = palette.hallArrow,
        .backdrop = palette.hallArrowBackdrop,
        .disabledOpacity = 0.25,
        .disc = platform::ui::Icon(QStringLiteral(":/assets/attendee/exhibition/disc.svg"), palette.hallArrowBackdrop),
        .next = platform::ui::Icon(QStringLiteral(":/assets/attendee/exhibition/next_arrow.svg"), palette.hallArrow),
        .previous = platform::ui::Icon(QStringLiteral(":/assets/attendee/exhibition/previous_arrow.svg"), palette.hallArrow),
    };
    return style;
}

} // namespace vx::attendee::exhibition
