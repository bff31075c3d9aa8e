#pragma once

#include "platform/ui/Component.h"

#include <QtNumeric>

namespace vx::attendee {

// How a clip's pixels are recoloured: each channel becomes
// channel x multiplier + offset (offsets 0 to 255), clamped.
struct ColorTransform {
    qreal redMultiplier = 1;
    qreal greenMultiplier = 1;
    qreal blueMultiplier = 1;
    qreal alphaMultiplier = 1;
    qreal redOffset = 0;
    qreal greenOffset = 0;
    qreal blueOffset = 0;
    qreal alphaOffset = 0;

    bool isIdentity() const;
    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

// An empty display clip placed at x, y. Its width and height are plain
// stored numbers (NaN until set): setting them scales nothing, there being
// no content. The widget covers the stored size (0 where unset) only so
// that what is later put into the clip is not clipped away; x and y are
// kept exactly and the widget is moved to them rounded.
class MovieClipBase : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* QUALIFIED_NAME = "com.kestrova.attendee.infra.view.MovieClipBase";

    explicit MovieClipBase(QWidget* parent = nullptr);
    ~MovieClipBase() override;

    // These hide QWidget's integer accessors on purpose: through a
    // MovieClipBase the stored numbers are what callers mean.
    qreal x() const { return _x; }
    qreal y() const { return _y; }
    qreal width() const { return _width; }
    qreal height() const { return _height; }
    void setX(qreal x);
    void setY(qreal y);
    void setWidth(qreal width);
    void setHeight(qreal height);

    // The clip and everything in it are drawn through the transform.
    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& transform);

private:
    void place();

    qreal _x = 0;
    qreal _y = 0;
    qreal _width = qQNaN();
    qreal _height = qQNaN();
    ColorTransform _colorTransform;
};

} // namespace vx::attendee
