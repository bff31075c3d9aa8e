#include "common/warnings/view/WarningsStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"

namespace vx::common::warnings {

using platform::ui::scaled;
using platform::ui::unscaled;

const WarningsStyle& WarningsStyle::standard()
{
    const infra::AttendeePalette& palette = infra::attendeePalette();
    static const WarningsStyle style{
        .medium = {.size = scaled(16),
                   .fill = palette.warningFill,
                   .stroke = palette.warningStroke,
                   .mark = palette.text},
        .high = {.size = scaled(16),
                 .fill = palette.warningHighFill,
                 .stroke = palette.warningHighStroke,
                 .mark = palette.textOnColour},
        .dialogPictureHeight = unscaled(40),
    };
    return style;
}

} // namespace vx::common::warnings
