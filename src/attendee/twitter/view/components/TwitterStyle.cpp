/*
 * Holds the one table of fonts, colours and scaled sizes that the Twitter views read through
 * standard(). Text colours come from the attendee palette and fonts from the text ramp.
 */
#include "attendee/twitter/view/components/TwitterStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::twitter {

using platform::ui::LabelStyle;

namespace {

// Sets font, text colour and link colour; the other fields of the style keep their defaults.
platform::ui::RichTextStyle rich(const QFont& font)
{
    const auto& p = infra::attendeePalette();
    platform::ui::RichTextStyle s;
    s.font = font;
    s.color = p.text;
    s.linkColor = p.link;
    return s;
}

} // namespace

// The table is filled on the first call and shared from then on. Palette, text ramp and scale must
// be ready by that call, because changes made to them later do not reach the stored copies.
const TwitterStyle& TwitterStyle::standard()
{
    using platform::ui::scaled;
    const auto& p = infra::attendeePalette();
    const auto& ramp = platform::ui::textRamp();
    // C++ requires designated initialisers to follow the declaration order of the struct, so a new
    // field goes in the same place in both.
    static const TwitterStyle style{
        .hashTag = LabelStyle::text(ramp.title(QFont::Bold), p.text),
        .account = LabelStyle::text(ramp.caption(), p.grip),
        .link = LabelStyle::text(ramp.caption(QFont::Bold), p.link),
        .notice = LabelStyle::text(ramp.subtitle(QFont::Bold), p.text, true, Qt::AlignCenter),
        .age = LabelStyle::text(ramp.footnote(), p.grip),
        .author = rich(ramp.bold()),
        .text = rich(ramp.body()),
        .panel = {.padding = scaled(QMargins(8, 8, 8, 8)), .spacing = scaled(6)},
        .header = {.spacing = scaled(6)},
        .row = {.padding = scaled(QMargins(6, 6, 6, 6)), .spacing = scaled(8)},
        .rowTexts = {.spacing = scaled(2)},
        .box = {.padding = scaled(QMargins(8, 8, 8, 8)), .spacing = scaled(6)},
        .popupPadding = scaled(QMargins(10, 0, 5, 5)),
        .picture = scaled(QSize(48, 48)),
        .phonePicture = scaled(QSize(73, 73)),
        .icon = scaled(QSize(20, 20)),
        .mark = platform::ui::Icon(QStringLiteral(":/assets/attendee/twitter/twitter.svg"), infra::attendeePalette().link),
        .windowIconSource = QStringLiteral(":/assets/attendee/twitter/twitter.svg"),
        .input = ramp.body(),
        .boxHeight = scaled(200),
        .composerHeight = scaled(160),
        .tileHover = p.tweetTileHover,
    };
    return style;
}

} // namespace vx::attendee::twitter
