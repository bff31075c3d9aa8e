/*
 * Builds the three control strips out of named child widgets and paints their toggle buttons. A
 * strip's constructor calls the make helpers, which create a widget, register it under its part
 * name and return it; buttons, seek bar and label go into a row layout, while backgrounds, volume
 * slider and stop button are placed by hand in resizeEvent(). Both therefore work from the same
 * measures in _st, and a change to a size or to the row's order must be checked against the
 * arithmetic there. A toggle button keeps no state of its own: glyph, opacity and glow are worked
 * out from the skin state's name at each paint.
 */
#include "attendee/infra/view/skins/player/PlayerControlSkins.h"

#include "attendee/infra/view/components/player/HSlider.h"
#include "attendee/infra/view/components/player/VolumeSlider.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/PaintedWidget.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QBoxLayout>
#include <QPainter>

namespace vx::attendee {

using platform::ui::scaled;
using platform::ui::textRamp;

const PlayerControlsStyle& PlayerControlsStyle::standard()
{
    // Built once, on the first call, and kept for the life of the program. Scale and palette are
    // read at that moment, so a later change to either does not reach this style.
    static const PlayerControlsStyle style = [] {
        PlayerControlsStyle s;
        s.barHeight = scaled(20);
        s.buttonSize = scaled(16);
        s.spacing = scaled(4);
        s.padding = scaled(2);
        s.volumeWidth = scaled(60);
        s.phoneBarInset = scaled(8);
        s.stripBackground = infra::attendeePalette().playerStrip;
        s.greetingBarBackground = infra::attendeePalette().playerGreetingBar;
        s.buttonBackground = infra::attendeePalette().playerButtonBackground;
        s.icon = infra::attendeePalette().playerIcon;
        s.iconSelected = infra::attendeePalette().playerIconSelected;
        // Turns a bare file name into a tinted icon: "play" becomes
        // ":/assets/attendee/infra/player/play.svg". The colours passed to it are read from s, so
        // they have to be set before the first glyph is made.
        const auto glyph = [](const char* name, const QColor& tint) {
            return platform::ui::Icon(QStringLiteral(":/assets/attendee/infra/player/%1.svg").arg(QLatin1String(name)), tint);
        };
        s.play = glyph("play", s.icon);
        s.pause = glyph("pause", s.icon);
        s.stop = glyph("stop", s.icon);
        s.sound = glyph("sound", s.icon);
        s.mute = glyph("mute", s.iconSelected);
        s.fullScreen = glyph("full_screen", s.icon);
        s.fullScreenExit = glyph("full_screen_exit", s.icon);
        s.glow = infra::attendeePalette().playerGlow;
        s.label = infra::attendeePalette().playerLabel;
        s.labelFont = textRamp().footnote();
        return s;
    }();
    return style;
}

// The colours are captured by value because the painting runs long after this call has returned.
// An invalid colour, such as a default QColor, switches its part off, so fill and outline can be
// used alone or together.
QWidget* playerRect(QWidget* parent, QColor fill, QColor stroke)
{
    auto* rect = new platform::ui::PaintedWidget(
        [fill, stroke](QPainter& p, const QRect& r) {
            if (fill.isValid())
                p.fillRect(r, fill);
            if (stroke.isValid()) {
                p.setPen(QPen(stroke, 1));
                // A one pixel pen draws one pixel past the rectangle's width and height. Shrinking
                // by one keeps the right and bottom edges inside: for 100 by 20 the rectangle
                // passed on is 99 by 19, and the outline covers 100 by 20.
                p.drawRect(r.adjusted(0, 0, -1, -1));
            }
        },
        parent);
    rect->setAttribute(Qt::WA_TransparentForMouseEvents);
    return rect;
}

PlayerToggleButtonSkin::PlayerToggleButtonSkin(PlayerGlyph unselected, PlayerGlyph selected, int glowPasses,
                                               const PlayerControlsStyle& style, QWidget* parent)
    : Skin(parent), _unselected(unselected), _selected(selected), _selectedGlowPasses(glowPasses), _st(style)
{
    setCursor(Qt::PointingHandCursor);
}

PlayerGlyph PlayerToggleButtonSkin::shownGlyph() const
{
    // Goes by the end of the name, so "overAndSelected" gives the selected glyph and plain "over"
    // the unselected one.
    return skinState().endsWith(QLatin1String("AndSelected")) ? _selected : _unselected;
}

// Goes by the start of the name, so "disabled" and "disabledAndSelected" are both drawn at half
// opacity.
qreal PlayerToggleButtonSkin::skinOpacity() const { return skinState().startsWith(QLatin1String("disabled")) ? 0.5 : 1.0; }

// Compares whole names, unlike the two methods above, so pressed, resting and disabled states get
// no glow. A mute button built with 2 passes glows once in "over" and twice in "overAndSelected".
int PlayerToggleButtonSkin::glowPasses() const
{
    if (skinState() == QLatin1String("over"))
        return 1;
    if (skinState() == QLatin1String("overAndSelected"))
        return _selectedGlowPasses;
    return 0;
}

QSize PlayerToggleButtonSkin::sizeHint() const { return {_st.buttonSize, _st.buttonSize}; }

namespace {

platform::ui::Icon glyphIcon(PlayerGlyph glyph, const PlayerControlsStyle& st)
{
    // Has no default branch, so a compiler that warns about unhandled enumerators can point here
    // when a glyph is added. A value outside the enum falls through to an empty icon.
    switch (glyph) {
    case PlayerGlyph::Play: return st.play;
    case PlayerGlyph::Pause: return st.pause;
    case PlayerGlyph::Stop: return st.stop;
    case PlayerGlyph::Sound: return st.sound;
    case PlayerGlyph::Mute: return st.mute;
    case PlayerGlyph::FullScreen: return st.fullScreen;
    case PlayerGlyph::FullScreenExit: return st.fullScreenExit;
    }
    return {};
}

} // namespace

void PlayerToggleButtonSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Set before the first drawing call, so that the background fades together with what is
    // painted over it.
    p.setOpacity(skinOpacity());
    if (_st.buttonBackground.alpha() > 0)
        p.fillRect(rect(), _st.buttonBackground);
    // The largest square that fits, centred, so the glyph keeps its proportions in a button that
    // is not square: 40 by 16 gives a side of 16 at x 12, y 0.
    const qreal side = std::min(width(), height());
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    // Pass i grows the ellipse by 2 * i pixels on each side: with a 16 pixel box the first is 16
    // wide and the second 20. The glyph is painted after the loop, or the glow would cover it.
    for (int i = 0; i < glowPasses(); ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(_st.glow);
        p.drawEllipse(box.adjusted(-i * 2, -i * 2, i * 2, i * 2));
    }
    glyphIcon(shownGlyph(), _st).paint(p, box);
}

// The strips.

PlayerStripSkin::PlayerStripSkin(const PlayerControlsStyle& style, QWidget* parent) : Skin(parent), _st(style) {}

// Eight times as wide as high: a bar height of 20 suggests 160 by 20.
QSize PlayerStripSkin::sizeHint() const { return {_st.barHeight * 8, _st.barHeight}; }

QWidget* PlayerStripSkin::makeToggle(const QString& name, const platform::ui::SkinClass& skin, QWidget* parent)
{
    auto* button = new platform::ui::ToggleButton(parent);
    button->setSkinClass(skin);
    // A fixed size keeps the row layout from stretching the button, and the hand-placed widgets of
    // the strips count on that width.
    button->setFixedSize(_st.buttonSize, _st.buttonSize);
    registerPart(name, button);
    return button;
}

QWidget* PlayerStripSkin::makeSeekBar(QWidget* parent)
{
    auto* bar = new HSlider(parent);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    registerPart(QStringLiteral("seekBar"), bar);
    return bar;
}

QWidget* PlayerStripSkin::makeVolumeBar()
{
    // A child of the strip itself and not of the bar, so no layout moves it. A strip that makes
    // one has to place it in its resizeEvent().
    auto* volume = new VolumeSlider(this);
    registerPart(QStringLiteral("volumeBar"), volume);
    return volume;
}

QWidget* PlayerStripSkin::makeLabel(QWidget* parent)
{
    auto* label = new platform::ui::Label(parent);
    // The label's skin draws the text: its style carries the strip's colour.
    platform::ui::LabelStyle style = platform::ui::LabelStyle::text(_st.labelFont, _st.label);
    label->setSkinClass(platform::ui::SkinClass::of<platform::ui::LabelSkin>(style));
    registerPart(QStringLiteral("durationProgressLabel"), label);
    return label;
}

QWidget* PlayerStripSkin::makeStopButton(QWidget* parent)
{
    auto* stop = new platform::ui::Button(parent);
    // The same glyph serves both states, so the symbol stays the same whether or not the state
    // name says selected.
    stop->setSkinClass(platform::ui::SkinClass::of<PlayerToggleButtonSkin>(PlayerGlyph::Stop, PlayerGlyph::Stop, 1));
    stop->setFixedSize(_st.buttonSize, _st.buttonSize);
    registerPart(QStringLiteral("stopBtn"), stop);
    return stop;
}

// Returns the bar and hands its row layout back through the argument, which is written without a
// null check and so must point to a variable. The bar owns the layout.
QWidget* PlayerStripSkin::makeBar(QHBoxLayout** layout)
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(_st.padding, 0, _st.padding, 0);
    row->setSpacing(_st.spacing);
    registerPart(QStringLiteral("controlsBar"), bar);
    *layout = row;
    return bar;
}

QWidget* PlayerStripSkin::makeRect(const QString& name, QColor fill)
{
    auto* r = playerRect(this, fill);
    // With an empty name the rectangle is plain decoration: it is not registered, so it cannot be
    // looked up as a part.
    if (!name.isEmpty())
        registerPart(name, r);
    return r;
}

PlayerControlsAttendeeSkin::PlayerControlsAttendeeSkin(const PlayerControlsStyle& style) : PlayerStripSkin(style)
{
    // Made before the bar because sibling widgets stack in the order of their creation; made
    // later, it would cover the controls.
    _background = makeRect({}, _st.stripBackground);
    QHBoxLayout* row = nullptr;
    _bar = makeBar(&row);
    row->addWidget(makeToggle(QStringLiteral("playPauseBtn"), platform::ui::SkinClass::of<PlayPauseButtonAttendeeSkin>(), _bar));
    // The stretch of 1 gives the seek bar the width that the other widgets in the row leave over.
    row->addWidget(makeSeekBar(_bar), 1);
    row->addWidget(makeLabel(_bar));
    row->addWidget(makeToggle(QStringLiteral("muteBtn"), platform::ui::SkinClass::of<MuteButtonAttendeeSkin>(), _bar));
    row->addWidget(makeToggle(QStringLiteral("fullscreenBtn"), platform::ui::SkinClass::of<FullScreenButtonAttendeeSkin>(), _bar));
    _volume = makeVolumeBar();
}

void PlayerControlsAttendeeSkin::resizeEvent(QResizeEvent* event)
{
    PlayerStripSkin::resizeEvent(event);
    _background->setGeometry(rect());
    _bar->setGeometry(rect());
    // Ends two button widths before the right edge and is centred in height. With a strip of 300
    // by 20, a volume width of 60 and buttons of 16, it starts at x 208 and y 2.
    _volume->setGeometry(width() - _st.volumeWidth - _st.buttonSize * 2, (height() - _st.buttonSize) / 2, _st.volumeWidth,
                         _st.buttonSize);
    _volume->raise();
}

GreetingPlayerControlsAttendeeSkin::GreetingPlayerControlsAttendeeSkin(const PlayerControlsStyle& style)
    : PlayerStripSkin(style)
{
    _barBackground = makeRect(QStringLiteral("controlsBarBackground"), _st.greetingBarBackground);
    QHBoxLayout* row = nullptr;
    _bar = makeBar(&row);
    row->addWidget(makeToggle(QStringLiteral("playPauseBtn"), platform::ui::SkinClass::of<PlayPauseButtonAttendeeSkin>(), _bar));
    row->addWidget(makeSeekBar(_bar), 1);
    row->addWidget(makeToggle(QStringLiteral("muteBtn"), platform::ui::SkinClass::of<MuteButtonAttendeeSkin>(), _bar));
    // Keeps room at the row's end for the stop button, which the layout does not know about. With
    // buttons of 16 and a spacing of 4 it holds 20 pixels free.
    row->addSpacing(_st.buttonSize + _st.spacing);
    // A child of the strip and not of the bar, so hiding the bar leaves it standing.
    _stop = makeStopButton(this);
}

void GreetingPlayerControlsAttendeeSkin::resizeEvent(QResizeEvent* event)
{
    PlayerStripSkin::resizeEvent(event);
    // Full size of the host; the bar along its bottom edge.
    const QRect bar(0, height() - _st.barHeight, width(), _st.barHeight);
    _barBackground->setGeometry(bar);
    _bar->setGeometry(bar);
    // In a host of 300 by 200 with a bar of 20, buttons of 16 and a padding of 2, the bar starts
    // at y 180 and the button stands at 282, 182.
    _stop->move(width() - _st.buttonSize - _st.padding, bar.top() + (_st.barHeight - _st.buttonSize) / 2);
    _stop->raise();
}

JumbotronControlsAttendeeSkin::JumbotronControlsAttendeeSkin(const PlayerControlsStyle& style) : PlayerStripSkin(style)
{
    _background = makeRect({}, _st.stripBackground);
    _group = new QWidget(this);
    auto* row = new QHBoxLayout(_group);
    row->setContentsMargins(_st.padding, 0, _st.padding, 0);
    row->setSpacing(_st.spacing);
    row->addWidget(makeToggle(QStringLiteral("playPauseBtn"), platform::ui::SkinClass::of<PlayPauseButtonAttendeeSkin>(), _group));
    row->addWidget(makeToggle(QStringLiteral("muteBtn"), platform::ui::SkinClass::of<MuteButtonAttendeeSkin>(), _group));
    // Packs both buttons to the left, where the volume slider's fixed position expects them.
    row->addStretch(1);
    _volume = makeVolumeBar();
}

void JumbotronControlsAttendeeSkin::resizeEvent(QResizeEvent* event)
{
    PlayerStripSkin::resizeEvent(event);
    _background->setGeometry(rect());
    _group->setGeometry(rect());
    // Starts one spacing after the second button: with a padding of 2, buttons of 16 and a spacing
    // of 4, the buttons cover 2 to 18 and 22 to 38, and the slider begins at 42. A further button
    // in the row needs the factor 2 raised.
    _volume->setGeometry(_st.padding + 2 * (_st.buttonSize + _st.spacing), (height() - _st.buttonSize) / 2,
                         _st.volumeWidth, _st.buttonSize);
    _volume->raise();
}

} // namespace vx::attendee
