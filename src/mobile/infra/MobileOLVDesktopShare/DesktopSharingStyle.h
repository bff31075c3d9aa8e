#pragma once

#include "platform/ui/Icon.h"

#include <QFont>
#include <QMargins>
#include <QSize>

namespace vx::mobile {

// The sizes of the desktop-sharing viewer's popup; already scaled.
struct DesktopSharingStyle {
    QSize size;
    int stripHeight = 0; // the top strip, over the page
    QMargins stripPadding;
    int stripSpacing = 0;
    int padding = 0; // around the page on tablets; phones have none
    QSize icon; // the grey screen on its stand
    platform::ui::Icon screen;
    QFont webcastNameFont; // the strip's two lines
    QFont subTitleFont;

    static const DesktopSharingStyle& standard();
};

} // namespace vx::mobile
