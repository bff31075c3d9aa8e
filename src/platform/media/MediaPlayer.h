// The player core: one source at a time (FLV tags pushed by a source, or an
// address read by libavformat), a decode thread, and presentation on the
// media clock. Everything it reports happens on the event thread through
// signals; its times come from the audio output, or from the scheduler when
// the media has no sound, so tests run playback on the virtual clock.
#pragma once

#include "platform/media/Decoder.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace vx::platform::runtime {
class Timer;
}

namespace vx::platform::media {

class AudioOutput;
class DecodeThread;
class HttpFeed;

enum class MediaPlayerState { Uninitialized, Loading, Ready, Playing, Paused, Buffering, PlaybackError };
// "uninitialized", "loading", "ready", "playing", "paused", "buffering", "playbackError".
QString stateWord(MediaPlayerState state);

class MediaPlayer : public QObject {
    Q_OBJECT
public:
    // How often presentation looks while loading or buffering.
    static constexpr int kTickMs = 10;
    // While playing it wakes when the next picture or message is due, at
    // least this often (sound is written half a second ahead) and at most
    // every kMinPlayTickMs, should the clock move slower than expected.
    static constexpr int kMaxPlayTickMs = 40;
    static constexpr int kMinPlayTickMs = 4;
    // The least sound or picture held ahead before play starts or resumes.
    static constexpr qint64 kMinBufferMs = 100;
    // While playing with this much decoded ahead, output is taken on the
    // ticks rather than on a notification for each picture and sound; it
    // stays so while a tick's worth is ahead, which a live stream held a
    // little ahead of its clock keeps between its pictures.
    static constexpr qint64 kQuietAheadMs = 2 * kMaxPlayTickMs;
    static constexpr qint64 kStayQuietAheadMs = kMaxPlayTickMs;

    explicit MediaPlayer(QObject* parent = nullptr);
    // The decode thread has ended before this returns.
    ~MediaPlayer() override;

    // Sources. Each drops what was open before.
    // FLV tags pushed by a source (HTTP file, RTMP stream, HDS fragments).
    void openTags(bool live);
    // False when the input is full: wait for inputRoom() before pushing more.
    bool pushTag(const FlvTag& tag);
    // The source has no more tags (a file's end).
    void endTags();
    // What the tag source has received and expects.
    void addBytesLoaded(qint64 bytes);
    void setBytesTotal(qint64 bytes);
    // The duration a tag source knows from elsewhere (a manifest); the
    // stream's onMetaData replaces it.
    void setKnownDuration(double seconds);
    // A tag source that learns only after opening that it is live.
    void setLive(bool live);
    // A tag source that can deliver from any time (a file, a recorded stream).
    void setSeekable(bool on);
    // The tag source failed for good: the player stops with this status code.
    void reportSourceError(const QString& message, const QString& code);
    // An HTTP(S) file or HLS playlist read on the decode thread.
    void openAddress(const QUrl& address);
    // A transfer of the address (the file, a playlist or segment) broke
    // after it had answered: playback waits, buffering once what came
    // before has played, until resumeTransfer() asks again from the first
    // byte not yet received; reportSourceError() gives up.
    bool transferBroken() const;
    // A bound (>= 0) shortens how long the transfers asked again may stay silent.
    void resumeTransfer(int silenceBoundMs = -1);
    // How long the broken transfer had been silent when it was given up for
    // its silence; 0 when it broke otherwise or none is broken.
    int brokenTransferSilenceMs() const;
    // Bytes of the address and its segments that have come in over the
    // network so far: what a test's clock waits for before it lets time pass.
    qint64 bytesReceived() const;
    // How long a transfer may stay silent before it counts as broken.
    void setTransferSilenceBound(int ms) { _silenceBoundMs = ms; }
    // Drops the source and its thread.
    void close();
    // A still picture in place of any media: shown at once, nothing to play.
    void showPicture(const QImage& picture);

    void play();
    void pause();
    // Pauses and goes back to the start.
    void stop();
    void seek(double seconds);

    MediaPlayerState state() const { return _state; }
    bool canPlay() const { return _canPlay; }
    bool canSeek() const { return _canSeek; }
    bool canPause() const { return _canPlay; }
    bool isLive() const { return _live; }
    bool buffering() const { return _state == MediaPlayerState::Buffering; }
    bool autoPlay() const { return _autoPlay; }
    void setAutoPlay(bool on) { _autoPlay = on; }
    double bufferTime() const { return _bufferTimeMs / 1000.0; }
    void setBufferTime(double seconds);
    // Seconds of media received ahead of the playhead.
    double bufferLength() const;
    // Seconds of decoded sound and pictures ahead of the playhead (the
    // shorter of the two); infinite once everything is decoded.
    double decodedAhead() const;
    // Pushed media is still being decoded or handed over.
    bool isDecoding() const;
    double currentTime() const { return double(_positionMs) / 1000.0; }
    // From the media's metadata or the file; 0 when unknown.
    double duration() const { return _durationMs / 1000.0; }
    qint64 bytesLoaded() const { return _bytesLoaded; }
    qint64 bytesTotal() const { return _bytesTotal; }
    QSize videoSize() const { return _videoSize; }
    // Pictures shown in the last second of the clock.
    double currentFps() const;
    double volume() const { return _volume; }
    void setVolume(double volume);
    bool muted() const { return _muted; }
    void setMuted(bool muted);
    // The last picture shown; null before the first.
    const QImage& currentFrame() const { return _currentFrame; }
    QString error() const { return _error; }
    // The failure is the address's own: what it serves was refused (a
    // playlist that leads back to itself), and asking again gets the same.
    bool errorRefused() const { return _refused; }

    // Replaces the audio output (tests, or a chosen device). The player
    // makes the default one when media first plays without one.
    void setAudioOutput(std::unique_ptr<AudioOutput> output);

signals:
    void stateChanged(vx::platform::media::MediaPlayerState state);
    void canPlayChanged(bool canPlay);
    void canSeekChanged(bool canSeek);
    void bufferingChanged(bool buffering);
    void currentTimeChanged(double seconds);
    void durationChanged(double seconds);
    void mediaSizeChanged(QSize size);
    void bytesLoadedChanged(qint64 bytes);
    void complete();
    void mediaError(const QString& message);
    // A transfer of the address broke (see transferBroken()).
    void transferBreaks(const QString& why);
    // Net stream status codes with their level ("status" or "error"):
    // NetStream.Play.Start, NetStream.Buffer.Full, NetStream.Buffer.Empty,
    // NetStream.Pause.Notify, NetStream.Unpause.Notify, NetStream.Seek.Notify,
    // NetStream.Play.Stop, NetStream.Play.StreamNotFound, NetStream.Play.Failed.
    void netStatus(const QString& code, const QString& level);
    // Script data of the stream: onMetaData as soon as it arrives, every
    // other message (onCuePoint, onTextData, ...) when the clock reaches it.
    void dataMessage(const QString& name, const vx::platform::amf::Value& value);
    // Presentation, for the views and the recording sink.
    void videoFrame(const QImage& frame, qint64 ptsMs);
    void audioWritten(const vx::platform::media::AudioChunk& chunk);
    // A tag source may push again; a seek asks it to deliver from this time.
    void inputRoom();
    void seekRequested(qint64 ms);
    // A new source was opened: a tag source that did not open it stops.
    void opened();

private:
    struct TimedData {
        ScriptData data;
        qint64 timeMs = 0;
    };
    void startSession();
    std::function<void()> notifier();
    void becomeReady();
    void setState(MediaPlayerState state);
    void setCanPlay(bool on);
    void setCanSeek(bool on);
    void setDurationMs(qint64 ms);
    void fail(const QString& message, const QString& code);
    void onNews();
    // Takes the thread's news; false when playback failed on it.
    bool takeNews();
    void tick();
    // tick() once the news is in.
    void tickTaken();
    // Whether the thread notifies of each picture and sound, or the ticks take them.
    void planQuiet();
    // Presentation and the state's moves at this moment; tick() then plans the next.
    void step();
    void planTick();
    void handleScript(const FlvTag& tag);
    qint64 earliestMs() const;
    qint64 aheadMs() const;
    bool bufferFull() const;
    void startClock();
    void freezeClock();
    qint64 clockMs();
    void feedAudio();
    void present(qint64 nowMs);
    void deliverData(qint64 nowMs);
    bool starved(qint64 nowMs);
    bool drained();
    void releaseOutput(qint64 bytes);

    std::unique_ptr<QNetworkAccessManager> _network;
    // The address's bytes; the decode thread reading them ends first.
    std::unique_ptr<HttpFeed> _feed;
    int _silenceBoundMs = -1; // -1: the feed's own bound
    std::unique_ptr<DecodeThread> _thread;
    std::unique_ptr<AudioOutput> _audio;
    std::unique_ptr<runtime::Timer> _timer;

    MediaPlayerState _state = MediaPlayerState::Uninitialized;
    bool _tags = false;
    bool _live = false;
    bool _canPlay = false;
    bool _canSeek = false;
    bool _autoPlay = true;
    bool _wantPlay = false;  // play asked; playing or buffering toward it
    bool _ended = false;     // the decode thread has handed out everything
    bool _hasAudio = false;
    bool _hasVideo = false;
    bool _completed = false;
    qint64 _bufferTimeMs = 0;
    qint64 _durationMs = 0;
    qint64 _bytesLoaded = 0;
    qint64 _bytesTotal = 0;
    qint64 _latestMs = -1;
    bool _inputFull = false; // the thread refused a pushed tag and has not made room yet
    qint64 _seekTargetMs = -1; // pictures and sound before it are dropped
    QSize _videoSize;
    double _volume = 1;
    bool _muted = false;
    QString _error;
    bool _refused = false;

    std::deque<VideoFrame> _video;
    std::deque<AudioChunk> _sound;
    qsizetype _soundOffset = 0; // bytes of the first chunk already written
    qint64 _heldBytes = 0;       // decoded output taken from the thread, not yet let go
    std::deque<TimedData> _data;
    QImage _currentFrame;
    std::deque<qint64> _shownAt; // scheduler times of recent pictures

    // The clock. Running: audio master (time = base + played) or scheduler
    // (time = base + elapsed since anchor). Stopped: _positionMs.
    bool _clockRunning = false;
    bool _audioClock = false;
    bool _clockStarted = false;
    bool _audioStarted = false;
    qint64 _audioBaseMs = 0;
    qint64 _clockBaseMs = 0;
    qint64 _anchorMs = 0;
    qint64 _positionMs = 0;
    qint64 _lastShownPts = -1;
    int _tickMs = 0; // the running timer's delay; 0 when it is the repeating tick
    bool _quiet = false; // the thread's output is taken on ticks, not notified
};

} // namespace vx::platform::media
