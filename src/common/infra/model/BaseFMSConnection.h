#pragma once

#include "common/infra/model/BaseFMSConnectionEvent.h"
#include "platform/logging/Log.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtNetwork/QSslConfiguration>

#include <memory>
#include <optional>

namespace vx::platform::rtmp {
class NetConnection;
class Client;
struct NetStatusEvent;
} // namespace vx::platform::rtmp
namespace vx::platform::runtime {
class Timer;
}

namespace vx::infra {

// Reaches a media server through networks that block some ports or some
// RTMP variants: every server address is combined with every row of the
// port-and-protocol table, and the candidates are tried strictly one after
// another, one period each, until one connects. The winner stays; the others
// are closed. A hunt that ends in failure makes every later hunt of this
// object wait the longer retry period per candidate, until one succeeds.
class BaseFMSConnection : public QObject {
    Q_OBJECT

public:
    static constexpr int CONNECTION_TRIAL_TIMEOUT = 5'000;
    static constexpr int CONNECTION_RETRY_TIMEOUT = 8'000;

    BaseFMSConnection(QStringList fmsURIs, QList<PortAndProtocol> ports, QObject* parent = nullptr);
    ~BaseFMSConnection() override;

    // Starts a hunt; while connected reports ON_CONNECT (newConnection false)
    // at once; during a hunt does nothing.
    void connect();
    // Forgets the active connection, without an event; a running hunt goes on.
    void close();

    platform::rtmp::NetConnection* activeConnection() const { return _activeConnection.get(); }
    bool isConnected() const { return _activeConnection != nullptr; }
    bool isSearching() const { return _isSearching; }

    const QStringList& fmsURIs() const { return _fmsURIs; }
    const QList<PortAndProtocol>& ports() const { return _ports; }
    // The addresses of the candidates still to try; the first is being tried.
    const QStringList& optionalURIs() const { return _optionalURIs; }

    // The CA certificates that rtmps:// candidates trust (the system's by default).
    void setSslConfiguration(const QSslConfiguration& configuration) { _ssl = configuration; }

signals:
    void fmsEvent(const vx::infra::BaseFMSConnectionEvent& event);

protected:
    // The object whose methods the server calls, on every candidate.
    platform::rtmp::Client& client() const { return *_client; }
    const platform::logging::Logger& logger() const { return _logger; }

    // The candidate address of one server address and row: the protocol,
    // then the address with its port placeholder replaced by the row's port.
    virtual QString pushURI(const QString& address, const QString& protocol, const QString& port) const;
    // Makes the connection object of a candidate; throws when it cannot.
    virtual std::unique_ptr<platform::rtmp::NetConnection> createConnection();
    virtual void startTrial(platform::rtmp::NetConnection& connection, const QString& uri);

private:
    void listen(platform::rtmp::NetConnection& connection);
    void unlisten(platform::rtmp::NetConnection& connection);
    void onStatus(platform::rtmp::NetConnection* connection, const platform::rtmp::NetStatusEvent& event);
    void onSuccess(platform::rtmp::NetConnection* connection);
    void onClosed();
    void onTick();
    void onFinalFailure();
    void dropTimer();
    void closeCandidate(std::unique_ptr<platform::rtmp::NetConnection> candidate);
    void emitEvent(const QString& type, bool newConnection = false);

    QStringList _fmsURIs;
    QList<PortAndProtocol> _ports;
    std::vector<std::unique_ptr<platform::rtmp::NetConnection>> _optionalConnections;
    QStringList _optionalURIs;
    std::unique_ptr<platform::rtmp::NetConnection> _activeConnection;
    std::shared_ptr<platform::rtmp::Client> _client;
    std::unique_ptr<platform::runtime::Timer> _timer;
    bool _isSearching = false;
    bool _isRetrying = false;
    bool _finalWait = false; // every candidate dropped: the next tick is the final failure
    QSslConfiguration _ssl;
    platform::logging::Logger _logger;
};

} // namespace vx::infra
