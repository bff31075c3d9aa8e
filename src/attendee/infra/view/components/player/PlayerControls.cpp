/*
 * Turns presses on the skin's buttons and sliders into control events raised on the controls
 * themselves, and shows the state, time and duration that a player reports back. Parts are wired
 * through one table as the skin adds them, while setPlayer() later binds the other direction, from
 * player to parts. The two directions share a paused flag, a dragging flag and the seek bar's
 * value, which together decide what a press means and whether a time report may move the thumb.
 * The bar counts milliseconds and the events carry seconds, so values are converted at that
 * border. A second, widget-free event source at the end raises play directly.
 */
#include "attendee/infra/view/components/player/PlayerControls.h"

#include "attendee/infra/view/components/player/HSlider.h"
#include "attendee/infra/view/components/player/PlayerComponentEvents.h"
#include "attendee/infra/view/components/player/VolumeSlider.h"
#include "attendee/infra/view/skins/player/PlayerControlSkins.h"
#include "common/infra/utils/DateUtils.h"
#include "mobile/infra/DeviceFacts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"
#include "player/Events/MediaFrameworkEvents.h"

#include <QBoxLayout>
#include <QEvent>

namespace vx::attendee {

using E = PlayerComponentEventNames;
namespace MF = player::MediaFrameworkEvents;
using platform::ui::Button;
using platform::ui::Event;
using platform::ui::ToggleButton;

namespace {

// The names of the skin's parts, for the part table and the accessors.
namespace part {
const QString PLAY_PAUSE = QStringLiteral("playPauseBtn");
const QString STOP = QStringLiteral("stopBtn");
const QString SEEK_BAR = QStringLiteral("seekBar");
const QString VOLUME_BAR = QStringLiteral("volumeBar");
const QString MUTE = QStringLiteral("muteBtn");
const QString FULLSCREEN = QStringLiteral("fullscreenBtn");
const QString DURATION_PROGRESS_LABEL = QStringLiteral("durationProgressLabel");
const QString CONTROLS_BAR = QStringLiteral("controlsBar");
const QString CONTROLS_BAR_BACKGROUND = QStringLiteral("controlsBarBackground");
} // namespace part

// Hidden and out of the row's layout.
void takeOut(QWidget* w)
{
    if (!w)
        return;
    // A hidden widget whose policy retains its size would still leave a gap in the row, so that
    // flag is cleared before hiding.
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(false);
    w->setSizePolicy(policy);
    w->hide();
}
} // namespace

PlayerControls::PlayerControls(QWidget* parent) : SkinnableComponent(parent)
{
    // Takes whatever width the row offers but keeps to the height of the size hint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

PlayerControls::~PlayerControls()
{
    // The window can outlive the controls, so the filter set by followStage() is taken off here.
    if (_stage)
        _stage->removeEventFilter(this);
}

const QList<platform::ui::SkinPartRoute<PlayerControls>>& PlayerControls::partTable()
{
    using Self = PlayerControls;
    // Built once and shared by every instance, which is why the handlers capture nothing and
    // receive the controls as an argument. The same table serves skinParts() and partAdded(), so a
    // new part needs just one entry here.
    static const QList<platform::ui::SkinPartRoute<PlayerControls>> parts{
        {part::PLAY_PAUSE, true,
         [](Self& self, QObject* part) {
             auto* button = static_cast<ToggleButton*>(part);
             // The click is only kept from travelling further up; the action hangs on the change
             // event below.
             button->addEventListener(QString::fromLatin1(Button::CLICK), &self,
                                      [](Event& e) { e.stopPropagation(); });
             // Heard once the press has flipped the button: the player's
             // answer (playing, paused) then sets its look last.
             button->addEventListener(QString::fromLatin1(ToggleButton::CHANGE), &self,
                                      [&self](Event&) { self.playPausePressed(); });
         }},
        {part::STOP, false,
         [](Self& self, QObject* part) {
             static_cast<Button*>(part)->addEventListener(QString::fromLatin1(Button::CLICK), &self, [&self](Event& e) {
                 e.stopPropagation();
                 self.raiseControl(E::STOP);
             });
         }},
        {part::SEEK_BAR, false,
         [](Self& self, QObject* part) {
             auto* bar = static_cast<HSlider*>(part);
             // The seek goes out when the change ends, not on the way. The event wants seconds: a
             // bar value of 90000 is sent as 90.
             bar->addEventListener(QString::fromLatin1(HSlider::CHANGE_END), &self, [&self, bar](Event&) {
                 SeekPositionEvent seek(QString::fromLatin1(SeekPositionEvent::SEEK), bar->value() / 1000);
                 self.dispatchEvent(seek);
             });
         }},
        {part::VOLUME_BAR, false,
         [](Self& self, QObject* part) {
             auto* volume = static_cast<VolumeSlider*>(part);
             volume->addEventListener(QString::fromLatin1(VolumeEvent::SET_VOLUME), &self, [&self](Event& e) {
                 const double level = static_cast<VolumeEvent&>(e)._volume;
                 ChangeVolumeEvent change(level);
                 self.dispatchEvent(change);
                 // The mute button follows the slider: level 0 selects it, 0.25 unselects it.
                 if (ToggleButton* mute = self.muteBtn())
                     mute->setSelected(level == 0);
             });
             volume->addEventListener(QString::fromLatin1(VolumeEvent::HIDE_VOLUME), &self,
                                      [volume](Event&) { volume->setCurrentState(VolumeSlider::HIDDEN_STATE); });
         }},
        {part::MUTE, false,
         [](Self& self, QObject* part) {
             auto* mute = static_cast<ToggleButton*>(part);
             // Heard once the click has flipped the selection.
             mute->addEventListener(QString::fromLatin1(ToggleButton::CHANGE), &self, [&self, mute](Event&) {
                 self.raiseControl(mute->isSelected() ? E::MUTE : E::UNMUTE);
             });
             // Lets eventFilter() see the pointer enter the button, which opens or closes the
             // volume slider.
             mute->installEventFilter(&self);
         }},
        {part::FULLSCREEN, false,
         [](Self& self, QObject* part) {
             auto* full = static_cast<ToggleButton*>(part);
             full->addEventListener(QString::fromLatin1(Button::CLICK), &self, [&self](Event& e) {
                 e.stopPropagation();
                 // Also raised to leave full screen, because the player takes this event as a
                 // toggle. The button's look is corrected from the window's state in
                 // eventFilter().
                 self.raiseControl(E::ENTER_FULLSCREEN);
             });
             // On a phone the button is hidden but remains a part, so fullscreenBtn() still finds
             // it.
             if (mobile::DeviceFacts::isPhone())
                 takeOut(full);
         }},
        {part::DURATION_PROGRESS_LABEL, false, {}},
        {part::CONTROLS_BAR, false,
         [](Self&, QObject* part) {
             if (mobile::DeviceFacts::isPhone())
                 if (auto* row = qobject_cast<QBoxLayout*>(static_cast<QWidget*>(part)->layout())) {
                     // Only the left margin changes; the skin's other three are read first and
                     // written back.
                     QMargins m = row->contentsMargins();
                     m.setLeft(PlayerControlsStyle::standard().phoneBarInset);
                     row->setContentsMargins(m);
                 }
         }},
        {part::CONTROLS_BAR_BACKGROUND, false, {}},
    };
    return parts;
}

QList<platform::ui::SkinPartInfo> PlayerControls::skinParts() const
{
    return platform::ui::skinPartsOf(partTable());
}

platform::ui::SkinClass PlayerControls::defaultSkinClass() const
{
    return platform::ui::SkinClass::of<PlayerControlsAttendeeSkin>();
}

// The accessors look the part up at the time of the call and can yield null, so callers test the
// result before using it.
ToggleButton* PlayerControls::playPauseBtn() { return findPart<ToggleButton>(part::PLAY_PAUSE); }
Button* PlayerControls::stopBtn() { return findPart<Button>(part::STOP); }
HSlider* PlayerControls::seekBar() { return findPart<HSlider>(part::SEEK_BAR); }
VolumeSlider* PlayerControls::volumeBar() { return findPart<VolumeSlider>(part::VOLUME_BAR); }
ToggleButton* PlayerControls::muteBtn() { return findPart<ToggleButton>(part::MUTE); }
ToggleButton* PlayerControls::fullscreenBtn() { return findPart<ToggleButton>(part::FULLSCREEN); }
platform::ui::Label* PlayerControls::durationProgressLabel()
{
    return findPart<platform::ui::Label>(part::DURATION_PROGRESS_LABEL);
}
QWidget* PlayerControls::controlsBar() { return findPart<QWidget>(part::CONTROLS_BAR); }
QWidget* PlayerControls::controlsBarBackground() { return findPart<QWidget>(part::CONTROLS_BAR_BACKGROUND); }

void PlayerControls::raiseControl(const QString& type) { dispatchEvent(type); }

void PlayerControls::partAdded(const QString& name, QObject* part)
{
    platform::ui::routePartAdded(partTable(), *this, name, part);
}

void PlayerControls::createChildren()
{
    // Must come before followStage(), which needs the full-screen button to be there.
    SkinnableComponent::createChildren();
    followStage();
}

void PlayerControls::followStage()
{
    // A widget without a parent is its own window; there is then no separate stage to watch.
    if (fullscreenBtn() && window() != this) {
        _stage = window();
        _stage->installEventFilter(this);
    }
}

bool PlayerControls::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on entering only: a hidden slider returns to its last visible state, a visible one is
    // hidden. Leaving the button changes nothing here.
    if (watched == muteBtn() && event->type() == QEvent::Enter) {
        if (VolumeSlider* volume = volumeBar()) {
            if (volume->currentState() != VolumeSlider::HIDDEN_STATE)
                volume->setCurrentState(VolumeSlider::HIDDEN_STATE);
            else
                volume->goTolLastVisibleState();
        }
    } else if (watched == _stage && event->type() == QEvent::WindowStateChange) {
        // Read from the window rather than from the press, so the button is also right when full
        // screen is entered or left by other means.
        if (ToggleButton* full = fullscreenBtn())
            full->setSelected(_stage->windowState() & Qt::WindowFullScreen);
    }
    // The event is only observed, so it goes on to the base class and to its target.
    return SkinnableComponent::eventFilter(watched, event);
}

void PlayerControls::playPausePressed()
{
    HSlider* bar = seekBar();
    // The bar at 0 stands for media that ended or has not begun, and the
    // button then shows the play symbol; media that plays its first second
    // shows the pause symbol and pauses like any other.
    // The press has flipped the button: it showed the play symbol when it
    // is unselected now.
    ToggleButton* button = playPauseBtn();
    const bool showsPlay = !button || !button->isSelected();
    // After "ready" the button is selected and the bar is at 0; the press unselects it, so
    // showsPlay is true and PLAY is raised. While media plays at 0 the button is unselected; the
    // press selects it, showsPlay is false and PAUSE is raised. Once paused, the answer is PLAY
    // wherever the bar stands. Without a seek bar the paused flag alone decides.
    const bool play = bar ? (_paused || (showsPlay && bar->value() == 0)) : _paused;
    raiseControl(play ? E::PLAY : E::PAUSE);
}

void PlayerControls::setIsShowingControlsBar(bool showing)
{
    QWidget* bar = controlsBar();
    QWidget* background = controlsBarBackground();
    // Bar and background change together or not at all.
    if (!bar || !background)
        return;
    bar->setVisible(showing);
    background->setVisible(showing);
}

QString PlayerControls::timeFormatFunc(double ms) const
{
    auto* bar = const_cast<PlayerControls*>(this)->seekBar();
    // The length of the media picks the format, not the time shown, so five minutes into a
    // two-hour recording is already written with hours. The cast is needed because the part
    // accessors are not const.
    const bool hours = bar && bar->maximum() >= MILLISECONDS_IN_HOUR;
    return hours ? infra::DateUtils::formatTime(ms) : infra::DateUtils::formatTimeNoHours(ms);
}

void PlayerControls::setPlayer(QObject* player)
{
    // The binding runs later and the player may be destroyed by then; the guarded pointer is null
    // in that case and the binding is skipped.
    QPointer<QObject> guarded(player);
    callLater([this, guarded] {
        if (guarded)
            bind(guarded);
    });
}

void PlayerControls::bind(QObject* player)
{
    // Null and objects that dispatch no events both end here as null and are ignored.
    auto* source = dynamic_cast<platform::ui::EventDispatcher*>(player);
    if (!source)
        return;
    source->addEventListener(QString::fromLatin1(MF::MEDIA_PLAYER_STATE_CHANGE), this,
                             [this](Event& e) { onState(e.dataAs<QString>()); });
    HSlider* bar = seekBar();
    // States are followed even without a seek bar; time, duration and dragging need one. The bar
    // must therefore exist when the deferred binding runs.
    if (!bar)
        return;
    source->addEventListener(QString::fromLatin1(MF::CURRENT_TIME_CHANGE), this,
                             [this](Event& e) { onTime(e.dataAs<double>()); });
    // The duration arrives in seconds, so 120 sets a maximum of 120000. The bar is looked up again
    // when the event comes, not kept from the binding.
    source->addEventListener(QString::fromLatin1(SeekPositionEvent::SET_MAXIMUM), this, [this](Event& e) {
        if (auto* maximum = dynamic_cast<SeekPositionEvent*>(&e))
            if (HSlider* b = seekBar())
                b->setMaximum(maximum->value * 1000);
    });
    bar->dataTipFormatFunction = [this](double ms) { return timeFormatFunc(ms); };
    // While the thumb is held, onTime() leaves the bar alone.
    bar->addEventListener(QString::fromLatin1(HSlider::THUMB_PRESS), this, [this](Event&) { _dragging = true; });
    bar->addEventListener(QString::fromLatin1(HSlider::THUMB_RELEASE), this, [this](Event&) { _dragging = false; });
    // Controls with a seek bar show no mute button once bound; the call accepts null if the skin
    // has none.
    takeOut(muteBtn());
}

// A selected button shows the play symbol, an unselected one the pause symbol. States not named
// here leave the flag, the button and the bar as they were.
void PlayerControls::onState(const QString& state)
{
    ToggleButton* button = playPauseBtn();
    if (state == QLatin1String("playing")) {
        _paused = false;
        if (button)
            button->setSelected(false);
    } else if (state == QLatin1String("paused")) {
        _paused = true;
        if (button)
            button->setSelected(true);
    } else if (state == QLatin1String("ready") || state == QLatin1String("loading")) {
        // Not paused, yet the play symbol shows. Setting the bar to 0 is what lets
        // playPausePressed() tell this case from running media and raise PLAY.
        _paused = false;
        if (button)
            button->setSelected(true);
        if (HSlider* bar = seekBar())
            bar->setValue(0);
    }
}

void PlayerControls::onTime(double seconds)
{
    HSlider* bar = seekBar();
    // A time report during a drag would pull the thumb away from the user's pointer. The label
    // waits as well.
    if (!bar || _dragging)
        return;
    bar->setValue(seconds * 1000);
    if (platform::ui::Label* label = durationProgressLabel()) {
        const bool hours = bar->maximum() >= MILLISECONDS_IN_HOUR;
        const auto format = hours ? &infra::DateUtils::formatTime : &infra::DateUtils::formatTimeNoHours;
        // Written from the bar after it was set, so the label agrees with the thumb. Both halves
        // use the format chosen by the maximum.
        label->setText(format(bar->value()) + QStringLiteral(" / ") + format(bar->maximum()));
    }
}

// The QObject base is built first and then handed to the dispatcher, so this object can serve as a
// player's controls without being a widget.
FullyCustomizedPlayerControls::FullyCustomizedPlayerControls(QObject* parent) : QObject(parent), EventDispatcher(this) {}

void FullyCustomizedPlayerControls::setPlayer(QObject* player)
{
    // Nothing depends on the states it hears.
    if (auto* source = dynamic_cast<platform::ui::EventDispatcher*>(player))
        source->addEventListener(QString::fromLatin1(MF::MEDIA_PLAYER_STATE_CHANGE), this, [](Event&) {});
}

void FullyCustomizedPlayerControls::playGreetingClicked()
{
    // Raises PLAY whatever the player is doing, since no paused state is kept here.
    dispatchEvent(E::PLAY);
}

} // namespace vx::attendee
