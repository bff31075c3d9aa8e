#include "mobile/infra/view/components/BandwidthTest.h"

#include "platform/runtime/Scheduler.h"
#include "platform/ui/ImageLoader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <algorithm>

namespace vx::mobile {

using platform::runtime::scheduler;
using platform::ui::Event;

// One download of the test image over the image loader's network access.
// Dispatches OPEN once the answer's headers or first bytes are in, then
// COMPLETE or IO_ERROR (body: the reason). The body is counted and dropped
// as it arrives: the test needs its size, not the picture.
class BandwidthTest::Loader : public QObject, public platform::ui::EventDispatcher {
public:
    static constexpr const char* OPEN = "open";

    explicit Loader(QUrl url) : EventDispatcher(this), _url(std::move(url)) {}

    ~Loader() override
    {
        if (_reply) {
            _reply->disconnect(this);
            _reply->abort();
        }
    }

    // Separate from the constructor so that listeners are in place first.
    void start()
    {
        QNetworkRequest request(_url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        _reply = platform::ui::ImageLoader::shared().network()->get(request);
        _reply->setParent(this);
        connect(_reply, &QNetworkReply::metaDataChanged, this, [this] { open(); });
        connect(_reply, &QNetworkReply::readyRead, this, [this] {
            open();
            drain();
        });
        connect(_reply, &QNetworkReply::finished, this, [this] { finished(); });
    }

    qint64 bytesTotal() const { return _bytes; }

private:
    void open()
    {
        if (_opened)
            return;
        _opened = true;
        dispatchEvent(QString::fromLatin1(OPEN));
    }

    void drain() { _bytes += _reply->skip(_reply->bytesAvailable()); }

    void finished()
    {
        QString error;
        const QVariant status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (_reply->error() != QNetworkReply::NoError)
            error = _reply->errorString();
        else if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
            error = QStringLiteral("HTTP status %1").arg(status.toInt());
        if (!error.isEmpty()) {
            dispatchEvent(QString::fromLatin1(IO_ERROR), false, error);
            return;
        }
        drain();
        // An answer that came all at once still opens before it completes.
        open();
        dispatchEvent(QString::fromLatin1(COMPLETE));
    }

    QUrl _url;
    QPointer<QNetworkReply> _reply;
    qint64 _bytes = 0;
    bool _opened = false;
};

BandwidthTest::BandwidthTest(const QString& imagePath, QObject* parent)
    : QObject(parent), EventDispatcher(this), _imagePath(imagePath)
{
}

BandwidthTest::~BandwidthTest()
{
    dropLoader();
}

void BandwidthTest::startBandwidthCheck()
{
    _numOfTests = DOWNLOADS_PER_RUN;
    _downloadSpeed = 0;
    _speeds.clear();
    startDownload();
}

void BandwidthTest::startDownload()
{
    dropLoader();
    _startTime = -1;
    // The clock in the query gives every download a fresh address, so that
    // no cache answers it; imagePath itself stays as it is.
    auto* loader = new Loader(QUrl(_imagePath + QLatin1Char('?') + QString::number(scheduler().currentTimeMs())));
    _loader = loader;
    loader->addEventListener(QString::fromLatin1(Loader::OPEN), this,
                             [this](Event&) { _startTime = scheduler().currentTimeMs(); });
    loader->addEventListener(QString::fromLatin1(COMPLETE), this,
                             [this, loader](Event&) { downloaded(loader->bytesTotal()); });
    loader->addEventListener(QString::fromLatin1(IO_ERROR), this, [this](Event& event) { failed(event); });
    loader->start();
}

void BandwidthTest::downloaded(qint64 bytes)
{
    // A completion in the same millisecond as the opening (or a clock set
    // back meanwhile) counts as 1 ms, so that the speed stays finite.
    const qint64 elapsedMs = std::max<qint64>(1, scheduler().currentTimeMs() - _startTime);
    // (bytes / 1000 * 8 kilobits) / (elapsedMs / 1000 seconds), rounded
    // down; in whole numbers, so that no rounding error moves the floor.
    _speeds.append(bytes * 8 / elapsedMs);
    dropLoader();
    if (_speeds.size() < qsizetype(_numOfTests))
        startDownload();
    else
        report();
}

void BandwidthTest::report()
{
    // numOfTests may have been lowered during the run; at 0 the average is
    // taken over the downloads made, instead of dividing by zero.
    const qsizetype count = _numOfTests > 0 ? qsizetype(_numOfTests) : _speeds.size();
    qint64 sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += _speeds.at(i);
    _downloadSpeed = double(sum / count);
    dispatchEvent(QString::fromLatin1(COMPLETE));
}

void BandwidthTest::failed(const Event& event)
{
    dropLoader();
    _downloadSpeed = -1;
    Event passedOn(event.type(), event.bubbles(), event.data());
    dispatchEvent(passedOn);
}

void BandwidthTest::dropLoader()
{
    if (!_loader)
        return;
    _loader->removeEventListeners(this);
    // Later: we may be inside a signal of its reply.
    _loader->deleteLater();
    _loader = nullptr;
}

} // namespace vx::mobile
