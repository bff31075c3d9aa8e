/*
 * Turns pointer positions into a bounded, optionally stepped value and reports the changes as
 * events. A press either holds the thumb or sends the value to the tapped spot; moves count only
 * while the thumb is held, and the release ends whichever of the two began. The pointer path goes
 * through moveTo, which raises CHANGE, while setValue just stores and repaints.
 */
#include "attendee/infra/view/components/player/HSlider.h"

#include "attendee/infra/view/components/player/PlayerPartsStyle.h"
#include "attendee/infra/view/skins/player/HSliderProgressAttendeeSkin.h"

#include <QMouseEvent>

#include <algorithm>

#include <cmath>

namespace vx::attendee {

HSlider::HSlider(QWidget* parent) : SkinnableComponent(parent)
{
    setMinimumHeight(PlayerPartsStyle::standard().sliderHeight);
}

platform::ui::SkinClass HSlider::defaultSkinClass() const
{
    return platform::ui::SkinClass::of<HSliderProgressAttendeeSkin>();
}

void HSlider::setValue(double value)
{
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires: with minimum 5 and maximum 0 the value becomes 5.
    _value = std::clamp(value, _minimum, std::max(_minimum, _maximum));
    update();
    if (platform::ui::Skin* s = skin())
        s->update();
}

void HSlider::setMinimum(double minimum)
{
    _minimum = minimum;
    // Setting the value to itself clamps it to the new range and repaints.
    setValue(_value);
}

void HSlider::setMaximum(double maximum)
{
    _maximum = maximum;
    setValue(_value);
}

QString HSlider::dataTipText() const
{
    return dataTipFormatFunction ? dataTipFormatFunction(_value) : QString::number(_value);
}

QRect HSlider::thumbRect() const
{
    const double span = _maximum - _minimum;
    const double share = span > 0 ? (_value - _minimum) / span : 0;
    // With width 220, thumb 20 and value 5 in 0 to 10, half of the 200 free pixels puts the thumb
    // at x 100.
    const int x = int(std::lround(share * std::max(0, width() - thumbWidth)));
    return QRect(x, 0, thumbWidth, height());
}

double HSlider::valueAt(int x) const
{
    const int room = std::max(1, width() - thumbWidth);
    // The inverse of thumbRect, less half a thumb so that the thumb centres on the pointer: width
    // 220, thumb 20 and x 110 give 5 in 0 to 10.
    double v = _minimum + (_maximum - _minimum) * double(x - thumbWidth / 2) / room;
    // Steps count from the minimum, not from zero: minimum 1 and step 2 turn 3.8 into 3.
    if (stepSize > 0)
        v = _minimum + std::round((v - _minimum) / stepSize) * stepSize;
    return std::clamp(v, _minimum, std::max(_minimum, _maximum));
}

void HSlider::moveTo(double value)
{
    if (value == _value)
        return;
    setValue(value);
    dispatchEvent(QString::fromLatin1(CHANGE));
}

void HSlider::pressAt(int x)
{
    if (thumbRect().contains(x, thumbRect().center().y())) {
        _held = true;
        dispatchEvent(QString::fromLatin1(THUMB_PRESS));
        return;
    }
    // A tap on the track: the value goes there and the change ends at once.
    _tapped = true;
    moveTo(valueAt(x));
}

void HSlider::dragTo(int x)
{
    if (_held)
        moveTo(valueAt(x));
}

void HSlider::release()
{
    if (_held) {
        // Cleared before the events go out, so listeners already find isThumbHeld() false.
        _held = false;
        dispatchEvent(QString::fromLatin1(THUMB_RELEASE));
        dispatchEvent(QString::fromLatin1(CHANGE_END));
        if (platform::ui::Skin* s = skin())
            s->update();
    } else if (_tapped) {
        _tapped = false;
        dispatchEvent(QString::fromLatin1(CHANGE_END));
    }
}

void HSlider::mousePressEvent(QMouseEvent* event)
{
    if (isEnabled())
        pressAt(int(event->position().x()));
    event->accept();
}

void HSlider::mouseMoveEvent(QMouseEvent* event)
{
    dragTo(int(event->position().x()));
    event->accept();
}

void HSlider::mouseReleaseEvent(QMouseEvent* event)
{
    release();
    event->accept();
}

} // namespace vx::attendee
