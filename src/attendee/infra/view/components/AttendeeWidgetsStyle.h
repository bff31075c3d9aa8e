#pragma once

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"

#include <QColor>
#include <QSize>

namespace vx::attendee {

// The looks of the shared attendee widgets. Sizes follow the one scaling
// rule: scaled() for design sizes, unscaled() where the look gives them as
// they are.

// One star of a rating row, drawn as a five-pointed shape.
struct RatingStarStyle {
    QSize size;
    QColor fill = infra::attendeePalette().ratingStarFill;    // the filled part
    QColor outline = infra::attendeePalette().ratingStarOutline; // every star's edge
    QColor hollow = infra::attendeePalette().ratingStarHollow;  // the unfilled part
    platform::ui::Icon star{QStringLiteral(":/assets/attendee/infra/star.svg"), fill};
    // The edge is one pixel wide at every size.
    platform::ui::Icon edge{QStringLiteral(":/assets/attendee/infra/star_outline.svg"), outline};
};

struct RatingStyle {
    RatingStarStyle smallStar{.size = platform::ui::scaled(QSize(12, 12))};
    RatingStarStyle bigStar{.size = platform::ui::scaled(QSize(26, 26))};
    platform::ui::Box smallRow{.spacing = platform::ui::scaled(1)};
    int votesGap = platform::ui::scaled(4);
    platform::ui::LabelStyle votes;  // the small row's count
    platform::ui::LabelStyle popupText; // count and thanks in the pop-up; its colour comes from textColor
    platform::ui::Box popup{.padding = platform::ui::scaled(QMargins(10, 8, 10, 8)), .spacing = platform::ui::scaled(4)};
    int popupGap = platform::ui::scaled(2);     // between the pop-up and the small row
    int radius = platform::ui::scaled(4);
    int shadowOffset = platform::ui::scaled(2);
    QColor shadow = infra::attendeePalette().ratingShadow;
    int rollOverDelayMs = 150;
    int voteHoldMs = 1000;
    int fadeInMs = 200;
    int fadeOutMs = 250;

    static const RatingStyle& standard();
};

// A speaker card: picture, name and title on one of two backgrounds.
struct SpeakerItemStyle {
    int height = platform::ui::scaled(60);
    QSize picture = platform::ui::scaled(QSize(50, 50));
    platform::ui::Box row{.padding = platform::ui::scaled(QMargins(5, 5, 5, 5)), .spacing = platform::ui::scaled(10)};
    platform::ui::LabelStyle name;
    platform::ui::LabelStyle title;
    QColor attendeeText = infra::attendeePalette().speakerText;
    QColor webcastText = infra::attendeePalette().speakerWebcastText;
    QColor attendeeBackground = infra::attendeePalette().speakerBackground;
    QColor webcastBackground = infra::attendeePalette().speakerWebcastBackground;
    int radius = platform::ui::scaled(3);

    static const SpeakerItemStyle& standard();
};

// The main hall's menu on tablets: wide two-tone link rows on a panel.
struct LocationDataPanelStyle {
    int maxHeight = platform::ui::unscaled(800);
    QSize row = platform::ui::unscaled(QSize(560, 100));
    QMargins padding = platform::ui::scaled(QMargins(5, 5, 5, 5));
    int spacing = platform::ui::scaled(3);
    int radius = platform::ui::scaled(6);
    QColor background = infra::attendeePalette().locationDataPanel;
    QColor rowFill = infra::attendeePalette().locationDataRow;
    QColor rowPressedFill = infra::attendeePalette().locationDataRowPressed;
    QColor lowerHalf = infra::attendeePalette().locationDataLowerHalf;
    qreal lowerHalfAlpha = 0.65;
    qreal lowerHalfPressedAlpha = 0.35;
    platform::ui::LabelStyle label;

    static const LocationDataPanelStyle& standard();
};

// The webcast details popup's body.
struct WebcastMoreDetailsStyle {
    QSize size = platform::ui::scaled(QSize(420, 360));
    platform::ui::Box body{.padding = platform::ui::scaled(QMargins(10, 10, 10, 10)), .spacing = platform::ui::scaled(8)};
    platform::ui::Box line{.spacing = platform::ui::scaled(4)};
    platform::ui::Box speakers{.spacing = platform::ui::scaled(4)};
    platform::ui::LabelStyle status;
    platform::ui::LabelStyle text;
    QColor live = infra::attendeePalette().liveStatus; // the live status

    static const WebcastMoreDetailsStyle& standard();
};

// A drop-down: the chosen item over a frame with an arrow, its list below.
// The two looks: standard() closes the list as soon as a row is picked or a
// press lands outside and gives the list a drop shadow; mobile() closes it
// one frame later and draws a border at borderAlpha, the label then taking
// the face's whole width.
struct DropDownStyle {
    QSize size = platform::ui::scaled(QSize(200, 30));
    int rowHeight = platform::ui::scaled(30);
    int maxRows = 8;
    int radius = platform::ui::scaled(3);
    int arrow = platform::ui::scaled(8);
    // Drawn in the text's colour; its file is twice the arrow's width on a side, the arrow at its middle.
    platform::ui::Icon arrowIcon{QStringLiteral(":/assets/attendee/infra/drop_down_arrow.svg")};
    QMargins padding = platform::ui::scaled(QMargins(8, 0, 8, 0));
    QColor frame = infra::attendeePalette().dropDownFrame;
    QColor fill = infra::attendeePalette().dropDownFill;
    QColor selectedRow = infra::attendeePalette().dropDownSelectedRow;
    platform::ui::LabelStyle text;
    // The open list's fill.
    QColor contentBackground = infra::attendeePalette().dropDownFill;
    qreal contentBackgroundAlpha = 1.0;
    QColor dropShadow;       // none when transparent
    int dropShadowBlur = 0;
    qreal borderAlpha = 0;   // of the face's border stroke and border background
    QColor border = infra::attendeePalette().dropDownBorder;
    QColor borderBackground = infra::attendeePalette().dropDownBorderBackground;
    bool closesNextFrame = false;

    static const DropDownStyle& standard();
    static const DropDownStyle& mobile();
};

// The media wall: arrows beside a paged grid of tiles.
struct MediaWallStyle {
    int rowGap = platform::ui::scaled(6);
    int arrowGap = platform::ui::scaled(10);
    QSize arrow = platform::ui::scaled(QSize(40, 60));
    QSize playGreeting = platform::ui::scaled(QSize(120, 40));
    int twoRowsCentreOffset = platform::ui::scaled(66);
    int oneRowSponsorsCentreOffset = platform::ui::scaled(75);
    int oneRowBottom = platform::ui::scaled(65);

    static const MediaWallStyle& standard();
};

} // namespace vx::attendee
