#include "platform/media/HttpFlvSource.h"

#include "platform/media/MediaPlayer.h"
#include "platform/media/SourceSupport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace vx::platform::media {

HttpFlvSource::HttpFlvSource(MediaPlayer& player, QNetworkAccessManager& network)
    : QObject(&player)
    , _player(player)
    , _network(network)
{
    connect(&player, &MediaPlayer::opened, this, [this] {
        if (!_opening)
            stop();
    });
    connect(&player, &MediaPlayer::inputRoom, this, [this] {
        if (pushPending())
            pump();
    });
    connect(&player, &MediaPlayer::seekRequested, this, [this](qint64 ms) {
        if (!_address.isEmpty())
            download(ms);
    });
}

HttpFlvSource::~HttpFlvSource()
{
    stop();
}

void HttpFlvSource::start(const QUrl& address, bool live)
{
    stop();
    _opening = true;
    _player.openTags(live);
    _opening = false;
    if (!isHttpAddress(address)) {
        _player.reportSourceError(QStringLiteral("unsupported address"), QStringLiteral("NetStream.Play.StreamNotFound"));
        return;
    }
    _address = address;
    _player.setSeekable(!live);
    download(-1);
}

bool HttpFlvSource::active() const
{
    return _reply || !_pending.empty();
}

void HttpFlvSource::stop()
{
    abandon(_reply, this);
    _pending.clear();
    _seek.seekTo(-1);
    _address = QUrl();
    _ended = false;
}

void HttpFlvSource::download(qint64 seekMs)
{
    abandon(_reply, this);
    _pending.clear();
    _seek.seekTo(seekMs);
    _ended = false;
    _demuxer = std::make_unique<FlvDemuxer>();
    _demuxer->onTag = [this](FlvTag t) { onTag(std::move(t)); };
    QNetworkRequest request(_address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    _reply = _network.get(request);
    // The network waits while the player's input is full.
    _reply->setReadBufferSize(kReadChunk * 4);
    connect(_reply, &QNetworkReply::metaDataChanged, this, [this] {
        _player.setBytesTotal(_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(_reply, &QNetworkReply::readyRead, this, &HttpFlvSource::pump);
    connect(_reply, &QNetworkReply::finished, this, &HttpFlvSource::finished);
}

void HttpFlvSource::onTag(FlvTag tag)
{
    for (FlvTag& t : _seek.pass(std::move(tag)))
        _pending.push_back(std::move(t));
}

bool HttpFlvSource::pushPending()
{
    if (!pushAll(_player, _pending))
        return false;
    if (_ended && _reply == nullptr)
        _player.endTags();
    return true;
}

void HttpFlvSource::pump()
{
    while (_reply && pushPending()) {
        const QByteArray bytes = _reply->read(kReadChunk);
        if (bytes.isEmpty()) {
            if (_reply->isFinished())
                complete();
            return;
        }
        _player.addBytesLoaded(bytes.size());
        if (!_demuxer->feed(bytes)) {
            const QString why = _demuxer->error();
            stop();
            _player.reportSourceError(why, QStringLiteral("NetStream.Play.Failed"));
            return;
        }
    }
}

void HttpFlvSource::finished()
{
    if (!_reply)
        return;
    const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (_reply->error() != QNetworkReply::NoError || status >= 400) {
        stop();
        _player.reportSourceError(QStringLiteral("download failed (HTTP %1)").arg(status),
                                  QStringLiteral("NetStream.Play.StreamNotFound"));
        return;
    }
    // What is left in the reply's buffer is read as the player makes room.
    pump();
}

void HttpFlvSource::complete()
{
    _ended = true;
    _reply->deleteLater();
    _reply = nullptr;
    pushPending();
}

} // namespace vx::platform::media
