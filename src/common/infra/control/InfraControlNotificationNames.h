/*
 * Defines the string keys by which senders, commands and mediators agree on a request without
 * including one another. Each value is put together at compile time from a short name and the
 * common suffix, so START_UP reads "start_up" followed directly by the suffix. Matching goes by
 * the whole string, so two constants with the same short name would be one notification to the
 * facade. The constants hold only names; the body that goes with a notification is settled between
 * its sender and its handler.
 */
#pragma once

#include <QString>

// Notifications of requests that travel towards commands. A value is a short
// name followed by the class's suffix, so that names never collide across features.
#define VX_INFRA_CONTROL_POSTFIX "_com.kestrova.common.infra.control.InfraControlNotificationNames"

namespace vx::infra {

class InfraControlNotificationNames {
public:
    // Bound by ApplicationFacade itself when a start-up command is known, so registering another
    // command for it throws. The suffix has to be a macro, because only adjacent string literals
    // can be joined inside QStringLiteral.
    static inline const QString START_UP = QStringLiteral("start_up" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString ADD_TO_CHECK_LIST = QStringLiteral("add_to_check_list" VX_INFRA_CONTROL_POSTFIX);
    // This and the next two are the registration passes that BaseSimpleCommand::execute() maps to
    // registerProxies(), registerCommands() and registerMediators(). A feature left without one of
    // these phases ends that pass with an error.
    static inline const QString REGISTER_PROXIES = QStringLiteral("register_proxies" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString REGISTER_COMMANDS = QStringLiteral("register_commands" VX_INFRA_CONTROL_POSTFIX);
    // Unlike the two passes above, this one carries a body, a QPointer<QWidget> with the
    // application frame.
    static inline const QString REGISTER_MEDIATORS = QStringLiteral("register_mediators" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString SWITCH_ON = QStringLiteral("switch_on" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString DISCONNECT = QStringLiteral("disconnect" VX_INFRA_CONTROL_POSTFIX);
    // BaseSimpleCommand::createPopup() sends this with a shared pointer to a
    // PopupNotificationPayload.
    static inline const QString OPEN_POPUP = QStringLiteral("open_popup" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString REMOVE_POPUP = QStringLiteral("remove_popup" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString CENTER_POPUP = QStringLiteral("center_popup" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString REMOVE_ALL_LOCATION_POPUPS = QStringLiteral("remove_all_location_popups" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString REMOVE_DOMINANT_POPUPS = QStringLiteral("remove_dominant_popups" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString CLOSE_UPLOAD_WINDOW = QStringLiteral("close_upload_window" VX_INFRA_CONTROL_POSTFIX);
    // The short name in the value differs from the constant's name, so a search for the text seen
    // at run time leads here, not to CLOSE_UPLOAD_WINDOW, whose value is a different string.
    static inline const QString CLOSE_CONFIRMATION_WINDOW = QStringLiteral("close_file_upload_window" VX_INFRA_CONTROL_POSTFIX);
    // The short name is in capitals, and QString comparison is case-sensitive, so a lower-case
    // spelling would not match.
    static inline const QString OPEN_BROWSER_LINK = QStringLiteral("OPEN_BROWSER_LINK" VX_INFRA_CONTROL_POSTFIX);
    // Carries a shared pointer to an AlertWindowNotificationPayload. OPEN_INFO_WINDOW uses the
    // same payload type, so the name alone tells a receiver which window is wanted.
    static inline const QString OPEN_ALERT_WINDOW = QStringLiteral("open_alert_window" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString OPEN_INFO_WINDOW = QStringLiteral("open_info_window" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString OPEN_DIALOG_WINDOW = QStringLiteral("open_dialog_window" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString OPEN_CONFIRMATION_WINDOW = QStringLiteral("open_confirmation_window" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString OPEN_MULTI_LANGUAGE_WINDOW = QStringLiteral("open_multi_language_window" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString MULTI_LANGUAGE_SETTINGS_CHANGED = QStringLiteral("multi_language_settings_changed" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString RECOVER_FROM_DISCONNECTION = QStringLiteral("recover_from_disconnection" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString OPEN_POPUP_BLOCKER_DIALOG_WINDOW = QStringLiteral("open_popup_blocker_dialog_window" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString USER_INACTIVE = QStringLiteral("user_inactive" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString SHOW_INACTIVITY_ALERT = QStringLiteral("show_inactivity_alert" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString RESET_INACTIVITY_TIMER = QStringLiteral("reset_inactivity_timer" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString CHANGE_POLLING_INTERVAL = QStringLiteral("change_polling_interval" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString RESTART_APPLICATION = QStringLiteral("restart_application" VX_INFRA_CONTROL_POSTFIX);
    // The restart dialog was closed at its close icon instead of its button.
    static inline const QString RESTART_DIALOG_CLOSED = QStringLiteral("restart_dialog_closed" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString SEND_TO_REGISTER = QStringLiteral("send_to_register" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString STOP_INACTIVITY_TIMER = QStringLiteral("stop_inactivity_timer" VX_INFRA_CONTROL_POSTFIX);
    static inline const QString START_INACTIVITY_TIMER = QStringLiteral("start_inactivity_timer" VX_INFRA_CONTROL_POSTFIX);

private:
    static inline const QString POSTFIX = QStringLiteral(VX_INFRA_CONTROL_POSTFIX);
};

} // namespace vx::infra
