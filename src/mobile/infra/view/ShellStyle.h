#pragma once

#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <QColor>
#include <QFont>
#include <QSize>

namespace vx::mobile {

// The looks of the shell's own views: the launcher screen with its
// recent-event rows, the self-test and the About windows. Built in
// ShellStyle.cpp from the client's palette; sizes follow the one scaling
// rule.

// A text of the launcher: a role of the text ramp, wrapping, colour.
struct ShellTextStyle {
    platform::ui::LabelStyle label;

    static ShellTextStyle of(const QFont& font, bool wrap, QColor colour);
};

// The edition badges the client draws itself, as logo and as self-test logo.
struct EditionBadgeStyle {
    QSize logoSize;
    QSize selfTestLogoSize;
    QFont logoFont;
    QFont selfTestLogoFont;
    QColor standard;
    QColor webcast;
    QColor quessa;
    QColor letter;
    int aboutLogoSide = 0; // the About windows' badge
    QFont aboutLogoFont;
    platform::ui::Icon badge{QStringLiteral(":/assets/mobile/infra/view/edition_badge.svg")}; // in the edition's colour
};

struct LauncherStyle {
    platform::ui::Box page;
    int columnWidth = 0;       // the list area and the update panel
    int panelWidth = 0;        // the general-error panel
    platform::ui::Box recent;  // heading, rows and hint
    int recentSpacing = 0;     // between rows
    int recentMinimumHeight = 0;
    platform::ui::Box selfTestBar;
    platform::ui::Box updatePanel;
    platform::ui::Box messagePanel;
    platform::ui::Box messageTitle;
    QSize closeButton;
    int panelRadius = 0;
    QColor panelBorder;
    QColor panelFill;
    QColor backdropTop;
    QColor backdropBottom;
    ShellTextStyle welcome;
    ShellTextStyle heading;
    ShellTextStyle hint;
    ShellTextStyle prompt;
    ShellTextStyle message;
    EditionBadgeStyle badges;

    static const LauncherStyle& standard();
};

struct RecentRowStyle {
    QSize size;                // preferred; rows take the list's width
    platform::ui::Box row;
    int logo = 0;
    int radius = 0;
    QColor border;
    QColor fill;
    QColor pictureBack;
    QColor pictureMark;
    platform::ui::LabelStyle name;

    static const RecentRowStyle& standard();
};

struct SelfTestStyle {
    int width = 0;
    int row = 0; // a row's least height; a text that wraps makes it taller
    int padding = 0;
    int icon = 0;
    QSize button;
    int radius = 0;
    QColor border;
    QColor fill;
    QColor busy;
    QColor passed;
    QColor failed;
    // The status pictures, in the colours above: an open ring that turns, a tick, a cross.
    platform::ui::Icon busyIcon{QStringLiteral(":/assets/mobile/infra/view/self_test_busy.svg")};
    platform::ui::Icon passedIcon{QStringLiteral(":/assets/mobile/infra/view/self_test_passed.svg")};
    platform::ui::Icon failedIcon{QStringLiteral(":/assets/mobile/infra/view/self_test_failed.svg")};
    platform::ui::LabelStyle label;

    static const SelfTestStyle& standard();
};

struct AboutStyle {
    int logo = 0;
    int wholesaleHeight = 0;
    platform::ui::LabelStyle name;
    platform::ui::LabelStyle line;       // version and build
    platform::ui::LabelStyle smallLine;  // runtime and wholesale
    platform::ui::Box phoneColumn;
    QSize tabletColumn; // the tablet window's centred column; the window asks for as much
    platform::ui::Box tabletColumnBody;
    QColor phoneTop;
    QColor phoneBottom;
    EditionBadgeStyle badges;

    static const AboutStyle& standard();
};

} // namespace vx::mobile
