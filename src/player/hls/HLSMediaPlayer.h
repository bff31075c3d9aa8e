// Stands in for the media framework's media player while the native HLS
// player plays: its state, the progress watch that turns a still time into
// buffering (and restarts a stalled live address), and the handling of the
// native side's reports.
#pragma once

#include "platform/ui/Event.h"

#include <QObject>

#include <limits>
#include <memory>

namespace vx::platform::runtime {
class Timer;
}

namespace vx::player {

class HLSPlayer;

class HLSMediaPlayer : public QObject, public platform::ui::EventDispatcher {
    Q_OBJECT
public:
    static constexpr int UPDATE_INTERVAL_MS = 100;
    // Ticks without progress before buffering is reported, and before a live address starts again.
    static constexpr int BUFFERING_TICKS = 5;
    static constexpr int RECONNECT_TICKS = 150;
    // Dispatched on this object.
    static constexpr auto PLAYING_EVENT = "PLAYING";
    static constexpr auto PAUSED_EVENT = "PAUSED";

    explicit HLSMediaPlayer(HLSPlayer& player);
    ~HLSMediaPlayer() override;

    void play();
    void pause();
    void stop();
    void seek(double position);
    void refresh();
    // One status report of the native side.
    void updateData(const QString& code, const QString& level);

    double currentTime() const { return _currentTime; }
    void setCurrentTime(double seconds) { _currentTime = seconds; }
    double duration() const { return _mediaDuration; }
    bool playing() const { return !_paused; }
    bool paused() const { return _paused; }
    bool stopped() const { return _stopped; }
    bool buffering() const { return _buffering; }
    void setBuffering(bool on);
    bool loop() const { return _loop; }
    void setLoop(bool on) { _loop = on; }
    double trim() const { return _trim; }
    void setTrim(double seconds) { _trim = seconds; }
    bool canPlay() const { return !playing(); }
    bool canPause() const { return playing(); }
    bool canSeek() const { return true; }
    bool progressWatchRunning() const;

    // Observable facts of the native side.
    double _mediaDuration = 0;
    QString _currentState;
    double mediaHeight = 0;
    // The newest native log lines, each behind a line break, within
    // MAX_NATIVE_LOG_CHARS; a line is cut at the logger's bound.
    static QString nativeLog;
    static constexpr qsizetype MAX_NATIVE_LOG_CHARS = 64 * 1024;

    // One tick of the progress watch (the timer runs it every 100 ms).
    void onProgressTick();

private:
    void dispatchTimeChange();
    static void appendNativeLog(const QString& line);
    void onState(const QString& state);
    void endOfMedia();

    HLSPlayer& _player;
    bool _paused = false;
    bool _stopped = false;
    double _currentTime = std::numeric_limits<double>::quiet_NaN();
    bool _buffering = false;
    int _advanceVerifierIdx = 0;
    double _lastupdatedTime = std::numeric_limits<double>::quiet_NaN();
    bool _loop = false;
    double _trim = 0;
    std::unique_ptr<platform::runtime::Timer> _updater;
};

} // namespace vx::player
