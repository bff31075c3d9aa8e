#pragma once

#include "platform/ui/Label.h"

namespace vx::attendee::webcast {

// The texts of the questions panels and the reply popup.
struct QandAStyle {
    platform::ui::LabelStyle title;       // a panel's title on tablets
    platform::ui::LabelStyle phoneTitle;  // the same on phones: black, normal weight
    platform::ui::LabelStyle notice;      // thank-you and no-questions messages, centred
    platform::ui::LabelStyle question;    // a question in the stream
    platform::ui::LabelStyle muted;       // who answered; the stream's empty message
    platform::ui::LabelStyle link;        // load previous questions
    platform::ui::LabelStyle heading;     // the reply popup's headings
    platform::ui::LabelStyle body;        // the reply popup's note

    static const QandAStyle& standard();
};

} // namespace vx::attendee::webcast
