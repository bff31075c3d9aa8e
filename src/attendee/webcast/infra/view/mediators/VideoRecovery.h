#pragma once

#include <QString>

#include <memory>

namespace vx::flashproxy::lecture {
struct LectureInitFDTO;
}

namespace vx::attendee::webcast {

class VideoContainerMediator;

// What follows a failure: a media error switches to the secondary address or
// falls back to the delivery network, and after too many asks the attendee to
// try again; a lost connection or an exhausted player reloads the lecture and
// plays the renewed state.
class VideoRecovery {
public:
    explicit VideoRecovery(VideoContainerMediator& owner) : _owner(owner) {}

    void onMediaError(const QString& message);
    void recover();
    void lectureRenewed(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result);
    // The attendee confirmed "Try Again".
    void tryAgain();

    int mbrErrorCount() const { return _isMBRSecondaryTrialCounter; }
    bool isStreamingConfirmationOpen() const { return _streamingConfirmationOpen; }

private:
    void openStreamingConfirmation();

    VideoContainerMediator& _owner;
    int _isMBRSecondaryTrialCounter = 0;
    bool _streamingConfirmationOpen = false;
};

} // namespace vx::attendee::webcast
