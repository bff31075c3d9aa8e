#include "platform/ui/ImageLoader.h"

#include "platform/net/AnswerReader.h"
#include "platform/net/NetworkTeardown.h"
#include "platform/runtime/Scheduler.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace vx::platform::ui {

namespace {

QString keyOf(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded);
}

qint64 capOf(qint64 maxPixels)
{
    return maxPixels > 0 ? std::min(maxPixels, ImageLoader::MAX_PIXELS) : ImageLoader::MAX_PIXELS;
}

// The same address read at another size is another entry.
QString keyOf(const QUrl& url, const QSize& drawn, qint64 maxPixels)
{
    const QSize d = drawn.isEmpty() ? QSize() : drawn;
    return keyOf(url) + QStringLiteral(" %1x%2/%3").arg(d.width()).arg(d.height()).arg(capOf(maxPixels));
}

// `size` shrunk, proportions kept, to at most `pixels` pixels.
QSize shrunkTo(const QSize& size, qint64 pixels)
{
    const qint64 area = qint64(size.width()) * size.height();
    if (area <= pixels)
        return size;
    const double f = std::sqrt(double(pixels) / double(area));
    return QSize(std::max(1, int(size.width() * f)), std::max(1, int(size.height() * f)));
}

bool isNetwork(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool isResource(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0;
}

bool isFile(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0;
}

// The files of the client's own that pictures may be read from: only code
// of ours adds to it, never an address.
QSet<QString>& ownFiles()
{
    static QSet<QString> files;
    return files;
}

bool isOwnFile(const QUrl& url)
{
    return isFile(url) && url.host().isEmpty() && ownFiles().contains(url.toLocalFile());
}

// The bytes of one of our own files, read on a worker: a regular file no
// longer than a picture may be.
QByteArray readOwnFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > ImageLoader::MAX_DOWNLOAD_BYTES) {
        *error = QStringLiteral("cannot read ") + path;
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return {};
    }
    QByteArray bytes = file.read(ImageLoader::MAX_DOWNLOAD_BYTES + 1);
    if (bytes.size() > ImageLoader::MAX_DOWNLOAD_BYTES) {
        *error = QStringLiteral("too long: ") + path;
        return {};
    }
    return bytes;
}

constexpr const char* TIMED_OUT = "vxTimedOut";
constexpr const char* PAST_DEADLINE = "vxPastDeadline";

} // namespace

ImageLoader::ImageLoader(qint64 cacheBytes, QObject* parent)
    : QObject(parent), _network(new QNetworkAccessManager(this))
{
    _cache.setMaxCost(cacheBytes);
}

ImageLoader::~ImageLoader() = default;

namespace {
std::unique_ptr<ImageLoader>& storedShared()
{
    static std::unique_ptr<ImageLoader> loader;
    return loader;
}
} // namespace

ImageLoader& ImageLoader::shared()
{
    auto& loader = storedShared();
    if (!loader) {
        loader = std::make_unique<ImageLoader>();
        // Should main() forget shutdownShared(), the application's teardown
        // still stops the HTTP thread before the event dispatcher is gone.
        qAddPostRoutine(&ImageLoader::shutdownShared);
    }
    return *loader;
}

void ImageLoader::shutdownShared()
{
    auto& loader = storedShared();
    if (!loader)
        return;
    qRemovePostRoutine(&ImageLoader::shutdownShared);
    net::dropReplies(*loader->_network);
    loader.reset();
}

QString ImageLoader::ownFile(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    ownFiles().insert(absolute);
    return QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded);
}

QUrl ImageLoader::resolve(const QString& source)
{
    if (source.isEmpty())
        return {};
    if (source.startsWith(QLatin1String(":/")))
        return QUrl(QStringLiteral("qrc") + source);
    const QUrl url(source);
    if (isNetwork(url) || isResource(url) || isOwnFile(url))
        return url;
    if (source.startsWith(QLatin1Char('/')) && ownFiles().contains(source))
        return QUrl::fromLocalFile(source);
    // A path of our own assets; anything else (a file, a local path, another
    // scheme) is no picture of ours to read, whoever named it.
    if (url.scheme().isEmpty() && !source.startsWith(QLatin1Char('/')) && !source.startsWith(QLatin1Char('\\')))
        return QUrl(QStringLiteral("qrc:/") + source);
    return {};
}

QSize ImageLoader::readSize(const QSize& natural, const QSize& drawn, qint64 maxPixels)
{
    if (natural.isEmpty())
        return natural;
    QSize size = natural;
    if (!drawn.isEmpty()) {
        const QSize cover = natural.scaled(drawn, Qt::KeepAspectRatioByExpanding);
        if (cover.width() < natural.width())
            size = QSize(std::max(1, cover.width()), std::max(1, cover.height()));
    }
    return shrunkTo(size, capOf(maxPixels));
}

void ImageLoader::load(const QUrl& url, QObject* context, Callback callback, const QSize& drawn, qint64 maxPixels)
{
    if (auto image = cached(url, drawn, maxPixels)) {
        callback(image, {});
        return;
    }
    if (isOwnFile(url)) {
        readAside(url, context, std::move(callback), drawn, maxPixels);
        return;
    }
    if (!isNetwork(url)) {
        // Pictures come over the web; the only others are the assets built
        // into the client, read from its memory, and the files it named.
        if (!isResource(url)) {
            callback(nullptr, QStringLiteral("unsupported address: ") + url.toString());
            return;
        }
        const QString path = QLatin1Char(':') + url.path();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            callback(nullptr, QStringLiteral("cannot read ") + path);
            return;
        }
        QString error;
        auto image = decode(url, file.readAll(), drawn, maxPixels, &error);
        if (image)
            store(keyOf(url, drawn, maxPixels), image);
        callback(image, error);
        return;
    }
    if (joinedInFlight(url, context, callback, drawn, maxPixels))
        return;
    QNetworkRequest request(url);
    // A redirect is held to what the address itself had to be: the web.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = _network->get(request);
    reply->setProperty("vxImageUrl", url);
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& next) {
        const bool downgrade = reply->url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
                               && next.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
        if (isNetwork(next) && !downgrade)
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    // The answer stops being read once it is longer than a picture may be,
    // or says it will be.
    const net::AnswerReader answer(reply, reply, MAX_DOWNLOAD_BYTES, [reply] { reply->abort(); });
    connect(reply, &QNetworkReply::finished, this, [this, reply, answer] { finished(reply, answer); });
    abortWhenSilent(reply, _transferTimeout);
    // A server that keeps sending a trickle is never silent: the whole
    // transfer has its deadline too.
    std::shared_ptr<runtime::Timer> deadline = runtime::scheduler().createTimer(
        [reply = QPointer<QNetworkReply>(reply), ms = _transferDeadline] {
            if (!reply || reply->isFinished())
                return;
            reply->setProperty(PAST_DEADLINE, ms);
            reply->abort();
        });
    deadline->start(_transferDeadline, false);
    connect(reply, &QNetworkReply::finished, reply, [deadline] { deadline->stop(); });
}

bool ImageLoader::joinedInFlight(const QUrl& url, QObject* context, Callback& callback, const QSize& drawn,
                                 qint64 maxPixels)
{
    // The same picture at the same size being decoded, or its bytes being
    // fetched: the caller waits on that, and nothing starts twice.
    if (auto it = _decoding.find(keyOf(url, drawn, maxPixels)); it != _decoding.end()) {
        it->append({context, std::move(callback), drawn, maxPixels});
        return true;
    }
    const QString key = keyOf(url);
    const bool inFlight = _pending.contains(key);
    _pending[key].append({context, std::move(callback), drawn, maxPixels});
    return inFlight;
}

void ImageLoader::readAside(const QUrl& url, QObject* context, Callback callback, const QSize& drawn,
                            qint64 maxPixels)
{
    if (joinedInFlight(url, context, callback, drawn, maxPixels))
        return;
    const QString key = keyOf(url);
    struct Read {
        QByteArray bytes;
        QString error;
    };
    auto read = std::make_shared<Read>();
    auto promise = std::make_shared<QPromise<void>>();
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [=, this] {
        watcher->deleteLater();
        delivered(url, _pending.take(key), read->bytes, read->error);
    });
    watcher->setFuture(promise->future());
    promise->start();
    // Even a file of ours may sit on a disk that is slow to answer.
    QThreadPool::globalInstance()->start([path = url.toLocalFile(), read, promise] {
        read->bytes = readOwnFile(path, &read->error);
        promise->finish();
    });
}

void ImageLoader::abortWhenSilent(QNetworkReply* reply, int ms)
{
    // The network layer itself waits as long as the system lets it: a name
    // server or a peer that does not answer holds the request for minutes.
    auto* silence = new QTimer(reply);
    silence->setSingleShot(true);
    const auto heard = [silence] { silence->start(); };
    connect(reply, &QNetworkReply::downloadProgress, silence, heard);
    connect(reply, &QNetworkReply::uploadProgress, silence, heard);
    connect(reply, &QNetworkReply::metaDataChanged, silence, heard);
    connect(reply, &QNetworkReply::finished, silence, &QTimer::stop);
    connect(silence, &QTimer::timeout, reply, [reply, ms] {
        if (reply->isFinished())
            return;
        reply->setProperty(TIMED_OUT, ms);
        reply->abort();
    });
    silence->start(ms);
}

bool ImageLoader::timedOut(const QNetworkReply* reply)
{
    return reply->property(TIMED_OUT).isValid();
}

void ImageLoader::finished(QNetworkReply* reply, const net::AnswerReader& answer)
{
    reply->deleteLater();
    // Keyed by the address asked for, also when redirects led elsewhere.
    const QUrl url = reply->property("vxImageUrl").toUrl();
    const QList<Waiter> waiters = _pending.take(keyOf(url));
    QString error;
    QByteArray bytes;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (timedOut(reply)) {
        error = QStringLiteral("nothing came from %1 for %2 s").arg(url.toString()).arg(reply->property(TIMED_OUT).toInt() / 1000.0);
    } else if (reply->property(PAST_DEADLINE).isValid()) {
        error = QStringLiteral("%1 did not come within %2 s").arg(url.toString()).arg(reply->property(PAST_DEADLINE).toInt() / 1000.0);
    } else if (reply->error() != QNetworkReply::NoError) {
        error = reply->errorString();
    } else if (status < 200 || status > 299) {
        error = QStringLiteral("HTTP status %1").arg(status);
    } else if (std::optional<QByteArray> whole = answer.whole()) {
        bytes = std::move(*whole);
    } else {
        error = QStringLiteral("%1 is longer than %2 bytes").arg(url.toString()).arg(MAX_DOWNLOAD_BYTES);
    }
    delivered(url, waiters, bytes, error);
}

void ImageLoader::delivered(const QUrl& url, const QList<Waiter>& waiters, const QByteArray& bytes,
                            const QString& error)
{
    // Each waiter gets the picture at the size it asked for; waiters asking
    // for the same size share one decode, which runs on a worker thread: a
    // large picture takes a good part of a second to read.
    QList<QString> sizes;
    QHash<QString, QList<Waiter>> bySize;
    for (const Waiter& waiter : waiters) {
        if (!waiter.context)
            continue;
        if (!error.isEmpty()) {
            waiter.callback(nullptr, error);
            continue;
        }
        const QString key = keyOf(url, waiter.drawn, waiter.maxPixels);
        if (auto image = cached(url, waiter.drawn, waiter.maxPixels)) {
            waiter.callback(image, {});
            continue;
        }
        if (!bySize.contains(key))
            sizes << key;
        bySize[key] << waiter;
    }
    for (const QString& key : sizes) {
        QList<Waiter> group = bySize.take(key);
        const QSize drawn = group.first().drawn;
        const qint64 maxPixels = group.first().maxPixels;
        decodeAside(url, bytes, drawn, maxPixels, std::move(group));
    }
}

ImageLoader::Plan ImageLoader::plan(const QUrl& url, const QByteArray& bytes, const QSize& drawn, qint64 maxPixels)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    Plan plan;
    plan.animated = reader.supportsAnimation() && reader.imageCount() != 1;
    const qint64 kept = plan.animated ? bytes.size() : 0;
    // The size is known from the header before any pixel is decoded; a
    // format that does not tell it is read first and shrunk after.
    plan.natural = reader.size();
    const QSize target = readSize(plan.natural, drawn, maxPixels);
    plan.room = makeRoom(qint64(target.width()) * target.height() * 4 + kept) - kept;
    if (plan.room < MIN_PICTURE_BYTES) {
        plan.error = QStringLiteral("no room for the picture ") + url.toString();
        return plan;
    }
    plan.target = shrunkTo(target, plan.room / 4);
    plan.reserved = qint64(plan.target.width()) * plan.target.height() * 4 + kept;
    _reserved += plan.reserved;
    return plan;
}

QImage ImageLoader::readPixels(const QByteArray& bytes, const Plan& plan, QString* error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (plan.natural.isValid() && plan.target != plan.natural)
        reader.setScaledSize(plan.target);
    QImage image = reader.read();
    if (image.isNull())
        *error = reader.errorString();
    return image;
}

std::shared_ptr<const LoadedImage> ImageLoader::finish(const QUrl& url, const QByteArray& bytes, const Plan& plan,
                                                       QImage pixels, const QSize& drawn, qint64 maxPixels,
                                                       QString* error)
{
    _reserved -= plan.reserved;
    if (pixels.isNull()) {
        *error = QStringLiteral("cannot decode ") + url.toString() + QStringLiteral(": ") + *error;
        return nullptr;
    }
    auto image = std::make_unique<LoadedImage>();
    image->url = url;
    image->animated = plan.animated;
    image->image = std::move(pixels);
    image->naturalSize = plan.natural.isValid() ? plan.natural : image->image.size();
    if (!plan.natural.isValid()) {
        const QSize later = shrunkTo(readSize(image->naturalSize, drawn, maxPixels), plan.room / 4);
        if (later != image->image.size())
            image->image = image->image.scaled(later, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (image->animated)
        image->bytes = bytes;
    const qint64 cost = image->image.sizeInBytes() + image->bytes.size();
    *_held += cost;
    return std::shared_ptr<const LoadedImage>(image.release(), [held = _held, cost](const LoadedImage* gone) {
        *held -= cost;
        delete gone;
    });
}

std::shared_ptr<const LoadedImage> ImageLoader::decode(const QUrl& url, const QByteArray& bytes, const QSize& drawn,
                                                       qint64 maxPixels, QString* error)
{
    const Plan p = plan(url, bytes, drawn, maxPixels);
    if (!p.error.isEmpty()) {
        *error = p.error;
        return nullptr;
    }
    return finish(url, bytes, p, readPixels(bytes, p, error), drawn, maxPixels, error);
}

void ImageLoader::decodeAside(const QUrl& url, const QByteArray& bytes, const QSize& drawn, qint64 maxPixels,
                              QList<Waiter> waiters)
{
    const QString key = keyOf(url, drawn, maxPixels);
    const Plan p = plan(url, bytes, drawn, maxPixels);
    if (!p.error.isEmpty()) {
        for (const Waiter& waiter : waiters) {
            if (waiter.context)
                waiter.callback(nullptr, p.error);
        }
        return;
    }
    _decoding[key] = std::move(waiters);
    struct Result {
        QImage pixels;
        QString error;
    };
    auto result = std::make_shared<Result>();
    auto promise = std::make_shared<QPromise<void>>();
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [=, this] {
        watcher->deleteLater();
        QString error = result->error;
        auto image = finish(url, bytes, p, std::move(result->pixels), drawn, maxPixels, &error);
        if (image)
            store(key, image);
        const QList<Waiter> answered = _decoding.take(key);
        for (const Waiter& waiter : answered) {
            if (waiter.context)
                waiter.callback(image, image ? QString() : error);
        }
    });
    watcher->setFuture(promise->future());
    promise->start();
    // The worker reads only the bytes and writes only its result.
    QThreadPool::globalInstance()->start([bytes, p, result, promise] {
        result->pixels = readPixels(bytes, p, &result->error);
        promise->finish();
    });
}

HeldRoom::~HeldRoom()
{
    if (_held)
        *_held -= _bytes;
}

bool ImageLoader::holdMore(HeldRoom& room, qint64 bytes)
{
    if (room._held && room._held != _held)
        return false; // counted by another loader
    if (makeRoom(bytes) < bytes)
        return false;
    room._held = _held;
    room._bytes += bytes;
    *_held += bytes;
    return true;
}

qint64 ImageLoader::makeRoom(qint64 bytes)
{
    if (*_held + _reserved + bytes > _heldLimit) {
        // Only entries the cache alone holds give memory back.
        const QList<QString> keys = _cache.keys();
        for (const QString& key : keys) {
            if (*_held + _reserved + bytes <= _heldLimit)
                break;
            const CacheEntry* entry = _cache.object(key);
            if (entry && entry->image.use_count() == 1)
                _cache.remove(key);
        }
    }
    return _heldLimit - *_held - _reserved;
}

void ImageLoader::store(const QString& key, const std::shared_ptr<const LoadedImage>& image)
{
    const qint64 cost = image->image.sizeInBytes() + image->bytes.size();
    _cache.insert(key, new CacheEntry{image}, cost);
}

std::shared_ptr<const LoadedImage> ImageLoader::cached(const QUrl& url, const QSize& drawn, qint64 maxPixels) const
{
    const CacheEntry* entry = _cache.object(keyOf(url, drawn, maxPixels));
    return entry ? entry->image : nullptr;
}

void ImageLoader::clearCache()
{
    _cache.clear();
}

} // namespace vx::platform::ui
