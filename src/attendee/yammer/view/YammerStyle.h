#pragma once

#include <QFont>
#include <QMargins>
#include <QSize>

namespace vx::attendee::yammer {

// The sizes of the Yammer panels, their rows and the post popup.
struct YammerStyle {
    QMargins padding;       // inside a panel
    int popupSide = 0;      // the panel shown in a popup: left, right and bottom
    int popupEnd = 0;
    int spacing = 0;        // between a panel's parts
    QSize tabletPopup;      // the tablet panel in its popup
    QSize postPopup;        // the tablet's "Post a Message" popup
    int replyIndent = 0;    // a reply's spacer
    int avatar = 0;         // the author's picture, square
    int attachedImage = 0;  // the attached picture's height
    int rowSpacing = 0;
    QMargins rowPadding;
    int phoneEditorHeight = 0; // the phone post box's text area
    int phoneEditorTopInset = 0;
    int tabletEditorHeight = 0;
    QFont title;
    QFont body;
    QFont small;

    static const YammerStyle& standard();
};

} // namespace vx::attendee::yammer
