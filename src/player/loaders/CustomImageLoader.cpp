#include "player/loaders/CustomImageLoader.h"

#include "platform/runtime/Scheduler.h"
#include "platform/ui/ImageLoader.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace vx::player {

CustomImageLoader::~CustomImageLoader() { cancel(); }

void CustomImageLoader::load(const QUrl& address, Done done)
{
    cancel();
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        // Reported later, as every answer is.
        platform::runtime::scheduler().callLater(
            [done] { done(QImage(), QStringLiteral("Only web addresses are read for pictures")); });
        return;
    }
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    _reply = _network.get(request);
    QNetworkReply* reply = _reply;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > kMaxBytes || total > kMaxBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            done(QImage(), reply->errorString());
            return;
        }
        QByteArray bytes = reply->readAll();
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        // A small file may describe a huge picture: read no more pixels than a 4K screen has.
        const QSize natural = reader.size();
        if (const QSize read = platform::ui::ImageLoader::readSize(natural, {}); read != natural)
            reader.setScaledSize(read);
        const QImage picture = reader.read();
        done(picture, picture.isNull() ? reader.errorString() : QString());
    });
}

void CustomImageLoader::cancel()
{
    if (_reply) {
        QNetworkReply* reply = _reply;
        _reply.clear();
        QObject::disconnect(reply, &QNetworkReply::finished, nullptr, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

} // namespace vx::player
