#pragma once

#include <QString>

namespace vx::mobile {

// What opens and closes the desktop-sharing viewer's popup.
class MobileOLVDesktopSharingNotificationNames {
public:
    // Body: the viewer address (text), which the popup does not use.
    static inline const QString SHOW_OLV_POPUP =
        QStringLiteral("SHOW_OLV_POPUP_com.kestrova.mobile.infra.MobileOLVDesktopSharingNotificationNames");
    // No body.
    static inline const QString HIDE_OLV_POPUP =
        QStringLiteral("HIDE_OLV_POPUP_com.kestrova.mobile.infra.MobileOLVDesktopSharingNotificationNames");
};

// Names of calls to the viewer page; nothing sends them.
class DesktopSharingOLVViewerConstants {
public:
    static inline const QString OLV_VIEWER_SET_SYNC_TIME = QStringLiteral("olvViewerSetSyncTime");
    static inline const QString OLV_VIEWER_OPEN = QStringLiteral("olvViewerOpen");
    static inline const QString OLV_VIEWER_CLOSE = QStringLiteral("olvViewerClose");
};

} // namespace vx::mobile
