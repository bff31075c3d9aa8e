/*
 * Fills a single shared set of popup measurements, fonts and the tinted icon on the first call of
 * standard(), then returns that same const object to each caller.
 */
#include "mobile/infra/MobileOLVDesktopShare/DesktopSharingStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::mobile {

using platform::ui::scaled;
using platform::ui::textRamp;

const DesktopSharingStyle& DesktopSharingStyle::standard()
{
    // Scale, palette and text ramp are read only once, so later changes to them don't show here.
    // Designated initializers must keep the order of the struct's fields.
    static const DesktopSharingStyle style{
        .size = scaled(QSize(500, 300)),
        .stripHeight = scaled(50),
        .stripPadding = QMargins(scaled(10), 0, scaled(10), 0),
        .stripSpacing = scaled(10),
        .padding = scaled(10),
        .icon = scaled(QSize(28, 24)),
        .screen = platform::ui::Icon(QStringLiteral(":/assets/mobile/infra/desktopShare/screen.svg"),
                                     infra::attendeePalette().desktopShareMuted),
        .webcastNameFont = textRamp().heading(QFont::DemiBold),
        .subTitleFont = textRamp().body(),
    };
    return style;
}

} // namespace vx::mobile
