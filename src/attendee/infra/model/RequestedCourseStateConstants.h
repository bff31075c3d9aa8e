#pragma once

namespace vx::attendee {

// The view a course location opens on, carried as the activity id of the
// change of location that opens the course.
struct RequestedCourseStateConstants {
    static constexpr double OVERVIEW = -1;
    static constexpr double ACTIVITIES = 0;
    static constexpr double NEXT_ACTIVITY_OR_CERTIFICATE = 0.5;
};

} // namespace vx::attendee
