/*
 * Builds the panel's sizes, colours and icons on the first call to standard() and returns the same
 * constant object from then on. Lengths pass through scaled() and colours come from the attendee
 * palette, both read during that one build. A change to the scale afterwards doesn't reach the
 * stored sizes.
 */
#include "common/mobileStageWebView/view/MobileStageWebViewStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::common::mobileStageWebView {

using platform::ui::scaled;

const MobileStageWebViewStyle& MobileStageWebViewStyle::standard()
{
    static const MobileStageWebViewStyle style = [] {
        const infra::AttendeePalette& p = infra::attendeePalette();
        // Both fill ends and the stroke take one colour, so the face is flat, with no gradient or
        // outline to see.
        const platform::ui::ButtonLook plain{.fillTop = p.webViewHeader,
                                             .fillBottom = p.webViewHeader,
                                             .stroke = p.webViewHeader,
                                             .text = p.webViewHeaderText};
        // Copied from the plain look first, so the text colour stays the same while pressed.
        platform::ui::ButtonLook pressed = plain;
        pressed.fillTop = pressed.fillBottom = pressed.stroke = p.webViewHeaderPressed;
        return MobileStageWebViewStyle{
            .headerHeight = scaled(HEADER_HEIGHT),
            .headerSpacing = scaled(16),
            .headerPadding = QMargins(scaled(12), scaled(6), scaled(12), scaled(6)),
            .slideMs = 300,
            .control = platform::ui::derive(platform::ui::ButtonStyle::standard(), [&](platform::ui::ButtonStyle& s) {
                s.font = platform::ui::textRamp().title(QFont::DemiBold);
                s.padding = QMargins(scaled(10), 0, scaled(12), 0);
                s.radius = scaled(4);
                s.strokeWidth = 0;
                s.iconSpacing = scaled(6);
                s.iconSize = scaled(QSize(20, 20));
                // Hovering or disabling changes nothing on screen; only a press does.
                s.up = s.over = s.disabled = plain;
                s.down = pressed;
            }),
            .close = platform::ui::Icon(QStringLiteral(":/assets/common/mobileStageWebView/close.svg"), p.webViewHeaderText),
            .openInBrowser =
                platform::ui::Icon(QStringLiteral(":/assets/common/mobileStageWebView/browser.svg"), p.webViewHeaderText),
        };
    }();
    return style;
}

} // namespace vx::common::mobileStageWebView
