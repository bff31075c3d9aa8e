#include "attendee/infra/view/components/player/Greeting.h"

#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "attendee/infra/view/components/player/PlayerComponentEventNames.h"
#include "attendee/infra/view/components/player/PlayerControls.h"
#include "attendee/infra/view/components/player/PlayerPartsStyle.h"
#include "attendee/infra/view/skins/player/PlayerControlSkins.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Scale.h"
#include "player/Events/MediaFrameworkEvents.h"

#include <QPainter>

namespace vx::attendee {

using E = PlayerComponentEventNames;
using platform::ui::scaled;

Greeting::Greeting(QWidget* parent)
    : Component(parent), _player(new PlayerComponent(this)), _innerControls(new PlayerControls(this))
{
    _innerControls->setSkinClass(platform::ui::SkinClass::of<GreetingPlayerControlsAttendeeSkin>());
    _player->setControls(_innerControls);
    _innerControls->setPlayer(_player);
    _innerControls->addEventListener(E::CLOSE_FOR_IOS, this, [this](platform::ui::Event&) { closeGreeting(); });
    _innerControls->hide();
    resize(sizeHint());
}

Greeting::~Greeting() = default;

QSize Greeting::sizeHint() const { return PlayerPartsStyle::standard().greeting; }

void Greeting::createChildren()
{
    move(closedPosition());
}

bool Greeting::isSliding() const { return _moveEffect && _moveEffect->isPlaying(); }

QPoint Greeting::openPosition() const
{
    const int parentWidth = parentWidget() ? parentWidget()->width() : width();
    return {(parentWidth - width()) / 2, PlayerPartsStyle::standard().greetingTop};
}

QPoint Greeting::closedPosition() const { return {openPosition().x(), -height()}; }

void Greeting::setControls(QObject* controls)
{
    _controls = controls;
    if (auto* source = dynamic_cast<platform::ui::EventDispatcher*>(controls))
        source->addEventListener(E::PLAY, this, [this](platform::ui::Event&) { locationPlayButtonClicked(); });
}

void Greeting::play()
{
    if (!_stateListener)
        _stateListener = _player->addEventListener(
            QString::fromLatin1(player::MediaFrameworkEvents::MEDIA_PLAYER_STATE_CHANGE), this,
            [this](platform::ui::Event& e) { onPlayerState(e.dataAs<QString>()); });
    if (_player->videoSource().isEmpty() && !videoSource.isEmpty())
        _player->setVideoSource(videoSource);
    if (_player->imageSource().isEmpty() && !imageSource.isEmpty())
        _player->setImageSource(imageSource);
    _isMoveEffectReveresed = false;
    if (!isSliding())
        slide(false);
    _innerControls->setIsShowingControlsBar(!_player->videoSource().isEmpty());
    _gotPlaybackErrorOrIsImageOnly = _player->isImageOnly;
}

void Greeting::closeGreeting()
{
    if (_stateListener)
        _player->removeEventListener(_stateListener);
    _stateListener = 0;
    _isMoveEffectReveresed = true;
    slide(true);
    _previousState.reset();
}

void Greeting::slide(bool reversed)
{
    if (_moveEffect) {
        // Possibly the effect whose end is being handled.
        _moveEffect->disconnect(this);
        _moveEffect->stop();
        _moveEffect->deleteLater();
    }
    const QPoint to = reversed ? closedPosition() : openPosition();
    _moveEffect = platform::ui::Effect::move(this, std::nullopt, to, SLIDE_MS, this);
    connect(_moveEffect, &platform::ui::Effect::finished, this, [this] { moveEffectEndHandler(); });
    moveEffectStartHandler();
    _moveEffect->play();
}

void Greeting::moveEffectStartHandler()
{
    _innerControls->setEnabled(false);
    _player->hide();
    GreetingEvent start(true, _isMoveEffectReveresed);
    dispatchEvent(start);
}

void Greeting::moveEffectEndHandler()
{
    GreetingEvent end(false, _isMoveEffectReveresed);
    dispatchEvent(end);
    isOpen = !_isMoveEffectReveresed;
    if (!_isMoveEffectReveresed) {
        _player->show();
        _player->play();
        _innerControls->setEnabled(true);
    }
}

void Greeting::onPlayerState(const QString& state)
{
    if (state == QLatin1String("playbackError"))
        _gotPlaybackErrorOrIsImageOnly = true;
    if (state == QLatin1String("ready")) {
        const bool ran = _previousState == QStringLiteral("buffering") || _previousState == QStringLiteral("playing")
                         || _previousState == QStringLiteral("paused");
        if (ran || _gotPlaybackErrorOrIsImageOnly) {
            closeGreeting();
            return;
        }
    }
    _previousState = state;
}

void Greeting::locationPlayButtonClicked()
{
    if (!_player->isPlaying() && !isSliding())
        play();
    else if (_player->isPlaying())
        _player->stop();
}

void Greeting::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    const int frame = PlayerPartsStyle::standard().greetingFrame;
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    _player->setGeometry(inner);
    _innerControls->setGeometry(inner);
}

void Greeting::enterEvent(QEnterEvent* event)
{
    _innerControls->show();
    _innerControls->raise();
    Component::enterEvent(event);
}

void Greeting::leaveEvent(QEvent* event)
{
    _innerControls->hide();
    Component::leaveEvent(event);
}

void Greeting::paintEvent(QPaintEvent*)
{
    // The frame: a dark panel with a light rim.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(infra::attendeePalette().greetingStroke, PlayerPartsStyle::standard().greetingStroke));
    p.setBrush(infra::attendeePalette().greetingFill);
    const int radius = PlayerPartsStyle::standard().greetingRadius;
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
}

} // namespace vx::attendee
