/*
 * Builds the standard looks of the forum window and of its message containers from the attendee
 * palette and the text ramp. Each standard() makes its style on the first call, keeps it in a
 * function-local static and returns that same object from then on. The widgets keep a reference to
 * it, which stays valid because the static lives until the program ends. Most lengths pass through
 * scaled() here, while the reply form's stage and width numbers stay raw for the code that uses
 * them.
 */
#include "common/forum/view/components/ForumStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::common::forum {

using namespace platform::ui;

const MessageContainerStyle& MessageContainerStyle::standard()
{
    // The palette and the three label styles are fetched on each call, but only the first call's
    // values get into the static style.
    const infra::AttendeePalette& p = infra::attendeePalette();
    LabelStyle subject = LabelStyle::text(textRamp().subtitle(QFont::Bold), p.text);
    LabelStyle author = LabelStyle::text(textRamp().caption(), p.listDetail);
    LabelStyle caption = LabelStyle::text(textRamp().caption(QFont::Bold), p.text);
    // Designated initializers must follow the order of the struct's fields, so a new field goes in
    // at the same place in both. narrowStage, replyWidthBase and replyWidthStep are left unscaled:
    // ReplyComponent::setParent does its sum on them first and scales the result.
    static const MessageContainerStyle style{
        .closedBox = p.forumClosedBox,
        .expandedBox = p.forumExpandedBox,
        .searchHit = p.forumSearchHit,
        .threadIcon = p.forumThreadIcon,
        .replyIcon = p.forumReplyIcon,
        .thread = platform::ui::Icon(QStringLiteral(":/assets/common/forum/thread.svg"), p.forumThreadIcon),
        .threadHollow = platform::ui::Icon(QStringLiteral(":/assets/common/forum/thread_hollow.svg"), p.forumThreadIcon),
        .reply = platform::ui::Icon(QStringLiteral(":/assets/common/forum/reply.svg"), p.forumReplyIcon),
        .replyHollow = platform::ui::Icon(QStringLiteral(":/assets/common/forum/reply_hollow.svg"), p.forumReplyIcon),
        .formBorder = p.forumFormBorder,
        .subject = subject,
        .author = author,
        .caption = caption,
        .input = textRamp().body(),
        .box = {.padding = scaled(QMargins(10, 6, 10, 6)), .spacing = scaled(4), .align = {}},
        .column = {.padding = {}, .spacing = scaled(4), .align = {}},
        .childIndent = scaled(20),
        .icon = scaled(12),
        .highlightWidth = scaled(4),
        .cornerRadius = scaled(4),
        .messageHeight = scaled(30),
        .inputHeight = scaled(24),
        .textAreaHeight = scaled(60),
        .buttonHeight = scaled(26),
        .buttonWidth = scaled(80),
        .narrowStage = 1100,
        .replyWidthBase = 450,
        .replyWidthStep = 50,
    };
    return style;
}

const ForumStyle& ForumStyle::standard()
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    LabelStyle loading = LabelStyle::text(textRamp().body(), p.listDetail, false, Qt::AlignCenter);
    LabelStyle caption = LabelStyle::text(textRamp().caption(QFont::Bold), p.text);
    // Built once, so a palette or scale change after the first call does not reach it. QMargins
    // takes left, top, right, bottom: the list's 40 is therefore room on its right side.
    static const ForumStyle style{
        .border = p.windowBorder,
        .loading = loading,
        .caption = caption,
        .input = textRamp().body(),
        .body = {.padding = scaled(QMargins(10, 5, 10, 10)), .spacing = scaled(5), .align = {}},
        .list = {.padding = scaled(QMargins(0, 0, 40, 0)), .spacing = scaled(6), .align = Qt::AlignTop},
        .form = {.padding = scaled(QMargins(10, 0, 10, 5)), .spacing = scaled(4), .align = {}},
        .lineUnderSearch = scaled(45),
        .formTopSpace = scaled(25),
        .inputHeight = scaled(24),
        .textAreaHeight = scaled(80),
        .buttonHeight = scaled(26),
        .buttonWidth = scaled(80),
        .borderWidth = scaled(1),
        .defaultWidth = scaled(800),
        .defaultHeight = scaled(470),
    };
    // Returning a reference is sound here because the static is never destroyed before the program
    // ends.
    return style;
}

} // namespace vx::common::forum
