#pragma once

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::courseOverview {

// Puts the course page into the client: the module of course locations
// under the name the navigation asks for; the module starts its commands.
void registerCourseOverview(platform::mvc::ClientContext& context);

} // namespace vx::attendee::courseOverview
