/*
 * Supplies one shared set of sizes for the tablet panel and the phone list, passing each length
 * through scaled() as it is built.
 */
#include "attendee/directory/view/components/DirectoryViewStyle.h"

#include "platform/ui/Scale.h"

namespace vx::attendee::directory {

using platform::ui::scaled;

const DirectoryViewStyle& DirectoryViewStyle::standard()
{
    // Built on the first call and then kept, so a scale that changes later does not reach these
    // values.
    static const DirectoryViewStyle style{
        .size = scaled(QSize(320, 600)),
        .buttonRow = scaled(48),
        .relatedEventsHeight = scaled(150),
        .relatedEvents = {.padding = scaled(QMargins(6, 4, 6, 4)), .spacing = scaled(4)},
        .relatedEventRow = {.spacing = scaled(4)},
        .arrow = scaled(QSize(28, 56)),
        .relatedEvent = {.spacing = scaled(6)},
        .relatedEventImage = scaled(QSize(44, 33)),
        .radioButtons = {.spacing = scaled(2), .align = Qt::AlignHCenter},
        .swipeDistance = scaled(20),
        .phoneSize = scaled(QSize(320, 560)),
        .phoneTitleRow = scaled(40),
        .phoneTitleIndent = scaled(12),
    };
    return style;
}

} // namespace vx::attendee::directory
