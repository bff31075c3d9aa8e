#include "attendee/twitter/view/components/TwitterStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"

namespace vx::attendee::twitter {

using platform::ui::LabelStyle;

namespace {

platform::ui::RichTextStyle rich(int size, QFont::Weight weight)
{
    const auto& p = infra::attendeePalette();
    platform::ui::RichTextStyle s;
    s.font = platform::ui::scaledFont(size, weight);
    s.color = p.text;
    s.linkColor = p.link;
    return s;
}

} // namespace

const TwitterStyle& TwitterStyle::standard()
{
    using platform::ui::scaled;
    const auto& p = infra::attendeePalette();
    static const TwitterStyle style{
        .hashTag = LabelStyle::text(14, QFont::Bold, p.text),
        .account = LabelStyle::text(11, QFont::Normal, p.grip),
        .link = LabelStyle::text(11, QFont::Bold, p.link),
        .notice = LabelStyle::text(13, QFont::Bold, p.text, true, Qt::AlignCenter),
        .age = LabelStyle::text(10, QFont::Normal, p.grip),
        .author = rich(12, QFont::Bold),
        .text = rich(12, QFont::Normal),
        .panel = {.padding = scaled(QMargins(8, 8, 8, 8)), .spacing = scaled(6)},
        .header = {.spacing = scaled(6)},
        .row = {.padding = scaled(QMargins(6, 6, 6, 6)), .spacing = scaled(8)},
        .rowTexts = {.spacing = scaled(2)},
        .box = {.padding = scaled(QMargins(8, 8, 8, 8)), .spacing = scaled(6)},
        .popupPadding = scaled(QMargins(10, 0, 5, 5)),
        .picture = scaled(QSize(48, 48)),
        .phonePicture = scaled(QSize(73, 73)),
        .icon = scaled(QSize(20, 20)),
        .input = platform::ui::scaledFont(12),
        .boxHeight = scaled(200),
        .composerHeight = scaled(160),
        .tileHover = p.tweetTileHover,
    };
    return style;
}

} // namespace vx::attendee::twitter
