#pragma once

#include "attendee/webcast/controlBar/model/ControlsBarInterface.h"
#include "platform/ui/Component.h"

#include <QPointer>

class QSlider;

namespace vx::platform::media {
class MediaPlayer;
}
namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::webcast {

// The time line of the control bars: for a recording a seek slider over a
// progress track with position and length, following the player with its
// own clock between the player's time reports; for a live or streamless
// webcast a running clock. Limited, it keeps seeking within the furthest
// point watched and asks now and then for that point to be reported.
class MobileProgressBar : public platform::ui::Component, public WebcastProgresBarInterface {
    Q_OBJECT
public:
    static constexpr int RECORDING_TICK_MS = 800;
    static constexpr int LIVE_TICK_MS = 1000;
    // Live and streamless ticks between two progress reports.
    static constexpr int LIVE_PROGRESS_TICKS = ControlBarConstants::UPDATE_PROGRESS_INTERVAL - 8;

    explicit MobileProgressBar(QWidget* parent = nullptr);
    ~MobileProgressBar() override;

    platform::ui::Component* component() override { return this; }
    void setStreamlessMediaPlayer(double elapsedMs) override;
    void setMediaPlayer(std::shared_ptr<MediaPlayerNotificationPayload> payload = nullptr,
                        std::optional<QDateTime> liveStart = std::nullopt, double elapsedMs = 0) override;
    QWidget* progressSliderGroup() override { return _progressSliderGroup; }
    infra::ProgressBar* track() override { return _track; }
    double sliderValue() const override;
    double maxLimited() const override { return _maxLimited; }
    void setMaxLimited(double value) override;
    void setIsLimited(bool limited) override;
    void setDisplayState(const QString& state) override;

    // The device clock minus the server's, so that a live clock counts from
    // the server's idea of the start.
    void setClockOffsetMs(double ms) { _clockOffsetMs = ms; }

    QSlider* slider() const { return _slider; }
    QString durationText() const;
    QWidget* seekBlocker() const { return _seekBlocker; }
    platform::ui::Label* liveBroadcastIndicator() const { return _liveBroadcastIndicator; }
    QWidget* bufferingAnimation() const { return _buffering; }
    bool isLive() const { return _isLive; }
    bool isLimited() const { return _isLimited; }
    double max() const { return _max; }

    // What a drag does: press, move the thumb to the value, release.
    void beginDrag();
    void dragTo(double value);
    void endDrag();

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();
    void adjustSeekBlocker();
    void showSliderGroup(bool shown);
    void raiseUpdateProgress();

    QWidget* _progressSliderGroup = nullptr;
    QSlider* _slider = nullptr;
    infra::ProgressBar* _track = nullptr;
    QWidget* _seekBlocker = nullptr;
    platform::ui::Label* _durationView = nullptr;
    platform::ui::Label* _liveBroadcastIndicator = nullptr;
    QWidget* _buffering = nullptr;

    QPointer<platform::media::MediaPlayer> _mediaPlayer;
    QMetaObject::Connection _timeConnection;
    std::unique_ptr<platform::runtime::Timer> _updater;
    int _tickMs = 100;
    double _max = 100;
    double _maxLimited = 0;
    bool _isLimited = false;
    bool _fullPlayback = true;
    double _actualStartTime = 0;
    double _actualEndTime = 0;
    bool _isLive = false;
    double _liveMillisecondsCounter = 0;
    double _currentTime = 0;
    int _limitedProgressIntervalUpdateCounter = 0;
    bool _newTimeUpdate = false;
    bool _streamLessWebcast = false;
    bool _isSeeking = false;
    double _clockOffsetMs = 0;
};

} // namespace vx::attendee::webcast
