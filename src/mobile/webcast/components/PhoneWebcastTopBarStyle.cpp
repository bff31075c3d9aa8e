#include "mobile/webcast/components/PhoneWebcastTopBarStyle.h"

#include "platform/ui/Scale.h"

namespace vx::mobile {

using platform::ui::scaled;

const PhoneWebcastTopBarStyle& PhoneWebcastTopBarStyle::standard()
{
    static const PhoneWebcastTopBarStyle style{
        .menu = {.padding = scaled(QMargins(8, 8, 8, 8)), .spacing = scaled(4)},
        .user = {.spacing = scaled(8)},
        .userImage = scaled(QSize(40, 40)),
    };
    return style;
}

} // namespace vx::mobile
