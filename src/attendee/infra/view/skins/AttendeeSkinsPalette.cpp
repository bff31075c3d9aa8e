#include "attendee/infra/view/skins/AttendeeSkinsPalette.h"

namespace vx::attendee {

const AttendeeSkinsPalette& attendeeSkinsPalette()
{
    static const AttendeeSkinsPalette palette;
    return palette;
}

} // namespace vx::attendee
