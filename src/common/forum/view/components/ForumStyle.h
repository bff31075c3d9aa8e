#pragma once

#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <QColor>

namespace vx::common::forum {

// The looks of a message container and of its reply form.
struct MessageContainerStyle {
    QColor closedBox;
    QColor expandedBox;
    QColor searchHit;
    QColor threadIcon;
    QColor replyIcon;
    // The status marks: a thread's or a reply's, filled or hollow.
    platform::ui::Icon thread, threadHollow, reply, replyHollow;
    QColor formBorder;
    platform::ui::LabelStyle subject;
    platform::ui::LabelStyle author;
    platform::ui::LabelStyle caption;
    QFont input;                // the reply form's fields
    platform::ui::Box box;      // inside the message box
    platform::ui::Box column;   // the container: box, then the replies
    int childIndent = 0;        // the replies' indent under their parent
    int icon = 0;               // the status icon's side
    int highlightWidth = 0;     // the search mark at the box's left edge
    int cornerRadius = 0;
    int messageHeight = 0;      // the shown text's least height
    int inputHeight = 0;        // a one-line input
    int textAreaHeight = 0;     // the reply text area
    int buttonHeight = 0;
    int buttonWidth = 0;
    int narrowStage = 0;        // below this stage width the reply form takes a set width
    int replyWidthBase = 0;     // the reply form's width at nesting 0 on a narrow stage (design pixels)
    int replyWidthStep = 0;     // less per level of nesting (design pixels)

    static const MessageContainerStyle& standard();
};

// The looks of the forum window.
struct ForumStyle {
    QColor border;
    platform::ui::LabelStyle loading;
    platform::ui::LabelStyle caption;
    QFont input;                     // the new-thread form's fields
    platform::ui::Box body;
    platform::ui::Box list;          // the main and the search list
    platform::ui::Box form;          // the new-thread form
    int lineUnderSearch = 0;         // the separator's distance from the top
    int formTopSpace = 0;            // above the new-thread form's content
    int inputHeight = 0;
    int textAreaHeight = 0;
    int buttonHeight = 0;
    int buttonWidth = 0;
    int borderWidth = 0;
    int defaultWidth = 0;
    int defaultHeight = 0;

    static const ForumStyle& standard();
};

} // namespace vx::common::forum
