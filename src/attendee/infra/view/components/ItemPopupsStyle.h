#pragma once

#include "platform/ui/Icon.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/Label.h"

#include <QSize>

namespace vx::attendee {

// The video popup: the player with its control bar over the course footer
// and the close button.
struct VideoItemDisplayStyle {
    QSize player = platform::ui::scaled(QSize(640, 360));
    int controlsHeight = platform::ui::scaled(30);
    int footerHeight = platform::ui::scaled(44);
    int closeRowHeight = platform::ui::scaled(40);
    platform::ui::Box body{.padding = platform::ui::scaled(QMargins(8, 8, 8, 8)), .spacing = platform::ui::scaled(6)};
    platform::ui::Box footer{.padding = platform::ui::scaled(QMargins(8, 4, 8, 4)), .spacing = platform::ui::scaled(8)};
    QSize button = platform::ui::scaled(QSize(140, 30));
    // A course activity's window title.
    int activityTitleSize = platform::ui::scaled(14);
    // The window icon beside a completed activity's title.
    QString completedIconSource = QStringLiteral(":/assets/attendee/infra/check_mark.svg");

    static const VideoItemDisplayStyle& standard();
};

// The job popup: the description beside the qualifications.
struct JobDisplayStyle {
    QSize size = platform::ui::scaled(QSize(680, 320));
    platform::ui::Box body{.padding = platform::ui::scaled(QMargins(10, 10, 10, 10)), .spacing = platform::ui::scaled(10)};
    platform::ui::Box qualifications{.spacing = platform::ui::scaled(4)};
    int qualificationsWidth = platform::ui::scaled(280);
    int separatorWidth = platform::ui::scaled(1);
    QSize buttonIcon = platform::ui::scaled(QSize(16, 16));
    platform::ui::Icon addToBriefcase; // the add-to-briefcase button's
    platform::ui::LabelStyle heading;

    static const JobDisplayStyle& standard();
};

} // namespace vx::attendee
