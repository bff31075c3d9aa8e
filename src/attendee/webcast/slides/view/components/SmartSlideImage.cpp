/*
 * Loads a picture through the shared ImageLoader and paints it centred at its own aspect ratio.
 * setSource stores the address and load asks for it; the answer either replaces the picture and
 * raises COMPLETE, or leads to another load until IO_ERROR is raised.
 */
#include "attendee/webcast/slides/view/components/SmartSlideImage.h"

#include "platform/ui/ImageLoader.h"

#include <QPainter>

namespace vx::attendee::webcast {

SmartSlideImage::SmartSlideImage(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("slideImage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

SmartSlideImage::~SmartSlideImage() = default;

void SmartSlideImage::setSource(const QString& address)
{
    _pending = address;
    load();
}

void SmartSlideImage::load()
{
    const QString asked = _pending;
    platform::ui::ImageLoader::shared().load(
        platform::ui::ImageLoader::resolve(asked), this,
        [this, asked](std::shared_ptr<const platform::ui::LoadedImage> image, const QString&) {
            // An answer for an address asked before the latest one is stale.
            if (asked != _pending)
                return;
            if (image && !image->image.isNull()) {
                _picture = image->image;
                _retries = 0;
                update();
                dispatchEvent(COMPLETE);
                return;
            }
            // The failure is counted first: counts 1, 2 and 3 load again, the fourth reaches
            // MAX_ATTEMPTS. The count returns to 0 before the event, so a listener sees it at
            // rest. The old picture stays.
            if (++_retries >= MAX_ATTEMPTS) {
                _retries = 0;
                dispatchEvent(IO_ERROR);
                return;
            }
            load();
        });
}

void SmartSlideImage::paintEvent(QPaintEvent*)
{
    if (_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 320x240 picture in a 640x600 widget becomes 640x480, and its top lies at (600 - 480) / 2 =
    // 60.
    const QSize fitted = _picture.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.drawImage(target, _picture);
}

} // namespace vx::attendee::webcast
