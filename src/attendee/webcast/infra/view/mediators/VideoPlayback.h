#pragma once

namespace vx::attendee::webcast {

class VideoContainerMediator;

// Play, pause, seek and stop; the resume or trim seek once per stream; the
// recording's marks as cue points; the media player announced to the screen.
class VideoPlayback {
public:
    explicit VideoPlayback(VideoContainerMediator& owner) : _owner(owner) {}

    // A new stream is about to play: its resume or trim seek is still to run.
    void newStream()
    {
        _trimSeekDone = false;
        _placeToGoOnFrom = 0;
    }
    // The stream just chosen replaces one that failed at this place: once it
    // can seek it goes on from there, in place of its resume or trim seek.
    void goOnFrom(double seconds) { _placeToGoOnFrom = seconds; }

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
    // Seconds; 0 when the stream starts as a new one does.
    double _placeToGoOnFrom = 0;
    bool _timeUpdateHandled = false;
};

} // namespace vx::attendee::webcast
