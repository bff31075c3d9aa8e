/*
 * Provides the popup's sizes as one shared record, computed on the first call to standard(); later
 * calls return the same values without scaling again.
 */
#include "attendee/webcast/operatorAssist/view/OperatorAssistStyle.h"

#include "platform/ui/Scale.h"

namespace vx::attendee::webcast {

using platform::ui::scaled;
using platform::ui::unscaled;

const OperatorAssistStyle& OperatorAssistStyle::standard()
{
    static const OperatorAssistStyle style{
        .margin = scaled(8),
        .minimumHeight = scaled(60),
        .maximumWidth = unscaled(500),
        .maximumHeight = unscaled(360),
    };
    return style;
}

} // namespace vx::attendee::webcast
