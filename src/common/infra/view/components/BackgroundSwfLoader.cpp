/*
 * Hands a picture source to an inner image view and waits for its COMPLETE event, then works out
 * that view's size from the picture and the window. The size therefore reflects the window as it
 * was at that moment. A failed load skips the sizing and passes on the error with its data.
 */
#include "common/infra/view/components/BackgroundSwfLoader.h"

#include "common/infra/view/components/ComponentsStyle.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Scale.h"

#include <cmath>

namespace vx::infra {

BackgroundSwfLoader::BackgroundSwfLoader(QWidget* parent) : Component(parent), _image(new platform::ui::ImageView(this))
{
    // Children are clipped to the widget's bounds, which is what the
    // picture beyond them needs.
    _image->setFillMode(platform::ui::ImageView::FillMode::Stretch);
    _image->setAnimated(false);
    _image->addEventListener(QString::fromLatin1(platform::ui::ImageView::COMPLETE), this, [this](platform::ui::Event&) {
        // Sized first, so listeners to the COMPLETE sent next find the geometry already set.
        contentSized();
        dispatchEvent(QString::fromLatin1(platform::ui::ImageView::COMPLETE));
    });
    _image->addEventListener(QString::fromLatin1(platform::ui::ImageView::IO_ERROR), this,
                             [this](platform::ui::Event& event) {
                                 dispatchEvent(QString::fromLatin1(platform::ui::ImageView::IO_ERROR), false,
                                               event.data());
                             });
}

BackgroundSwfLoader::~BackgroundSwfLoader() = default;

int BackgroundSwfLoader::reservedHeight()
{
    return BackgroundLoaderStyle{}.reservedHeight;
}

void BackgroundSwfLoader::setSource(const QString& source)
{
    _image->setSource(source);
}

QString BackgroundSwfLoader::source() const
{
    return _image->source();
}

QImage BackgroundSwfLoader::content() const
{
    return _image->currentFrame();
}

void BackgroundSwfLoader::contentSized()
{
    const QSize content = _image->contentSize();
    const QSize application = window()->size();
    // An empty size on either side would lead to a division by zero below; the view keeps its
    // earlier geometry.
    if (content.isEmpty() || application.isEmpty())
        return;
    const double h = application.height() - reservedHeight();
    const double byWidth = double(content.width()) / application.width();
    // An application too low for the location area: the width alone decides.
    const double r = h > 0 ? std::min(byWidth, content.height() / h) : byWidth;
    // Dividing both sides by the smaller ratio covers the area and keeps the proportions, which
    // Stretch alone would not. A 2000 by 1000 picture over an area of 1000 by 400 has ratios 2 and
    // 2.5, so it becomes 1000 by 500.
    _image->setGeometry(0, 0, int(std::lround(content.width() / r)), int(std::lround(content.height() / r)));
}

} // namespace vx::infra
