/*
 * Builds the tablet and phone looks of a directory row, once each on first use, by changing a few
 * fields of a parent style: tablet from the standard venue tree row, phone from tablet.
 */
#include "attendee/directory/view/renderers/DirectoryRowStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"

namespace vx::attendee::directory {

namespace ui = platform::ui;
using personalMap::VenueTreeRowStyle;

const DirectoryRowStyle& DirectoryRowStyle::tablet()
{
    static const DirectoryRowStyle style =
        ui::derive<DirectoryRowStyle>(VenueTreeRowStyle::standard(), [](DirectoryRowStyle& st) {
            st.indentStep = 12; // the root, at depth 1, sits 12 in
        });
    return style;
}

const DirectoryRowStyle& DirectoryRowStyle::phone()
{
    // A change to the tablet style reaches phones too, save for the fields set here.
    static const DirectoryRowStyle style = ui::derive(tablet(), [](DirectoryRowStyle& st) {
        st.indentStep = 20; // the root at 0, its children at 20
        st.indentOffset = 20;
        // An invalid colour stands for no roll-over.
        st.hover = QColor();
        st.selected = infra::attendeePalette().directoryRowSelected;
        st.height = ui::scaled(44);
    });
    return style;
}

} // namespace vx::attendee::directory
