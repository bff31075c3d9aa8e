#pragma once

#include <QMargins>
#include <QSize>

namespace vx::attendee::webcast {

// The sizes of the webcast's own popups; already scaled.
struct WebcastPopupsStyle {
    int attentionMinimumWidth = 0; // tablets
    int attentionSpacing = 0; // between the check's text and its counter
    int attentionTextMinimumWidth = 0;
    int multicastTextMinimumWidth = 0;
    QSize multicastData;
    QSize summary;
    QMargins summaryPadding;      // around the summary's text on a tablet
    QMargins summaryPaddingPhone; // and on a phone

    static const WebcastPopupsStyle& standard();
};

} // namespace vx::attendee::webcast
