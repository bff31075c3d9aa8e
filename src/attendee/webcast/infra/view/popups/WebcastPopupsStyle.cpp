/*
 * Holds the webcast popups' sizes in one constant object that is built on the first call and
 * shared by each later one. Scaling runs only during that first call, so the stored sizes keep the
 * scale in force then.
 */
#include "attendee/webcast/infra/view/popups/WebcastPopupsStyle.h"

#include "platform/ui/Scale.h"

namespace vx::attendee::webcast {

using platform::ui::scaled;
using platform::ui::unscaled;

const WebcastPopupsStyle& WebcastPopupsStyle::standard()
{
    static const WebcastPopupsStyle style{
        .attentionMinimumWidth = scaled(275),
        .attentionSpacing = scaled(8),
        .attentionTextMinimumWidth = scaled(150),
        .multicastTextMinimumWidth = scaled(200),
        .multicastData = scaled(QSize(220, 190)),
        .summary = scaled(QSize(280, 180)),
        .summaryPadding = unscaled(QMargins(12, 12, 12, 12)),
        .summaryPaddingPhone = unscaled(QMargins(30, 30, 0, 30)),
    };
    return style;
}

} // namespace vx::attendee::webcast
