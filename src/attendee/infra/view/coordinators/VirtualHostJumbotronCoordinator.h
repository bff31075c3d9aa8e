// Makes a location's host (the virtual host, or the greeting panel's inner
// player) and its video jumbotron take turns: while the host plays the
// jumbotron is paused; when the host stops, pauses or ends, the host is
// hidden and the jumbotron plays, unless the attendee paused the jumbotron.
#pragma once

#include "platform/logging/Log.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace vx::attendee {

class PlayerComponentI;

class VirtualHostJumbotronCoordinator : public QObject {
    Q_OBJECT
public:
    static inline const QString LOGGER_NAME =
        QStringLiteral("com.kestrova.attendee.infra.view.coordinators.VirtualHostJumbotronCoordinator");

    // The players must outlive the coordinator or die with the same location.
    VirtualHostJumbotronCoordinator(PlayerComponentI* host, PlayerComponentI* jumbotron, bool isPlayedBefore,
                                    QObject* controls, QObject* parent = nullptr);
    ~VirtualHostJumbotronCoordinator() override;

    bool isJumbotronPausedByUser = false;

    void onMediaPlayerStateChange(const QString& state);

private:
    void listen(QObject* source, const QString& type, void (VirtualHostJumbotronCoordinator::*act)());
    void playingVirtualHost();
    void stoppingPausingVirtualHost();
    void playingJumbotron();
    void stoppingPausingJumbotron();

    platform::logging::Logger _logger;
    PlayerComponentI* _host;
    PlayerComponentI* _jumbotron;
    QPointer<QWidget> _hostView;
    QPointer<QWidget> _jumbotronView;
    bool _isPlayedBefore;
    std::optional<QString> _previousVirtualHostState;
};

} // namespace vx::attendee
