#pragma once

#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>

namespace vx::attendee::nowLive {

// A kind's picture, drawn: a rounded square with a mark in it.
struct KindPictureStyle {
    QSize size;
    QColor fill;
    QColor mark;
    // The square in the fill, and each kind's mark over it in the mark's colour.
    platform::ui::Icon frame{QStringLiteral(":/assets/attendee/nowLive/kind_frame.svg")};
    platform::ui::Icon webcastMark{QStringLiteral(":/assets/attendee/nowLive/kind_webcast.svg")};
    platform::ui::Icon boothMark{QStringLiteral(":/assets/attendee/nowLive/kind_booth.svg")};
};

// A row of the tablet window: an optional header with the kind's count,
// then the kind's picture, the name and the live indicator.
struct NowLiveRowStyle {
    int height = 0;
    int headerHeight = 0;
    QMargins padding;
    int spacing = 0;
    QFont headerFont;
    QColor header;
    QColor headerFill;
    QFont nameFont;
    QColor name;
    QColor separator;
    KindPictureStyle webcast;
    KindPictureStyle booth;
    QSize liveIndicator; // already drawn at FACTOR times its size
    QColor liveFill;
    QColor liveMark;
};

// A row of the phone window: a framed box with the kind badge, the name, the
// status and an arrow in one line; the first and last rows round their
// outer corners.
struct NowLivePhoneRowStyle {
    int height = 0;
    QMargins margins;  // around the frame
    QMargins padding;  // inside the frame
    int spacing = 0;
    int radius = 0;
    QColor fill;
    QColor border;
    QSize badge;
    QColor badgeFill;  // a started event's green
    QColor badgeMark;
    QFont nameFont;
    QColor name;
    QFont statusFont;
    QColor status;
    QSize arrow;
    QColor arrowColor;
    platform::ui::Icon arrowIcon{QStringLiteral(":/assets/attendee/nowLive/row_arrow.svg")}; // in the arrow's colour
};

struct NowLiveStyle {
    // The "wideListPopup tallListPopup noBottomPopup" window.
    QSize tabletSize;
    NowLiveRowStyle row;
    platform::ui::Box whatsNew;
    platform::ui::LabelStyle whatsNewLabel;
    KindPictureStyle whatsNewPicture;
    // The phone window.
    QColor phoneBackground;
    platform::ui::Box phoneBody;
    platform::ui::LabelStyle phoneTitle;
    NowLivePhoneRowStyle phoneRow;

    static const NowLiveStyle& standard();
};

} // namespace vx::attendee::nowLive
