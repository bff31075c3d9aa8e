/*
 * Builds the shared style values that the webcast widgets read for fonts, colours and sizes. Each
 * accessor fills a function-local static on its first call and returns the same const object from
 * then on, so palette, text ramp and scale are read once per style. Styles whose fields all carry
 * defaults in the header are simply constructed; the others are filled here, often by copying one
 * text style and changing a few fields.
 */
#include "attendee/webcast/infra/view/components/WebcastScreenStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::webcast {

using platform::ui::LabelStyle;
using platform::ui::TextRamp;
using platform::ui::textRamp;

namespace {

// A phone's countdown digits fill its width: this far above the event's name.
constexpr int PHONE_DIGIT_STEP = 12;

} // namespace

const CountDownStyle& CountDownStyle::standard()
{
    static const CountDownStyle style = [] {
        const infra::AttendeePalette& c = infra::attendeePalette();
        CountDownStyle st;
        st.message = LabelStyle::standard();
        st.message.font = textRamp().callout(QFont::DemiBold);
        st.message.color = c.webcastText;
        st.message.alignment = Qt::AlignCenter;
        st.message.wordWrap = true;
        // The order of the copies matters: count takes the message's font and colour, and changing
        // its wrap and alignment afterwards leaves the message as it was.
        st.count = st.message;
        st.count.wordWrap = false;
        st.count.alignment = Qt::AlignRight | Qt::AlignVCenter;
        st.digit = LabelStyle::standard();
        st.digit.font = textRamp().display(QFont::Bold);
        st.digit.color = c.webcastDigitText;
        st.digit.alignment = Qt::AlignCenter;
        st.phoneMessage = st.message;
        st.phoneMessage.font = textRamp().heading();
        st.phoneMessage.color = c.webcastTextOnLight;
        // Copied from phoneMessage, not from count, so the phone's count label is centred and has
        // the colour for light ground.
        st.phoneCount = st.phoneMessage;
        st.phoneCount.font = textRamp().tiny();
        st.phoneCount.wordWrap = false;
        st.phoneDigit = st.digit;
        st.phoneDigit.font = TextRamp::shifted(textRamp().banner(QFont::Bold), PHONE_DIGIT_STEP);
        return st;
    }();
    return style;
}

const CountDownStyle& CountDownStyle::onLight()
{
    // Only the message and count colours differ; digits, sizes and phone styles stay those of
    // standard(), which is built first if need be.
    static const CountDownStyle style = platform::ui::derive(standard(), [](CountDownStyle& st) {
        st.message.color = infra::attendeePalette().webcastCountdownText;
        st.count.color = infra::attendeePalette().webcastCountdownText;
    });
    return style;
}

const SwitchButtonStyle& SwitchButtonStyle::standard()
{
    // A const object without an initializer compiles only while its plain fields have defaults in
    // the header; a new int field needs one too.
    static const SwitchButtonStyle style;
    return style;
}

const InformationBarStyle& InformationBarStyle::standard()
{
    static const InformationBarStyle style;
    return style;
}

const PlayerMessageStyle& PlayerMessageStyle::standard()
{
    static const PlayerMessageStyle style;
    return style;
}

const SubtitleStyle& SubtitleStyle::standard()
{
    static const SubtitleStyle style = [] {
        SubtitleStyle st;
        st.line = LabelStyle::standard();
        st.line.font = textRamp().title(QFont::DemiBold);
        st.line.color = infra::attendeePalette().webcastText;
        st.line.alignment = Qt::AlignCenter;
        st.phoneLine = st.line;
        st.phoneLine.font = textRamp().callout();
        return st;
    }();
    return style;
}

const SponsorTileStyle& SponsorTileStyle::standard()
{
    static const SponsorTileStyle style;
    return style;
}

const TileSliderStyle& TileSliderStyle::standard()
{
    static const TileSliderStyle style;
    return style;
}

const WebcastSideStyle& WebcastSideStyle::standard()
{
    using platform::ui::scaled;
    // Designated initializers must follow the order in which the struct declares its fields.
    static const WebcastSideStyle style{
        .columnWidth = scaled(242),
        .promoImage = scaled(QSize(240, 140)),
        .promoHeight = scaled(140),
        .promoPaddedHeight = scaled(142),
        .sponsorLogo = scaled(QSize(119, 68)),
    };
    return style;
}

} // namespace vx::attendee::webcast
