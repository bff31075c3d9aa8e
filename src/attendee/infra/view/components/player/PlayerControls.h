// The control bar of the location media player. It speaks to its player
// only through events: it raises the control events on itself and follows
// the state changes, time changes and SET_MAXIMUM that the player raises.
// What it does depends on which parts its skin has.
#pragma once

#include "platform/ui/Event.h"
#include "platform/ui/Skin.h"

#include <QPointer>

namespace vx::platform::ui {
class Label;
class Button;
class ToggleButton;
} // namespace vx::platform::ui

namespace vx::attendee {

class HSlider;
class VolumeSlider;

class PlayerControls : public platform::ui::SkinnableComponent {
    Q_OBJECT
public:
    static constexpr double MILLISECONDS_IN_HOUR = 3'600'000;

    explicit PlayerControls(QWidget* parent = nullptr);
    ~PlayerControls() override;

    // Bound one frame later, once the skin's parts exist. Earlier players stay bound.
    void setPlayer(QObject* player);
    bool isPaused() const { return _paused; }
    void setIsShowingControlsBar(bool showing);
    QString timeFormatFunc(double ms) const;

    platform::ui::ToggleButton* playPauseBtn();
    platform::ui::Button* stopBtn();
    HSlider* seekBar();
    VolumeSlider* volumeBar();
    platform::ui::ToggleButton* muteBtn();
    platform::ui::ToggleButton* fullscreenBtn();
    platform::ui::Label* durationProgressLabel();
    QWidget* controlsBar();
    QWidget* controlsBarBackground();

    // What a press of the play/pause button does.
    void playPausePressed();

protected:
    QList<platform::ui::SkinPartInfo> skinParts() const override;
    platform::ui::SkinClass defaultSkinClass() const override;
    void partAdded(const QString& name, QObject* part) override;
    void createChildren() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static const QList<platform::ui::SkinPartRoute<PlayerControls>>& partTable();
    void raiseControl(const QString& type);
    void bind(QObject* player);
    void onState(const QString& state);
    void onTime(double seconds);
    void followStage();

    bool _paused = false;
    bool _dragging = false;
    QPointer<QWidget> _stage;
};

// A stand-in for a bar where a fully customised location has none: only
// an event source for its greeting's controls.
class FullyCustomizedPlayerControls : public QObject, public platform::ui::EventDispatcher {
    Q_OBJECT
public:
    explicit FullyCustomizedPlayerControls(QObject* parent = nullptr);
    // Follows the player's state changes; none is ignored.
    void setPlayer(QObject* player);
    // Raises PLAY.
    void playGreetingClicked();
};

} // namespace vx::attendee
