#include "platform/media/HttpFlvSource.h"

#include "platform/media/MediaPlayer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace vx::platform::media {

HttpFlvSource::HttpFlvSource(MediaPlayer& player, QNetworkAccessManager& network)
    : QObject(&player)
    , _player(player)
    , _network(network)
{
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

void HttpFlvSource::start(const QUrl& address)
{
    stop();
    const QString scheme = address.scheme().toLower();
    _player.openTags(false);
    if (!address.isValid() || (scheme != u"http" && scheme != u"https") || address.host().isEmpty()) {
        _player.reportSourceError(QStringLiteral("unsupported address"), QStringLiteral("NetStream.Play.StreamNotFound"));
        return;
    }
    _address = address;
    _player.setSeekable(true);
    download(-1);
}

void HttpFlvSource::stop()
{
    if (_reply) {
        _reply->disconnect(this);
        _reply->abort();
        _reply->deleteLater();
    }
    _reply = nullptr;
    _pending.clear();
    _gop.clear();
    _address = QUrl();
}

void HttpFlvSource::download(qint64 seekMs)
{
    if (_reply) {
        _reply->disconnect(this);
        _reply->abort();
        _reply->deleteLater();
    }
    _pending.clear();
    _gop.clear();
    _seekMs = seekMs;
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
    if (_seekMs >= 0) {
        // Configuration goes through at once; the rest waits for the keyframe
        // before the target, whose group of pictures is kept.
        const bool config = (tag.type == FlvTag::Video && parseVideoHeader(tag.payload).value_or(FlvVideoHeader{}).sequenceHeader)
            || (tag.type == FlvTag::Audio && parseAudioHeader(tag.payload).value_or(FlvAudioHeader{}).sequenceHeader);
        if (config) {
            _pending.push_back(std::move(tag));
            return;
        }
        if (qint64(tag.timestamp) < _seekMs) {
            if (tag.type == FlvTag::Video && parseVideoHeader(tag.payload).value_or(FlvVideoHeader{}).isKeyFrame())
                _gop.clear();
            if (tag.type != FlvTag::Script)
                _gop.append(std::move(tag));
            return;
        }
        for (FlvTag& t : _gop)
            _pending.push_back(std::move(t));
        _gop.clear();
        _seekMs = -1;
    }
    _pending.push_back(std::move(tag));
}

bool HttpFlvSource::pushPending()
{
    while (!_pending.empty()) {
        if (!_player.pushTag(_pending.front()))
            return false;
        _pending.pop_front();
    }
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
