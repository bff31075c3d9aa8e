#pragma once

#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <QColor>
#include <QPoint>
#include <QSize>

namespace vx::common::announcements {

// The announcement window: a megaphone picture beside the text, a "read
// more" line under a truncated text.
struct AnnouncementWindowStyle {
    platform::ui::Box tablet;  // picture and text side by side
    platform::ui::Box phone;   // the same on phones
    int textGap = 0;           // between the text and the "read more" line
    int bigRightMargin = 0;    // the enlarged text's inner margin on the right
    int visitButtonRoom = 0;   // what the view grows by without a Visit button
    int tabletLines = 0;       // the text's line limit with a Visit button ...
    int tabletLinesWithoutVisit = 0; // ... and without
    QSize picture;
    QColor pictureFill;
    QColor pictureMark;
    platform::ui::Icon megaphone; // a cone and its mouth, in the two colours above
    platform::ui::LabelStyle more;

    static const AnnouncementWindowStyle& standard();
};

// The sizes of an announcement window and of the stack the windows make; already scaled.
struct AnnouncementStackStyle {
    QSize window;
    QSize enlarged;
    int gap = 0; // between windows of the stack
    QPoint basePosition; // the stack's offset from the application's corner
    QSize frame; // what the popup layer adds around a window
    QSize enlargedFrame; // the same around the enlarged window, in plain pixels

    static const AnnouncementStackStyle& standard();
};

} // namespace vx::common::announcements
