#pragma once

#include "platform/ui/Label.h"

#include <QColor>
#include <QSize>

namespace vx::attendee {

// The unread-messages badge: a framed pill around the count.
struct UnreadMessagesCounterStyle {
    platform::ui::LabelStyle label;
    QSize minimumSize;
    int frameWidth = 0;
    QColor fill;
    QColor frame;

    static const UnreadMessagesCounterStyle& standard();
};

// The attendee thin bar: rounded in "normal" with a glow, square-ish on
// "mobile" without one.
struct AttendeeThinBarStyle {
    QColor fill;
    QColor glow;
    int glowWidth = 0;
    int normalRadius = 0;
    int mobileRadius = 0;

    static const AttendeeThinBarStyle& standard();
};

} // namespace vx::attendee
