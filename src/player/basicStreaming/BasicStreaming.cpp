#include "player/basicStreaming/BasicStreaming.h"

#include "platform/runtime/Scheduler.h"

#include <QUrlQuery>

#include <stdexcept>

namespace vx::player {

using platform::rtmp::NetStatusEvent;

const BasicStreamingNetwork& BasicStreamingNetwork::akamai()
{
    static const BasicStreamingNetwork n{QStringLiteral("akamai"), QStringLiteral("Akamai"),
                                         [](const QUrl& u) {
                                             const QString app = u.path().section(QLatin1Char('/'), 1, 1);
                                             return app.toLower() == QLatin1String("live");
                                         },
                                         false, true, QStringLiteral("http://akamai.example/basicstreamingplugin/1.0")};
    return n;
}

const BasicStreamingNetwork& BasicStreamingNetwork::pacnet()
{
    static const BasicStreamingNetwork n{QStringLiteral("pacnet"), QStringLiteral("Pacnet"),
                                         [](const QUrl& u) { return !u.host().isEmpty() && u.host().contains(QLatin1String("fml.")); },
                                         true, false, QStringLiteral("http://pacnet.example/basicstreamingplugin/1.0")};
    return n;
}

BasicStreamingNetConnection::BasicStreamingNetConnection(const BasicStreamingNetwork& network,
                                                         const std::optional<QVariantMap>& metadata, QObject* parent)
    : NetConnection(parent), _network(network),
      _log(platform::logging::Log::getLogger(network.name + QLatin1Char('.') + network.className + QStringLiteral("NetConnection")))
{
    if (metadata)
        authParams = metadata->value(QLatin1String(BasicStreamingMetadata::KEY_CONNECT_AUTH_PARAMS)).toString();
    QObject::connect(this, &NetConnection::netStatus, this, [this](const NetStatusEvent& e) {
        _log.debug(QStringLiteral("onNetStatus() - event.info.code=") + e.code());
        if (e.code() == QLatin1String(platform::rtmp::NetStatusCode::CallFailed))
            _log.debug(QStringLiteral("onNetStatus() - event.info.description=") + e.description());
    });
}

BasicStreamingNetConnection::~BasicStreamingNetConnection() = default;

void BasicStreamingNetConnection::connect(const QString& url, const QList<platform::amf::Value>& args)
{
    QString address = url;
    if (!url.isEmpty()) {
        const QUrl u(url);
        _isLive = _network.isLive(u);
        if (!authParams.isEmpty() && QUrlQuery(u).queryItemValue(QStringLiteral("auth")).isEmpty())
            address = BasicStreamingNetStream::appendParams(url, authParams);
    }
    NetConnection::connect(address, args);
}

QString BasicStreamingNetConnection::connectionKey(const QUrl& url)
{
    const QUrlQuery query(url);
    const QString application = url.path().section(QLatin1Char('/'), 1, 1);
    return url.scheme() + QStringLiteral("://") + url.host() + QLatin1Char(':') + QString::number(url.port(1935)) + QLatin1Char('/')
        + application + query.queryItemValue(QStringLiteral("auth")) + query.queryItemValue(QStringLiteral("aifp"))
        + query.queryItemValue(QStringLiteral("slist"));
}

void BasicStreamingNetConnection::close()
{
    NetConnection::close();
    disconnect(this, &NetConnection::netStatus, this, nullptr);
}

QString BasicStreamingNetStream::appendParams(const QString& name, const QString& params)
{
    if (params.isEmpty())
        return name;
    return name + (name.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + params;
}

BasicStreamingNetStream::BasicStreamingNetStream(platform::rtmp::NetConnection* connection, const QString& resourceUrl,
                                                 const BasicStreamingNetwork& network,
                                                 const std::optional<QVariantMap>& pluginMetadata,
                                                 const std::optional<QVariantMap>& resourceMetadata)
    : NetStream(connection), _network(network),
      _log(platform::logging::Log::getLogger(network.name + QLatin1Char('.') + network.className + QStringLiteral("NetStream"))),
      _nc(qobject_cast<BasicStreamingNetConnection*>(connection)), _connection(connection), _resource(resourceUrl)
{
    if (!connection)
        throw std::invalid_argument("The connection argument must be a valid net connection object");
    setBufferTime(DEFAULT_BUFFER_TIME);
    if (pluginMetadata)
        processPluginMetadata(*pluginMetadata);
    if (resourceMetadata)
        authParams = resourceMetadata->value(QLatin1String(BasicStreamingMetadata::KEY_STREAM_AUTH_PARAMS)).toString();
    if (!isLive() || (network.subscribeAtSetUp && resourceUrl.isEmpty()))
        return;
    QPointer<BasicStreamingNetStream> self(this);
    platform::rtmp::clientOf(*connection)->setMethod(QStringLiteral("onFCSubscribe"), [self](const QList<platform::amf::Value>& args) {
        if (self)
            self->onFCSubscribe(args.value(0));
        return platform::amf::Value();
    });
    _statusConnection = QObject::connect(this, &NetStream::netStatus, this, &BasicStreamingNetStream::onOwnStatus);
    if (network.subscribeAtSetUp)
        subscribe(resourceUrl.section(QLatin1Char('/'), -1));
    auto& scheduler = platform::runtime::scheduler();
    _liveStreamRetryTimer = scheduler.createTimer([this] { onRetryLiveStream(); });
    _liveStreamTimeoutTimer = scheduler.createTimer([this] { onLiveStreamTimeout(); });
}

BasicStreamingNetStream::~BasicStreamingNetStream() = default;

void BasicStreamingNetStream::processPluginMetadata(const QVariantMap& metadata)
{
    using namespace BasicStreamingMetadata;
    auto positive = [&](const char* key, double& ms) {
        if (!metadata.contains(QLatin1String(key)))
            return;
        bool ok = false;
        const double seconds = metadata.value(QLatin1String(key)).toDouble(&ok);
        if (ok && seconds > 0)
            ms = seconds * 1000;
    };
    positive(KEY_LIVE_TIMEOUT, _liveStreamMasterTimeout);
    if (metadata.contains(QLatin1String(KEY_RETRY_LIVE))) {
        const QVariant v = metadata.value(QLatin1String(KEY_RETRY_LIVE));
        retryLiveStreamsIfUnavailable = v.typeId() == QMetaType::Bool && v.toBool();
    }
    positive(KEY_RETRY_INTERVAL, _liveRetryInterval);
}

bool BasicStreamingNetStream::retrying() const { return hasTimers() && _liveStreamRetryTimer->isActive(); }
bool BasicStreamingNetStream::waitingForStart() const { return hasTimers() && _liveStreamTimeoutTimer->isActive(); }

void BasicStreamingNetStream::stopTimers()
{
    if (!hasTimers())
        return;
    _liveStreamRetryTimer->stop();
    _liveStreamTimeoutTimer->stop();
}

void BasicStreamingNetStream::setLiveStreamMasterTimeout(double seconds)
{
    _liveStreamMasterTimeout = seconds * 1000;
    if (hasTimers() && _liveStreamTimeoutTimer->isActive())
        _liveStreamTimeoutTimer->start(int(_liveStreamMasterTimeout), false);
}

void BasicStreamingNetStream::restartMaster()
{
    if (hasTimers()) {
        _liveStreamTimeoutTimer->stop();
        _liveStreamTimeoutTimer->start(int(_liveStreamMasterTimeout), false);
    }
}

void BasicStreamingNetStream::play(const QString& name, double start, double len)
{
    const QString withAuth = appendParams(name, authParams);
    if (isLive()) {
        _pendingLiveStreamName = withAuth;
        start = -1;
        restartMaster();
    }
    NetStream::play(withAuth, start, len);
}

void BasicStreamingNetStream::play2(const platform::rtmp::NetStreamPlayOptions& options)
{
    platform::rtmp::NetStreamPlayOptions o = options;
    if (!o.oldStreamName.isEmpty()) {
        o.streamName = o.streamName.section(QLatin1Char('?'), 0, 0);
        o.oldStreamName = o.oldStreamName.section(QLatin1Char('?'), 0, 0);
    } else {
        o.streamName = appendParams(o.streamName, authParams);
    }
    NetStream::play2(o);
    if (isLive()) {
        _pendingLiveStreamName = options.streamName;
        restartMaster();
    }
}

void BasicStreamingNetStream::subscribe(const QString& name)
{
    if (_connection)
        _connection->call(QStringLiteral("FCSubscribe"), nullptr, {name});
}

void BasicStreamingNetStream::onRetryLiveStream()
{
    _log.debug(QStringLiteral("onRetryLiveStream() called."));
    if (retryLiveStreamsIfUnavailable && !_pendingLiveStreamName.isEmpty()) {
        subscribe(_network.retryWithoutQuery ? _pendingLiveStreamName.section(QLatin1Char('?'), 0, 0) : _pendingLiveStreamName);
        return;
    }
    onLiveStreamTimeout();
}

void BasicStreamingNetStream::onFCSubscribe(const platform::amf::Value& info)
{
    const NetStatusEvent e{info};
    _log.debug(QStringLiteral("onFCSubscribe() - info.code=") + e.code());
    if (e.code() == QLatin1String("NetStream.Play.Start")) {
        stopTimers();
    } else if (e.code() == QLatin1String("NetStream.Play.StreamNotFound")) {
        if (hasTimers() && !_liveStreamRetryTimer->isActive()) {
            onRetryLiveStream();
            if (hasTimers())
                _liveStreamRetryTimer->start(int(_liveRetryInterval), true);
        }
    }
}

void BasicStreamingNetStream::onOwnStatus(const NetStatusEvent& e)
{
    _log.debug(QStringLiteral("onNetStatus() - event.info.code=") + e.code());
    if (e.code() == QLatin1String("NetStream.Play.PublishNotify")) {
        stopTimers();
    } else if (e.code() == QLatin1String("NetStream.Play.UnpublishNotify")) {
        if (hasTimers() && !_liveStreamRetryTimer->isActive()) {
            onRetryLiveStream();
            if (hasTimers()) {
                _liveStreamRetryTimer->start(int(_liveRetryInterval), true);
                restartMaster();
            }
        }
    }
}

void BasicStreamingNetStream::onLiveStreamTimeout()
{
    stopTimers();
    _timersDropped = true;
    _log.debug(QStringLiteral("stream not found: the live stream timed out"));
    emit liveStreamTimedOut(QStringLiteral("Live stream timed out."));
}

void BasicStreamingNetStream::close()
{
    _log.debug(QStringLiteral("close() method called."));
    NetStream::close();
    if (isLive()) {
        stopTimers();
        _timersDropped = true;
        disconnect(_statusConnection);
    }
}

BasicStreamingElement::BasicStreamingElement(const QString& url, bool live, const BasicStreamingNetwork& network,
                                             std::optional<QVariantMap> pluginMetadata,
                                             std::optional<QVariantMap> resourceMetadata)
    : RtmpStreamElement(url, live, false), _network(network), _pluginMetadata(std::move(pluginMetadata)),
      _resourceMetadata(std::move(resourceMetadata))
{
}

std::unique_ptr<platform::rtmp::NetConnection> BasicStreamingElement::createNetConnection()
{
    return std::make_unique<BasicStreamingNetConnection>(_network, _resourceMetadata);
}

void BasicStreamingElement::connectNetConnection(platform::rtmp::NetConnection& connection, const QString& url)
{
    static_cast<BasicStreamingNetConnection&>(connection).connect(url);
}

std::unique_ptr<platform::rtmp::NetStream> BasicStreamingElement::createNetStream(platform::rtmp::NetConnection& connection)
{
    auto stream = std::make_unique<BasicStreamingNetStream>(&connection, url(), _network, _pluginMetadata, _resourceMetadata);
    QObject::connect(stream.get(), &BasicStreamingNetStream::liveStreamTimedOut, this, [this](const QString& m) { failLoaded(m); });
    return stream;
}

void BasicStreamingElement::playStream(platform::rtmp::NetStream& stream, const QString& name)
{
    static_cast<BasicStreamingNetStream&>(stream).play(name, isLive() ? -1 : -2);
}

BasicStreamingPluginInfo::BasicStreamingPluginInfo(const BasicStreamingNetwork& network, QNetworkAccessManager& access)
    : _network(network)
{
    const auto canHandle = MediaFactory::makeDefault(access)->items().front().canHandleResource;
    for (const char* kind : {"BasicStreamingVideoElement", "BasicStreamingAudioElement"}) {
        MediaFactoryItem item;
        item.id = network.name + QLatin1Char('.') + QLatin1String(kind);
        item.canHandleResource = canHandle;
        item.create = [&network, metadata = _pluginMetadata](const URLResource& r) -> std::unique_ptr<platform::media::MediaElement> {
            return std::make_unique<BasicStreamingElement>(r.url, r.live, network, *metadata,
                                                           r.metadata.contains(network.metadataNamespace)
                                                               ? std::optional<QVariantMap>(r.metadata.value(network.metadataNamespace))
                                                               : std::nullopt);
        };
        _items.push_back(std::move(item));
    }
}

void BasicStreamingPluginInfo::initializePlugin(const URLResource& resource)
{
    const auto it = resource.metadata.find(_network.metadataNamespace);
    *_pluginMetadata = it == resource.metadata.end() ? std::nullopt : std::optional<QVariantMap>(*it);
}

} // namespace vx::player
