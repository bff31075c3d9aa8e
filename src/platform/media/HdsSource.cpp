#include "platform/media/HdsSource.h"

#include "platform/media/MediaPlayer.h"
#include "platform/media/SourceSupport.h"
#include "platform/runtime/Scheduler.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace vx::platform::media {

namespace {

const QString kNotFound = QStringLiteral("NetStream.Play.StreamNotFound");
const QString kFailed = QStringLiteral("NetStream.Play.Failed");

} // namespace

HdsSource::HdsSource(MediaPlayer& player, QNetworkAccessManager& network)
    : QObject(&player)
    , _player(player)
    , _network(network)
{
    connect(&player, &MediaPlayer::opened, this, [this] {
        if (!_opening) {
            stop();
            _manifest.reset();
        }
    });
    connect(&player, &MediaPlayer::inputRoom, this, [this] {
        if (!_reply && pushPending())
            nextFragment();
    });
    connect(&player, &MediaPlayer::seekRequested, this, &HdsSource::seek);
}

HdsSource::~HdsSource()
{
    stop();
}

bool HdsSource::active() const
{
    return _reply || !_pending.empty();
}

void HdsSource::stop()
{
    abandon(_reply, this);
    _pending.clear();
    _alive = std::make_shared<int>(0); // cancels a refresh on its way
}

bool HdsSource::live() const
{
    return _manifest && (_manifest->live || _player.isLive());
}

void HdsSource::refreshLater()
{
    const auto& list = fragments(_media);
    const int delay = std::max<int>(kMinRefreshMs, list.isEmpty() ? 0 : int(list.back().durationMs));
    runtime::scheduler().singleShot(delay, [this] {
        const hds::BootstrapInfo* info = _manifest->bootstrapFor(_manifest->media[_media]);
        if (!info || info->url.isEmpty())
            return;
        const QList<hds::Fragment> known = fragments(_media);
        _tables.remove(info->id);
        withBootstrap(_media, [this, known] {
            const auto& list = fragments(_media);
            const bool grew = !list.isEmpty() && (known.isEmpty() || list.back().startMs > known.back().startMs);
            _idleRefreshes = grew ? 0 : _idleRefreshes + 1;
            _next = 0;
            while (_next < list.size() && list[_next].startMs < _nextStartMs)
                ++_next;
            nextFragment();
        });
    }, _alive);
}

void HdsSource::failed(const QString& why, const QString& code)
{
    stop();
    _player.reportSourceError(why, code);
}

void HdsSource::fetch(const QUrl& url, qint64 limit, Done done)
{
    if (!isHttpAddress(url)) {
        failed(QStringLiteral("unsupported address"), kNotFound);
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = _network.get(request);
    _reply = reply;
    auto body = std::make_shared<QByteArray>();
    // The announced size and what arrives are both held to the limit.
    auto tooLarge = [this, reply, limit](qint64 size) {
        if (size <= limit)
            return false;
        failed(QStringLiteral("download of %1 bytes exceeds the bound").arg(size), kFailed);
        return true;
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, tooLarge] {
        tooLarge(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply, body, tooLarge] {
        if (!tooLarge(body->size() + reply->bytesAvailable()))
            body->append(reply->readAll());
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, body, done = std::move(done), tooLarge] {
        reply->deleteLater();
        if (_reply != reply)
            return;
        _reply = nullptr;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status >= 400) {
            failed(QStringLiteral("download failed (HTTP %1)").arg(status), kNotFound);
            return;
        }
        if (tooLarge(body->size() + reply->bytesAvailable()))
            return;
        body->append(reply->readAll());
        done(*body);
    });
}

void HdsSource::start(const QUrl& address)
{
    stop();
    _manifest.reset();
    _tables.clear();
    _media = -1;
    _wanted = 0;
    _next = 0;
    _nextStartMs = 0;
    _ended = false;
    _idleRefreshes = 0;
    _seek.seekTo(-1);
    _opening = true;
    _player.openTags(false);
    _opening = false;
    _player.setSeekable(true);
    fetch(address, hds::kMaxManifestBytes, [this, address](const QByteArray& xml) {
        QString error;
        _manifest = hds::parseManifest(xml, address, &error);
        if (!_manifest) {
            failed(error, kFailed);
            return;
        }
        _player.setKnownDuration(_manifest->duration);
        if (_manifest->live)
            _player.setLive(true);
        nextFragment();
    });
}

void HdsSource::switchTo(int mediaIndex)
{
    if (_manifest && mediaIndex >= 0 && mediaIndex < _manifest->media.size())
        _wanted = mediaIndex;
}

const QList<hds::Fragment>& HdsSource::fragments(int media) const
{
    static const QList<hds::Fragment> none;
    const hds::BootstrapInfo* b = _manifest->bootstrapFor(_manifest->media[media]);
    auto it = b ? _tables.constFind(b->id) : _tables.constEnd();
    return it == _tables.constEnd() ? none : *it;
}

void HdsSource::withBootstrap(int media, std::function<void()> then)
{
    const hds::BootstrapInfo* info = _manifest->bootstrapFor(_manifest->media[media]);
    if (!info) {
        failed(QStringLiteral("media entry without its bootstrap"), kFailed);
        return;
    }
    if (_tables.contains(info->id)) {
        then();
        return;
    }
    const QString id = info->id;
    auto take = [this, id, then](const QByteArray& bytes) {
        QString error;
        const auto b = hds::parseBootstrap(bytes, &error);
        if (!b) {
            failed(error, kFailed);
            return;
        }
        _tables.insert(id, hds::fragmentsOf(*b));
        then();
    };
    if (info->url.isEmpty())
        take(info->inlineData);
    else
        fetch(info->url, hds::kMaxBootstrapBytes, take);
}

void HdsSource::nextFragment()
{
    if (!_manifest || _reply || _ended)
        return;
    if (_media != _wanted) {
        withBootstrap(_wanted, [this] {
            const bool first = _media < 0;
            _media = _wanted;
            // The same place in the new entry's table.
            const auto& list = fragments(_media);
            _next = 0;
            while (_next < list.size() && list[_next].startMs + list[_next].durationMs <= _nextStartMs)
                ++_next;
            // A live stream starts near its newest fragment.
            if (first && live() && list.size() > 2) {
                _next = list.size() - 2;
                _nextStartMs = list[_next].startMs;
            }
            const QByteArray& metadata = _manifest->media[_media].metadata;
            if (first && !metadata.isEmpty())
                _pending.push_back(FlvTag{FlvTag::Script, 0, metadata});
            if (!first)
                emit switched(_media);
            if (pushPending())
                nextFragment();
        });
        return;
    }
    const auto& list = fragments(_media);
    if (_next >= list.size()) {
        if (live() && _idleRefreshes < kMaxIdleRefreshes) {
            refreshLater();
            return;
        }
        _ended = true;
        _player.endTags();
        return;
    }
    const hds::Fragment f = list[_next];
    fetch(hds::fragmentUrl(_manifest->media[_media], f), hds::kMaxFragmentBytes, [this, f](const QByteArray& body) {
        ++_next;
        _nextStartMs = f.startMs + f.durationMs;
        onFragment(body);
    });
}

void HdsSource::onFragment(const QByteArray& body)
{
    _player.addBytesLoaded(body.size());
    QString error;
    const auto mdat = hds::mdatOf(body, &error);
    if (!mdat) {
        failed(error, kFailed);
        return;
    }
    FlvDemuxer demuxer(FlvDemuxer::Start::Tags);
    demuxer.onTag = [this](FlvTag tag) {
        for (FlvTag& t : _seek.pass(std::move(tag)))
            _pending.push_back(std::move(t));
    };
    if (!demuxer.feed(*mdat)) {
        failed(demuxer.error(), kFailed);
        return;
    }
    if (pushPending())
        nextFragment();
}

bool HdsSource::pushPending()
{
    return pushAll(_player, _pending);
}

void HdsSource::seek(qint64 ms)
{
    if (!_manifest || _media < 0)
        return;
    stop();
    _ended = false;
    const auto& list = fragments(_media);
    _next = 0;
    while (_next + 1 < list.size() && list[_next].startMs + list[_next].durationMs <= ms)
        ++_next;
    _nextStartMs = _next < list.size() ? list[_next].startMs : 0;
    _seek.seekTo(ms);
    nextFragment();
}

} // namespace vx::platform::media
