#pragma once

#include <QString>

namespace vx::common::helpScreen {

class HelpScreenNotificationNames {
public:
    // Body: QList<HelpScreenItemData>, the pages in order. Gives the overlay its pages if it has
    // none and shows it.
    static inline const QString SHOW_HELP_SCREEN =
        QStringLiteral("show_help_screen_com.kestrova.common.helpScreen.HelpScreenNotificationNames");
    // Body: QList<HelpScreenItemData>. Gives the overlay its pages if it has none.
    static inline const QString POPULATE_HELP_SCREEN_DATA =
        QStringLiteral("populate_help_screen_data_com.kestrova.common.helpScreen.HelpScreenNotificationNames");
    // No body: the overlay has returned to "hidden".
    static inline const QString HELP_SCREEN_HIDDEN =
        QStringLiteral("help_screen_hidden_com.kestrova.common.helpScreen.HelpScreenNotificationNames");
};

} // namespace vx::common::helpScreen
