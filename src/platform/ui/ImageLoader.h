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

namespace vx::platform::net {
class AnswerReader;
}

namespace vx::platform::ui {

// A decoded picture, with the bytes it came from for animated ones.
struct LoadedImage {
    QUrl url;
    QImage image;      // the first frame, read no larger than it was asked for
    QSize naturalSize; // the picture's own size
    QByteArray bytes;
    bool animated = false;
};

// Bytes that a view keeps beside a picture (an animation's decoded frames),
// counted against its loader's one bound for as long as this lives.
class HeldRoom {
public:
    HeldRoom() = default;
    HeldRoom(const HeldRoom&) = delete;
    HeldRoom& operator=(const HeldRoom&) = delete;
    ~HeldRoom();
    qint64 bytes() const { return _bytes; }

private:
    friend class ImageLoader;
    std::shared_ptr<qint64> _held;
    qint64 _bytes = 0;
};

// Loads pictures from http(s) addresses, the client's own resources and the
// files its own code names through ownFile(), and keeps the recent ones in a
// cache bounded by size. No other local file is read: an address comes from
// a server as often as not. Requests for an address already on its way join
// that request. Cached pictures and resources answer at once, inside load();
// network answers and files come later, read and decoded off the GUI
// thread. Every request is answered: a network transfer on which nothing
// comes for the transfer timeout, or that has not ended by the transfer
// deadline, is given up and answered as failed, and so is one longer than
// MAX_DOWNLOAD_BYTES, which stops being read there.
//
// A picture is read at the size it is drawn, never above a pixel cap: a
// small file may describe a huge picture. Every decoded picture still alive
// (in the cache or in any view) counts against one bound; a picture that
// would pass it pushes out what only the cache holds, then is read smaller.
class ImageLoader : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 DEFAULT_CACHE_BYTES = 48 * 1024 * 1024;
    // What the decoded pictures alive together may take, cache included.
    static constexpr qint64 DEFAULT_HELD_BYTES = 128 * 1024 * 1024;
    // No picture is read with more pixels than a 4K screen has.
    static constexpr qint64 MAX_PIXELS = 3840 * 2160;
    // The cap for avatars, logos and thumbnails.
    static constexpr qint64 MAX_THUMBNAIL_PIXELS = 1024 * 1024;
    // A picture that would get fewer bytes than this fails instead.
    static constexpr qint64 MIN_PICTURE_BYTES = 32 * 32 * 4;
    // A network answer longer than this is dropped as failed.
    static constexpr qint64 MAX_DOWNLOAD_BYTES = 16 * 1024 * 1024;
    // A transfer silent this long (no address found, no connection, no
    // bytes) is given up.
    static constexpr int TRANSFER_TIMEOUT_MS = 20'000;
    // A transfer not done this long after it started is given up, however
    // steadily its bytes trickle in.
    static constexpr int TRANSFER_DEADLINE_MS = 60'000;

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

    // An address as views write it: "http(s)://...", ":/..." or "qrc:/..."
    // as they are; a relative path names an embedded resource (":/" in
    // front). Anything else ("file:", another scheme, an absolute path) is
    // no address: the empty one, which shows the placeholder.
    static QUrl resolve(const QString& source);
    // The address of a picture file of the client's own (one it wrote or
    // ships beside itself), which resolve() and load() then read, as that
    // address or as its absolute path: the one way to a local file, open to
    // code and closed to addresses.
    static QString ownFile(const QString& path);

    // The size a picture of `natural` size is read at: just enough to cover
    // `drawn` (device pixels; empty when not known), never larger than the
    // picture, and with at most `maxPixels` (0: MAX_PIXELS).
    static QSize readSize(const QSize& natural, const QSize& drawn, qint64 maxPixels = 0);

    // Calls back with the picture, or with null and a reason; never after the
    // context object has been destroyed. The picture is read as readSize()
    // tells from `drawn` and `maxPixels`.
    void load(const QUrl& url, QObject* context, Callback callback, const QSize& drawn = {}, qint64 maxPixels = 0);
    std::shared_ptr<const LoadedImage> cached(const QUrl& url, const QSize& drawn = {}, qint64 maxPixels = 0) const;
    void clearCache();

    // The bytes of all decoded pictures alive now, wherever they are held.
    qint64 heldBytes() const { return *_held; }
    qint64 heldLimit() const { return _heldLimit; }
    void setHeldLimit(qint64 bytes) { _heldLimit = bytes; }
    // Adds `bytes` to the room, pushing out what only the cache holds; false,
    // adding nothing, when they do not fit in the bound.
    bool holdMore(HeldRoom& room, qint64 bytes);

    QNetworkAccessManager* network() const { return _network; }
    // Pictures on their way: asked for and not answered yet, or being decoded aside.
    bool loading() const { return !_pending.isEmpty() || !_decoding.isEmpty(); }
    int transferTimeout() const { return _transferTimeout; }
    // For the requests made from now on.
    void setTransferTimeout(int ms) { _transferTimeout = ms; }
    int transferDeadline() const { return _transferDeadline; }
    // For the requests made from now on; on the scheduler's clock.
    void setTransferDeadline(int ms) { _transferDeadline = ms; }

    // Aborts the reply once nothing has come on it for `ms`; timedOut() then
    // tells it from other aborts. For every request sent on network().
    static void abortWhenSilent(QNetworkReply* reply, int ms);
    static bool timedOut(const QNetworkReply* reply);

private:
    struct Waiter {
        QPointer<QObject> context;
        Callback callback;
        QSize drawn;
        qint64 maxPixels = 0;
    };
    struct CacheEntry {
        std::shared_ptr<const LoadedImage> image;
    };

    // How a picture is read, settled before its pixels are: its size, the
    // size it is read at and the room it has.
    struct Plan {
        QSize natural;
        QSize target;
        bool animated = false;
        qint64 room = 0;
        qint64 reserved = 0;
        QString error;
    };
    Plan plan(const QUrl& url, const QByteArray& bytes, const QSize& drawn, qint64 maxPixels);
    // The one part that may run on any thread.
    static QImage readPixels(const QByteArray& bytes, const Plan& plan, QString* error);
    std::shared_ptr<const LoadedImage> finish(const QUrl& url, const QByteArray& bytes, const Plan& plan, QImage pixels,
                                              const QSize& drawn, qint64 maxPixels, QString* error);
    std::shared_ptr<const LoadedImage> decode(const QUrl& url, const QByteArray& bytes, const QSize& drawn,
                                              qint64 maxPixels, QString* error);
    void decodeAside(const QUrl& url, const QByteArray& bytes, const QSize& drawn, qint64 maxPixels,
                     QList<Waiter> waiters);
    // Frees cache entries nobody else holds until `bytes` more fit; the
    // room there is then.
    qint64 makeRoom(qint64 bytes);
    void store(const QString& key, const std::shared_ptr<const LoadedImage>& image);
    void finished(QNetworkReply* reply, const net::AnswerReader& answer);
    void readAside(const QUrl& url, QObject* context, Callback callback, const QSize& drawn, qint64 maxPixels);
    // Queues the caller behind the same picture's decode or fetch; true when
    // one was under way already, so that nothing is started for it.
    bool joinedInFlight(const QUrl& url, QObject* context, Callback& callback, const QSize& drawn, qint64 maxPixels);
    // Hands the bytes that came for `url` (or why none came) to its waiters.
    void delivered(const QUrl& url, const QList<Waiter>& waiters, const QByteArray& bytes, const QString& error);

    QNetworkAccessManager* _network;
    QCache<QString, CacheEntry> _cache;
    QHash<QString, QList<Waiter>> _pending;
    // Decodes on a worker thread, by address and read size, and who waits.
    QHash<QString, QList<Waiter>> _decoding;
    // The room promised to them.
    qint64 _reserved = 0;
    int _transferTimeout = TRANSFER_TIMEOUT_MS;
    int _transferDeadline = TRANSFER_DEADLINE_MS;
    // Shared with the pictures, which give their bytes back when they go.
    std::shared_ptr<qint64> _held = std::make_shared<qint64>(0);
    qint64 _heldLimit = DEFAULT_HELD_BYTES;
};

} // namespace vx::platform::ui
