// The location player's control strips and the picture skins of their
// toggle buttons. The strips only declare parts and draw; PlayerControls
// wires whatever parts a strip has.
#pragma once

#include "platform/ui/Icon.h"
#include "platform/ui/Skin.h"

#include <QColor>
#include <QFont>

class QHBoxLayout;

namespace vx::attendee {

struct PlayerControlsStyle {
    int barHeight = 0;
    int buttonSize = 0;
    int spacing = 0;
    int padding = 0;
    int volumeWidth = 0;
    int phoneBarInset = 0; // the bar's inner left margin on phones, where the full-screen button is gone
    QColor stripBackground;
    QColor greetingBarBackground;
    QColor buttonBackground;
    QColor icon;
    QColor iconSelected; // the muted speaker
    // The toggle buttons' symbols, in the icon colour; the muted speaker in the selected one.
    platform::ui::Icon play, pause, stop, sound, mute, fullScreen, fullScreenExit;
    QColor glow;
    QColor label;
    QFont labelFont;

    static const PlayerControlsStyle& standard();
};

// The symbol a toggle button shows while unselected and while selected.
enum class PlayerGlyph { Pause, Play, Sound, Mute, FullScreen, FullScreenExit, Stop };

// A toggle button's background and icon; the icon swaps to the selected
// symbol in the four selected states and glows while the pointer is over it.
class PlayerToggleButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    PlayerToggleButtonSkin(PlayerGlyph unselected, PlayerGlyph selected, int glowPasses,
                           const PlayerControlsStyle& style = PlayerControlsStyle::standard(), QWidget* parent = nullptr);

    // The symbol the skin state shows.
    PlayerGlyph shownGlyph() const;
    qreal skinOpacity() const;
    int glowPasses() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlayerGlyph _unselected;
    PlayerGlyph _selected;
    int _selectedGlowPasses;
    PlayerControlsStyle _st;
};

class PlayPauseButtonAttendeeSkin : public PlayerToggleButtonSkin {
    Q_OBJECT
public:
    PlayPauseButtonAttendeeSkin() : PlayerToggleButtonSkin(PlayerGlyph::Pause, PlayerGlyph::Play, 1) {}
};

class MuteButtonAttendeeSkin : public PlayerToggleButtonSkin {
    Q_OBJECT
public:
    // Selected and hovered: two glows, one over the other.
    MuteButtonAttendeeSkin() : PlayerToggleButtonSkin(PlayerGlyph::Sound, PlayerGlyph::Mute, 2) {}
};

class FullScreenButtonAttendeeSkin : public PlayerToggleButtonSkin {
    Q_OBJECT
public:
    FullScreenButtonAttendeeSkin() : PlayerToggleButtonSkin(PlayerGlyph::FullScreen, PlayerGlyph::FullScreenExit, 1) {}
};

// A filled and/or outlined rectangle of the player's looks; takes no touches.
QWidget* playerRect(QWidget* parent, QColor fill, QColor stroke = {});

// The parts every strip may carry, made on request.
class PlayerStripSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit PlayerStripSkin(const PlayerControlsStyle& style, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    QWidget* makeToggle(const QString& name, const platform::ui::SkinClass& skin, QWidget* parent);
    QWidget* makeSeekBar(QWidget* parent);
    QWidget* makeVolumeBar();
    QWidget* makeLabel(QWidget* parent);
    QWidget* makeStopButton(QWidget* parent);
    QWidget* makeBar(QHBoxLayout** layout);
    QWidget* makeRect(const QString& name, QColor fill);

    PlayerControlsStyle _st;
};

// The standard strip: play/pause, seek bar, time, mute, full screen; the
// volume slider drawn over the bar's right end.
class PlayerControlsAttendeeSkin : public PlayerStripSkin {
    Q_OBJECT
public:
    explicit PlayerControlsAttendeeSkin(const PlayerControlsStyle& style = PlayerControlsStyle::standard());

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* _background;
    QWidget* _bar;
    QWidget* _volume;
};

// The greeting strip: play/pause, seek bar and mute on a bar whose background
// the host hides with it; the stop button stands over the strip's corner.
class GreetingPlayerControlsAttendeeSkin : public PlayerStripSkin {
    Q_OBJECT
public:
    explicit GreetingPlayerControlsAttendeeSkin(const PlayerControlsStyle& style = PlayerControlsStyle::standard());

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* _barBackground;
    QWidget* _bar;
    QWidget* _stop;
};

// The jumbotron strip: play/pause and mute, with the volume slider.
class JumbotronControlsAttendeeSkin : public PlayerStripSkin {
    Q_OBJECT
public:
    explicit JumbotronControlsAttendeeSkin(const PlayerControlsStyle& style = PlayerControlsStyle::standard());

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* _background;
    QWidget* _group;
    QWidget* _volume;
};

} // namespace vx::attendee
