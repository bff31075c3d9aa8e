#pragma once

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::coursesHall {

// Puts the courses hall's module into the location registry.
void registerCoursesHall(platform::mvc::ClientContext& context);

} // namespace vx::attendee::coursesHall
