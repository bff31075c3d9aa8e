#pragma once

#include "platform/ui/ButtonSkin.h"
#include "platform/ui/Icon.h"

#include <QSize>

namespace vx::common::mobileStageWebView {

// The sizes of the web view panel; already scaled.
struct MobileStageWebViewStyle {
    // The header over the page, in layout units before scaling: the page
    // starts right below it.
    static constexpr int HEADER_HEIGHT = 48;
    int headerHeight = 0;
    int headerSpacing = 0;
    QMargins headerPadding;
    int slideMs = 0; // each slide, in or out
    platform::ui::ButtonStyle control; // the close and open-in-browser controls
    platform::ui::Icon close;
    platform::ui::Icon openInBrowser;

    static const MobileStageWebViewStyle& standard();
};

} // namespace vx::common::mobileStageWebView
