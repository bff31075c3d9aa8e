/*
 * Builds the default looks of the video and job popups once, on first use, and hands out the same
 * const objects on later calls.
 */
#include "attendee/infra/view/components/ItemPopupsStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee {

const VideoItemDisplayStyle& VideoItemDisplayStyle::standard()
{
    static const VideoItemDisplayStyle style;
    return style;
}

const JobDisplayStyle& JobDisplayStyle::standard()
{
    // Runs on the first call only, so the font and palette colours are read then and kept.
    static const JobDisplayStyle style = [] {
        JobDisplayStyle st;
        st.heading.font = platform::ui::textRamp().bold();
        st.heading.color = infra::attendeePalette().text;
        st.addToBriefcase = platform::ui::Icon(QStringLiteral(":/assets/attendee/infra/renderers/add_to_briefcase.svg"),
                                               infra::attendeePalette().text);
        return st;
    }();
    return style;
}

} // namespace vx::attendee
