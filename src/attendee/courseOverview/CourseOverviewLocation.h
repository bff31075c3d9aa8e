#pragma once

namespace vx::attendee::courseOverview {

// Puts the course page into the client: the module of course locations
// under the name the navigation asks for, and its command.
void registerCourseOverview();

} // namespace vx::attendee::courseOverview
