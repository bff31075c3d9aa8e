#pragma once

#include "common/infra/control/NotificationTableCommand.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/visit/pub/handlers/VisitServiceInterfaceHandlers.h"

#include <QString>
#include <memory>

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::flashproxy {
struct UserSettingsUpdateException;
}
namespace vx::flashproxy::visit {
struct UserSessionFDTO;
}

namespace vx::common::profile {

struct ShowProfileViewNotificationPayload;
struct ShowMessageWindowNotificationPayload;
struct SendMessageWindowNotificationPayload;
struct BlockUserNotificationPayload;

// The profile feature: opens the settings window, profiles, business cards
// and the send-message window as popups, shows the errors of a refused
// settings update, sends messages and blocks users. A block's answer names
// the blocked user, so that only that user's profile windows follow it.
class ProfileCommand : public infra::NotificationTableCommand<ProfileCommand, infra::BaseSimpleCommand>,
                       public flashproxy::user::SendMessageHandlerInterface,
                       public flashproxy::visit::BlockUserHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.common.profile.control.ProfileCommand")
public:
    void registerProxies() override;
    void registerMediators(QWidget*) override {}

    void sendMessageHandleReturn(double) override {}
    void blockUserHandleReturn() override;
    void blockUserHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override;

    // The alert's text for a refused update: "Settings contain errors"
    // without an exception, else its messages as numbered lines (one item
    // without its number).
    static QString updateErrorText(const std::shared_ptr<flashproxy::UserSettingsUpdateException>& exception, bool hasException);

private:
    friend NotificationTableCommand;
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<ProfileCommand>& notifications();
    void showSettings();
    void showUpdateError(const std::shared_ptr<flashproxy::UserSettingsUpdateException>& exception);
    void showProfile(const std::shared_ptr<ShowProfileViewNotificationPayload>& data);
    void showBusinessCard(const std::shared_ptr<flashproxy::visit::UserSessionFDTO>& session);
    void showMessageWindow(const std::shared_ptr<ShowMessageWindowNotificationPayload>& data);
    void showUploadFile();
    void sendMessage(const std::shared_ptr<SendMessageWindowNotificationPayload>& data);
    void blockUser(const std::shared_ptr<BlockUserNotificationPayload>& data);

    QString _blockedUserPk; // the user of the block this instance asked for
};

// Puts the profile feature into the client.
void registerProfile(platform::mvc::ClientContext& context);

} // namespace vx::common::profile
