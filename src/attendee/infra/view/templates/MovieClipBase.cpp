/*
 * Keeps a clip's position and size as real numbers and its recolouring as a transform, and turns
 * both into what the widget shows. Each geometry setter stores its value unrounded and then works
 * out the whole rectangle again, so the setters can be called in any order. Recolouring is done by
 * a graphics effect, installed only while the transform changes something.
 */
#include "attendee/infra/view/templates/MovieClipBase.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace vx::attendee {

namespace {

// Example: 200 * 0.5 + 20 gives 120, while 200 + 100 gives 300 and is held at 255.
int channel(int value, qreal multiplier, qreal offset)
{
    return qBound(0, int(std::lround(value * multiplier + offset)), 255);
}

// Renders the clip with its children into a picture and recolours each
// pixel, so that a branding colour also covers what was put into the clip.
class ColorTransformEffect final : public QGraphicsEffect {
public:
    explicit ColorTransformEffect(QObject* parent) : QGraphicsEffect(parent) {}

    void setTransform(const ColorTransform& transform)
    {
        _transform = transform;
        update();
    }

protected:
    void draw(QPainter* painter) override
    {
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
        if (source.isNull())
            return;
        // This format stores colours not multiplied by alpha, so each channel can be changed on
        // its own.
        QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int row = 0; row < image.height(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int column = 0; column < image.width(); ++column) {
                const QRgb p = line[column];
                line[column] = qRgba(channel(qRed(p), _transform.redMultiplier, _transform.redOffset),
                                     channel(qGreen(p), _transform.greenMultiplier, _transform.greenOffset),
                                     channel(qBlue(p), _transform.blueMultiplier, _transform.blueOffset),
                                     channel(qAlpha(p), _transform.alphaMultiplier, _transform.alphaOffset));
            }
        }
        // The picture and its offset are already in device coordinates; under the painter's own
        // transform they would be moved twice.
        const QTransform world = painter->worldTransform();
        painter->setWorldTransform(QTransform());
        painter->drawImage(offset, image);
        painter->setWorldTransform(world);
    }

private:
    ColorTransform _transform;
};

} // namespace

bool ColorTransform::isIdentity() const
{
    return *this == ColorTransform{};
}

MovieClipBase::MovieClipBase(QWidget* parent) : Component(parent)
{
    place();
}

MovieClipBase::~MovieClipBase() = default;

void MovieClipBase::setX(qreal x)
{
    _x = x;
    place();
}

void MovieClipBase::setY(qreal y)
{
    _y = y;
    place();
}

void MovieClipBase::setWidth(qreal width)
{
    _width = width;
    place();
}

void MovieClipBase::setHeight(qreal height)
{
    _height = height;
    place();
}

void MovieClipBase::place()
{
    const auto pixels = [](qreal value) { return std::isfinite(value) ? int(std::lround(value)) : 0; };
    // Unset values and negative sizes become 0 here only; the stored numbers keep what was set.
    setGeometry(pixels(_x), pixels(_y), qMax(0, pixels(_width)), qMax(0, pixels(_height)));
}

void MovieClipBase::setColorTransform(const ColorTransform& transform)
{
    _colorTransform = transform;
    if (transform.isIdentity()) {
        // The widget owns its effect, so this also deletes it.
        setGraphicsEffect(nullptr);
        return;
    }
    // Reuses the effect already installed; one of another kind is replaced, and so deleted.
    auto* effect = dynamic_cast<ColorTransformEffect*>(graphicsEffect());
    if (!effect) {
        effect = new ColorTransformEffect(this);
        setGraphicsEffect(effect);
    }
    effect->setTransform(transform);
}

} // namespace vx::attendee
