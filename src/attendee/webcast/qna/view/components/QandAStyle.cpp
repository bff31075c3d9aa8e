/*
 * Fills the shared tables of label styles and sizes that the questions panels and the reply popup
 * read. Each standard() builds its table on the first call and returns the same object from then
 * on. Fonts, colours and scaled numbers are therefore fixed at that moment, and a scale or palette
 * changed later does not reach them.
 */
#include "attendee/webcast/qna/view/components/QandAStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::webcast {

using platform::ui::LabelStyle;

const QandAStyle& QandAStyle::standard()
{
    const auto& p = infra::attendeePalette();
    const auto& ramp = platform::ui::textRamp();
    // Designated initializers must follow the order of the fields in the header. The phone title
    // starts from a plain text style and changes just the padding.
    static const QandAStyle style{
        .title = LabelStyle::text(ramp.subtitle(QFont::Bold), p.text),
        .phoneTitle = platform::ui::derive(LabelStyle::text(ramp.display(), infra::attendeePalette().webcastTextOnLight),
                                           [](LabelStyle& st) { st.padding = platform::ui::scaled(QMargins(20, 8, 0, 0)); }),
        .notice = LabelStyle::text(ramp.title(QFont::Bold), p.text, true, Qt::AlignCenter),
        .question = LabelStyle::text(ramp.caption(QFont::Bold), p.text, true),
        .muted = LabelStyle::text(ramp.footnote(), p.grip, true),
        .link = LabelStyle::text(ramp.footnote(QFont::Bold), p.link, false, Qt::AlignCenter),
        .heading = LabelStyle::text(ramp.bold(), p.text),
        .body = LabelStyle::text(ramp.body(), p.text, true),
    };
    return style;
}

const QandASizes& QandASizes::standard()
{
    using platform::ui::scaled;
    using platform::ui::unscaled;
    // The numbers are final here, so readers use them as they stand and must not scale them again:
    // the reply popup's size hint, for one, adds noteMargin twice without scaling.
    static const QandASizes sizes{
        .panel = {.padding = scaled(QMargins(8, 8, 8, 8)), .spacing = scaled(6)},
        .phonePanel = {.spacing = scaled(6)},
        .buttons = {.spacing = scaled(6)},
        .phoneInputPadding = scaled(QMargins(5, 30, 5, 10)),
        .inputFont = platform::ui::textRamp().body(),
        .phoneInputFont = platform::ui::textRamp().callout(),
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
