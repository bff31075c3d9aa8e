#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <QColor>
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
    platform::ui::LabelStyle more;

    static const AnnouncementWindowStyle& standard();
};

} // namespace vx::common::announcements
