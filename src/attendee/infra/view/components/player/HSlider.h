// A horizontal slider host: a value between a minimum and a maximum, moved
// by dragging the thumb or tapping the track. It raises CHANGE while the
// value moves under the pointer, CHANGE_END once a drag or tap is over, and
// THUMB_PRESS / THUMB_RELEASE around a drag. Its skin draws the track, the
// progress and the thumb, and the value tip while the thumb is held.
#pragma once

#include "platform/ui/Skin.h"

#include <functional>

namespace vx::attendee {

class HSlider : public platform::ui::SkinnableComponent {
    Q_OBJECT
public:
    static constexpr auto CHANGE = "change";
    static constexpr auto CHANGE_END = "changeEnd";
    static constexpr auto THUMB_PRESS = "thumbPress";
    static constexpr auto THUMB_RELEASE = "thumbRelease";

    explicit HSlider(QWidget* parent = nullptr);

    double value() const { return _value; }
    // From code: raises nothing.
    void setValue(double value);
    double minimum() const { return _minimum; }
    void setMinimum(double minimum);
    double maximum() const { return _maximum; }
    void setMaximum(double maximum);
    double stepSize = 0;

    // The tip's text for a value; the value itself when unset.
    std::function<QString(double)> dataTipFormatFunction;
    QString dataTipText() const;
    bool isThumbHeld() const { return _held; }

    // Where the thumb stands, in the slider's coordinates.
    QRect thumbRect() const;
    int thumbWidth = 20;

    // What a press, a move to and a release at these x positions do.
    void pressAt(int x);
    void dragTo(int x);
    void release();

protected:
    platform::ui::SkinClass defaultSkinClass() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double valueAt(int x) const;
    void moveTo(double value);

    double _value = 0;
    double _minimum = 0;
    double _maximum = 10;
    bool _held = false;
    bool _tapped = false;
};

} // namespace vx::attendee
