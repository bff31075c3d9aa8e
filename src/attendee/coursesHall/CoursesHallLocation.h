#pragma once

namespace vx::attendee::coursesHall {

// Puts the courses hall's module into the location registry.
void registerCoursesHall();

} // namespace vx::attendee::coursesHall
