/*
 * Builds the phone webcast screen's sizes, font and icons once, on the first call to standard(),
 * and returns the same object by const reference after that. Sizes go through scaled() as the
 * object is filled, so a scale set after that first call doesn't change them. Small lambdas turn a
 * file name into a resource path and pair a button ground with a glyph; colours come from
 * PhoneLook and the attendee palette.
 */
#include "mobile/phone/infra/view/components/PhoneWebcastStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "mobile/phone/PhoneLook.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::mobile {

using platform::ui::scaled;

const PhoneWebcastStyle& PhoneWebcastStyle::standard()
{
    static const PhoneWebcastStyle style = [] {
        const PhoneLook look;
        const auto file = [](const char* name) { return QStringLiteral(":/assets/mobile/phone/webcast/%1.svg").arg(QLatin1String(name)); };
        const auto switchLook = [&](const char* glyph, const QColor& colour) {
            return platform::ui::Icon({{file("switch_ground"), infra::attendeePalette().phoneWebcastShade}, {file(glyph), colour}});
        };
        // Designated initializers must follow the order of the struct's declarations, so a new
        // field goes in the same place in both.
        return PhoneWebcastStyle{
            .menu = {.padding = scaled(QMargins(6, 4, 6, 4)), .spacing = scaled(8)},
            .menuButton = scaled(QSize(36, 36)),
            .webcastNameFont = platform::ui::textRamp().subtitle(QFont::Bold),
            .mobileImageHeight = scaled(36),
            .subtitleRoom = scaled(8),
            .controlBarHeight = scaled(40),
            .subsBottom = scaled(25),
            .switchButton = scaled(QSize(44, 44)),
            .notificationSize = scaled(32),
            .cornerInset = scaled(8),
            .switchToVideo = switchLook("switch_video", look.control),
            .switchToVideoPressed = switchLook("switch_video", look.controlPressed),
            .switchToSlides = switchLook("switch_slides", look.control),
            .switchToSlidesPressed = switchLook("switch_slides", look.controlPressed),
            .notification = platform::ui::Icon({{file("notification_ground"), look.controlSelected}, {file("notification"), look.control}}),
        };
    }();
    return style;
}

} // namespace vx::mobile
