#include "attendee/webcast/qna/view/components/QandAStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"

namespace vx::attendee::webcast {

using platform::ui::LabelStyle;

const QandAStyle& QandAStyle::standard()
{
    const auto& p = infra::attendeePalette();
    static const QandAStyle style{
        .title = LabelStyle::text(13, QFont::Bold, p.text),
        .phoneTitle = LabelStyle::text(18, QFont::Normal, infra::attendeePalette().webcastTextOnLight),
        .notice = LabelStyle::text(14, QFont::Bold, p.text, true, Qt::AlignCenter),
        .question = LabelStyle::text(11, QFont::Bold, p.text, true),
        .muted = LabelStyle::text(10, QFont::Normal, p.grip, true),
        .link = LabelStyle::text(10, QFont::Bold, p.link, false, Qt::AlignCenter),
        .heading = LabelStyle::text(12, QFont::Bold, p.text),
        .body = LabelStyle::text(12, QFont::Normal, p.text, true),
    };
    return style;
}

const QandASizes& QandASizes::standard()
{
    using platform::ui::scaled;
    using platform::ui::unscaled;
    static const QandASizes sizes{
        .panel = {.padding = scaled(QMargins(8, 8, 8, 8)), .spacing = scaled(6)},
        .phonePanel = {.spacing = scaled(6)},
        .buttons = {.spacing = scaled(6)},
        .phoneTitlePadding = scaled(QMargins(20, 8, 0, 0)),
        .phoneInputPadding = scaled(QMargins(5, 30, 5, 10)),
        .inputFont = platform::ui::scaledFont(12),
        .phoneInputFont = platform::ui::scaledFont(16),
        .stream = {.spacing = scaled(4)},
        .rowsPadding = scaled(QMargins(6, 4, 6, 4)),
        .rowsSpacing = scaled(8),
        .row = {.spacing = scaled(2)},
        .noteMinimumWidth = scaled(500),
        .noteMaximumWidth = scaled(600),
        .noteMaximumScrollHeight = scaled(400),
        .noteMargin = scaled(10),
        .notePhoneMargin = unscaled(20),
        .noteFrameSpacing = unscaled(1),
        .noteContent = {.spacing = scaled(4)},
        .noteAnswerGap = scaled(6),
        .phoneFallback = scaled(QSize(320, 400)),
    };
    return sizes;
}

} // namespace vx::attendee::webcast
