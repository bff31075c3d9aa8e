/*
 * Finds a working server connection by trying every pairing of address and port row, one at a
 * time, until one reports success. connect() builds the candidates and starts the timer, onTick()
 * moves from one candidate to the next, and onStatus() turns connection reports into a win, a
 * closure or a log line. The candidate and URI lists run in parallel and must change together. A
 * null timer is the sign, checked after calls that may re-enter, that the hunt has ended. Outcomes
 * reach listeners through fmsEvent.
 */
#include "common/infra/model/BaseFMSConnection.h"

#include "platform/rtmp/NetConnection.h"
#include "platform/runtime/Scheduler.h"

#include <exception>

namespace vx::infra {

using platform::rtmp::NetConnection;
using platform::rtmp::NetStatusEvent;

namespace {
// The word in a server address where the row's port belongs.
const QString PORT_PLACEHOLDER = QStringLiteral("port");
} // namespace

// One client object is shared by every connection. The SSL configuration starts as the default in
// force at construction.
BaseFMSConnection::BaseFMSConnection(QStringList fmsURIs, QList<PortAndProtocol> ports, QObject* parent)
    : QObject(parent), _fmsURIs(std::move(fmsURIs)), _ports(std::move(ports)),
      _client(std::make_shared<platform::rtmp::Client>()), _ssl(QSslConfiguration::defaultConfiguration()),
      _logger(platform::logging::Log::getLogger(QStringLiteral("com.kestrova.common.infra.model.BaseFMSConnection")))
{
}

BaseFMSConnection::~BaseFMSConnection()
{
    // Disconnect first, so that no connection reports to this object while its members are being
    // destroyed.
    for (auto& candidate : _optionalConnections)
        unlisten(*candidate);
    if (_activeConnection)
        unlisten(*_activeConnection);
}

QString BaseFMSConnection::pushURI(const QString& address, const QString& protocol, const QString& port) const
{
    // Only the placeholder that stands in the port's place, after the host's
    // ":" and before the application's "/", is the port: a host or an
    // application named with the same letters stays as it is.
    QString uri = address;
    const int colon = uri.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        const int slash = uri.indexOf(QLatin1Char('/'), colon + 1);
        const int end = slash < 0 ? int(uri.size()) : slash;
        if (uri.mid(colon + 1, end - colon - 1) == PORT_PLACEHOLDER)
            uri.replace(colon + 1, PORT_PLACEHOLDER.size(), port);
    }
    return protocol + uri;
}

std::unique_ptr<NetConnection> BaseFMSConnection::createConnection()
{
    auto connection = std::make_unique<NetConnection>();
    connection->setSslConfiguration(_ssl);
    return connection;
}

void BaseFMSConnection::startTrial(NetConnection& connection, const QString& uri)
{
    connection.connect(uri);
}

void BaseFMSConnection::connect()
{
    // Already connected: the event still fires, with false to tell listeners that the connection
    // is not a new one.
    if (_activeConnection) {
        emitEvent(BaseFMSConnectionEvent::ON_CONNECT, false);
        return;
    }
    if (_isSearching)
        return;
    // Set before any event goes out, so a listener that calls connect() from ON_ERROR returns
    // above and does not start a second hunt.
    _isSearching = true;
    // Addresses form the outer loop: two addresses and three rows give six candidates, the first
    // address's three leading. A pair whose connection cannot be created is skipped in both lists,
    // which keeps their indexes aligned.
    for (const QString& address : std::as_const(_fmsURIs)) {
        for (const PortAndProtocol& row : std::as_const(_ports)) {
            std::unique_ptr<NetConnection> connection;
            try {
                connection = createConnection();
            } catch (const std::exception& e) {
                _logger.error(QStringLiteral("problem creating a new net connection:{0}"), QString::fromUtf8(e.what()));
                emitEvent(BaseFMSConnectionEvent::ON_ERROR);
                continue;
            }
            listen(*connection);
            _optionalConnections.push_back(std::move(connection));
            _optionalURIs.append(pushURI(address, row.protocol, row.port));
        }
    }
    if (!_timer)
        _timer = platform::runtime::scheduler().createTimer([this] { onTick(); });
    _timer->stop();
    // After a hunt that failed completely, the retry period applies until some connection
    // succeeds.
    const int period = _isRetrying ? CONNECTION_RETRY_TIMEOUT : CONNECTION_TRIAL_TIMEOUT;
    if (!_optionalConnections.empty())
        startTrial(*_optionalConnections.front(), _optionalURIs.front());
    // A success reported at once may already have ended the hunt.
    if (_timer && _isSearching)
        _timer->start(period, false);
}

// Ends only an established connection; a hunt in progress goes on. Listening stops before the
// close, so this path raises no ON_CONNECTION_CLOSED.
void BaseFMSConnection::close()
{
    if (!_activeConnection)
        return;
    auto connection = std::move(_activeConnection);
    unlisten(*connection);
    connection->close();
    connection.release()->deleteLater();
}

void BaseFMSConnection::listen(NetConnection& connection)
{
    connection.setClient(_client);
    QObject::connect(&connection, &NetConnection::netStatus, this,
                     [this, c = &connection](const NetStatusEvent& event) { onStatus(c, event); });
}

void BaseFMSConnection::unlisten(NetConnection& connection)
{
    QObject::disconnect(&connection, nullptr, this, nullptr);
    connection.setClient(nullptr);
}

// Takes ownership of a candidate and ends it. It is unlistened first, so its own closing report
// cannot reach onClosed() and end the whole hunt. An exception from close() is logged and the
// object is still released.
void BaseFMSConnection::closeCandidate(std::unique_ptr<NetConnection> candidate)
{
    if (!candidate)
        return;
    unlisten(*candidate);
    try {
        candidate->close();
    } catch (const std::exception&) {
        _logger.error(QStringLiteral("error while closePreviousConnection "));
    }
    // It may be the one whose report is being handled.
    candidate.release()->deleteLater();
}

void BaseFMSConnection::onStatus(NetConnection* connection, const NetStatusEvent& event)
{
    const QString code = event.code();
    if (code == QLatin1String(platform::rtmp::NetStatusCode::ConnectSuccess)) {
        onSuccess(connection);
    } else if (code == QLatin1String(platform::rtmp::NetStatusCode::ConnectClosed)) {
        onClosed();
    } else if (code == QLatin1String(platform::rtmp::NetStatusCode::ConnectFailed)) {
        // The candidate keeps its place until the tick: each has its whole period.
        QString uri;
        // Looks up the URI by the candidate's position; it stays empty when the connection is not
        // among the candidates.
        for (std::size_t i = 0; i < _optionalConnections.size(); ++i)
            if (_optionalConnections[i].get() == connection)
                uri = _optionalURIs.value(int(i));
        _logger.error(QStringLiteral("Connection Failed ") + uri + QStringLiteral(", the reason is ") +
                      event.description());
    } else {
        _logger.error(QStringLiteral("onStatus, info:") + code);
    }
}

void BaseFMSConnection::onSuccess(NetConnection* connection)
{
    dropTimer();
    _isSearching = false;
    _isRetrying = false;
    std::unique_ptr<NetConnection> winner;
    // The member list is emptied before any candidate is closed, so code reached from those calls
    // finds no half-processed entries.
    auto candidates = std::exchange(_optionalConnections, {});
    _optionalURIs.clear();
    for (auto& candidate : candidates) {
        if (candidate.get() == connection)
            winner = std::move(candidate);
        else
            closeCandidate(std::move(candidate));
    }
    if (!winner)
        return; // not one of ours (already dropped)
    // Stored before the event, so a listener that calls connect() in response gets the "already
    // connected" answer.
    _activeConnection = std::move(winner);
    emitEvent(BaseFMSConnectionEvent::ON_CONNECT, true);
}

// A closing report from any listened connection ends everything: remaining candidates, active
// connection and timer. The event comes last, when the state is clear, so a listener may call
// connect() at once to begin a new hunt.
void BaseFMSConnection::onClosed()
{
    auto candidates = std::exchange(_optionalConnections, {});
    _optionalURIs.clear();
    for (auto& candidate : candidates)
        closeCandidate(std::move(candidate));
    if (_activeConnection) {
        auto connection = std::move(_activeConnection);
        unlisten(*connection);
        connection.release()->deleteLater();
    }
    dropTimer();
    _isSearching = false;
    emitEvent(BaseFMSConnectionEvent::ON_CONNECTION_CLOSED);
}

// Each tick retires the front candidate and starts the next. When none is left, one more period
// passes before failure is declared: with two candidates, the first tick starts the second, the
// second tick begins the final wait and the third reports the failure.
void BaseFMSConnection::onTick()
{
    if (!_timer)
        return;
    if (_finalWait) {
        onFinalFailure();
        return;
    }
    if (!_optionalConnections.empty()) {
        auto tried = std::move(_optionalConnections.front());
        _optionalConnections.erase(_optionalConnections.begin());
        _optionalURIs.removeFirst();
        closeCandidate(std::move(tried));
    }
    // The period chosen in connect() is carried through the whole hunt.
    const int period = _timer->interval();
    _timer->stop();
    if (!_optionalConnections.empty()) {
        startTrial(*_optionalConnections.front(), _optionalURIs.front());
        if (!_timer)
            return; // the new candidate connected at once
        // Sent from the second candidate on; the first trial, started in connect(), does not
        // announce itself.
        emitEvent(BaseFMSConnectionEvent::ON_CONNECTING);
        if (_timer)
            _timer->start(period, false);
    } else {
        _finalWait = true;
        _timer->start(period, false);
    }
}

// Starts no new attempt itself: it marks the next connect() as a retry and raises the same event
// type as a lost connection.
void BaseFMSConnection::onFinalFailure()
{
    dropTimer();
    _isSearching = false;
    _isRetrying = true;
    emitEvent(BaseFMSConnectionEvent::ON_CONNECTION_CLOSED);
}

// Moving the timer out leaves the member null at once, while the object lives on until the
// scheduler runs the empty callback. The final-wait flag is cleared even without a timer, so the
// next hunt starts fresh.
void BaseFMSConnection::dropTimer()
{
    _finalWait = false;
    if (!_timer)
        return;
    _timer->stop();
    // Dropped later: this may run inside the timer's own callback.
    platform::runtime::scheduler().callLater([timer = std::shared_ptr<platform::runtime::Timer>(std::move(_timer))] {});
}

void BaseFMSConnection::emitEvent(const QString& type, bool newConnection)
{
    emit fmsEvent(BaseFMSConnectionEvent{type, newConnection});
}

} // namespace vx::infra
