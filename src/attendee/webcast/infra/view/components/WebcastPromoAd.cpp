/*
 * Shows one picture, centred in a box of fixed height, and raises an event when it is tapped.
 * setImageUrl starts the load, the loader's completion reaches pictureLoaded, and that copies
 * _clickable into _takesTaps, which mouseReleaseEvent reads. A change of _clickable therefore has
 * no effect on taps until the next completion.
 */
#include "attendee/webcast/infra/view/components/WebcastPromoAd.h"

#include "attendee/webcast/infra/view/components/WebcastScreenStyle.h"
#include "common/infra/view/components/UserImageSmartLoader.h"

#include <QMouseEvent>

namespace vx::attendee::webcast {

WebcastPromoAd::WebcastPromoAd(QWidget* parent) : Component(parent), _promoAdImage(new infra::UserImageSmartLoader(this))
{
    setObjectName(QStringLiteral("webcastPromoAd"));
    _promoAdImage->setObjectName(QStringLiteral("promoAdImage"));
    // Mouse events pass through the picture to this box, whose own press and release handlers
    // decide what counts as a tap.
    _promoAdImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    _promoAdImage->setStretch(false);
    // Sized from the start: the picture is fitted to the box when it arrives.
    _promoAdImage->setFixedSize(WebcastSideStyle::standard().promoImage);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(WebcastSideStyle::standard().promoHeight);
}

WebcastPromoAd::~WebcastPromoAd() = default;

QSize WebcastPromoAd::sizeHint() const
{
    return {WebcastSideStyle::standard().promoImage.width(), height()};
}

void WebcastPromoAd::setImageUrl(const QString& address, bool padded)
{
    if (address.isEmpty()) {
        // A hidden widget takes no room in its layout.
        hide();
        return;
    }
    // One listener serves all later addresses; a second would run pictureLoaded twice per load. It
    // is added before setSource so that an early completion is not missed.
    if (!_listening) {
        _listening = true;
        _promoAdImage->addEventListener(QString::fromLatin1(infra::UserImageSmartLoader::COMPLETE), this,
                                        [this](platform::ui::Event&) { pictureLoaded(); });
    }
    show();
    _promoAdImage->setSource(address);
    setFixedHeight(padded ? WebcastSideStyle::standard().promoPaddedHeight : WebcastSideStyle::standard().promoHeight);
}

void WebcastPromoAd::pictureLoaded()
{
    _takesTaps = _clickable;
    setCursor(_takesTaps ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void WebcastPromoAd::resizeEvent(QResizeEvent* event)
{
    const QSize image = WebcastSideStyle::standard().promoImage;
    // At scale 1 a box 300 wide puts the 240 wide picture at x = 30. A box narrower than the
    // picture gives a negative x, which cuts both sides alike.
    _promoAdImage->setGeometry((width() - image.width()) / 2, 0, image.width(), image.height());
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
