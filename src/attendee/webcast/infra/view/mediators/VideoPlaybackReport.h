#pragma once

#include "platform/ui/Event.h"

#include <QString>

namespace vx::attendee::webcast {

class VideoContainerMediator;

// The playback report's items from the player: its states, the net stream's
// status and the media errors; sent at once when they tell of a problem.
class VideoPlaybackReport {
public:
    explicit VideoPlaybackReport(VideoContainerMediator& owner) : _owner(owner) {}

    void report(const QString& text, const QString& type, bool now);
    void onPlayerState(const QString& state);
    void onNetStatus(const platform::ui::Event& event);
    // Posts what is pending, before the session ends.
    void flush();

private:
    VideoContainerMediator& _owner;
};

} // namespace vx::attendee::webcast
