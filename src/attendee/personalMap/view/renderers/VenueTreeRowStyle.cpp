/*
 * Supplies the shared default looks for venue tree rows, personal map rows and the personal map
 * panel. Each is built at the first call and handed out by const reference, so palette and scale
 * values are read once and later changes to them do not reach it.
 */
#include "attendee/personalMap/view/renderers/VenueTreeRowStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/style/Palette.h"

namespace vx::attendee::personalMap {

namespace ui = platform::ui;

const VenueTreeRowStyle& VenueTreeRowStyle::standard()
{
    static const VenueTreeRowStyle style = [] {
        VenueTreeRowStyle st;
        st.font = ui::textRamp().subtitle();
        st.text = ui::toolkitPalette().text;
        st.icon = infra::attendeePalette().directoryRowIcon;
        st.live = infra::attendeePalette().liveRowMark;
        st.hover = ui::toolkitPalette().rowHover;
        st.selected = ui::toolkitPalette().rowSelected;
        st.separator = ui::toolkitPalette().rowSeparator;
        st.height = ui::scaled(32);
        st.toggleWidth = ui::scaled(18);
        st.iconWidth = ui::scaled(20);
        st.glyph = ui::scaled(14);
        st.badgeWidth = ui::scaled(40);
        st.padding = ui::scaled(4);
        return st;
    }();
    return style;
}

const PersonalMapRowStyle& PersonalMapRowStyle::standard()
{
    // Starts from the general row and overrides what differs: height 28 instead of 32 and toggle
    // 16 instead of 18, before scaling, while badge width and padding carry over.
    static const PersonalMapRowStyle style =
        ui::derive<PersonalMapRowStyle>(VenueTreeRowStyle::standard(), [](PersonalMapRowStyle& st) {
            st.check = infra::attendeePalette().personalMapCheck;
            st.height = ui::scaled(28);
            // Left unscaled, unlike its neighbours: depth 3 indents by 18 at whatever scale.
            st.indentStep = 6;
            st.toggleWidth = ui::scaled(16);
            st.checkWidth = ui::scaled(20);
        });
    return style;
}

const PersonalMapViewStyle& PersonalMapViewStyle::standard()
{
    static const PersonalMapViewStyle style{.size = ui::scaled(QSize(420, 560))};
    return style;
}

} // namespace vx::attendee::personalMap
