// Where a new avatar comes from and what is done with it before it is
// posted: the device's camera or picture roll behind one interface, the fit
// into the avatar box and the JPEG encoding, and the upload to the platform's
// user-files servlet.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QNetworkAccessManager;
class QWidget;
QT_END_NAMESPACE

namespace vx::common::profile {

// The device camera and picture roll. Each call delivers the chosen
// picture's bytes once, or reports a cancel once.
class AvatarPictureSource {
public:
    using Delivered = std::function<void(const QByteArray& bytes)>;
    using Cancelled = std::function<void()>;

    virtual ~AvatarPictureSource();
    // A still picture from the camera.
    virtual void captureStill(QWidget* over, Delivered delivered, Cancelled cancelled) = 0;
    // One picture from the picture roll.
    virtual void pickPicture(QWidget* over, Delivered delivered, Cancelled cancelled) = 0;
    // The stage is turned right from the device's default orientation now.
    virtual bool isStageRotatedRight() const = 0;

    // The source a client context holds unless another is put there (tests): the desktop's.
    static std::shared_ptr<AvatarPictureSource> makeDefault();
};

// The desktop form: a desktop has neither camera nor picture roll, so both
// open a file chooser for pictures; its stage is never turned.
class DesktopPictureSource : public AvatarPictureSource {
public:
    void captureStill(QWidget* over, Delivered delivered, Cancelled cancelled) override;
    void pickPicture(QWidget* over, Delivered delivered, Cancelled cancelled) override;
    bool isStageRotatedRight() const override { return false; }

private:
    void choose(QWidget* over, Delivered delivered, Cancelled cancelled);
};

// The side of the box an avatar is fitted into.
inline constexpr int CROPPED_IMAGE_SIDE = 100;

// The picture scaled by the smaller of side / width and side / height
// (small pictures grow), sides cut to whole pixels and never below one;
// turned over within its bounds first when a camera picture was taken on a
// stage turned right. None for a picture without pixels.
std::optional<QImage> fitAvatar(const QImage& decoded, bool turnOver, int side = CROPPED_IMAGE_SIDE);
// JPEG at quality 80.
QByteArray encodeAvatar(const QImage& fitted);

// The servlet's address for an upload.
struct AvatarUploadAddress {
    QString dynamicBase;
    double exhibitionId = 0;
    double eventId = 0;
    QString language;
    QString country;

    // The values are inserted as they stand, the numbers in decimal digits.
    QString toString() const;
};

// Posts one avatar and reports the answered address; failures report nothing.
class AvatarUploader : public QObject {
    Q_OBJECT
public:
    explicit AvatarUploader(QObject* parent = nullptr);
    ~AvatarUploader() override;

    // The form fields "data" (the Base64 of the JPEG) and "KestrovaTicket".
    static QByteArray formBody(const QByteArray& jpeg, const QString& ticket);
    void post(const QString& address, const QByteArray& jpeg, const QString& ticket,
              std::function<void(const QString& answer)> answered);

private:
    std::unique_ptr<QNetworkAccessManager> _http;
};

} // namespace vx::common::profile
