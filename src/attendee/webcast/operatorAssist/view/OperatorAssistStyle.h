#pragma once

namespace vx::attendee::webcast {

// The sizes of the operator assist popup's text; already scaled.
struct OperatorAssistStyle {
    int margin = 0; // around the scrolled text
    int minimumHeight = 0;
    int maximumWidth = 0; // in plain pixels
    int maximumHeight = 0; // in plain pixels

    static const OperatorAssistStyle& standard();
};

} // namespace vx::attendee::webcast
