#include "attendee/infra/view/setup/VirtualHostJumbotronSetup.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/player/Greeting.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "attendee/infra/view/components/player/PlayerComponentEventNames.h"
#include "attendee/infra/view/components/player/VirtualHostButton.h"
#include "attendee/infra/view/coordinators/VirtualHostJumbotronCoordinator.h"
#include "attendee/infra/view/mediators/VirtualHostButtonMediator.h"
#include "attendee/infra/view/templates/BaseAdapter.h"
#include "common/helpScreen/HelpScreenNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/store/LocalStore.h"
#include "platform/runtime/Scheduler.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/OSMFPlayer.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QEvent>
#include <QMouseEvent>

namespace vx::attendee {

namespace {

// Hands a release of the pointer on the watched view to the callback.
class ClickWatch : public QObject {
public:
    ClickWatch(QObject* parent, std::function<void()> clicked) : QObject(parent), _clicked(std::move(clicked)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            _clicked();
        return false;
    }

private:
    std::function<void()> _clicked;
};

QString completeAgainst(const QString& base, const QString& address)
{
    if (address.isEmpty() || address.startsWith(QLatin1String("http")))
        return address;
    return address.startsWith(QLatin1Char('/')) ? base + address : base + QLatin1Char('/') + address;
}

} // namespace

VirtualHostJumbotronSetup::VirtualHostJumbotronSetup(
    std::shared_ptr<platform::mvc::Facade> facade, std::shared_ptr<flashproxy::location::LocationDesignFDTO> design,
    QWidget* moduleView, PlayerComponentI* jumbotronPlayer, QString locationKey, BaseAdapter* adapter,
    QObject* otherGreetingControls, std::shared_ptr<flashproxy::exhibition::CdnConfigurationFDTO> cdnConfiguration)
    : _facade(std::move(facade)), _design(std::move(design)), _moduleView(moduleView), _jumbotronPlayer(jumbotronPlayer),
      _jumbotronView(jumbotronPlayer ? jumbotronPlayer->widget() : nullptr), _locationKey(std::move(locationKey)),
      _adapter(adapter), _otherGreetingControls(otherGreetingControls), _cdnConfiguration(std::move(cdnConfiguration)),
      _lifetime(std::make_unique<QObject>()),
      _logger(platform::logging::Log::getLogger(
          QStringLiteral("com.kestrova.attendee.infra.view.setup.VirtualHostJumbotronSetup")))
{
}

VirtualHostJumbotronSetup::~VirtualHostJumbotronSetup() = default;

Greeting* VirtualHostJumbotronSetup::greeting() const { return _greeting; }
PlayerComponent* VirtualHostJumbotronSetup::virtualHostPlayer() const { return _virtualHost; }
VirtualHostJumbotronCoordinator* VirtualHostJumbotronSetup::coordinator() const { return _coordinator; }

QStringList VirtualHostJumbotronSetup::listNotificationInterests()
{
    return {AttendeeNotificationNames::MUTE_BACKGROUND_VIDEO, common::helpScreen::HelpScreenNotificationNames::HELP_SCREEN_HIDDEN,
            common::helpScreen::HelpScreenNotificationNames::SHOW_HELP_SCREEN};
}

const platform::mvc::NotificationTable<VirtualHostJumbotronSetup>& VirtualHostJumbotronSetup::notifications()
{
    using Self = VirtualHostJumbotronSetup;
    using HelpScreen = common::helpScreen::HelpScreenNotificationNames;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(AttendeeNotificationNames::MUTE_BACKGROUND_VIDEO, [](Self& self, bool mute) { self.mutePlayers(mute); })
            .on({HelpScreen::HELP_SCREEN_HIDDEN, HelpScreen::SHOW_HELP_SCREEN}, &Self::calculateVideoVisibility);
    return table;
}

void VirtualHostJumbotronSetup::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

QString VirtualHostJumbotronSetup::storeName(const QString& userPK, const QString& locationKey,
                                              const std::optional<QString>& updateTime)
{
    QString name = QStringLiteral("greeting_") + userPK + QLatin1Char('_') + locationKey;
    if (updateTime)
        name += QLatin1Char('_') + *updateTime;
    QString out;
    out.reserve(name.size());
    for (const QChar c : std::as_const(name)) {
        if (c.isSpace() || c == u'(' || c == u',')
            out += u'_';
        else if (c == u':')
            out += u'-';
        else
            out += c;
    }
    return out;
}

platform::runtime::LocalStore& VirtualHostJumbotronSetup::store()
{
    if (!_store) {
        const auto vars = _facade->retrieveProxyAs<infra::FlashVarsProxyI>(infra::InfraModelProxiesNames::FLASH_VARS_PROXY);
        std::optional<QString> updateTime;
        const auto& greeting = _design ? _design->locationGreeting : nullptr;
        if (greeting && greeting->updateTime && greeting->updateTime->date.isValid())
            updateTime = greeting->updateTime->date.toLocalTime().toString(Qt::TextDate);
        _store = std::make_unique<platform::runtime::LocalStore>(storeName(vars ? vars->userPK() : QString(), _locationKey, updateTime));
    }
    return *_store;
}

bool VirtualHostJumbotronSetup::playedBefore() { return store().value(PLAYED_BEFORE).toBool(); }

void VirtualHostJumbotronSetup::setPlayedBefore()
{
    store().setValue(PLAYED_BEFORE, true);
    store().flush();
}

QString VirtualHostJumbotronSetup::addDynamicUrl(const QString& address) const
{
    const auto vars = _facade->retrieveProxyAs<infra::FlashVarsProxyI>(infra::InfraModelProxiesNames::FLASH_VARS_PROXY);
    return completeAgainst(vars ? vars->kestrovaDynamicURL() : QString(), address);
}

QString VirtualHostJumbotronSetup::addStaticUrl(const QString& address) const
{
    const auto vars = _facade->retrieveProxyAs<infra::FlashVarsProxyI>(infra::InfraModelProxiesNames::FLASH_VARS_PROXY);
    return completeAgainst(vars ? vars->kestrovaStaticURL() : QString(), address);
}

QObject* VirtualHostJumbotronSetup::virtualHostButton() const
{
    const auto mediator = _facade->retrieveMediatorAs<VirtualHostButtonMediator>(
        AttendeeMediatorNames::VIRTUAL_HOST_BUTTON_MEDIATOR + infra::FlashVarsProxyI::GLOBAL_PK);
    return mediator ? mediator->virtualHostButton() : nullptr;
}

PlayerComponentI* VirtualHostJumbotronSetup::greetingPlayer() const { return _greeting ? _greeting->player() : nullptr; }

void VirtualHostJumbotronSetup::setGreetingJumbotronAndVirtualHost()
{
    bool videoJumbotron = false;
    const auto jumbotron = _design ? _design->jumbotron : nullptr;
    if (_jumbotronPlayer && _jumbotronView && jumbotron) {
        QWidget* view = _jumbotronPlayer->widget();
        if (jumbotron->type == QLatin1String("VIDEO")) {
            view->show();
            _jumbotronPlayer->setVideoSource(addStaticUrl(jumbotron->url));
            _jumbotronPlayer->setIsLooping(true);
            _jumbotronPlayer->setIsAutoPlay(true);
            _jumbotronPlayer->pause();
            videoJumbotron = true;
        } else if (jumbotron->type == QLatin1String("IMAGE")) {
            view->show();
            _jumbotronPlayer->setImageSource(addStaticUrl(jumbotron->url));
        }
        if (jumbotron->jumbotronLink) {
            view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            view->setCursor(Qt::PointingHandCursor);
            view->installEventFilter(new ClickWatch(_lifetime.get(), [this] { jumbotronClickHandler(); }));
        }
    }

    const auto greeting = _design ? _design->locationGreeting : nullptr;
    if (greeting && greeting->type == QLatin1String("VIRTUAL_HOST"))
        makeVirtualHost(greeting->mediaUrl);
    else if (greeting)
        makeGreetingPanel();

    start(videoJumbotron);

    if (!_virtualHost)
        if (auto* button = qobject_cast<QWidget*>(virtualHostButton()))
            button->hide();
    if (_adapter && !_greeting)
        _adapter->setHasGreeting(false);
    calculateVideoVisibility();
}

void VirtualHostJumbotronSetup::makeVirtualHost(const QString& mediaUrl)
{
    if (!_moduleView)
        return;
    const QSize bounds = _moduleView->size();
    auto* host = new PlayerComponent(_moduleView);
    _virtualHost = host;
    host->videoDisplay()->setMaintainOriginalSize(true);
    host->setMaximumSize(bounds);
    host->setIsAutoPlay(false);
    host->setVideoSource(addDynamicUrl(mediaUrl));
    host->setIsVirtualHost(true);
    // Standing at the module's bottom left, no larger than the module.
    host->resize(bounds);
    host->move(0, _moduleView->height() - host->height());
    host->show();
    host->raise();
    if (QObject* button = virtualHostButton()) {
        if (auto* view = qobject_cast<QWidget*>(button))
            view->show();
        if (auto* source = dynamic_cast<platform::ui::EventDispatcher*>(button))
            source->dispatchEvent(PlayerComponentEventNames::DISCONNECT_FROM_CONTROLS);
        host->setControls(button);
        if (auto* vh = qobject_cast<VirtualHostButton*>(button))
            vh->setPlayer(host);
    }
}

void VirtualHostJumbotronSetup::makeGreetingPanel()
{
    if (!_moduleView)
        return;
    const auto& record = _design->locationGreeting;
    auto* panel = new Greeting(_moduleView);
    _greeting = panel;
    panel->show();
    panel->raise();
    if (_adapter)
        panel->setControls(_adapter);
    else if (_otherGreetingControls)
        panel->setControls(_otherGreetingControls);
    if (record->type == QLatin1String("VIDEO") || record->type == QLatin1String("AUDIO")) {
        panel->videoSource = addDynamicUrl(record->mediaUrl);
        if (record->type == QLatin1String("AUDIO"))
            panel->imageSource = addStaticUrl(record->imageUrl);
    } else if (record->type == QLatin1String("IMAGE")) {
        panel->imageSource = addStaticUrl(record->imageUrl);
        panel->player()->isImageOnly = true;
    }
    if (_adapter)
        _adapter->setHasGreeting(true);
}

void VirtualHostJumbotronSetup::start(bool videoJumbotron)
{
    // Deferred steps run on the next frame, after the set-up has returned, and not after the aspect.
    std::weak_ptr<bool> alive = _alive;
    const auto later = [alive](std::function<void()> step) {
        platform::runtime::scheduler().callLater([alive, step = std::move(step)] {
            if (!alive.expired())
                step();
        });
    };

    const bool firstVisit = !playedBefore();
    if (videoJumbotron && _virtualHost) {
        if (firstVisit) {
            _virtualHost->setIsAutoPlay(true);
            _virtualHost->play();
            if (auto* vh = qobject_cast<VirtualHostButton*>(virtualHostButton()))
                vh->setCurrentState(VirtualHostButton::PLAYING);
        }
        later([this] {
            makeCoordinator(_virtualHost, nullptr);
            setPlayedBefore();
        });
    } else if (videoJumbotron && _greeting) {
        if (firstVisit)
            _greeting->play();
        later([this] {
            makeCoordinator(greetingPlayer(), _greeting ? _greeting->controls() : nullptr);
            setPlayedBefore();
        });
    } else if (_virtualHost) {
        if (firstVisit) {
            _virtualHost->setIsAutoPlay(true);
            _virtualHost->play();
            if (auto* vh = qobject_cast<VirtualHostButton*>(virtualHostButton()))
                vh->setCurrentState(VirtualHostButton::PLAYING);
            setPlayedBefore();
        }
        _virtualHost->addEventListener(QString::fromLatin1(player::MediaFrameworkEvents::MEDIA_PLAYER_STATE_CHANGE),
                                       _lifetime.get(),
                                       [this](platform::ui::Event& e) { onVirtualHostPlayerStateChangedHandler(e.dataAs<QString>()); });
    } else if (_greeting) {
        if (firstVisit) {
            setPlayedBefore();
            later([this] {
                if (_greeting)
                    _greeting->play();
            });
        } else {
            later([this] {
                if (_greeting)
                    _greeting->player()->stop();
            });
        }
    } else if (videoJumbotron) {
        _jumbotronPlayer->play();
    }
}

void VirtualHostJumbotronSetup::makeCoordinator(PlayerComponentI* host, QObject* controls)
{
    if (!host || !_jumbotronView)
        return;
    // Read at this moment: the first visit's plays are already issued.
    _coordinator = new VirtualHostJumbotronCoordinator(host, _jumbotronPlayer, playedBefore(), controls, _lifetime.get());
}

void VirtualHostJumbotronSetup::onVirtualHostPlayerStateChangedHandler(const QString& state)
{
    if (!_virtualHost)
        return;
    if (state == QLatin1String("playing") || state == QLatin1String("buffering")) {
        _virtualHost->show();
    } else if (state == QLatin1String("playbackError")) {
        _hostError = true;
    } else if (state == QLatin1String("ready")) {
        if (_previousHostState == QStringLiteral("buffering") || _previousHostState == QStringLiteral("playing") || _hostError) {
            _virtualHost->hide();
            _hostError = false;
        }
    }
    _previousHostState = state;
}

void VirtualHostJumbotronSetup::jumbotronClickHandler()
{
    const auto jumbotron = _design ? _design->jumbotron : nullptr;
    const auto link = jumbotron ? jumbotron->jumbotronLink : nullptr;
    if (!link || link->fullUrl.isEmpty())
        return;
    if (link->linkType == QLatin1String("LOCATION"))
        _facade->sendNotification(AttendeeNotificationNames::CHANGE_LOCATION,
                                  std::make_shared<infra::ChangeLocationPayload>(link->locationPK, link->locationType, link->nodeId));
    else
        _facade->sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, link->fullUrl);
}

void VirtualHostJumbotronSetup::muteOne(PlayerComponentI* player, bool& flag, bool mute)
{
    if (!player)
        return;
    if (player->isMute()) {
        if (flag) {
            player->setIsMute(mute);
            flag = false;
        }
    } else {
        player->setIsMute(mute);
        flag = mute;
    }
}

void VirtualHostJumbotronSetup::mutePlayers(bool mute)
{
    muteOne(_jumbotronView ? _jumbotronPlayer : nullptr, isJumbotronMutedAutomatically, mute);
    muteOne(greetingPlayer(), isGreetingMutedAutomatically, mute);
    muteOne(_virtualHost.data(), isVirtualHostMutedAutomatically, mute);
}

void VirtualHostJumbotronSetup::stopGreetingOrVortualHost()
{
    if (_greeting)
        _greeting->player()->stop();
    else if (_virtualHost)
        _virtualHost->stop();
}

} // namespace vx::attendee
