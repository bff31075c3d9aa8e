#pragma once

#include "common/infra/view/style/AttendeePalette.h"
#include "common/profile/model/AvatarPictures.h"

#include <QBuffer>
#include <QImage>

namespace vx::common::profile {

// Fixed pictures for the camera and the picture roll, delivered at once (or
// a cancel), and a stage turned as the test says. A test puts it in the
// client context in place of the desktop's.
class FakeAvatarPictureSource : public AvatarPictureSource {
public:

    // A plain picture of that size, as PNG bytes; its left half in the block link's red, so that a turn shows.
    static QByteArray picture(const QSize& size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(infra::attendeePalette().profileCard);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width() / 2; ++x)
                image.setPixel(x, y, infra::attendeePalette().profileBlock.rgb());
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    void captureStill(QWidget*, Delivered delivered, Cancelled cancelled) override
    {
        ++captures;
        cancel ? cancelled() : delivered(camera);
    }
    void pickPicture(QWidget*, Delivered delivered, Cancelled cancelled) override
    {
        ++picks;
        cancel ? cancelled() : delivered(roll);
    }
    bool isStageRotatedRight() const override { return rotatedRight; }

    QByteArray camera = picture(QSize(2592, 1936));
    QByteArray roll = picture(QSize(40, 30));
    bool cancel = false;
    bool rotatedRight = false;
    int captures = 0;
    int picks = 0;
};

} // namespace vx::common::profile
