#pragma once

#include "common/infra/startup/BaseStartupCommand.h"

namespace vx::infra {

// Signs a launched event in with the device description, stores the session,
// picks the caption dictionary, and adds the mobile reactions: the restart
// dialog and restart, the registration page and the way back to the event's
// log-in page while the start-up is under way. Bound to START_UP by the facade.
class MobileStartupCommand : public BaseStartupCommand,
                             public flashproxy::helper::InitMobileClientHandlerInterface,
                             public flashproxy::helper::InitMobileClientWithDetectionHandlerInterface,
                             public flashproxy::exhibition::GetSupportedLocalesHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.common.infra.control.MobileStartupCommand")
public:
    // The local store and key of the locale the attendee chose last.
    static inline const QString LOCALE_STORE_NAME = QStringLiteral("brenmoor_locale");
    static inline const QString LOCALE_KEY = QStringLiteral("locale");

    void initMobileClientWithDetectionHandleReturn(const std::shared_ptr<flashproxy::ConnectResultFDTO>& result) override;
    void initMobileClientWithDetectionHandleSystemException(
        const std::shared_ptr<flashproxy::SystemException>& exception) override;
    void initMobileClientHandleReturn(const std::shared_ptr<flashproxy::ConnectResultFDTO>& result) override;
    void initMobileClientHandleSystemException(const std::shared_ptr<flashproxy::SystemException>& exception) override;
    void getSupportedLocalesHandleReturn(const QList<std::shared_ptr<flashproxy::LocaleInfoFDTO>>& result) override;

    // The event's log-in page for a launch key "eventUrl"; empty when the
    // address gives no base to build it on.
    static QString logInPage(const QString& eventUrl);

protected:
    platform::mvc::CommandClass ownClass() const override;
    void startUp(const std::shared_ptr<StartUpNotificationPayload>& payload) override;
    void restartDialog() override;
    void restart() override;
    void restartDialogClosed() override;
    void generalError(const QString& errorCode) override;
    void notAuthorized(const std::shared_ptr<flashproxy::OperationNotAuthorizedException>& refused) override;
    void sendToRegister() override;
    bool startUpCallFailed(const QString& call) override;
    bool firstLocationCallFailed(const QString& call) override;

private:
    void connected(const std::shared_ptr<flashproxy::ConnectResultFDTO>& answer);
    void askForDictionary();
    void signInFailed(const std::shared_ptr<flashproxy::SystemException>& exception);
    void backToLogIn();
};

} // namespace vx::infra
