#include "platform/ui/ImageLoader.h"

#include "platform/net/NetworkTeardown.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace vx::platform::ui {

namespace {

QString keyOf(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded);
}

bool isNetwork(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The local path of a file or resource address; empty for anything else.
QString localPath(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return url.toLocalFile();
    if (scheme == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return {};
}

constexpr const char* TIMED_OUT = "vxTimedOut";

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

QUrl ImageLoader::resolve(const QString& source)
{
    if (source.isEmpty())
        return {};
    if (source.startsWith(QLatin1String(":/")))
        return QUrl(QStringLiteral("qrc") + source);
    const QUrl url(source);
    if (!url.scheme().isEmpty() && url.scheme().size() > 1)
        return url;
    if (source.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(source);
    return QUrl(QStringLiteral("qrc:/") + source);
}

void ImageLoader::load(const QUrl& url, QObject* context, Callback callback)
{
    if (auto image = cached(url)) {
        callback(image, {});
        return;
    }
    if (!isNetwork(url)) {
        const QString path = localPath(url);
        if (path.isEmpty()) {
            callback(nullptr, QStringLiteral("unsupported address: ") + url.toString());
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            callback(nullptr, QStringLiteral("cannot read ") + path);
            return;
        }
        QString error;
        auto image = decode(url, file.readAll(), &error);
        if (image)
            store(image);
        callback(image, error);
        return;
    }
    const QString key = keyOf(url);
    const bool inFlight = _pending.contains(key);
    _pending[key].append({context, std::move(callback)});
    if (inFlight)
        return;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = _network->get(request);
    reply->setProperty("vxImageUrl", url);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MAX_DOWNLOAD_BYTES)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
    abortWhenSilent(reply, _transferTimeout);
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

void ImageLoader::finished(QNetworkReply* reply)
{
    reply->deleteLater();
    // Keyed by the address asked for, also when redirects led elsewhere.
    const QUrl url = reply->property("vxImageUrl").toUrl();
    const QList<Waiter> waiters = _pending.take(keyOf(url));
    std::shared_ptr<const LoadedImage> image;
    QString error;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (timedOut(reply)) {
        error = QStringLiteral("nothing came from %1 for %2 s").arg(url.toString()).arg(reply->property(TIMED_OUT).toInt() / 1000.0);
    } else if (reply->error() != QNetworkReply::NoError) {
        error = reply->errorString();
    } else if (status < 200 || status > 299) {
        error = QStringLiteral("HTTP status %1").arg(status);
    } else {
        image = decode(url, reply->readAll(), &error);
        if (image)
            store(image);
    }
    for (const Waiter& waiter : waiters) {
        if (waiter.context)
            waiter.callback(image, error);
    }
}

std::shared_ptr<const LoadedImage> ImageLoader::decode(const QUrl& url, const QByteArray& bytes, QString* error) const
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    auto image = std::make_shared<LoadedImage>();
    image->url = url;
    image->animated = reader.supportsAnimation() && reader.imageCount() != 1;
    image->image = reader.read();
    if (image->image.isNull()) {
        *error = QStringLiteral("cannot decode ") + url.toString() + QStringLiteral(": ") + reader.errorString();
        return nullptr;
    }
    if (image->animated)
        image->bytes = bytes;
    return image;
}

void ImageLoader::store(const std::shared_ptr<const LoadedImage>& image)
{
    const qint64 cost = image->image.sizeInBytes() + image->bytes.size();
    _cache.insert(keyOf(image->url), new CacheEntry{image}, cost);
}

std::shared_ptr<const LoadedImage> ImageLoader::cached(const QUrl& url) const
{
    const CacheEntry* entry = _cache.object(keyOf(url));
    return entry ? entry->image : nullptr;
}

void ImageLoader::clearCache()
{
    _cache.clear();
}

} // namespace vx::platform::ui
