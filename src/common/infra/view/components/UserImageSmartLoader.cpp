#include "common/infra/view/components/UserImageSmartLoader.h"

#include "platform/ui/ImageLoader.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Scale.h"

#include <QResizeEvent>
#include <cmath>

namespace vx::infra {

UserImageSmartLoader::UserImageSmartLoader(QWidget* parent)
    : Component(parent), _picContainer(new platform::ui::Component(this))
{
}

UserImageSmartLoader::~UserImageSmartLoader() = default;

platform::ui::ImageView* UserImageSmartLoader::pic()
{
    if (!_pic) {
        _pic = new platform::ui::ImageView(_picContainer);
        _pic->setFillMode(platform::ui::ImageView::FillMode::Stretch);
        _pic->setAnimated(false);
        _pic->setSmooth(_smooth);
        _pic->hide();
        _pic->addEventListener(QString::fromLatin1(platform::ui::ImageView::COMPLETE), this,
                               [this](platform::ui::Event&) { picLoaded(); });
        // A picture that cannot be loaded leaves the box blank, without a report.
    }
    return _pic;
}

platform::ui::ImageView* UserImageSmartLoader::gifPlayer()
{
    if (!_gifPlayer)
        _gifPlayer = std::make_unique<platform::ui::ImageView>();
    return _gifPlayer.get();
}

int UserImageSmartLoader::getMaxGifHeight() const
{
    // The player's frames share its picture's canvas.
    return _gifPlayer ? _gifPlayer->contentSize().height() : 0;
}

int UserImageSmartLoader::getMaxGifWidth() const
{
    return _gifPlayer ? _gifPlayer->contentSize().width() : 0;
}

void UserImageSmartLoader::setSmoothBitmapContent(bool smooth)
{
    _smooth = smooth;
    pic()->setSmooth(smooth);
}

void UserImageSmartLoader::setSource(const QString& source)
{
    _source = source;
    if (isCreationComplete())
        apply();
    else
        callLater([this] { apply(); });
}

void UserImageSmartLoader::apply()
{
    if (_pic)
        _pic->hide();
    if (_gifPlayer)
        _gifPlayer->hide();
    if (_source.isEmpty()) {
        if (_pic)
            _pic->setSource({});
        _gifPlayer.reset();
        return;
    }
    // Read no larger than the box, which the picture is fitted into.
    pic()->setReadSize(size(), platform::ui::ImageLoader::MAX_THUMBNAIL_PIXELS);
    pic()->setSource(_source);
}

void UserImageSmartLoader::picLoaded()
{
    const QSize natural = _pic->contentSize();
    if (natural.isEmpty())
        return;
    // At view scale first, then fitted.
    double w = natural.width() * platform::ui::FACTOR;
    double h = natural.height() * platform::ui::FACTOR;
    const double boxW = width();
    const double boxH = height();
    const double s = std::min(boxH / h, boxW / w);
    double y = 0;
    if (_stretch) {
        w *= s;
        h *= s;
    } else {
        if (boxH <= h || boxW <= w) {
            w *= s;
            h *= s;
        }
        y = (boxH - h) / 2;
    }
    const double x = (boxW - w) / 2;
    _pic->setGeometry(int(std::lround(x)), int(std::lround(y)), int(std::lround(w)), int(std::lround(h)));
    _pic->show();
    dispatchEvent(QString::fromLatin1(COMPLETE));
}

void UserImageSmartLoader::resizeEvent(QResizeEvent* event)
{
    _picContainer->setGeometry(QRect(QPoint(), event->size()));
    if (_pic)
        _pic->setReadSize(event->size(), platform::ui::ImageLoader::MAX_THUMBNAIL_PIXELS);
    Component::resizeEvent(event);
}

} // namespace vx::infra
