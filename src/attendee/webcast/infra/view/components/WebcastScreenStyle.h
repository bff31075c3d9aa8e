#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"

#include <QColor>
#include <QFont>

namespace vx::attendee::webcast {

// The colours of the webcast screen's small widgets, by role, each with where
// it is used. The screen is dark: light text on a near-black ground.
struct WebcastScreenPalette {
    QColor text{0xFFFFFF};            // countdown texts, subtitles, the information bar's labels
    QColor textMuted{0xB8C0C8};       // the countdown's count label in the moderated chat
    QColor textOnLight{Qt::black};      // the phone countdown's texts on the light pre-webcast panel
    QColor digitFace{0x2A2F36};       // the countdown's digit tiles
    QColor digitText{0xFFFFFF};       // the digits
    QColor subtitleGround{0, 0, 0, 0xB3}; // behind the subtitle lines on tablets
    QColor subtitleGroundPhone{Qt::black}; // behind them on phones: fully opaque
    QColor separator{0x4A5058};       // the switch button's separator line; the bar's rules
    QColor switchMark{0xFFFFFF};      // the switch picture's arrows
    QColor switchGlow{0x6FB7E8};      // its glow
    QColor sponsorTile{0xFFFFFF};     // behind a sponsor's logo
    QColor arrow{0xDDDDDD};           // the speaker slider's arrows
    QColor arrowDisabled{0x666666};   // a disabled arrow
};
const WebcastScreenPalette& webcastScreenPalette();

// The start countdown: texts over the pre-webcast screen, digits on tiles.
struct CountDownStyle {
    platform::ui::LabelStyle message;   // will-begin and about-to-begin
    platform::ui::LabelStyle count;     // the count label in the "webcast" state
    platform::ui::LabelStyle digit;
    QColor digitFace = webcastScreenPalette().digitFace;
    QSize digitSize = platform::ui::scaled(QSize(22, 30));
    int digitGap = platform::ui::scaled(2);
    int groupGap = platform::ui::scaled(8);
    int radius = platform::ui::scaled(3);

    // Phones draw the counting group at twice its size, black on the light panel.
    platform::ui::LabelStyle phoneMessage; // font size 30, centred
    platform::ui::LabelStyle phoneCount;   // font size 18, centred
    platform::ui::LabelStyle phoneDigit;
    int phoneMessageWidth = platform::ui::unscaled(450);

    static const CountDownStyle& standard();
    // Dark texts, for the light ground of the tablet's pre-webcast screen.
    static const CountDownStyle& onLight();
};

// The switch button: a thin separator and, in its visible state, the
// swap picture.
struct SwitchButtonStyle {
    QColor separator = webcastScreenPalette().separator;
    int separatorWidth = platform::ui::scaled(1);
    QColor mark = webcastScreenPalette().switchMark;
    QColor glow = webcastScreenPalette().switchGlow;
    int markSize = platform::ui::scaled(24);
    QSize preferred = platform::ui::scaled(QSize(40, 40));

    static const SwitchButtonStyle& standard();
};

// The information bar: rating, operator-assist button and delivery picture
// in one row, centred vertically.
struct InformationBarStyle {
    int height = platform::ui::scaled(30);
    int spacing = platform::ui::scaled(10);
    int padding = platform::ui::scaled(6);
    QSize deliveryIcon = platform::ui::scaled(QSize(34, 20));
    QColor deliveryFace{0x3C7EB8};    // behind the delivery kind's letters
    QColor deliveryText{0xFFFFFF};
    QFont deliveryFont = platform::ui::scaledFont(9, QFont::Bold);

    static const InformationBarStyle& standard();
};

// The two subtitle lines over their ground.
struct SubtitleStyle {
    platform::ui::LabelStyle line;      // tablets
    platform::ui::LabelStyle phoneLine; // phones: the "web16" text style
    QColor ground = webcastScreenPalette().subtitleGround;
    QColor phoneGround = webcastScreenPalette().subtitleGroundPhone;
    QMargins margin = platform::ui::scaled(QMargins(40, 4, 40, 6)); // tablets; phones fill the view
    int lineGap = platform::ui::scaled(2);

    static const SubtitleStyle& standard();
};

// A sponsor's tile: the logo on a light ground, the level on a band under it.
struct SponsorTileStyle {
    QSize logo = platform::ui::scaled(QSize(120, 60));
    int groundHeight = platform::ui::scaled(60);
    int bandHeight = platform::ui::scaled(12);
    QFont levelFont = platform::ui::scaledFont(11);
    QColor ground = webcastScreenPalette().sponsorTile;
    int pageGap = platform::ui::scaled(3); // between the tiles of a page
    int rowGap = platform::ui::scaled(8);  // between the tiles of a single row
    int fadeMs = 600;

    static const SponsorTileStyle& standard();
};

// The speaker slider's arrows.
struct TileSliderStyle {
    int gap = 10;   // between arrows and row
    int leftOffset = 5;
    int tileGap = platform::ui::scaled(6); // between cards
    QSize arrow = platform::ui::scaled(QSize(16, 40));
    QColor arrowColour = webcastScreenPalette().arrow;
    QColor arrowDisabled = webcastScreenPalette().arrowDisabled;
    int scrollMs = 400;

    static const TileSliderStyle& standard();
};

// The sizes of what the side column shows: its cards, the promotion and the sponsor strip; already scaled.
struct WebcastSideStyle {
    int columnWidth = 0; // a card of the tile slider, the sponsor strip
    QSize promoImage;
    int promoHeight = 0;
    int promoPaddedHeight = 0;
    QSize sponsorLogo; // the width one logo takes when logos are counted per page

    static const WebcastSideStyle& standard();
};

} // namespace vx::attendee::webcast
