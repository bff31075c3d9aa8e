/*
 * Holds the one shared set of fallback sizes, built on the first call and reused by each later
 * one.
 */
#include "attendee/booth/scripted/BoothScriptedStyle.h"

#include "platform/ui/Scale.h"

namespace vx::attendee::booth {

using platform::ui::unscaled;

const BoothScriptedStyle& BoothScriptedStyle::standard()
{
    static const BoothScriptedStyle style{
        .logo = unscaled(QSize(120, 60)),
        .jumbotron = unscaled(QSize(288, 162)),
    };
    return style;
}

} // namespace vx::attendee::booth
