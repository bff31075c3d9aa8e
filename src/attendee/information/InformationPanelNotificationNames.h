#pragma once

#include <QString>

#define VX_INFORMATION_PANEL_POSTFIX "_com.kestrova.attendee.information.InformationPanelNotificationNames"

namespace vx::attendee::information {

// The kiosk's names that the content lists send; the kiosk's command answers them.
class InformationPanelNotificationNames {
public:
    // Body: std::shared_ptr<ShowInformationPanelItemNotificationPayload>.
    static inline const QString SHOW_INFORMATION_PANEL_ITEM =
        QStringLiteral("showInformationPanelItem" VX_INFORMATION_PANEL_POSTFIX);
};

} // namespace vx::attendee::information
