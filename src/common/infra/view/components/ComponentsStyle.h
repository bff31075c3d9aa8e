#pragma once

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QColor>
#include <QFont>
#include <QSize>

namespace vx::infra {

// The looks of the shared components: search widgets, countdown, status
// strip (the progress bar's are in ProgressBarSkin.h, built in
// ComponentsStyle.cpp). Defaults are the standard look; sizes follow the one
// scaling rule.

struct SearchTitleStyle {
    int componentTop = platform::ui::scaled(25);
    int padding = platform::ui::scaled(10);
    int titleHeight = platform::ui::scaled(20); // fits above the component with the top padding
    int closeSize = platform::ui::scaled(22);
    int separator = platform::ui::scaled(1);
    int widthWithoutParent = platform::ui::scaled(500);
    QColor background = attendeePalette().titleBar;
    QColor separatorColour = attendeePalette().separator;
    QColor closeMark = attendeePalette().closeMark;
    platform::ui::Icon close{QStringLiteral(":/assets/common/infra/search/close.svg"), closeMark};

    static const SearchTitleStyle& standard();
};

struct SearchInputStyle {
    QColor background = attendeePalette().windowBackground;
    QColor border = attendeePalette().fieldBorder;
    QColor shadow = attendeePalette().fieldShadow;
    QColor clearMark = attendeePalette().clearMark;
    // A cross in a circle.
    platform::ui::Icon clear{{{QStringLiteral(":/assets/common/infra/search/clear_ground.svg"), clearMark},
                              {QStringLiteral(":/assets/common/infra/search/clear_cross.svg"), attendeePalette().searchMark}}};
    platform::ui::Icon magnifier{QStringLiteral(":/assets/common/infra/search/magnifier.svg"), clearMark}; // twice the clear size
    int radius = platform::ui::scaled(4);
    int spacing = platform::ui::scaled(4);
    int clearSize = platform::ui::scaled(14);
    int shadowBlur = platform::ui::scaled(4);
    QSize searchButton = platform::ui::unscaled(QSize(82, 62));
    int preferredWidth = platform::ui::scaled(300);
    QFont font = platform::ui::textRamp().title();

    static const SearchInputStyle& standard();
};

struct SearchTextInputStyle {
    int clearSize = platform::ui::scaled(14);
    int spacing = platform::ui::scaled(4);
    QColor clearMark = attendeePalette().clearMark;
    platform::ui::Icon clear{QStringLiteral(":/assets/common/infra/search/clear_text.svg"), clearMark};
    QFont font = platform::ui::textRamp().subtitle();
    int preferredWidth = platform::ui::scaled(200);

    static const SearchTextInputStyle& standard();
};

struct SearchComponentStyle {
    int spacing = platform::ui::scaled(8);
    int moreResultsPadding = platform::ui::scaled(20);
    int iconSize = platform::ui::scaled(20);
    int sortWidth = platform::ui::scaled(160);
    QFont sortFont = platform::ui::textRamp().subtitle();
    int preferredWidth = platform::ui::scaled(460);
    QColor iconColour = attendeePalette().searchIcon;
    platform::ui::Icon advancedSearch{QStringLiteral(":/assets/common/infra/search/advanced_search.svg"), iconColour};
    platform::ui::ButtonStyle link; // the label alone, underlined, in the link colour

    static const SearchComponentStyle& standard();
};

struct VisualTimerStyle {
    QColor arcColour = attendeePalette().accent;
    qreal arcWidth = platform::ui::scaled(4);
    QColor circleColour = attendeePalette().separator;
    qreal circleWidth = platform::ui::scaled(2);
    QSize size = platform::ui::scaled(QSize(60, 60));
    platform::ui::LabelStyle label;

    static const VisualTimerStyle& standard();
};

struct StatusStripStyle {
    int height = platform::ui::scaled(30);
    int padding = platform::ui::scaled(10);
    int spacing = platform::ui::scaled(8);
    int fallbackWidth = platform::ui::scaled(400); // without a parent to span
    int iconSize = platform::ui::scaled(20);
    int outline = platform::ui::scaled(1);
    QColor background = attendeePalette().stripFill;
    QColor outlineColour = attendeePalette().stripOutline;
    QColor iconColour = attendeePalette().stripIcon;
    platform::ui::Icon desktopShare{QStringLiteral(":/assets/common/infra/status/desktop_share.svg"), iconColour};
    platform::ui::LabelStyle label;

    static const StatusStripStyle& standard();
};

// The on-device log viewer: toolkit controls in two pages.
struct LogViewerStyle {
    QSize panelSize = platform::ui::scaled(QSize(480, 360));
    QSize mailPanel = platform::ui::scaled(QSize(300, 80)); // the phone's e-mail the log panel
    platform::ui::Box page{.spacing = platform::ui::unscaled(6)}; // controls above the text
    QColor error = attendeePalette().error; // an invalid category filter

    static const LogViewerStyle& standard();
};

// The location background: what it leaves to the bars around the picture.
struct BackgroundLoaderStyle {
    int topBarHeight = platform::ui::scaled(50); // the attendee frame's top bar
    // The hall's header, its bottom strip and the footer, in plain pixels, with the top bar.
    int reservedHeight = platform::ui::unscaled(94) + topBarHeight + platform::ui::unscaled(60)
                         + platform::ui::unscaled(184);
};

} // namespace vx::infra
