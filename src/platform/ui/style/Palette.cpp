#include "platform/ui/style/Palette.h"

namespace vx::platform::ui {

const Palette& toolkitPalette()
{
    static const Palette palette;
    return palette;
}

} // namespace vx::platform::ui
