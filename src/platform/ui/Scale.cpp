#include "platform/ui/Scale.h"

namespace vx::platform::ui {

QFont scaledFont(int designPixelSize, QFont::Weight weight, const QString& family)
{
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(scaled(designPixelSize));
    font.setWeight(weight);
    return font;
}

} // namespace vx::platform::ui
