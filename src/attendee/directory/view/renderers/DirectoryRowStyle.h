#pragma once

#include "attendee/personalMap/view/renderers/VenueTreeRowStyle.h"

namespace vx::attendee::directory {

// The venue tree row; on tablets its hover is the look under the pointer
// when not selected, phones have none.
struct DirectoryRowStyle : personalMap::VenueTreeRowStyle {
    int indentOffset = 0; // taken off the indentation, not scaled

    static const DirectoryRowStyle& tablet();
    static const DirectoryRowStyle& phone();
};

} // namespace vx::attendee::directory
