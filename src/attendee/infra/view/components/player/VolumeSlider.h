// The volume part of the location player's control bar: a short slider
// from 0 to 10 with a speaker icon, in the view states "audible", "mute"
// and "hidden". It hides itself (HIDE_VOLUME, once a second) while the
// pointer stays away.
#pragma once

#include "platform/ui/Component.h"

#include <memory>

namespace vx::platform::runtime {
class Timer;
}

namespace vx::attendee {

class HSlider;

class VolumeEvent : public platform::ui::Event {
public:
    static constexpr auto SET_VOLUME = "SET_VOLUME_com.kestrova.webcast.infra.control.events";
    static constexpr auto HIDE_VOLUME = "HIDE_VOLUME_com.kestrova.webcast.infra.control.events";
    VolumeEvent(const QString& type, double volume) : Event(type, false), _volume(volume) {}
    double _volume = 0;
};

class VolumeSlider : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString MUTE_STATE = QStringLiteral("mute");
    static inline const QString AUDIBLE_STATE = QStringLiteral("audible");
    static inline const QString HIDDEN_STATE = QStringLiteral("hidden");
    static constexpr int HIDE_AFTER_MS = 1000;

    explicit VolumeSlider(QWidget* parent = nullptr);
    ~VolumeSlider() override;

    HSlider* slider() const { return _slider; }
    // The slider's level (0 to 10) as the attendee would set it.
    void setLevel(double level);
    // The icon: silence, or from "mute" back to the last level set.
    void pressIcon();
    void goTolLastVisibleState();

    QSize sizeHint() const override;

protected:
    void stateChanged(const QString& oldState, const QString& newState) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void levelChanged();

    HSlider* _slider;
    std::unique_ptr<platform::runtime::Timer> _hideTimer;
    QString _lastVisibleState = AUDIBLE_STATE;
    double _lastLevel = 10;
};

} // namespace vx::attendee
