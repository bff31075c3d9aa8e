#include "attendee/webcast/infra/view/components/WebcastPromoAd.h"

#include "common/infra/view/components/UserImageSmartLoader.h"

#include <QMouseEvent>

namespace vx::attendee::webcast {

WebcastPromoAd::WebcastPromoAd(QWidget* parent) : Component(parent), _promoAdImage(new infra::UserImageSmartLoader(this))
{
    setObjectName(QStringLiteral("webcastPromoAd"));
    _promoAdImage->setObjectName(QStringLiteral("promoAdImage"));
    _promoAdImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    _promoAdImage->setStretch(false);
    // Sized from the start: the picture is fitted to the box when it arrives.
    _promoAdImage->setFixedSize(IMAGE_WIDTH, IMAGE_HEIGHT);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(NORMAL_HEIGHT);
}

WebcastPromoAd::~WebcastPromoAd() = default;

QSize WebcastPromoAd::sizeHint() const
{
    return {IMAGE_WIDTH, height()};
}

void WebcastPromoAd::setImageUrl(const QString& address, bool padded)
{
    if (address.isEmpty()) {
        // A hidden widget takes no room in its layout.
        hide();
        return;
    }
    if (!_listening) {
        _listening = true;
        _promoAdImage->addEventListener(QString::fromLatin1(infra::UserImageSmartLoader::COMPLETE), this,
                                        [this](platform::ui::Event&) { pictureLoaded(); });
    }
    show();
    _promoAdImage->setSource(address);
    setFixedHeight(padded ? PADDED_HEIGHT : NORMAL_HEIGHT);
}

void WebcastPromoAd::pictureLoaded()
{
    _takesTaps = _clickable;
    setCursor(_takesTaps ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void WebcastPromoAd::resizeEvent(QResizeEvent* event)
{
    _promoAdImage->setGeometry((width() - IMAGE_WIDTH) / 2, 0, IMAGE_WIDTH, IMAGE_HEIGHT);
    Component::resizeEvent(event);
}

void WebcastPromoAd::mousePressEvent(QMouseEvent* event)
{
    _pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void WebcastPromoAd::mouseReleaseEvent(QMouseEvent* event)
{
    const bool onPicture = _promoAdImage->geometry().contains(event->position().toPoint());
    const bool tapped = _pressed && onPicture;
    _pressed = false;
    event->accept();
    if (tapped && _takesTaps)
        dispatchEvent(PROMO_CLICKED);
}

} // namespace vx::attendee::webcast
