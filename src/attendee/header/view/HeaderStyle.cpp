/*
 * Builds the style records that the header and its button skins take as default arguments. Each is
 * a function-local static, made on first use from the palette, the text ramp and the scale, then
 * returned by reference for the rest of the run. A palette or scale changed after that first use
 * therefore does not reach it.
 */
#include "attendee/header/view/HeaderStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::header {

using namespace platform::ui;

const HeaderButtonStyle& HeaderButtonStyle::standard()
{
    static const HeaderButtonStyle style = [] {
        const infra::AttendeePalette& c = infra::attendeePalette();
        LabelStyle label = LabelStyle::text(textRamp().bold(), c.headerBarLabel);
        // The minimum equals the size, so a standard button is not meant to shrink. Designated
        // initializers must keep the order in which the struct declares its fields.
        return HeaderButtonStyle{.size = scaled(QSize(28, 28)),
                                 .glyph = c.headerBarGlyph,
                                 .glyphPressed = c.headerBarGlyphPressed,
                                 .disabledOpacity = 0.5,
                                 .label = label,
                                 .labelSpacing = scaled(4),
                                 .minimumSize = scaled(QSize(28, 28)),
                                 .backIcon = Icon(QStringLiteral(":/assets/attendee/header/back.svg")),
                                 .homeIcon = Icon(QStringLiteral(":/assets/attendee/header/home.svg")),
                                 .directoryIcon = Icon(QStringLiteral(":/assets/attendee/header/directory.svg")),
                                 .playIntroIcon = Icon(QStringLiteral(":/assets/attendee/header/play.svg")),
                                 .stopIntroIcon = Icon(QStringLiteral(":/assets/attendee/header/stop.svg"))};
    }();
    return style;
}

const HeaderButtonStyle& HeaderButtonStyle::stopIntro()
{
    // Starts from a copy of standard(), so icons, colours and opacity stay in step with it and
    // only the minimum differs.
    static const HeaderButtonStyle style = derive(standard(), [](HeaderButtonStyle& st) {
        // The size field is left alone. At a scale of 1 the skin's picture side is the smallest of
        // width, height and 28, so a 21 by 21 button draws a 21 by 21 picture.
        st.minimumSize = unscaled(QSize(21, 21));
    });
    return style;
}

const HeaderStyle& HeaderStyle::standard()
{
    static const HeaderStyle style = [] {
        const infra::AttendeePalette& c = infra::attendeePalette();
        // Same colour as the Directory button's text, but in the body style instead of bold.
        LabelStyle label = LabelStyle::text(textRamp().body(), c.headerBarLabel);
        return HeaderStyle{.height = scaled(34),
                           .padding = scaled(6),
                           .spacing = scaled(6),
                           .ruleWidth = scaled(1),
                           .background = c.headerBarBackground,
                           .rule = c.headerBarRule,
                           .introLabel = label};
    }();
    return style;
}

} // namespace vx::attendee::header
