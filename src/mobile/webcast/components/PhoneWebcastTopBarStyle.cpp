#include "mobile/webcast/components/PhoneWebcastTopBarStyle.h"

#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::mobile {

using platform::ui::scaled;
using platform::ui::textRamp;

const PhoneWebcastTopBarStyle& PhoneWebcastTopBarStyle::standard()
{
    static const PhoneWebcastTopBarStyle style{
        .menu = {.padding = scaled(QMargins(8, 8, 8, 8)), .spacing = scaled(4)},
        .user = {.spacing = scaled(8)},
        .userImage = scaled(QSize(40, 40)),
        .userNameFont = textRamp().subtitle(QFont::Bold),
        .userTitleFont = textRamp().caption(),
    };
    return style;
}

} // namespace vx::mobile
