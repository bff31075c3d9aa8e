/*
 * Builds the measures, fonts and colours that the information panel and its communication menu
 * button are drawn with. Colours come from the attendee palette and fonts from the text ramp,
 * while sizes are given in design pixels and passed through scaled(). Each set is built on the
 * first call and then shared, so a palette or scale changed later does not reach it.
 */
#include "attendee/information/view/components/InformationPanelStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::information {

using platform::ui::LabelStyle;
using platform::ui::scaled;
using platform::ui::textRamp;

// InformationPanel and its lists keep a reference to the style they get, not a copy. This one
// lives as long as the program; one passed in its place must outlive the widgets that use it.
const InformationPanelStyle& InformationPanelStyle::standard()
{
    static const InformationPanelStyle style = [] {
        const auto& p = infra::attendeePalette();
        LabelStyle header = LabelStyle::text(textRamp().title(QFont::Bold), p.kioskHeader, true);
        LabelStyle back = LabelStyle::text(textRamp().body(), p.kioskCrumb, false, Qt::AlignRight | Qt::AlignVCenter);
        // The hovered link takes all but the underline from the resting one, so a change to the
        // resting font, colour or alignment reaches both.
        const LabelStyle backOver = derive(back, [&](LabelStyle& st) { st.font.setUnderline(true); });

        LabelStyle tileTitle = LabelStyle::text(textRamp().subtitle(QFont::Bold), p.kioskTileText,
                                                true, Qt::AlignLeft | Qt::AlignBottom);

        LabelStyle crumb = LabelStyle::text(textRamp().body(), p.kioskCrumb);
        // Bold and the second colour are the only differences from the other crumbs.
        const LabelStyle current = derive(crumb, [&](LabelStyle& st) {
            st.font.setBold(true);
            st.color = p.kioskCrumbCurrent;
        });

        QFont rowFont = textRamp().body();
        // Designated initialisers must stay in the order the struct declares its members. Those
        // left out, such as the tile opacities and the icons, keep the defaults from the header.
        // The sizes depend on each other: three tiles with two gaps and the padding take 3*200 +
        // 2*10 + 20 = 640 of the wall's 660, and four with the 175 menu column take 830 + 20 + 175
        // = 1025 of 1060. The column's 175 is also written in InformationPanel as
        // COMMUNICATION_PAANEL_WIDTH, so change both together.
        InformationPanelStyle s{
            .kiosk = scaled(QSize(775, 355)),
            .mediaWall = scaled(QSize(660, 355)),
            .mediaWallWide = scaled(QSize(1060, 355)),
            .treeWidth = scaled(210),
            .rule = scaled(1),
            .padding = scaled(QMargins(10, 8, 10, 8)),
            .tileGap = scaled(10),
            .crumbsHeight = scaled(28),
            .communicationWidth = scaled(175),
            .communicationButtonHeight = scaled(36),
            .chatWithRepHeight = scaled(64),
            .repImage = scaled(48),
            .buttonHeight = scaled(34),
            .headerHeight = scaled(26),
            .header = header,
            .backLink = back,
            .backLinkOver = backOver,
            .background = p.kioskBackground,
            .ruleColour = p.kioskRule,
            .fadeMs = 200,
            .contactTextSize = scaled(14),
            .contactGapSize = scaled(8),
            .tile = {.size = scaled(QSize(200, 130)),
                     .fold = scaled(22),
                     .shadow = scaled(3),
                     .titlePadding = scaled(QMargins(10, 6, 10, 8)),
                     .pictureHeight = scaled(80),
                     .title = tileTitle,
                     .shadowColour = p.kioskTileShadow},
            .crumb = {.title = crumb,
                      .current = current,
                      .separator = scaled(12),
                      .spacing = scaled(4),
                      .separatorColour = p.kioskCrumbMark},
            .row = {.height = scaled(30),
                    .indentPerDepth = scaled(6),
                    .disclosure = scaled(12),
                    .icon = scaled(18),
                    .spacing = scaled(6),
                    .font = rowFont,
                    .text = p.kioskTreeText,
                    .over = p.kioskTreeOver,
                    .selected = p.kioskTreeSelected,
                    .mark = p.kioskTreeMark},
        };
        return s;
    }();
    return style;
}

const CommunicationMenuButtonStyle& CommunicationMenuButtonStyle::standard()
{
    static const CommunicationMenuButtonStyle style = [] {
        const auto& p = infra::attendeePalette();
        QFont font = textRamp().body();
        font.setBold(true);
        // The online frame and the live mark share one colour, and the offline frame's inner line
        // takes the button's fill. The opacity under the pointer and the three icons keep their
        // header defaults.
        return CommunicationMenuButtonStyle{.font = font,
                                            .text = p.kioskMenuText,
                                            .fill = p.kioskMenuFill,
                                            .onlineFrame = p.kioskRepOnline,
                                            .offlineFrame = p.kioskRepOfflineFrame,
                                            .offlineInner = p.kioskMenuFill,
                                            .live = p.kioskRepOnline,
                                            .frameWidth = scaled(2),
                                            .radius = scaled(4),
                                            .chevron = scaled(12),
                                            .liveIcon = scaled(10),
                                            .padding = scaled(QMargins(10, 4, 10, 4))};
    }();
    return style;
}

} // namespace vx::attendee::information
