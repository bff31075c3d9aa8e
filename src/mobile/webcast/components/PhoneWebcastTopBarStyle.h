#pragma once

#include "platform/ui/Layout.h"

#include <QFont>
#include <QSize>

namespace vx::mobile {

// The sizes of the phone webcast's menu: the user, then a column of buttons; already scaled.
struct PhoneWebcastTopBarStyle {
    platform::ui::Box menu;
    platform::ui::Box user; // the picture beside the name and title
    QSize userImage;
    QFont userNameFont;
    QFont userTitleFont;

    static const PhoneWebcastTopBarStyle& standard();
};

} // namespace vx::mobile
