/*
 * Builds the looks of the four shared windows, each as one constant object made on the first call
 * of its standard() and handed out by reference from then on. Alert and dialog take their phone
 * message from the same helper, so a change there reaches both. The popup-blocked look copies its
 * warning picture from the alert's look. Colours come from the attendee palette and the bold phone
 * font from the text ramp.
 */
#include "common/infra/view/windows/WindowsStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::infra {

using namespace platform::ui;

namespace {

// Size 36, bold, dark grey, not multiplied; 20 pixels above, 70 below, 80 %
// of the column but at most 400 pixels.
PhoneMessageStyle phoneMessage()
{
    const RichTextStyle text = derive(RichTextStyle::standard(), [](RichTextStyle& st) {
        st.font = textRamp().display(QFont::Bold);
        st.color = attendeePalette().text;
    });
    // The width is the smaller of share and cap: a column of 400 gives 320, one of 800 would give
    // 640 and is held at 400.
    return {.text = text, .top = unscaled(20), .bottom = unscaled(70), .widthShare = 0.8, .maxWidth = unscaled(400)};
}

} // namespace

const AlertWindowStyle& AlertWindowStyle::standard()
{
    // Scaled sizes and palette colours are read once, when this is first built; later changes to
    // either don't reach it. The warning's three picture files aren't set here and keep the
    // struct's defaults.
    static const AlertWindowStyle style{
        .tablet = {.padding = QMargins(scaled(10), unscaled(20), scaled(10), scaled(10)),
                   .spacing = scaled(10),
                   .align = Qt::AlignCenter},
        .tabletTextWidth = unscaled(500),
        .tabletText = RichTextStyle::standard(),
        .phone = phoneMessage(),
        .warning = {.size = scaled(36),
                    .fill = attendeePalette().warningFill,
                    .stroke = attendeePalette().warningStroke,
                    .mark = attendeePalette().text},
    };
    return style;
}

const DialogWindowStyle& DialogWindowStyle::standard()
{
    static const DialogWindowStyle style{
        .tablet = {.padding = unscaled(QMargins(30, 30, 30, 50)), .spacing = unscaled(20)},
        .tabletWidth = unscaled(900),
        .tabletText = RichTextStyle::standard(),
        .phone = phoneMessage(),
    };
    return style;
}

const ConfirmationWindowStyle& ConfirmationWindowStyle::standard()
{
    // The lambda lets the phone text be derived first and still leaves the finished style const;
    // it runs once.
    static const ConfirmationWindowStyle style = [] {
        // "web18", bold, dark grey: the description on phones.
        const RichTextStyle phoneText = derive(RichTextStyle::standard(), [](RichTextStyle& st) {
            st.font = textRamp().display(QFont::Bold);
            st.color = attendeePalette().text;
        });
        return ConfirmationWindowStyle{
            .tablet = {.padding = scaled(QMargins(20, 15, 20, 15))},
            .tabletTextWidth = scaled(260),
            .tabletText = RichTextStyle::standard(),
            .phone = {.padding = scaled(QMargins(0, 35, 0, 35)), .align = Qt::AlignHCenter | Qt::AlignTop},
            .phoneTextMaxWidth = scaled(200),
            .phoneText = phoneText,
            .phonePanelTop = attendeePalette().phonePanelTop,
            .phonePanelBottom = attendeePalette().phonePanelBottom,
        };
    }();
    return style;
}

const PopupBlockedStyle& PopupBlockedStyle::standard()
{
    // Building this calls the alert's standard(), which builds that style if need be. The alert's
    // must never call back here, as re-entering a static's initialisation is undefined.
    static const PopupBlockedStyle style{
        .minimumSize = unscaled(QSize(304, 80)),
        .body = {.padding = unscaled(QMargins(9, 9, 9, 9)), .spacing = unscaled(6)},
        .text = RichTextStyle::standard(),
        .warning = AlertWindowStyle::standard().warning,
    };
    return style;
}

} // namespace vx::infra
