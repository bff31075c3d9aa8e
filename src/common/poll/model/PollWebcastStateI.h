#pragma once

#include <QtGlobal>
#include <optional>

namespace vx::common::poll {

// What a poll asks of the webcast it is shown in: whether it plays on
// demand (the model holds an archive state) and the course activity it is
// taken as, if any. The webcast model answers it under WEBCAST_PROXY; with
// no such model a poll votes as in a live webcast outside any course.
class PollWebcastStateI {
public:
    virtual ~PollWebcastStateI() = default;
    virtual bool isPlayingOnDemand() const = 0;
    // The activity's id while the webcast is taken as a course activity.
    virtual std::optional<double> courseActivityId() const = 0;
};

} // namespace vx::common::poll
