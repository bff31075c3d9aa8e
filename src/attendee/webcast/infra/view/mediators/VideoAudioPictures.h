#pragma once

#include <QString>

#include <cmath>
#include <memory>

namespace vx::flashproxy::webcastimageholder {
struct WebcastImageFDTO;
}

namespace vx::attendee::webcast {

class VideoContainerMediator;

// The pictures shown in place of the video while the webcast plays audio or a
// phone line: which panel shows, and the picture of the timeline's image id.
class VideoAudioPictures {
public:
    explicit VideoAudioPictures(VideoContainerMediator& owner) : _owner(owner) {}

    // Asks for the picture of a new id; 0 restores the default pictures.
    void choose(double imageId);
    void show(const std::shared_ptr<flashproxy::webcastimageholder::WebcastImageFDTO>& image);
    void changeAlerts(const QString& mediaType);

private:
    VideoContainerMediator& _owner;
    // Not a number until the first choice, so that one always acts.
    double _lastWebcastImageId = std::nan("");
};

} // namespace vx::attendee::webcast
