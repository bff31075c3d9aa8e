#include "platform/ui/style/TextRamp.h"

#include "platform/ui/Scale.h"

#include <utility>

namespace vx::platform::ui {

TextRamp::TextRamp(QFont base) : _base(std::move(base)) {}

QFont TextRamp::step(int designSteps, QFont::Weight weight) const
{
    QFont font = _base;
    font.setPixelSize(_base.pixelSize() + scaled(designSteps));
    font.setWeight(weight);
    return font;
}

QFont TextRamp::underlined(QFont font)
{
    font.setUnderline(true);
    return font;
}

QFont TextRamp::shifted(QFont font, int designSteps)
{
    font.setPixelSize(font.pixelSize() + scaled(designSteps));
    return font;
}

const TextRamp& textRamp()
{
    static const TextRamp ramp(scaledFont(12));
    return ramp;
}

} // namespace vx::platform::ui
