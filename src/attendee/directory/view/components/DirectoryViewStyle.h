#pragma once

#include "platform/ui/Layout.h"

#include <QSize>

namespace vx::attendee::directory {

// The sizes of the directory panel (tablet) and the phone location list; already scaled.
struct DirectoryViewStyle {
    QSize size;
    int buttonRow = 0; // the back and home buttons, the personal map button
    // The related events: a title, an event between two arrows, and the radio buttons.
    int relatedEventsHeight = 0;
    platform::ui::Box relatedEvents;
    platform::ui::Box relatedEventRow;
    QSize arrow;
    platform::ui::Box relatedEvent; // the event's picture and name
    QSize relatedEventImage;
    platform::ui::Box radioButtons;
    int swipeDistance = 0; // a press that moves this far sideways before its release is a swipe
    // The phone list.
    QSize phoneSize;
    int phoneTitleRow = 0;
    int phoneTitleIndent = 0;

    static const DirectoryViewStyle& standard();
};

} // namespace vx::attendee::directory
