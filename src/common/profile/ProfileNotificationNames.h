#pragma once

#include <QString>

namespace vx::common::profile {

// The profile feature's notifications. Each value is the short name followed
// directly by the class path, with no "_" between, unlike the chat's and the
// forum's names.
class ProfileNotificationNames {
public:
    static constexpr const char* CLASS_PATH = "com.kestrova.common.profile.ProfileNotificationNames";

    // No body.
    static inline const QString SHOW_SETTINGS_PROFILE_WINDOW = QStringLiteral("show_settings_profile_window") + QLatin1String(CLASS_PATH);
    // Body: std::shared_ptr<ShowProfileViewNotificationPayload>.
    static inline const QString SHOW_PROFILE_WINDOW = QStringLiteral("show_profile_window") + QLatin1String(CLASS_PATH);
    // No body; nothing sends it.
    static inline const QString SHOW_UPLOAD_FILE_WINDOW = QStringLiteral("show_upload_file_window") + QLatin1String(CLASS_PATH);
    // Body: std::shared_ptr<attendee::FileWrapperData>, the row to delete.
    static inline const QString DELETE_FILE = QStringLiteral("delete_file") + QLatin1String(CLASS_PATH);
    // No body.
    static inline const QString DELETE_CV = QStringLiteral("delete_cv") + QLatin1String(CLASS_PATH);
    // Body: std::shared_ptr<flashproxy::UserSettingsUpdateException>, or none.
    static inline const QString SHOW_UPDATE_ERROR_MESSAGE = QStringLiteral("show_update_error_message") + QLatin1String(CLASS_PATH);
    // Body: std::shared_ptr<SendMessageWindowNotificationPayload>.
    static inline const QString SEND_MESSAGE = QStringLiteral("send_message") + QLatin1String(CLASS_PATH);
    // Body: std::shared_ptr<ShowMessageWindowNotificationPayload>.
    static inline const QString SHOW_MESSAGE_WINDOW = QStringLiteral("show_message_window") + QLatin1String(CLASS_PATH);
    // Body: std::shared_ptr<flashproxy::visit::UserSessionFDTO>, whose card.
    static inline const QString SHOW_BUSINESS_CARD = QStringLiteral("show_business_card") + QLatin1String(CLASS_PATH);
    // Body: std::shared_ptr<BlockUserNotificationPayload>.
    static inline const QString BLOCK_USER = QStringLiteral("block_user") + QLatin1String(CLASS_PATH);
    // Body: the blocked user's key (QString): only that user's windows follow it.
    static inline const QString BLOCK_USER_UNSUCCESSFUL = QStringLiteral("block_user_unsuccessful") + QLatin1String(CLASS_PATH);
    static inline const QString BLOCK_USER_SUCCESSFUL = QStringLiteral("block_user_successful") + QLatin1String(CLASS_PATH);
};

} // namespace vx::common::profile
