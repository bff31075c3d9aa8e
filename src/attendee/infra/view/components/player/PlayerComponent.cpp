/*
 * Puts a player made on first need, a still picture and an embedded video view under one widget,
 * driven by direct calls or by events from the bound controls. A start may have to wait: play()
 * hangs itself first on the player's readiness, then on the media's, and a later play, pause or
 * stop withdraws that wait. Full screen moves the inner visual element, not the component itself,
 * to the top window and brings it back on exit. layoutChildren places the parts in both states.
 */
#include "attendee/infra/view/components/player/PlayerComponent.h"

#include "attendee/infra/view/components/player/PlayerComponentEvents.h"
#include "attendee/infra/view/components/player/YoutubePlayer.h"
#include "attendee/infra/view/skins/player/PlayerControlSkins.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "mobile/infra/DeviceFacts.h"
#include "platform/media/MediaPlayer.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/VideoEvents.h"
#include "player/OSMFPlayer.h"

#include <QBoxLayout>
#include <QEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <exception>

namespace vx::attendee {

using E = PlayerComponentEventNames;
namespace MF = player::MediaFrameworkEvents;

PlayerComponentI::~PlayerComponentI() = default;


PlayerComponent::PlayerComponent(QWidget* parent)
    : Component(parent), _logger(platform::logging::Log::getLogger(LOGGER_NAME))
{
    // Later siblings stand above earlier ones, so the order of creation is the stacking order:
    // background, content, border, and inside the visual element backdrop, video, picture,
    // controls.
    _background = playerRect(this, infra::attendeePalette().playerBackground, {});
    _visualElementContainer = new QWidget(this);
    _youtubePlayer = new YoutubePlayer(_visualElementContainer);
    _visualElement = new QWidget(_visualElementContainer);
    _fullScreenBackground = playerRect(_visualElement, infra::attendeePalette().playerBackground, {});
    _videoContainer = new QWidget(_visualElement);
    _image = new infra::UserImageSmartLoader(_visualElement);
    _fullScreenControlsContainer = new QWidget(_visualElement);
    _border = playerRect(this, {}, infra::attendeePalette().playerBorder);
    _background->hide();
    _border->hide();
    _youtubePlayer->hide();
    _image->hide();
    _fullScreenBackground->hide();
    // Touches pass through until something turns them on.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent)
        resize(parent->size());
}

PlayerComponent::~PlayerComponent()
{
    cancelPlayWait();
    releaseControls(nullptr);
    if (_stage)
        _stage->removeEventFilter(this);
}

void PlayerComponent::createChildren()
{
    // A virtual host shows neither background nor border. setIsVirtualHost hides them as well, so
    // it works whether it is called before or after this.
    if (!_isVirtualHost) {
        _background->show();
        _border->setVisible(!mobile::DeviceFacts::isPhone());
    }
    layoutChildren();
}

// Makes the player on first need; plain getters such as volume() therefore create it too. Code
// that must not do so uses existingPlayer() or tests _player.
player::OSMFPlayer* PlayerComponent::ensurePlayer()
{
    if (!_player) {
        _player = new player::OSMFPlayer(_videoContainer);
        _player->setGeometry(_videoContainer->rect());
        // Qt leaves a child hidden when it is added to a parent that is already visible, so it has
        // to be shown explicitly.
        _player->show();
    }
    return _player;
}

player::OSMFPlayer* PlayerComponent::existingPlayer() const { return _player; }

player::PlayerI* PlayerComponent::videoDisplay() { return ensurePlayer(); }

QString PlayerComponent::videoSource() { return ensurePlayer()->source(); }

// Expects the player to exist. The flag matters because setVideoSource calls this for each usable
// source, and a second subscription would dispatch every change twice.
void PlayerComponent::subscribePlayerOnce()
{
    if (_subscribed)
        return;
    _subscribed = true;
    player::OSMFPlayer* p = _player;
    const auto pass = [this](const char* type) {
        _player->addEventListener(QString::fromLatin1(type), this, [this](platform::ui::Event& e) {
            // A new event takes over type and data, so the one still being delivered by the player
            // is not dispatched a second time.
            platform::ui::Event again(e.type(), false, e.data());
            dispatchEvent(again);
        });
    };
    pass(MF::MEDIA_PLAYER_STATE_CHANGE);
    pass(MF::CURRENT_TIME_CHANGE);
    // A change of seekability, in either direction, sends the current duration out as the new
    // maximum for a seek bar.
    p->addEventListener(QString::fromLatin1(MF::CAN_SEEK_CHANGE), this, [this](platform::ui::Event&) {
        SeekPositionEvent maximum(QString::fromLatin1(SeekPositionEvent::SET_MAXIMUM), _player->duration());
        dispatchEvent(maximum);
    });
}

void PlayerComponent::setVideoSource(const QString& source)
{
    player::OSMFPlayer* p = ensurePlayer();
    // An empty source hides the player and touches neither its source nor internalSource.
    if (source.isEmpty()) {
        p->hide();
    } else if (source.contains(QLatin1Char(' '))) {
        // A source with a space in it is refused: it is logged, and the player keeps what it had.
        _logger.error(QStringLiteral("Problematic video source - ") + source);
    } else {
        subscribePlayerOnce();
        // Subscribing came first so that events raised by setSource already reach the listeners.
        // The same source is not loaded again; it is played if it can be and auto play is on.
        if (source != p->source())
            p->setSource(source);
        else if (p->mediaPlayer()->canPlay() && p->autoPlay())
            p->play();
        internalSource = source;
        p->show();
    }
    calculateVideoVisibility();
}

void PlayerComponent::setImageSource(const QString& source)
{
    player::OSMFPlayer* p = ensurePlayer();
    _imageSource = source;
    _image->setSource(source);
    // Picture and video exclude each other: a non-empty source covers the player's place, an empty
    // one brings the player back.
    _image->setVisible(!source.isEmpty());
    p->setVisible(source.isEmpty());
    calculateVideoVisibility();
}

double PlayerComponent::volume() { return ensurePlayer()->volume(); }
void PlayerComponent::setVolume(double volume) { ensurePlayer()->setVolume(volume); }
bool PlayerComponent::isMute() { return ensurePlayer()->muted(); }
void PlayerComponent::setIsMute(bool mute) { ensurePlayer()->setMuted(mute); }
double PlayerComponent::seekPosition() { return ensurePlayer()->currentTime(); }

void PlayerComponent::setSeekPosition(double seconds)
{
    player::OSMFPlayer* p = ensurePlayer();
    // A seek that arrives while the media cannot seek is dropped, not kept for later.
    if (p->mediaPlayer()->canSeek())
        p->seek(seconds);
}

QString PlayerComponent::status() { return ensurePlayer()->mediaPlayerState(); }
bool PlayerComponent::isPlaying() { return ensurePlayer()->playing(); }
bool PlayerComponent::isAutoPlay() { return ensurePlayer()->autoPlay(); }
void PlayerComponent::setIsAutoPlay(bool autoPlay) { ensurePlayer()->setAutoPlay(autoPlay); }
void PlayerComponent::setCdnType(const QString& kind) { ensurePlayer()->setCdnType(kind); }

void PlayerComponent::setIsLooping(bool looping)
{
    _isLooping = looping;
    ensurePlayer()->setLoop(looping);
}

void PlayerComponent::setIsVirtualHost(bool virtualHost)
{
    // One-way: false is ignored, so a component once made a virtual host stays one.
    if (!virtualHost)
        return;
    _isVirtualHost = true;
    _background->hide();
    _border->hide();
}

void PlayerComponent::play()
{
    player::OSMFPlayer* p = ensurePlayer();
    // Withdraws an earlier wait first, so repeated calls leave at most one start pending.
    cancelPlayWait();
    platform::media::MediaPlayer* media = p->mediaPlayer();
    // Without media yet, the first report of readiness removes its own listener and calls play()
    // again, which may then go on to the second wait below.
    if (!media) {
        _readyWait = p->addEventListener(QString::fromLatin1(player::VideoEvents::MEDIA_PLAYER_READY), this,
                                         [this](platform::ui::Event&) {
                                             cancelPlayWait();
                                             play();
                                         });
        return;
    }
    if (!media->canPlay()) {
        // The media reports its readiness right after it can play; start behind that report.
        _canPlayWait = connect(media, &platform::media::MediaPlayer::canPlayChanged, this, [this](bool) {
            // Ends the connection at its first signal, so one wait leads to one start.
            cancelPlayWait();
            const quint64 turn = ++_playTurn;
            callLater([this, turn] {
                if (turn == _playTurn)
                    play();
            });
        });
        return;
    }
    // A standard exception thrown while starting ends here as a playback error instead of reaching
    // the caller, which may be a control listener.
    try {
        p->play();
    } catch (const std::exception& error) {
        failedToPlay(QString::fromUtf8(error.what()));
    }
}

void PlayerComponent::failedToPlay(const QString& message)
{
    _logger.error(message + QStringLiteral(" - videoSource = ") + (_player ? _player->source() : QString()));
    // The player is hidden before the error state goes out, so listeners to that state find it
    // already hidden.
    setVideoSource({});
    raiseState(QStringLiteral("playbackError"));
}

// Uses the same event type as the player's own state changes, so listeners need only one
// subscription for both.
void PlayerComponent::raiseState(const QString& state)
{
    platform::ui::Event change(QString::fromLatin1(MF::MEDIA_PLAYER_STATE_CHANGE), false, state);
    dispatchEvent(change);
}

void PlayerComponent::cancelPlayWait()
{
    // Voids a start already queued through callLater, which dropping the connection and the
    // listener below would not reach.
    ++_playTurn;
    disconnect(_canPlayWait);
    _canPlayWait = {};
    if (_readyWait && _player)
        _player->removeEventListener(_readyWait);
    _readyWait = 0;
}

void PlayerComponent::stop()
{
    cancelPlayWait();
    // With only a picture there is nothing to stop, so the ready state is reported directly and no
    // player is made for it.
    if (isImageOnly) {
        raiseState(QStringLiteral("ready"));
        return;
    }
    ensurePlayer()->stop();
}

void PlayerComponent::pause()
{
    // Also withdraws a pending start, so a clip paused before it could play does not begin later.
    cancelPlayWait();
    player::OSMFPlayer* p = ensurePlayer();
    if (p->mediaPlayer() && p->mediaPlayer()->canPause())
        p->pause();
}

void PlayerComponent::setControls(QObject* controls)
{
    _controls = controls;
    // Null or an object that dispatches no events is still stored as the controls, but there is
    // nothing to subscribe to.
    auto* source = dynamic_cast<platform::ui::EventDispatcher*>(controls);
    if (!source)
        return;
    const auto on = [&](const QString& type, std::function<void(platform::ui::Event&)> act) {
        // Each subscription is kept with its source, so releaseControls can undo it; the guarded
        // pointer covers controls destroyed earlier than this component.
        _controlListeners.append({QPointer<QObject>(controls), source->addEventListener(type, this, std::move(act))});
    };
    on(E::MUTE, [this](platform::ui::Event&) { setIsMute(true); });
    on(E::UNMUTE, [this](platform::ui::Event&) { setIsMute(false); });
    on(E::PLAY, [this](platform::ui::Event&) { play(); });
    on(E::PAUSE, [this](platform::ui::Event&) { pause(); });
    on(E::STOP, [this](platform::ui::Event&) { stop(); });
    on(E::ENTER_FULLSCREEN, [this](platform::ui::Event&) { fullScreen(); });
    on(E::EXIT_FULLSCREEN, [this](platform::ui::Event&) { exitFullScreen(); });
    on(E::DISCONNECT_FROM_CONTROLS, [this](platform::ui::Event&) {
        // Released after the current dispatch, which runs over a copy.
        releaseControls(_controls);
        _controls = nullptr;
    });
    on(QString::fromLatin1(SeekPositionEvent::SEEK), [this](platform::ui::Event& e) {
        // Listeners are chosen by type name alone, so the cast makes sure the event really carries
        // a position; others are ignored.
        if (auto* seek = dynamic_cast<SeekPositionEvent*>(&e))
            setSeekPosition(seek->value);
    });
    on(E::CHANGE_VOLUME, [this](platform::ui::Event& e) {
        if (auto* change = dynamic_cast<ChangeVolumeEvent*>(&e))
            setVolume(change->volume);
    });
}

void PlayerComponent::releaseControls(QObject* which)
{
    for (auto it = _controlListeners.begin(); it != _controlListeners.end();) {
        if (which && it->first != which) {
            ++it;
            continue;
        }
        // For controls already destroyed the pointer is null and so is the cast; the entry is then
        // just dropped from the list.
        if (auto* source = dynamic_cast<platform::ui::EventDispatcher*>(it->first.data()))
            source->removeEventListener(it->second);
        it = _controlListeners.erase(it);
    }
}

void PlayerComponent::setYoutubeSource(const QString& videoId)
{
    if (_killed)
        return;
    _youtubePlayer->show();
    // The embedded view needs the pointer, so the pass-through set in the constructor ends here.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    _youtubePlayer->initYouTubePlayer(videoId);
}

void PlayerComponent::removeYouTubePlayer()
{
    // Set even when the embedded view was never shown, so that a later setYoutubeSource does
    // nothing.
    _killed = true;
    if (!_youtubePlayer->isHidden())
        _youtubePlayer->remove();
}

QWidget* PlayerComponent::movedToFullScreen() const
{
    // isHidden() tells whether the view itself was hidden, not whether some ancestor is, so the
    // choice holds while the surrounding window is out of sight.
    return _youtubePlayer->isHidden() ? _visualElement : static_cast<QWidget*>(_youtubePlayer);
}

QWidget* PlayerComponent::enclosingPopupWindow() const
{
    QWidget* stage = window();
    // The walk starts at the grandparent and stops before the top window, so neither the direct
    // parent nor that window is ever returned.
    for (QWidget* w = parentWidget() ? parentWidget()->parentWidget() : nullptr; w && w != stage; w = w->parentWidget())
        if (auto* popup = dynamic_cast<infra::BaseTitleWindowI*>(w))
            return popup->widget();
    return nullptr;
}

void PlayerComponent::fullScreen()
{
    // A second call leaves full screen, which makes the enter event work as a toggle.
    if (_fullScreen) {
        exitFullScreen();
        return;
    }
    player::OSMFPlayer* p = ensurePlayer();
    // The bar's parent and width are noted before anything moves, since exitFullScreen restores
    // from them. Controls that are no widget give null here and the bar steps are skipped.
    _controlsView = qobject_cast<QWidget*>(_controls.data());
    _controlsContainer = _controlsView ? _controlsView->parentWidget() : nullptr;
    _controlsWidth = _controlsView ? _controlsView->width() : 0;
    p->streamProtectionOverride = true;
    if (_stage)
        _stage->removeEventFilter(this);
    _stage = window();
    _stage->installEventFilter(this);
    if (QWidget* popup = enclosingPopupWindow()) {
        // The width is saved before the popup is stretched to its parent's width; exitFullScreen
        // gives it back.
        _popupWidth = popup->width();
        if (popup->parentWidget())
            popup->resize(popup->parentWidget()->width(), popup->height());
        popup->hide();
    }
    _topLevel = _stage;
    QWidget* moved = movedToFullScreen();
    moved->setParent(_topLevel);
    moved->setGeometry(_topLevel->rect());
    // Changing a widget's parent hides it in Qt, so each move here is followed by show().
    moved->show();
    moved->raise();
    _fullScreenBackground->show();
    // Adding the flag keeps the other state bits, so a maximized window is maximized again once
    // the flag is removed.
    _stage->setWindowState(_stage->windowState() | Qt::WindowFullScreen);
    if (_controlsContainer) {
        _controlsView->setParent(_fullScreenControlsContainer);
        _controlsView->show();
    }
    _fullScreen = true;
    // Escape leaves full screen wherever the keyboard is: the window that
    // held the player is hidden meanwhile.
    qApp->installEventFilter(this);
    layoutChildren();
}

void PlayerComponent::exitFullScreen()
{
    if (!_fullScreen)
        return;
    // Cleared first: the window state change further down passes through eventFilter, which would
    // otherwise call this method again.
    _fullScreen = false;
    qApp->removeEventFilter(this);
    if (_controlsContainer && _controlsView) {
        _controlsView->resize(_controlsWidth, _controlsView->height());
        // A box layout gets the bar back in second place, or first if it is empty: 3 items give
        // index 1, none gives 0. Inserting also gives the bar its old parent again.
        if (auto* box = qobject_cast<QBoxLayout*>(_controlsContainer->layout()))
            box->insertWidget(qMin(1, box->count()), _controlsView);
        else
            _controlsView->setParent(_controlsContainer);
        _controlsView->show();
    }
    QWidget* moved = movedToFullScreen();
    moved->setParent(_visualElementContainer);
    moved->show();
    _fullScreenBackground->hide();
    if (_stage)
        _stage->setWindowState(_stage->windowState() & ~Qt::WindowFullScreen);
    // Found again by the same walk as on entry, since this component never left its own parent.
    if (QWidget* popup = enclosingPopupWindow()) {
        popup->resize(_popupWidth, popup->height());
        popup->show();
        // Centred after the width is restored: a 400 wide popup in a 1000 wide parent goes to x
        // 300.
        if (QWidget* parent = popup->parentWidget())
            popup->move((parent->width() - popup->width()) / 2, (parent->height() - popup->height()) / 2);
    }
    layoutChildren();
}

bool PlayerComponent::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the whole application, so it sees the key whichever widget has the focus;
    // returning true keeps Escape from doing anything further.
    if (_fullScreen && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        exitFullScreen();
        return true;
    }
    // Follows a window that left full screen by other means than exitFullScreen, such as the
    // window system.
    if (watched == _stage && event->type() == QEvent::WindowStateChange && _fullScreen
        && !(_stage->windowState() & Qt::WindowFullScreen))
        exitFullScreen();
    // The moved element now belongs to the top window, whose resizing need not resize this
    // component, so the layout is run from here.
    if (watched == _stage && event->type() == QEvent::Resize && _fullScreen)
        layoutChildren();
    return Component::eventFilter(watched, event);
}

void PlayerComponent::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    layoutChildren();
}

void PlayerComponent::layoutChildren()
{
    const QRect all = rect();
    _background->setGeometry(all);
    _border->setGeometry(all);
    _border->raise();
    _visualElementContainer->setGeometry(all);
    QWidget* moved = movedToFullScreen();
    if (_fullScreen && _topLevel)
        moved->setGeometry(_topLevel->rect());
    else
        moved->setGeometry(_visualElementContainer->rect());
    // When the embedded view is the one that moved, the visual element stays behind and still has
    // to fill its container.
    if (moved != _visualElement)
        _visualElement->setGeometry(_visualElementContainer->rect());
    const QRect inner = _visualElement->rect();
    _fullScreenBackground->setGeometry(inner);
    _videoContainer->setGeometry(inner);
    _image->setGeometry(inner);
    // Tested rather than ensured, so laying out does not create a player.
    if (_player)
        _player->setGeometry(_videoContainer->rect());
    int controlsHeight = 0;
    // The bar is placed only if it really was moved here; otherwise the container gets height 0.
    if (_fullScreen && _controlsView && _controlsView->parentWidget() == _fullScreenControlsContainer) {
        // The taller of hint and present height wins: 40 and 48 give 48, and with an inner height
        // of 1080 the container starts at y 1032.
        controlsHeight = qMax(_controlsView->sizeHint().height(), _controlsView->height());
        _controlsView->setGeometry(0, 0, inner.width(), controlsHeight);
    }
    _fullScreenControlsContainer->setGeometry(0, inner.height() - controlsHeight, inner.width(), controlsHeight);
    _fullScreenControlsContainer->raise();
}

} // namespace vx::attendee
