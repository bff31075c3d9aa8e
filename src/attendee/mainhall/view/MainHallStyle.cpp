#include "attendee/mainhall/view/MainHallStyle.h"

#include "platform/ui/Scale.h"

namespace vx::attendee::mainhall {

using platform::ui::scaled;
using platform::ui::unscaled;

const MainHallStyle& MainHallStyle::standard()
{
    static const MainHallStyle style{
        .greetingButton = scaled(QSize(100, 30)),
        .greetingInset = scaled(10),
        .menuAbove = unscaled(30),
        .menuRight = unscaled(310),
        .templateMenuAbove = scaled(30),
        .templateMenuAside = scaled(310),
    };
    return style;
}

} // namespace vx::attendee::mainhall
