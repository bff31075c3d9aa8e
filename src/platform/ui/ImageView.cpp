#include "platform/ui/ImageView.h"

#include "platform/runtime/Scheduler.h"
#include "platform/ui/ImageLoader.h"

#include <QBuffer>
#include <QMovie>
#include <QPainter>
#include <QPointer>

namespace vx::platform::ui {

// Plays an animated picture: QMovie decodes, the scheduler times the frames.
// The movie keeps every frame it has decoded; each counts against the
// loader's bound when it is first shown, and a frame that does not fit ends
// the play on the first frame.
class ImageView::Animation {
public:
    Animation(ImageView* view, const QByteArray& bytes) : _view(view)
    {
        _buffer.setData(bytes);
        _buffer.open(QIODevice::ReadOnly);
        _movie.setDevice(&_buffer);
        _movie.setCacheMode(QMovie::CacheAll);
        // Frames are kept at the size the first one was read at.
        if (view->_loaded && view->_loaded->image.size() != view->_loaded->naturalSize)
            _movie.setScaledSize(view->_loaded->image.size());
        _timer = runtime::scheduler().createTimer([this] { next(); });
        _movie.jumpToFrame(0);
        if (!count())
            return;
        _playing = true;
        schedule();
    }
    int frameCount() const { return _movie.frameCount(); }
    bool playing() const { return _playing; }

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
        if (!count()) {
            // The frames decoded so far go with the movie, after this turn.
            _playing = false;
            _view->_frame = _view->_loaded ? _view->_loaded->image : QImage();
            _view->update();
            runtime::scheduler().callLater(
                [view = QPointer<ImageView>(_view), generation = _view->_generation] {
                    if (view && view->_generation == generation)
                        view->stopAnimation();
                });
            return;
        }
        _view->_frame = _movie.currentImage();
        _view->update();
        schedule();
    }
    // Counts the frame shown now if the movie has not kept it before.
    bool count()
    {
        const int number = _movie.currentFrameNumber();
        if (number < _counted)
            return true;
        if (!_view->_loader->holdMore(_room, _movie.currentImage().sizeInBytes()))
            return false;
        _counted = number + 1;
        return true;
    }

    ImageView* _view;
    QBuffer _buffer;
    QMovie _movie;
    std::unique_ptr<runtime::Timer> _timer;
    HeldRoom _room;
    int _counted = 0;
    bool _playing = false;
};

ImageView::ImageView(QWidget* parent) : Component(parent), _loader(&ImageLoader::shared()) {}

ImageView::~ImageView() = default;

void ImageView::setSource(const QString& source)
{
    _source = source;
    const quint64 generation = ++_generation;
    stopAnimation();
    _frame = QImage();
    _loaded.reset();
    update();
    updateGeometry();
    if (source.isEmpty())
        return;
    _loader->load(
        ImageLoader::resolve(source), this,
        [this, generation](std::shared_ptr<const LoadedImage> image, const QString& error) {
            loaded(image, error, generation);
        },
        drawnSize(), _maxPixels);
}

QSize ImageView::drawnSize() const
{
    // A view nobody has sized yet has Qt's default size, not its own.
    const QSize drawn = _readSize.isValid() ? _readSize : testAttribute(Qt::WA_Resized) ? size() : QSize();
    if (drawn.isEmpty())
        return {};
    return (QSizeF(drawn) * devicePixelRatioF()).toSize();
}

void ImageView::setReadSize(const QSize& drawn, qint64 maxPixels)
{
    _readSize = drawn;
    _maxPixels = maxPixels;
    sharpen();
}

void ImageView::sharpen()
{
    if (!_loaded || _animation || _source.isEmpty())
        return;
    const QSize wanted = ImageLoader::readSize(_loaded->naturalSize, drawnSize(), _maxPixels);
    if (wanted.width() <= _loaded->image.width() && wanted.height() <= _loaded->image.height())
        return;
    const quint64 generation = _generation;
    // The smaller picture stays until the sharper one has come.
    _loader->load(
        ImageLoader::resolve(_source), this,
        [this, generation](std::shared_ptr<const LoadedImage> image, const QString&) {
            if (generation != _generation || !image)
                return;
            _loaded = image;
            _frame = image->image;
            update();
        },
        drawnSize(), _maxPixels);
}

void ImageView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    if (!_readSize.isValid())
        sharpen();
}

void ImageView::setImage(const QImage& image)
{
    _source.clear();
    ++_generation;
    stopAnimation();
    _loaded.reset();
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
    _loaded = image;
    _frame = image->image;
    if (image->animated && _animate) {
        _animation = std::make_unique<Animation>(this, image->bytes);
        if (!_animation->playing())
            _animation.reset();
    }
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
    if (_loaded)
        return _loaded->naturalSize;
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
        return contentSize();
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
        const QSize fitted = contentSize().scaled(size(), Qt::KeepAspectRatio);
        target = QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    }
    p.drawImage(target, _frame);
}

} // namespace vx::platform::ui
