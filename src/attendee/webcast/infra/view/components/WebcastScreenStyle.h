#pragma once

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QColor>
#include <QFont>

namespace vx::attendee::webcast {

// The start countdown: texts over the pre-webcast screen, digits on tiles.
struct CountDownStyle {
    platform::ui::LabelStyle message;   // will-begin and about-to-begin
    platform::ui::LabelStyle count;     // the count label in the "webcast" state
    platform::ui::LabelStyle digit;
    QColor digitFace = infra::attendeePalette().webcastDigitFace;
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
    QColor separator = infra::attendeePalette().webcastSeparator;
    int separatorWidth = platform::ui::scaled(1);
    QColor mark = infra::attendeePalette().webcastSwitchMark;
    QColor glow = infra::attendeePalette().webcastSwitchGlow;
    // The two arrows over their glow.
    platform::ui::Icon swap{{{QStringLiteral(":/assets/attendee/webcast/swap_glow.svg"), glow}, {QStringLiteral(":/assets/attendee/webcast/swap.svg"), mark}}};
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
    QColor deliveryFace = infra::attendeePalette().webcastDeliveryFace;    // behind the delivery kind's letters
    QColor deliveryText = infra::attendeePalette().webcastDeliveryText;
    QFont deliveryFont = platform::ui::textRamp().tiny(QFont::Bold);

    static const InformationBarStyle& standard();
};

// The two subtitle lines over their ground.
struct SubtitleStyle {
    platform::ui::LabelStyle line;      // tablets
    platform::ui::LabelStyle phoneLine; // phones: the "web16" text style
    QColor ground = infra::attendeePalette().webcastSubtitleGround;
    QColor phoneGround = infra::attendeePalette().webcastSubtitleGroundPhone;
    QMargins margin = platform::ui::scaled(QMargins(40, 4, 40, 6)); // tablets; phones fill the view
    int lineGap = platform::ui::scaled(2);

    static const SubtitleStyle& standard();
};

// The notices over the video (buffering, reconnecting, desktop sharing):
// large enough to read over the picture at the stage's size.
struct PlayerMessageStyle {
    QFont font = platform::ui::textRamp().title(QFont::DemiBold);

    static const PlayerMessageStyle& standard();
};

// A sponsor's tile: the logo on a light ground, the level on a band under it.
struct SponsorTileStyle {
    QSize logo = platform::ui::scaled(QSize(120, 60));
    int groundHeight = platform::ui::scaled(60);
    int bandHeight = platform::ui::scaled(12);
    QFont levelFont = platform::ui::textRamp().caption();
    QColor ground = infra::attendeePalette().webcastSponsorTile;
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
    QColor arrowColour = infra::attendeePalette().webcastSliderArrow;
    QColor arrowDisabled = infra::attendeePalette().webcastSliderArrowDisabled;
    platform::ui::Icon forward{QStringLiteral(":/assets/attendee/webcast/tile_arrow_forward.svg")}; // in the arrow colours
    platform::ui::Icon back{QStringLiteral(":/assets/attendee/webcast/tile_arrow_back.svg")};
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
