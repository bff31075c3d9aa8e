#pragma once

#include "attendee/infra/view/components/AttendeeWidgetsStyle.h"

namespace vx::attendee {
class DropDownListAttendee;
}

namespace vx::attendee::networking {

// The two looks of the LinkedIn log-out drop-down of the people grid: the
// closed control shows the attendee's LinkedIn name (the prompt) as a link,
// the whole control is one button with a hand cursor, and the open list holds
// the log-out entry. The mobile look closes a frame after a choice and turns
// a press on its face into a close that the tap does not undo.
class LinkedInLogOutDropDown {
public:
    static const DropDownStyle& style();
};

class LinkedInLogOutDropDownForMobile {
public:
    static const DropDownStyle& style();
};

// A log-out drop-down in the given look, with its one entry ("Log out"):
// choosing any entry logs out, so there must be one.
DropDownListAttendee* createLinkedInLogOutDropDown(QWidget* parent, bool forMobile);

} // namespace vx::attendee::networking
