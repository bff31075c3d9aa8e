/*
 * Holds the one table of sizes, fonts and icon that the webcast's templates read through
 * standard(). Most lengths go through scaled(), while those the header marks as plain pixels go
 * through unscaled(), so a caller must know which kind it has before adding two of them.
 */
#include "attendee/webcast/infra/view/templates/WebcastTemplateStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::webcast {

using platform::ui::scaled;
using platform::ui::unscaled;

// The table is built on the first call and kept until the program ends, so the reference may be
// held. Scale, text ramp and palette are read at that moment only; a later change to any of them
// does not reach the values here. The first call must therefore come after they are set up.
const WebcastTemplateStyle& WebcastTemplateStyle::standard()
{
    // Designated initialisers must follow the order in which the header declares the fields, so a
    // new field goes in the same place in both. A number left out here keeps its default of 0.
    static const WebcastTemplateStyle style{
        .controlBarHeight = scaled(50),
        .subsHeight = scaled(50),
        .desktopShareStripHeight = scaled(40),
        .listSpacing = scaled(6),
        .sideBySideLeftWidth = scaled(262),
        .otherLeftWidth = scaled(270),
        .pagePadding = QMargins(scaled(10), scaled(8), scaled(10), 0),
        .bodySpacing = scaled(10),
        .leftWidth = scaled(250),
        .sideWidth = scaled(242),
        .sideSpacing = scaled(6),
        .titleFont = platform::ui::textRamp().poster(QFont::DemiBold),
        .mobileTitleFont = platform::ui::textRamp().display(QFont::DemiBold),
        .tipFont = platform::ui::textRamp().callout(QFont::DemiBold),
        .centreSpacing = scaled(6),
        .informationHeight = scaled(30),
        .leftSpacing = scaled(6),
        .singleSocialSpace = unscaled(270),
        .userSwitch = scaled(QSize(40, 40)),
        .dividedSocialSpace = scaled(320),
        .switchOffset = unscaled(45),
        .externalPicture = scaled(QSize(200, 120)),
        .externalScreen = platform::ui::Icon(
            {{QStringLiteral(":/assets/attendee/webcast/external_screen.svg"), infra::attendeePalette().externalWebcastFill},
             {QStringLiteral(":/assets/attendee/webcast/external_screen_stroke.svg"), infra::attendeePalette().externalWebcastStroke},
             {QStringLiteral(":/assets/attendee/webcast/external_screen_play.svg"), infra::attendeePalette().externalWebcastStroke}}),
        .externalPadding = QMargins(0, scaled(10), 0, scaled(10)),
        .externalSpacing = scaled(10),
        .prePostColumnPadding = scaled(10),
        .prePostColumnGap = scaled(10),
        .prePostGroupPadding = scaled(5),
        .prePostGroupGap = scaled(5),
        .preMinimumImageHeight = scaled(140),
        .preTextMargin = scaled(5),
        .preEnhancedQnaTop = scaled(26),
        .postMinimumImageHeight = unscaled(140),
        .postTextMargin = unscaled(5),
        .postEnhancedQnaTop = unscaled(26),
        .mobilePagePadding = QMargins(scaled(10), scaled(6), scaled(10), 0),
        .mobilePageSpacing = scaled(6),
        .mobileBodySpacing = scaled(10),
        .mobileColumnSpacing = scaled(6),
        .mobileQnaWidth = scaled(300),
        .mobileSmallBox = scaled(QSize(200, 113)),
        .mobileEnhancedQnaTop = scaled(25),
    };
    return style;
}

} // namespace vx::attendee::webcast
