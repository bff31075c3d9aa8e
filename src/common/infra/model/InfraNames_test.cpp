#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vx::infra;
using Names = InfraControlNotificationNames;
using Model = InfraModelNotificationNames;
using Proxies = InfraModelProxiesNames;

namespace {
const QString controlSuffix = "_com.kestrova.common.infra.control.InfraControlNotificationNames";
const QString modelSuffix = "_com.kestrova.common.infra.model.InfraModelNotificationConstant";

const QList<std::pair<QString, QString>> controlNames = {
    {Names::START_UP, "start_up"},
    {Names::ADD_TO_CHECK_LIST, "add_to_check_list"},
    {Names::REGISTER_PROXIES, "register_proxies"},
    {Names::REGISTER_COMMANDS, "register_commands"},
    {Names::REGISTER_MEDIATORS, "register_mediators"},
    {Names::SWITCH_ON, "switch_on"},
    {Names::DISCONNECT, "disconnect"},
    {Names::OPEN_POPUP, "open_popup"},
    {Names::REMOVE_POPUP, "remove_popup"},
    {Names::CENTER_POPUP, "center_popup"},
    {Names::REMOVE_ALL_LOCATION_POPUPS, "remove_all_location_popups"},
    {Names::REMOVE_DOMINANT_POPUPS, "remove_dominant_popups"},
    {Names::CLOSE_UPLOAD_WINDOW, "close_upload_window"},
    {Names::CLOSE_CONFIRMATION_WINDOW, "close_file_upload_window"},
    {Names::OPEN_BROWSER_LINK, "OPEN_BROWSER_LINK"},
    {Names::OPEN_ALERT_WINDOW, "open_alert_window"},
    {Names::OPEN_INFO_WINDOW, "open_info_window"},
    {Names::OPEN_DIALOG_WINDOW, "open_dialog_window"},
    {Names::OPEN_CONFIRMATION_WINDOW, "open_confirmation_window"},
    {Names::OPEN_MULTI_LANGUAGE_WINDOW, "open_multi_language_window"},
    {Names::MULTI_LANGUAGE_SETTINGS_CHANGED, "multi_language_settings_changed"},
    {Names::RECOVER_FROM_DISCONNECTION, "recover_from_disconnection"},
    {Names::OPEN_POPUP_BLOCKER_DIALOG_WINDOW, "open_popup_blocker_dialog_window"},
    {Names::USER_INACTIVE, "user_inactive"},
    {Names::SHOW_INACTIVITY_ALERT, "show_inactivity_alert"},
    {Names::RESET_INACTIVITY_TIMER, "reset_inactivity_timer"},
    {Names::CHANGE_POLLING_INTERVAL, "change_polling_interval"},
    {Names::RESTART_APPLICATION, "restart_application"},
    {Names::SEND_TO_REGISTER, "send_to_register"},
    {Names::STOP_INACTIVITY_TIMER, "stop_inactivity_timer"},
    {Names::START_INACTIVITY_TIMER, "start_inactivity_timer"},
};

const QList<std::pair<QString, QString>> modelNames = {
    {Model::CHECK_LIST_READY, "check_list_ready"},
    {Model::QUEUE_CONNECTION_LOST, "queue_connection_lost"},
    {Model::QUEUE_MESSAGES_LOST, "queue_messages_lost"},
    {Model::QUEUE_CANNOT_INIT, "queue_cannot_init"},
    {Model::QUEUE_DOES_NOT_PING, "queue_does_not_ping"},
    {Model::APPLICATION_UNLOADED, "application_unloaded"},
    {Model::GENERAL_ERROR, "general_error"},
    {Model::DUPLICATE_SESSION_DETECTED, "duplicate_session_detected"},
    {Model::SOFT_ERROR, "soft_error"},
    {Model::NOT_AUTHORIZED_ERROR, "not_authorized_error"},
};
} // namespace

// Every value is its short name followed by its class's suffix, and no two values meet.
TEST(InfraNotificationNames, ValuesAreShortNamePlusSuffixAndDistinct)
{
    QSet<QString> seen;
    for (const auto& [value, shortName] : controlNames) {
        EXPECT_EQ(value, shortName + controlSuffix);
        seen.insert(value);
    }
    for (const auto& [value, shortName] : modelNames) {
        EXPECT_EQ(value, shortName + modelSuffix);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), controlNames.size() + modelNames.size());
    EXPECT_EQ(Model::POSTFIX, modelSuffix);
}

// The irregular values stand as peers expect them.
TEST(InfraNotificationNames, IrregularValues)
{
    EXPECT_EQ(Names::OPEN_BROWSER_LINK, "OPEN_BROWSER_LINK_com.kestrova.common.infra.control.InfraControlNotificationNames");
    EXPECT_NE(Names::CLOSE_CONFIRMATION_WINDOW.name(), Names::CLOSE_UPLOAD_WINDOW.name());
    EXPECT_TRUE(Model::GENERAL_ERROR.name().endsWith("InfraModelNotificationConstant"));
}

// Registry names: the stub rule, the older packages, and the shared value.
TEST(InfraModelProxiesNames, Values)
{
    const std::pair<QString, const char*> cases[] = {
        {Proxies::FLASH_CLIENT_CONNECTION_PROXY, "com.kestrova.proxy.flashproxy.features.helper.pub.FlashClientConnectionInterface"},
        {Proxies::FILES_PROXY, "com.kestrova.proxy.flashproxy.features.files.pub.FileServiceInterface"},
        {Proxies::WEBCAST_IMAGE_SERVICE_PROXY, "com.kestrova.proxy.flashproxy.features.webcastimageholder.pub.WebcastImageServiceInterface"},
        {Proxies::ATTENTION_TRACKING_SERVICE_PROXY, "com.kestrova.proxy.flashproxy.features.attentionTracking.pub.AttentionTrackingServiceInterface"},
        {Proxies::FLASH_VARS_PROXY, "com.kestrova.common.infra.model.proxies.interfaces.FlashVarsProxyI"},
        {Proxies::MESSAGE_QUEUE_PROXY, "com.kestrova.common.infra.model.proxies.interfaces.MessagesQueueProxyI"},
        {Proxies::INIT_INFO_PROXY, "com.kestrova.common.infra.model.proxies.interfaces.InitInfoProxyI"},
        {Proxies::ANNOUNCEMENTS_PROXY, "com.kestrova.attendee.announcements.model.proxies.AnnouncementsProxyI"},
        {Proxies::WEBCAST_QANDA_PROXY, "com.kestrova.attendee.qna.model.interfaces.QandAProxyI"},
        {Proxies::CHECK_LIST_PROXY, "com.kestrova.common.infra.model.proxies.CheckListProxy"},
        {Proxies::SEARCH_USER_SUGGESTIONS_PROXY, "com.kestrova.attendee.searchUserSuggestions.model.proxies.SearchUserSuggestionsProxy"},
        {Proxies::WHOLESALE_PROXY, "com.kestrova.mobile.infra.interfaces.WholesaleProxyI"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(value, expected);
    EXPECT_EQ(Proxies::EVENT_STATE_PROXY, Proxies::EVENT_PROXY);
}
