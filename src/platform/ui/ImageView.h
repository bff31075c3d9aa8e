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
// pictures played frame by frame on the scheduler.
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

    bool hasContent() const { return !_frame.isNull(); }
    // The picture's own size in pixels; empty without one.
    QSize contentSize() const;
    const QImage& currentFrame() const { return _frame; }
    int frameCount() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Animation;
    void loaded(const std::shared_ptr<const LoadedImage>& image, const QString& error, quint64 generation);
    void stopAnimation();

    QString _source;
    QImage _frame;
    QPixmap _placeholder;
    FillMode _fillMode = FillMode::Stretch;
    bool _smooth = true;
    bool _animate = true;
    ImageLoader* _loader = nullptr;
    quint64 _generation = 0;
    std::unique_ptr<Animation> _animation;
};

} // namespace vx::platform::ui
