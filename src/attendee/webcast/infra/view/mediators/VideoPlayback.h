#pragma once

namespace vx::attendee::webcast {

class VideoContainerMediator;

// Play, pause, seek and stop; the resume or trim seek once per stream; the
// recording's marks as cue points; the media player announced to the screen.
class VideoPlayback {
public:
    explicit VideoPlayback(VideoContainerMediator& owner) : _owner(owner) {}

    // A new stream is about to play: its resume or trim seek is still to run.
    void newStream() { _trimSeekDone = false; }

    void playPause();
    void seek(double seconds);
    void stopVideo(bool kill);
    void onCanSeekChanged();
    void onFirstTimeUpdate();
    void injectCuePoints();
    void announceMediaPlayer();
    void onStreamCreated();
    void onComplete();

private:
    VideoContainerMediator& _owner;
    // The resume or trim seek has run for the stream now playing.
    bool _trimSeekDone = false;
    bool _timeUpdateHandled = false;
};

} // namespace vx::attendee::webcast
