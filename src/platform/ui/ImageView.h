#pragma once

#include "platform/ui/Component.h"

#include <QImage>
#include <QPixmap>
#include <QUrl>
#include <memory>

namespace vx::platform::runtime {
class Timer;
}

namespace vx::platform::ui {

class ImageLoader;
struct LoadedImage;

// Shows a picture from an address, loaded through an ImageLoader: a
// placeholder until it has come, the picture drawn over the whole widget
// (Stretch) or fitted inside it keeping its proportions (Fit), and animated
// pictures played frame by frame on the scheduler. The picture is read at
// the size it is drawn: the read size given, or else the view's own size
// when it has one at loading; a view that grows past what was read asks for
// it again at its new size.
class ImageView : public Component {
    Q_OBJECT
public:
    static constexpr const char* COMPLETE = "complete"; // the picture is in place
    static constexpr const char* IO_ERROR = "ioError";  // body: the reason, QString

    enum class FillMode { Stretch, Fit };

    explicit ImageView(QWidget* parent = nullptr);
    ~ImageView() override;

    // An address as ImageLoader::resolve reads it; empty clears the view.
    void setSource(const QString& source);
    const QString& source() const { return _source; }
    // Shows a picture that needs no loading.
    void setImage(const QImage& image);

    void setPlaceholder(const QPixmap& placeholder);
    void setFillMode(FillMode mode);
    void setSmooth(bool smooth);
    // Whether animated pictures play; off shows their first frame.
    void setAnimated(bool animated);
    void setLoader(ImageLoader* loader);
    // The size the picture is drawn at, in the view's pixels, for a view that
    // is only sized once its picture has come; and the most pixels it is
    // read with (0: the loader's cap).
    void setReadSize(const QSize& drawn, qint64 maxPixels = 0);

    bool hasContent() const { return !_frame.isNull(); }
    // The picture's own size in pixels; empty without one.
    QSize contentSize() const;
    // The picture as read: no larger than it is drawn.
    const QImage& currentFrame() const { return _frame; }
    int frameCount() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Animation;
    void loaded(const std::shared_ptr<const LoadedImage>& image, const QString& error, quint64 generation);
    void stopAnimation();
    // The size to read at, in device pixels; empty when not known.
    QSize drawnSize() const;
    // Reads the picture again when it is now drawn larger than it was read.
    void sharpen();

    QString _source;
    QImage _frame;
    // Keeps the picture counted by the loader for as long as it shows.
    std::shared_ptr<const LoadedImage> _loaded;
    QSize _readSize;
    qint64 _maxPixels = 0;
    QPixmap _placeholder;
    FillMode _fillMode = FillMode::Stretch;
    bool _smooth = true;
    bool _animate = true;
    ImageLoader* _loader = nullptr;
    quint64 _generation = 0;
    std::unique_ptr<Animation> _animation;
};

} // namespace vx::platform::ui
