/*
 * Turns two event sources, the host's media states and the play, stop and pause events of up to
 * three control sets, into show, hide, play, pause and stop calls on the two players. Control
 * events go straight to the four turn-taking methods; media states pass through
 * onMediaPlayerStateChange, which recognises an ended or never started host.
 * isJumbotronPausedByUser links both paths: it decides whether the jumbotron plays once the host
 * gives way.
 */
#include "attendee/infra/view/coordinators/VirtualHostJumbotronCoordinator.h"

#include "attendee/infra/view/components/player/PlayerComponentEventNames.h"
#include "attendee/infra/view/components/player/PlayerComponentI.h"
#include "platform/ui/Event.h"
#include "player/Events/MediaFrameworkEvents.h"

#include <QWidget>

namespace vx::attendee {

using E = PlayerComponentEventNames;

// Both players must be non-null, since their widgets are read at once; the controls may be null.
VirtualHostJumbotronCoordinator::VirtualHostJumbotronCoordinator(PlayerComponentI* host, PlayerComponentI* jumbotron,
                                                                 bool isPlayedBefore, QObject* controls, QObject* parent)
    : QObject(parent), _logger(platform::logging::Log::getLogger(LOGGER_NAME)), _host(host), _jumbotron(jumbotron),
      _hostView(host->widget()), _jumbotronView(jumbotron->widget()), _isPlayedBefore(isPlayedBefore)
{
    host->events().addEventListener(QString::fromLatin1(player::MediaFrameworkEvents::MEDIA_PLAYER_STATE_CHANGE), this,
                                    [this](platform::ui::Event& e) { onMediaPlayerStateChange(e.dataAs<QString>()); });
    if (controls) {
        listen(controls, E::PLAY, &VirtualHostJumbotronCoordinator::playingVirtualHost);
        listen(controls, E::STOP, &VirtualHostJumbotronCoordinator::stoppingPausingVirtualHost);
        listen(controls, E::PAUSE, &VirtualHostJumbotronCoordinator::stoppingPausingVirtualHost);
    }
    // PAUSE is not listened for here: a pause on the host's own bar leaves the host visible and
    // the jumbotron as it is.
    if (QObject* own = host->controls()) {
        listen(own, E::PLAY, &VirtualHostJumbotronCoordinator::playingVirtualHost);
        listen(own, E::STOP, &VirtualHostJumbotronCoordinator::stoppingPausingVirtualHost);
    }
    if (QObject* own = jumbotron->controls()) {
        listen(own, E::PLAY, &VirtualHostJumbotronCoordinator::playingJumbotron);
        listen(own, E::STOP, &VirtualHostJumbotronCoordinator::stoppingPausingJumbotron);
        listen(own, E::PAUSE, &VirtualHostJumbotronCoordinator::stoppingPausingJumbotron);
    }
    // Catches up with a state reached before the listener existed. No previous state is known yet,
    // so only _isPlayedBefore can cause a handover here.
    onMediaPlayerStateChange(host->status());
}

VirtualHostJumbotronCoordinator::~VirtualHostJumbotronCoordinator() = default;

void VirtualHostJumbotronCoordinator::listen(QObject* source, const QString& type, void (VirtualHostJumbotronCoordinator::*act)())
{
    if (auto* events = dynamic_cast<platform::ui::EventDispatcher*>(source))
        events->addEventListener(type, this, [this, act](platform::ui::Event&) {
            // The QPointers turn null when a widget is destroyed, while the raw player pointers
            // would dangle, so the views are checked before a player is used.
            if (_hostView && _jumbotronView)
                (this->*act)();
        });
}

void VirtualHostJumbotronCoordinator::onMediaPlayerStateChange(const QString& state)
{
    if (!_hostView || !_jumbotronView)
        return;
    _logger.debug(QStringLiteral("onMediaPlayerStateChange = {0}, _previousVirtualHostState = {1}"), state,
                  _previousVirtualHostState.value_or(QStringLiteral("null")));
    const bool wasRunning = _previousVirtualHostState == QStringLiteral("playing") || _previousVirtualHostState == QStringLiteral("buffering");
    // Playing then ready, with the player no longer playing, is an end; loading then ready is not,
    // as nothing ran before.
    const bool ended = state == QLatin1String("ready") && !_host->isPlaying() && wasRunning;
    const bool notStartedLater = (state == QLatin1String("ready") || state == QLatin1String("uninitialized")) && _isPlayedBefore;
    if (ended || notStartedLater) {
        // Cleared so that the handover for an earlier visit happens once; later ones need a run
        // before them.
        _isPlayedBefore = false;
        stoppingPausingVirtualHost();
    }
    _previousVirtualHostState = state;
}

void VirtualHostJumbotronCoordinator::playingVirtualHost()
{
    _host->widget()->show();
    if (_jumbotron->isPlaying()) {
        // This pause comes from the host, so the jumbotron may resume later. If it was not
        // playing, the flag is left alone and an attendee's pause survives.
        isJumbotronPausedByUser = false;
        _jumbotron->pause();
    }
}

void VirtualHostJumbotronCoordinator::stoppingPausingVirtualHost()
{
    _host->widget()->hide();
    if (!isJumbotronPausedByUser)
        _jumbotron->play();
}

void VirtualHostJumbotronCoordinator::playingJumbotron()
{
    // Cleared before the stop, because the host may report ready during that call and the handover
    // then reads this flag. That handover is also what hides the host.
    isJumbotronPausedByUser = false;
    if (_host->isPlaying())
        _host->stop();
}

void VirtualHostJumbotronCoordinator::stoppingPausingJumbotron() { isJumbotronPausedByUser = true; }

} // namespace vx::attendee
