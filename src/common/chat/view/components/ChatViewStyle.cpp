/*
 * Fills the one table of sizes, colours, fonts and text styles that the chat views read through
 * standard(). Sizes pass through scaled(), apart from a few plain numbers, colours come from the
 * attendee palette and fonts from the text ramp. The table is built on the first call and stays
 * constant, so a scale or palette that changes later does not reach it.
 */
#include "common/chat/view/components/ChatViewStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::common::chat {

using platform::ui::derive;
using platform::ui::LabelStyle;
using platform::ui::scaled;
using platform::ui::textRamp;

namespace {

// Returns a padded copy and leaves the base as it was. The margins are used as given, so callers
// scale them first.
LabelStyle padded(const LabelStyle& base, QMargins padding)
{
    return derive(base, [&](LabelStyle& st) { st.padding = padding; });
}

// Starts from the standard button and replaces its font, measures and looks. Eight button states
// share three looks: one for up, one for over, down and disabled, and one for the four selected
// states, so a button that is switched on looks the same whether hovered, pressed or disabled.
platform::ui::ButtonStyle translateButtonStyle()
{
    const auto& p = infra::attendeePalette();
    platform::ui::ButtonStyle style = derive(platform::ui::ButtonStyle::standard(), [](platform::ui::ButtonStyle& st) {
        st.font = textRamp().body();
        st.padding = scaled(QMargins(8, 3, 8, 3));
        st.radius = scaled(4);
        st.strokeWidth = 1;
    });
    const platform::ui::ButtonLook up{p.translateUpTop, p.translateUpBottom, p.translateUpTop, p.text};
    const platform::ui::ButtonLook plain{p.translateOverTop, p.translateOverBottom, p.translateUpTop, p.text};
    const platform::ui::ButtonLook on{p.translateOnTop, p.translateOverBottom, p.translateOnStroke, p.text};
    style.up = up;
    style.over = plain;
    style.down = plain;
    style.disabled = plain;
    style.upAndSelected = on;
    style.overAndSelected = on;
    style.downAndSelected = on;
    style.disabledAndSelected = on;
    return style;
}

} // namespace

const ChatViewStyle& ChatViewStyle::standard()
{
    // A local static is initialised once, even with several threads calling; the lambda allows the
    // fields to be filled in one by one before the table becomes const.
    static const ChatViewStyle style = [] {
        const auto& p = infra::attendeePalette();
        const auto& ramp = textRamp();
        ChatViewStyle s;
        // These two are ChatView's size hints and the next two its minimum sizes, switched along
        // with the participants column. Keep each minimum at or below its hint.
        s.withParticipants = scaled(QSize(760, 370));
        s.withoutParticipants = scaled(QSize(400, 300));
        s.minimumWithParticipants = scaled(QSize(560, 200));
        s.minimumWithoutParticipants = scaled(QSize(300, 180));
        s.body = {.padding = scaled(QMargins(6, 6, 6, 6)), .spacing = scaled(8)};
        s.conversation = {.spacing = scaled(4)};
        s.frameWidth = scaled(1);
        s.frame = p.chatFrame;
        s.participantsBack = p.chatParticipantsBack;
        // Taken from the conversation's width: at a scale of 1, a window of 760 leaves 760 - 12 of
        // padding - 230 - 8 of spacing = 510.
        s.participantsWidth = scaled(230);
        s.inputHeight = scaled(56);
        s.input = ramp.subtitle();
        s.embeddedInputHeight = 40; // the embedded input area is 40 stage pixels high
        s.embeddedInputBack = p.chatInputBack;
        s.embeddedInputFrame = p.chatFrame;
        s.embeddedInputRadius = scaled(3);
        s.embeddedInputHint = padded(LabelStyle::text(ramp.caption(), p.chatInputHint), scaled(QMargins(6, 0, 6, 0)));
        // The status shares its row with the clear and translate links: a
        // long one ("Last message received at …") takes a second line.
        s.status = LabelStyle::text(ramp.caption(), p.text, true);
        s.small = LabelStyle::text(ramp.caption(), p.text);
        // Must be set before businessCard below, which takes its colour from it.
        s.link = LabelStyle::text(ramp.caption(), p.chatEntryName);
        s.panelTitle = padded(LabelStyle::text(ramp.subtitle(QFont::Bold), p.text), QMargins(0, 0, 0, scaled(10)));
        s.languagePanelWidth = scaled(220);
        s.languagePanelHeight = scaled(260);
        s.entryFontSize = scaled(14);
        s.nameFontSize = scaled(15);
        s.timeFontSize = scaled(11);
        s.nameRightInset = scaled(100);
        s.entrySpacer = 8;
        s.entryName = p.chatEntryName;
        s.entryTime = p.chatEntryTime;
        s.notice = p.chatNotice;
        s.translated = p.chatTranslated;
        // ChatView halves this for the business card picture: 32 becomes 16.
        s.avatar = scaled(QSize(32, 32));
        s.rowHeight = scaled(40);
        // ChatView borrows just the spacing for its status row, input row and business card; the
        // padding is not used there.
        s.row = {.padding = scaled(QMargins(4, 4, 4, 4)), .spacing = scaled(6)};
        s.participantName = LabelStyle::text(ramp.bold(), p.text);
        s.participantCompany = LabelStyle::text(ramp.caption(), p.text);
        // Decides how many columns of tiles fit. At a scale of 1 a second one needs 150 + 2 + 150
        // = 302, more than the 230 of the participants column, so the tiles there stand in one
        // column.
        s.tileMinimumWidth = scaled(150);
        s.tileSpacing = scaled(2);
        s.loaderRadius = 10;
        s.loaderBorder = 4;
        s.loaderBorderColour = p.chatLoaderBorder;
        // An upper bound: placeOverlays cuts it down to the conversation's size when that is
        // smaller.
        s.loaderSize = scaled(QSize(260, 110));
        s.loaderAnimation = scaled(QSize(28, 28));
        s.loaderPicture = platform::ui::Icon(QStringLiteral(":/assets/common/chat/connecting.svg"), p.chatEntryName);
        s.businessCard = platform::ui::Icon(QStringLiteral(":/assets/common/chat/business_card.svg"), s.link.color);
        // Also the padding and spacing of the language list's panel, so a change here shows in
        // both.
        s.loaderBody = {.padding = scaled(QMargins(12, 12, 12, 12)), .spacing = scaled(8)};
        s.loaderText = LabelStyle::text(ramp.subtitle(), p.text, true, Qt::AlignCenter);
        s.loaderTurnMs = 1000;
        s.languageRowHeight = scaled(30);
        s.languageRow = padded(LabelStyle::text(ramp.subtitle(), p.text), scaled(QMargins(8, 0, 8, 0)));
        s.languageRowHover = p.languageRowHover;
        s.translateButton = translateButtonStyle();
        s.inviteForm = scaled(QSize(340, 200));
        s.inviteBody = {.padding = scaled(QMargins(10, 10, 10, 10)), .spacing = scaled(6)};
        s.inviteMessageHeight = scaled(90);
        s.inviteCaption = LabelStyle::text(ramp.body(), p.text);
        s.requestWidth = scaled(300);
        s.requestPicture = scaled(QSize(45, 45));
        s.requestNameSize = scaled(14);
        return s;
    }();
    return style;
}

} // namespace vx::common::chat
