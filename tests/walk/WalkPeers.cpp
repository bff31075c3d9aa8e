/*
 * Brings up the loopback peers in dependency order and answers for their addresses. The event file
 * is read for its venue tree before any server starts, so a bad sample directory fails early. The
 * media and chat servers' ports are then passed to the sample server, which loads the event last.
 * The launch link and the stream address are built from the running servers, so they are to be
 * asked for after a successful start.
 */
#include "WalkPeers.h"

#include "mobile/infra/LaunchLink.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace vx::walk {

namespace {

// The stream the sample's live webcast plays: "${rtmp}/live/sample".
const QString LIVE_STREAM = QStringLiteral("sample");

// Walks the tree parent first. An entry that is not a location, or is hidden, is left out, but its
// children are still visited and its level still counts: a location under a non-location child of
// the root gets depth 2, with no entry of depth 1 above it.
void addEntries(const QJsonObject& entry, int depth, QList<VenueLocation>& out)
{
    // An entry without a "show" value counts as shown.
    if (entry.value(QStringLiteral("entryType")).toString() == QLatin1String("LOCATION")
        && entry.value(QStringLiteral("show")).toBool(true)) {
        out << VenueLocation{entry.value(QStringLiteral("entryPK")).toString(),
                             entry.value(QStringLiteral("locationType")).toString(),
                             entry.value(QStringLiteral("name")).toObject().value(QStringLiteral("displayName")).toString(),
                             entry.value(QStringLiteral("nodeId")).toInt(), depth};
    }
    for (const QJsonValue child : entry.value(QStringLiteral("children")).toArray())
        addEntries(child.toObject(), depth + 1, out);
}

} // namespace

WalkPeers::WalkPeers(QString eventDirectory) : _eventDirectory(std::move(eventDirectory)) {}

// Stops at the first failure; `error` is written only then and must not be null.
bool WalkPeers::start(QString* error)
{
    if (!readVenue(error))
        return false;
    // The publisher is tried only once nginx runs, and either failure is told by the same error
    // text.
    if (!_nginx.start() || !_nginx.startPublisher(LIVE_STREAM)) {
        *error = QStringLiteral("the media server: ") + _nginx.error();
        return false;
    }
    if (!_server.listen()) {
        *error = QStringLiteral("the sample server cannot listen on loopback");
        return false;
    }
    _server.setRtmpBase(QStringLiteral("rtmp://127.0.0.1:%1").arg(_nginx.port()));
    const quint16 chatPort = _chat.listen();
    // Port 0 means that listening failed.
    if (!chatPort) {
        *error = QStringLiteral("the chat server cannot listen on loopback");
        return false;
    }
    _server.setChatServer(QStringLiteral("127.0.0.1:%1").arg(chatPort));
    QString why;
    if (!_server.loadEvent(_eventDirectory, &why)) {
        *error = QStringLiteral("the sample event: ") + why;
        return false;
    }
    // The queue hears its ping as from the platform's server: a walk is long.
    if (_server.pushNames().contains(QLatin1String(sampleserver::SampleServer::QUEUE_PING_PUSH)))
        _server.setQueuePing(QString::fromLatin1(sampleserver::SampleServer::QUEUE_PING_PUSH),
                             sampleserver::SampleServer::QUEUE_PING_INTERVAL_MS);
    return true;
}

QString WalkPeers::launchLink() const
{
    QString link = QStringLiteral("vx-app://");
    auto keys = _server.eventKeys();
    keys.remove(QStringLiteral("guestTicket"));
    keys.insert(QStringLiteral("rpcUrl"), _server.amfUrl());
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        link += mobile::LaunchLink::DELIMITER + it.key() + mobile::LaunchLink::DELIMITER
                + QString::fromLatin1(QUrl::toPercentEncoding(it.value()));
    return link;
}

QString WalkPeers::liveStreamAddress() const
{
    return _nginx.url(QStringLiteral("live")) + QLatin1Char('/') + LIVE_STREAM;
}

bool WalkPeers::readVenue(QString* error)
{
    QFile file(QDir(_eventDirectory).filePath(QStringLiteral("event.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + file.fileName();
        return false;
    }
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject tree = root.value(QStringLiteral("records")).toObject().value(QStringLiteral("venueStructure")).toObject();
    // Cleared first, so that a second read does not list the locations twice.
    _venue.clear();
    addEntries(tree, 0, _venue);
    // Malformed JSON ends here too: it parses to an empty object, which yields no locations.
    if (_venue.isEmpty()) {
        *error = QStringLiteral("the sample event has no venue tree");
        return false;
    }
    return true;
}

} // namespace vx::walk
