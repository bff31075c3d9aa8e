#include "platform/ui/ImageView.h"

#include "platform/runtime/Scheduler.h"
#include "platform/ui/ImageLoader.h"

#include <QBuffer>
#include <QMovie>
#include <QPainter>

namespace vx::platform::ui {

// Plays an animated picture: QMovie decodes, the scheduler times the frames.
class ImageView::Animation {
public:
    Animation(ImageView* view, const QByteArray& bytes) : _view(view)
    {
        _buffer.setData(bytes);
        _buffer.open(QIODevice::ReadOnly);
        _movie.setDevice(&_buffer);
        _movie.setCacheMode(QMovie::CacheAll);
        _timer = runtime::scheduler().createTimer([this] { next(); });
        _movie.jumpToFrame(0);
        schedule();
    }
    int frameCount() const { return _movie.frameCount(); }

private:
    void schedule()
    {
        const int delay = _movie.nextFrameDelay();
        _timer->start(delay > 0 ? delay : 100, false);
    }
    void next()
    {
        if (!_movie.jumpToNextFrame())
            _movie.jumpToFrame(0);
        _view->_frame = _movie.currentImage();
        _view->update();
        schedule();
    }

    ImageView* _view;
    QBuffer _buffer;
    QMovie _movie;
    std::unique_ptr<runtime::Timer> _timer;
};

ImageView::ImageView(QWidget* parent) : Component(parent), _loader(&ImageLoader::shared()) {}

ImageView::~ImageView() = default;

void ImageView::setSource(const QString& source)
{
    _source = source;
    const quint64 generation = ++_generation;
    stopAnimation();
    _frame = QImage();
    update();
    updateGeometry();
    if (source.isEmpty())
        return;
    _loader->load(ImageLoader::resolve(source), this,
                  [this, generation](std::shared_ptr<const LoadedImage> image, const QString& error) {
                      loaded(image, error, generation);
                  });
}

void ImageView::setImage(const QImage& image)
{
    _source.clear();
    ++_generation;
    stopAnimation();
    _frame = image;
    update();
    updateGeometry();
}

void ImageView::loaded(const std::shared_ptr<const LoadedImage>& image, const QString& error, quint64 generation)
{
    // An answer for an address that has been replaced since.
    if (generation != _generation)
        return;
    if (!image) {
        dispatchEvent(QString::fromLatin1(IO_ERROR), false, error);
        return;
    }
    _frame = image->image;
    if (image->animated && _animate)
        _animation = std::make_unique<Animation>(this, image->bytes);
    update();
    updateGeometry();
    dispatchEvent(QString::fromLatin1(COMPLETE));
}

void ImageView::stopAnimation()
{
    _animation.reset();
}

void ImageView::setPlaceholder(const QPixmap& placeholder)
{
    _placeholder = placeholder;
    update();
}

void ImageView::setFillMode(FillMode mode)
{
    _fillMode = mode;
    update();
}

void ImageView::setSmooth(bool smooth)
{
    _smooth = smooth;
    update();
}

void ImageView::setAnimated(bool animated)
{
    _animate = animated;
    if (!animated)
        stopAnimation();
}

void ImageView::setLoader(ImageLoader* loader)
{
    _loader = loader ? loader : &ImageLoader::shared();
}

QSize ImageView::contentSize() const
{
    return _frame.isNull() ? QSize() : _frame.size();
}

int ImageView::frameCount() const
{
    if (_animation)
        return _animation->frameCount();
    return _frame.isNull() ? 0 : 1;
}

QSize ImageView::sizeHint() const
{
    if (!_frame.isNull())
        return _frame.size();
    if (!_placeholder.isNull())
        return _placeholder.size();
    return Component::sizeHint();
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, _smooth);
    if (_frame.isNull()) {
        if (!_placeholder.isNull())
            p.drawPixmap(rect(), _placeholder);
        return;
    }
    QRect target = rect();
    if (_fillMode == FillMode::Fit) {
        const QSize fitted = _frame.size().scaled(size(), Qt::KeepAspectRatio);
        target = QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    }
    p.drawImage(target, _frame);
}

} // namespace vx::platform::ui
