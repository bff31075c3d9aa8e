#include "mobile/phone/infra/view/components/PhoneWebcastStyle.h"

#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::mobile {

using platform::ui::scaled;

const PhoneWebcastStyle& PhoneWebcastStyle::standard()
{
    static const PhoneWebcastStyle style{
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
    };
    return style;
}

} // namespace vx::mobile
