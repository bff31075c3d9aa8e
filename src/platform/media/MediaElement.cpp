#include "platform/media/MediaElement.h"

#include "platform/media/HdsSource.h"
#include "platform/media/HttpFlvSource.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/RtmpSource.h"
#include "platform/media/SourceSupport.h"
#include "platform/rtmp/NetStream.h"

namespace vx::platform::media {

QString loadStateWord(LoadState state)
{
    switch (state) {
    case LoadState::Uninitialized: return QStringLiteral("uninitialized");
    case LoadState::Loading: return QStringLiteral("loading");
    case LoadState::Ready: return QStringLiteral("ready");
    case LoadState::Unloading: return QStringLiteral("unloading");
    case LoadState::LoadError: return QStringLiteral("loadError");
    }
    return {};
}

MediaElement::~MediaElement() = default;

void MediaElement::unload()
{
    if (_state != LoadState::Uninitialized)
        setLoadState(LoadState::Unloading);
    _state = LoadState::Uninitialized;
}

void MediaElement::setLoadState(LoadState state)
{
    if (_state == state)
        return;
    _state = state;
    emit loadStateChanged(state);
}

std::pair<QString, QString> RtmpStreamElement::split(const QString& url, bool applicationInstance)
{
    const QUrl u(url);
    const QString scheme = u.scheme().toLower();
    if (!scheme.startsWith(QLatin1String("rtmp")) || u.host().isEmpty())
        return {};
    const QStringList parts = u.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const int connectionParts = applicationInstance ? 2 : 1;
    if (parts.size() <= connectionParts)
        return {};
    QUrl connection = u;
    connection.setPath(QLatin1Char('/') + parts.mid(0, connectionParts).join(QLatin1Char('/')));
    connection.setQuery(QString());
    QString name = parts.mid(connectionParts).join(QLatin1Char('/'));
    if (u.hasQuery())
        name += QLatin1Char('?') + u.query(QUrl::FullyEncoded);
    return {connection.toString(QUrl::FullyEncoded), name};
}

RtmpStreamElement::RtmpStreamElement(const QString& url, bool live, bool applicationInstance)
    : MediaElement(url), _live(live)
{
    std::tie(_connectionUrl, _streamName) = split(url, applicationInstance);
}

RtmpStreamElement::~RtmpStreamElement()
{
    _source.reset();
    _stream.reset();
    _connection.reset();
}

rtmp::NetStream* RtmpStreamElement::netStream() const { return _stream.get(); }
rtmp::NetConnection* RtmpStreamElement::netConnection() const { return _connection.get(); }

void RtmpStreamElement::load(MediaPlayer& player)
{
    _player = &player;
    setLoadState(LoadState::Loading);
    if (_streamName.isEmpty()) {
        setLoadState(LoadState::LoadError);
        return;
    }
    _connection = createNetConnection();
    connect(_connection.get(), &rtmp::NetConnection::netStatus, this, &RtmpStreamElement::onConnectionStatus);
    connectNetConnection(*_connection, _connectionUrl);
}

void RtmpStreamElement::onConnectionStatus(const rtmp::NetStatusEvent& event)
{
    const QString code = event.code();
    if (code == QLatin1String(rtmp::NetStatusCode::ConnectSuccess)) {
        if (!_player || loadState() != LoadState::Loading)
            return;
        _stream = createNetStream(*_connection);
        _source = std::make_unique<RtmpSource>(*_player, *_stream, _live);
        _source->start();
        playStream(*_stream, _streamName);
        setLoadState(LoadState::Ready);
        return;
    }
    if (code == QLatin1String(rtmp::NetStatusCode::ConnectFailed) || code == QLatin1String(rtmp::NetStatusCode::ConnectRejected)
        || code == QLatin1String(rtmp::NetStatusCode::ConnectClosed)) {
        if (loadState() == LoadState::Loading) {
            setLoadState(LoadState::LoadError);
        } else if (loadState() == LoadState::Ready) {
            failLoaded(QStringLiteral("The connection to the stream closed: ") + code);
        }
    }
}

std::unique_ptr<rtmp::NetConnection> RtmpStreamElement::createNetConnection() { return std::make_unique<rtmp::NetConnection>(); }

void RtmpStreamElement::connectNetConnection(rtmp::NetConnection& connection, const QString& url) { connection.connect(url); }

std::unique_ptr<rtmp::NetStream> RtmpStreamElement::createNetStream(rtmp::NetConnection& connection)
{
    return std::make_unique<rtmp::NetStream>(&connection);
}

void RtmpStreamElement::playStream(rtmp::NetStream& stream, const QString& name) { stream.play(name, _live ? -1 : -2); }

void RtmpStreamElement::failLoaded(const QString& message)
{
    if (_source)
        _source->stop();
    emit mediaError(message);
}

void RtmpStreamElement::unload()
{
    if (_source)
        _source->stop();
    if (_connection)
        disconnect(_connection.get(), nullptr, this, nullptr);
    MediaElement::unload();
}

AddressElement::AddressElement(const QString& url, bool live, QNetworkAccessManager& network)
    : MediaElement(url), _live(live), _network(network)
{
}

AddressElement::~AddressElement() = default;

void AddressElement::load(MediaPlayer& player)
{
    _player = &player;
    setLoadState(LoadState::Loading);
    const QUrl address(url());
    if (!isHttpAddress(address)) {
        setLoadState(LoadState::LoadError);
        return;
    }
    const QString path = address.path().toLower();
    if (path.endsWith(QLatin1String(".flv"))) {
        _flv = std::make_unique<HttpFlvSource>(player, _network);
        _flv->start(address, _live);
    } else if (path.endsWith(QLatin1String(".f4m"))) {
        _hds = std::make_unique<HdsSource>(player, _network);
        _hds->start(address);
    } else {
        player.openAddress(address);
    }
    setLoadState(LoadState::Ready);
}

void AddressElement::unload()
{
    if (_flv)
        _flv->stop();
    if (_hds)
        _hds->stop();
    MediaElement::unload();
}

} // namespace vx::platform::media
