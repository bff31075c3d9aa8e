#include "attendee/infra/view/components/player/PlayerControls.h"

#include "attendee/infra/view/components/player/HSlider.h"
#include "attendee/infra/view/components/player/PlayerComponentEventNames.h"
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

namespace E = PlayerComponentEventNames;
namespace MF = player::MediaFrameworkEvents;
using platform::ui::Button;
using platform::ui::Event;
using platform::ui::ToggleButton;

namespace {
// Hidden and out of the row's layout.
void takeOut(QWidget* w)
{
    if (!w)
        return;
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(false);
    w->setSizePolicy(policy);
    w->hide();
}
} // namespace

PlayerControls::PlayerControls(QWidget* parent) : SkinnableComponent(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

PlayerControls::~PlayerControls()
{
    if (_stage)
        _stage->removeEventFilter(this);
}

QList<platform::ui::SkinPartInfo> PlayerControls::skinParts() const
{
    return {{QStringLiteral("playPauseBtn"), true}, {QStringLiteral("stopBtn")}, {QStringLiteral("seekBar")},
            {QStringLiteral("volumeBar")}, {QStringLiteral("muteBtn")}, {QStringLiteral("fullscreenBtn")},
            {QStringLiteral("durationProgressLabel")}, {QStringLiteral("controlsBar")},
            {QStringLiteral("controlsBarBackground")}};
}

platform::ui::SkinClass PlayerControls::defaultSkinClass() const
{
    return platform::ui::SkinClass::of<PlayerControlsAttendeeSkin>();
}

ToggleButton* PlayerControls::playPauseBtn() { return findPart<ToggleButton>(QStringLiteral("playPauseBtn")); }
Button* PlayerControls::stopBtn() { return findPart<Button>(QStringLiteral("stopBtn")); }
HSlider* PlayerControls::seekBar() { return findPart<HSlider>(QStringLiteral("seekBar")); }
VolumeSlider* PlayerControls::volumeBar() { return findPart<VolumeSlider>(QStringLiteral("volumeBar")); }
ToggleButton* PlayerControls::muteBtn() { return findPart<ToggleButton>(QStringLiteral("muteBtn")); }
ToggleButton* PlayerControls::fullscreenBtn() { return findPart<ToggleButton>(QStringLiteral("fullscreenBtn")); }
platform::ui::Label* PlayerControls::durationProgressLabel()
{
    return findPart<platform::ui::Label>(QStringLiteral("durationProgressLabel"));
}
QWidget* PlayerControls::controlsBar() { return findPart<QWidget>(QStringLiteral("controlsBar")); }
QWidget* PlayerControls::controlsBarBackground() { return findPart<QWidget>(QStringLiteral("controlsBarBackground")); }

void PlayerControls::raiseControl(const char* type) { dispatchEvent(QString::fromLatin1(type)); }

void PlayerControls::partAdded(const QString& name, QObject* part)
{
    const QString click = QString::fromLatin1(Button::CLICK);
    if (name == QLatin1String("playPauseBtn")) {
        static_cast<ToggleButton*>(part)->addEventListener(click, this, [this](Event& e) {
            e.stopPropagation();
            playPausePressed();
        });
    } else if (name == QLatin1String("stopBtn")) {
        static_cast<Button*>(part)->addEventListener(click, this, [this](Event& e) {
            e.stopPropagation();
            raiseControl(E::STOP);
        });
    } else if (name == QLatin1String("seekBar")) {
        auto* bar = static_cast<HSlider*>(part);
        bar->addEventListener(QString::fromLatin1(HSlider::CHANGE_END), this, [this, bar](Event&) {
            SeekPositionEvent seek(QString::fromLatin1(SeekPositionEvent::SEEK), bar->value() / 1000);
            dispatchEvent(seek);
        });
    } else if (name == QLatin1String("volumeBar")) {
        auto* volume = static_cast<VolumeSlider*>(part);
        volume->addEventListener(QString::fromLatin1(VolumeEvent::SET_VOLUME), this, [this](Event& e) {
            const double level = static_cast<VolumeEvent&>(e)._volume;
            ChangeVolumeEvent change(level);
            dispatchEvent(change);
            if (ToggleButton* mute = muteBtn())
                mute->setSelected(level == 0);
        });
        volume->addEventListener(QString::fromLatin1(VolumeEvent::HIDE_VOLUME), this,
                                 [volume](Event&) { volume->setCurrentState(VolumeSlider::HIDDEN_STATE); });
    } else if (name == QLatin1String("muteBtn")) {
        auto* mute = static_cast<ToggleButton*>(part);
        // Heard once the click has flipped the selection.
        mute->addEventListener(QString::fromLatin1(ToggleButton::CHANGE), this,
                               [this, mute](Event&) { raiseControl(mute->isSelected() ? E::MUTE : E::UNMUTE); });
        mute->installEventFilter(this);
    } else if (name == QLatin1String("fullscreenBtn")) {
        auto* full = static_cast<ToggleButton*>(part);
        full->addEventListener(click, this, [this](Event& e) {
            e.stopPropagation();
            raiseControl(E::ENTER_FULLSCREEN);
        });
        if (mobile::DeviceFacts::isPhone())
            takeOut(full);
    } else if (name == QLatin1String("controlsBar")) {
        if (mobile::DeviceFacts::isPhone())
            if (auto* row = qobject_cast<QBoxLayout*>(static_cast<QWidget*>(part)->layout())) {
                QMargins m = row->contentsMargins();
                m.setLeft(8 * platform::ui::FACTOR);
                row->setContentsMargins(m);
            }
    }
}

void PlayerControls::createChildren()
{
    SkinnableComponent::createChildren();
    followStage();
}

void PlayerControls::followStage()
{
    if (fullscreenBtn() && window() != this) {
        _stage = window();
        _stage->installEventFilter(this);
    }
}

bool PlayerControls::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == muteBtn() && event->type() == QEvent::Enter) {
        if (VolumeSlider* volume = volumeBar()) {
            if (volume->currentState() != VolumeSlider::HIDDEN_STATE)
                volume->setCurrentState(VolumeSlider::HIDDEN_STATE);
            else
                volume->goTolLastVisibleState();
        }
    } else if (watched == _stage && event->type() == QEvent::WindowStateChange) {
        if (ToggleButton* full = fullscreenBtn())
            full->setSelected(_stage->windowState() & Qt::WindowFullScreen);
    }
    return SkinnableComponent::eventFilter(watched, event);
}

void PlayerControls::playPausePressed()
{
    HSlider* bar = seekBar();
    const bool play = bar ? (_paused || bar->value() == 0) : _paused;
    raiseControl(play ? E::PLAY : E::PAUSE);
}

void PlayerControls::setIsShowingControlsBar(bool showing)
{
    QWidget* bar = controlsBar();
    QWidget* background = controlsBarBackground();
    if (!bar || !background)
        return;
    bar->setVisible(showing);
    background->setVisible(showing);
}

QString PlayerControls::timeFormatFunc(double ms) const
{
    auto* bar = const_cast<PlayerControls*>(this)->seekBar();
    const bool hours = bar && bar->maximum() >= MILLISECONDS_IN_HOUR;
    return hours ? infra::DateUtils::formatTime(ms) : infra::DateUtils::formatTimeNoHours(ms);
}

void PlayerControls::setPlayer(QObject* player)
{
    QPointer<QObject> guarded(player);
    callLater([this, guarded] {
        if (guarded)
            bind(guarded);
    });
}

void PlayerControls::bind(QObject* player)
{
    auto* source = dynamic_cast<platform::ui::EventDispatcher*>(player);
    if (!source)
        return;
    source->addEventListener(QString::fromLatin1(MF::MEDIA_PLAYER_STATE_CHANGE), this,
                             [this](Event& e) { onState(e.dataAs<QString>()); });
    HSlider* bar = seekBar();
    if (!bar)
        return;
    source->addEventListener(QString::fromLatin1(MF::CURRENT_TIME_CHANGE), this,
                             [this](Event& e) { onTime(e.dataAs<double>()); });
    source->addEventListener(QString::fromLatin1(SeekPositionEvent::SET_MAXIMUM), this, [this](Event& e) {
        if (auto* maximum = dynamic_cast<SeekPositionEvent*>(&e))
            if (HSlider* b = seekBar())
                b->setMaximum(maximum->value * 1000);
    });
    bar->dataTipFormatFunction = [this](double ms) { return timeFormatFunc(ms); };
    bar->addEventListener(QString::fromLatin1(HSlider::THUMB_PRESS), this, [this](Event&) { _dragging = true; });
    bar->addEventListener(QString::fromLatin1(HSlider::THUMB_RELEASE), this, [this](Event&) { _dragging = false; });
    takeOut(muteBtn());
}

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
    if (!bar || _dragging)
        return;
    bar->setValue(seconds * 1000);
    if (platform::ui::Label* label = durationProgressLabel()) {
        const bool hours = bar->maximum() >= MILLISECONDS_IN_HOUR;
        const auto format = hours ? &infra::DateUtils::formatTime : &infra::DateUtils::formatTimeNoHours;
        label->setText(format(bar->value()) + QStringLiteral(" / ") + format(bar->maximum()));
    }
}

FullyCustomizedPlayerControls::FullyCustomizedPlayerControls(QObject* parent) : QObject(parent), EventDispatcher(this) {}

void FullyCustomizedPlayerControls::setPlayer(QObject* player)
{
    // Nothing depends on the states it hears.
    if (auto* source = dynamic_cast<platform::ui::EventDispatcher*>(player))
        source->addEventListener(QString::fromLatin1(MF::MEDIA_PLAYER_STATE_CHANGE), this, [](Event&) {});
}

void FullyCustomizedPlayerControls::playGreetingClicked()
{
    dispatchEvent(QString::fromLatin1(E::PLAY));
}

} // namespace vx::attendee
