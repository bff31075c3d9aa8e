#include "common/profile/model/AvatarPictures.h"

#include "platform/ui/StageHost.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QImageWriter>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QUrlQuery>

#include <cmath>

namespace vx::common::profile {

namespace {

// The file dialog's share of its window's width and height.
constexpr qreal DIALOG_SHARE = 0.8;

QString decimal(double number) { return std::isfinite(number) ? QString::number(qint64(number)) : QString(); }

} // namespace

AvatarPictureSource::~AvatarPictureSource() = default;

std::shared_ptr<AvatarPictureSource> AvatarPictureSource::makeDefault()
{
    return std::make_shared<DesktopPictureSource>();
}

void DesktopPictureSource::captureStill(QWidget* over, Delivered delivered, Cancelled cancelled)
{
    choose(over, std::move(delivered), std::move(cancelled));
}

void DesktopPictureSource::pickPicture(QWidget* over, Delivered delivered, Cancelled cancelled)
{
    choose(over, std::move(delivered), std::move(cancelled));
}

void DesktopPictureSource::choose(QWidget* over, Delivered delivered, Cancelled cancelled)
{
    // A dialog of a stage that a desktop window shows scaled would be drawn
    // into that stage, where the file dialog shows no content and keeps a
    // size it never meant: it opens over the desktop window instead, as a
    // dialog of that window, most of its size.
    QWidget* owner = over ? over->window() : nullptr;
    if (platform::ui::StageHost* host = platform::ui::StageHost::of(over))
        owner = host->window();
    auto* dialog = new QFileDialog(owner);
    if (owner) {
        const QSize room = owner->size();
        dialog->resize((QSizeF(room) * DIALOG_SHARE).toSize().expandedTo(dialog->minimumSizeHint()).boundedTo(room));
    }
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QObject::tr("Pictures (*.png *.jpg *.jpeg *.gif *.bmp)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Exactly one of the two answers goes out.
    auto done = std::make_shared<bool>(false);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [delivered, done](const QString& file) {
        if (*done)
            return;
        *done = true;
        QFile f(file);
        delivered(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    });
    QObject::connect(dialog, &QFileDialog::rejected, dialog, [cancelled, done] {
        if (*done)
            return;
        *done = true;
        cancelled();
    });
    dialog->open();
}

std::optional<QImage> fitAvatar(const QImage& decoded, bool turnOver, int side)
{
    if (decoded.isNull() || decoded.width() <= 0 || decoded.height() <= 0)
        return std::nullopt;
    const qreal w = decoded.width();
    const qreal h = decoded.height();
    const qreal s = std::min(side / w, side / h);
    // A very long picture would lose a side: each keeps at least one pixel.
    const int width = std::max(1, int(std::floor(w * s)));
    const int height = std::max(1, int(std::floor(h * s)));
    QImage fitted(width, height, QImage::Format_ARGB32);
    fitted.fill(Qt::transparent);
    QTransform transform;
    if (turnOver)
        transform = QTransform().rotate(180) * QTransform::fromTranslate(w, h);
    transform = transform * QTransform::fromScale(s, s);
    QPainter p(&fitted);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setTransform(transform);
    p.drawImage(QPointF(0, 0), decoded);
    p.end();
    return fitted;
}

QByteArray encodeAvatar(const QImage& fitted)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(80);
    writer.write(fitted.convertToFormat(QImage::Format_RGB32));
    return bytes;
}

QString AvatarUploadAddress::toString() const
{
    return dynamicBase + QStringLiteral("/UserFilesServlet?eid=") + decimal(exhibitionId) + QStringLiteral("&seid=") +
           decimal(eventId) + QStringLiteral("&language-code=") + language + QStringLiteral("&country-code=") + country +
           QStringLiteral("&command=userUploadImage");
}

AvatarUploader::AvatarUploader(QObject* parent) : QObject(parent) {}

AvatarUploader::~AvatarUploader() = default;

QByteArray AvatarUploader::formBody(const QByteArray& jpeg, const QString& ticket)
{
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("data"), QString::fromLatin1(jpeg.toBase64()));
    form.addQueryItem(QStringLiteral("KestrovaTicket"), ticket);
    // Base64's "+" and "/" and the ticket's own characters are encoded, as a form post wants.
    QByteArray body;
    for (const auto& [key, value] : form.queryItems(QUrl::FullyDecoded)) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

void AvatarUploader::post(const QString& address, const QByteArray& jpeg, const QString& ticket,
                          std::function<void(const QString& answer)> answered)
{
    if (!_http) {
        _http = std::make_unique<QNetworkAccessManager>();
        // The post carries the ticket: no redirect may take it elsewhere.
        _http->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    QNetworkRequest request{QUrl(address)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = _http->post(request, formBody(jpeg, ticket));
    connect(reply, &QNetworkReply::finished, this, [reply, answered] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300)
            return;
        answered(QString::fromUtf8(reply->readAll()).trimmed());
    });
}

} // namespace vx::common::profile
