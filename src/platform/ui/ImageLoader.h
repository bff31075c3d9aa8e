#pragma once

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QNetworkAccessManager;
class QNetworkReply;
QT_END_NAMESPACE

namespace vx::platform::ui {

// A decoded picture, with the bytes it came from for animated ones.
struct LoadedImage {
    QUrl url;
    QImage image; // the first frame
    QByteArray bytes;
    bool animated = false;
};

// Loads pictures from http(s) addresses, local files and Qt resources, and
// keeps the recent ones in a cache bounded by size. Requests for an address
// already on its way join that request. Cached pictures, files and resources
// answer at once, inside load(); network answers come later. Every request
// is answered: a network transfer on which nothing comes for the transfer
// timeout is given up and answered as failed.
class ImageLoader : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 DEFAULT_CACHE_BYTES = 48 * 1024 * 1024;
    // A network answer longer than this is dropped as failed.
    static constexpr qint64 MAX_DOWNLOAD_BYTES = 16 * 1024 * 1024;
    // A transfer silent this long (no address found, no connection, no
    // bytes) is given up.
    static constexpr int TRANSFER_TIMEOUT_MS = 20'000;

    using Callback = std::function<void(std::shared_ptr<const LoadedImage> image, const QString& error)>;

    explicit ImageLoader(qint64 cacheBytes = DEFAULT_CACHE_BYTES, QObject* parent = nullptr);
    ~ImageLoader() override;

    // The loader that views use unless they are given another. Made on
    // first use; lives until shutdownShared().
    static ImageLoader& shared();
    // Drops the shared loader's outstanding requests and deletes it while the
    // application object still exists (its HTTP thread must stop first):
    // main() calls it before the application goes, once no view is left to
    // hold the loader. A later shared() makes a new one.
    static void shutdownShared();

    // An address as views write it: "http(s)://...", "file:...", ":/..." or
    // "qrc:/..." as they are; an absolute path is a file; any other relative
    // path names an embedded resource (":/" in front).
    static QUrl resolve(const QString& source);

    // Calls back with the picture, or with null and a reason; never after the
    // context object has been destroyed.
    void load(const QUrl& url, QObject* context, Callback callback);
    std::shared_ptr<const LoadedImage> cached(const QUrl& url) const;
    void clearCache();

    QNetworkAccessManager* network() const { return _network; }
    int transferTimeout() const { return _transferTimeout; }
    // For the requests made from now on.
    void setTransferTimeout(int ms) { _transferTimeout = ms; }

    // Aborts the reply once nothing has come on it for `ms`; timedOut() then
    // tells it from other aborts. For every request sent on network().
    static void abortWhenSilent(QNetworkReply* reply, int ms);
    static bool timedOut(const QNetworkReply* reply);

private:
    struct Waiter {
        QPointer<QObject> context;
        Callback callback;
    };
    struct CacheEntry {
        std::shared_ptr<const LoadedImage> image;
    };

    std::shared_ptr<const LoadedImage> decode(const QUrl& url, const QByteArray& bytes, QString* error) const;
    void store(const std::shared_ptr<const LoadedImage>& image);
    void finished(QNetworkReply* reply);

    QNetworkAccessManager* _network;
    QCache<QString, CacheEntry> _cache;
    QHash<QString, QList<Waiter>> _pending;
    int _transferTimeout = TRANSFER_TIMEOUT_MS;
};

} // namespace vx::platform::ui
