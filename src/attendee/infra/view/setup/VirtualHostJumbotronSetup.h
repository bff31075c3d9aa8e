// Gives a venue location its own media: the jumbotron, and a greeting panel
// or a virtual host. It decides what starts by itself (only on the first
// visit with this version of the greeting, remembered on the device), hands
// the host or greeting and a video jumbotron to a coordinator, follows the
// jumbotron's link and mutes the location's media under a foreground video.
#pragma once

#include "platform/logging/Log.h"
#include "platform/mvc/NotificationTable.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

namespace vx::platform::mvc {
class Facade;
class Notification;
} // namespace vx::platform::mvc
namespace vx::platform::runtime {
class LocalStore;
}
namespace vx::flashproxy::location {
struct LocationDesignFDTO;
}
namespace vx::flashproxy::exhibition {
struct CdnConfigurationFDTO;
}

namespace vx::attendee {

class BaseAdapter;
class Greeting;
class PlayerComponent;
class PlayerComponentI;
class VirtualHostJumbotronCoordinator;

class VirtualHostJumbotronSetup {
public:
    static inline const QString PLAYED_BEFORE = QStringLiteral("playedBefore");

    VirtualHostJumbotronSetup(std::shared_ptr<platform::mvc::Facade> facade,
                               std::shared_ptr<flashproxy::location::LocationDesignFDTO> design, QWidget* moduleView,
                               PlayerComponentI* jumbotronPlayer, QString locationKey, BaseAdapter* adapter,
                               QObject* otherGreetingControls,
                               std::shared_ptr<flashproxy::exhibition::CdnConfigurationFDTO> cdnConfiguration);
    ~VirtualHostJumbotronSetup();

    static QStringList listNotificationInterests();
    void execute(const platform::mvc::Notification& notification);

    void setGreetingJumbotronAndVirtualHost();
    void stopGreetingOrVortualHost();
    void mutePlayers(bool mute);
    void calculateVideoVisibility() {}

    // The store name for a user, a location and a greeting's update time text.
    static QString storeName(const QString& userPK, const QString& locationKey, const std::optional<QString>& updateTime);

    Greeting* greeting() const;
    PlayerComponent* virtualHostPlayer() const;
    VirtualHostJumbotronCoordinator* coordinator() const;
    bool isJumbotronMutedAutomatically = false;
    bool isGreetingMutedAutomatically = false;
    bool isVirtualHostMutedAutomatically = false;

private:
    // The names the setup answers, each with its answer.
    static const platform::mvc::NotificationTable<VirtualHostJumbotronSetup>& notifications();
    platform::runtime::LocalStore& store();
    bool playedBefore();
    void setPlayedBefore();
    QString addDynamicUrl(const QString& address) const;
    QString addStaticUrl(const QString& address) const;
    void makeVirtualHost(const QString& mediaUrl);
    void makeGreetingPanel();
    void start(bool videoJumbotron);
    void makeCoordinator(PlayerComponentI* host, QObject* controls);
    void onVirtualHostPlayerStateChangedHandler(const QString& state);
    void jumbotronClickHandler();
    void muteOne(PlayerComponentI* player, bool& flag, bool mute);
    QObject* virtualHostButton() const;
    PlayerComponentI* greetingPlayer() const;

    std::shared_ptr<platform::mvc::Facade> _facade;
    std::shared_ptr<flashproxy::location::LocationDesignFDTO> _design;
    QPointer<QWidget> _moduleView;
    PlayerComponentI* _jumbotronPlayer;
    QPointer<QWidget> _jumbotronView;
    QString _locationKey;
    QPointer<BaseAdapter> _adapter;
    QPointer<QObject> _otherGreetingControls;
    std::shared_ptr<flashproxy::exhibition::CdnConfigurationFDTO> _cdnConfiguration;

    QPointer<Greeting> _greeting;
    QPointer<PlayerComponent> _virtualHost;
    QPointer<VirtualHostJumbotronCoordinator> _coordinator;
    std::optional<QString> _previousHostState;
    bool _hostError = false;
    std::unique_ptr<platform::runtime::LocalStore> _store;
    // Deferred steps and listeners end with the aspect.
    std::unique_ptr<QObject> _lifetime;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    platform::logging::Logger _logger;
};

} // namespace vx::attendee
