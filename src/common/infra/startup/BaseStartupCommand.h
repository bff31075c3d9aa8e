#pragma once

#include "common/infra/control/BaseSimpleCommand.h"
#include "proxy/flashproxy/features/exhibition/pub/handlers/ExhibitionServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/helper/pub/handlers/FlashClientConnectionInterfaceHandlers.h"

#include <QPointer>

class QWidget;

namespace vx::platform::ui {
class Component;
}

namespace vx::flashproxy {
struct OperationNotAuthorizedException;
}
namespace vx::flashproxy::helper {
class FlashClientConnectionInterface;
}
namespace vx::flashproxy::exhibition {
class ExhibitionServiceInterface;
}

namespace vx::infra {

class ApplicationUnloadedProxyI;
class MessagesQueueProxyI;
class PendingChangeLocationInterface;
struct SoftErrorPayload;
struct StartUpNotificationPayload;

// The device-independent half of the start-up: the bindings, the three
// registration passes, the reconnect and log-off calls, the soft-error,
// not-authorised and duplicate-session windows and the dictionary answers.
// The instance that runs START_UP lives on as the handler of the sign-in and
// dictionary calls; every other notification runs a new instance that finds
// what it needs in the facade.
class BaseStartupCommand : public BaseSimpleCommand,
                           public flashproxy::helper::ReconnectHandlerInterface,
                           public flashproxy::helper::LogoffHandlerInterface,
                           public flashproxy::exhibition::GetDictionaryHandlerInterface,
                           public flashproxy::exhibition::GetDictionaryWithSpecificLocaleHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.common.infra.control.BaseStartupCommand")
public:
    static inline const QString NOT_AUTHORIZED_UNIQUE_NAME =
        QStringLiteral("not_authorized_com.kestrova.common.infra.control.BaseStartupCommand");

    // Reconnect attempts after a failure wait this long, doubling up to the cap.
    static constexpr int FIRST_RECONNECT_DELAY = 1000; // ms
    static constexpr int MAX_RECONNECT_DELAY = 30000;  // ms

    void execute(const platform::mvc::Notification& notification) override;

    void reconnectHandleReturn(const std::shared_ptr<flashproxy::InitInfo>& result) override;
    void reconnectHandleReconnectFailureException(
        const std::shared_ptr<flashproxy::ReconnectFailureException>& exception) override;
    void reconnectHandleUserBlockedException(const std::shared_ptr<flashproxy::UserBlockedException>& exception) override;
    void logoffHandleReturn(const QString& result) override;
    void getDictionaryHandleReturn(const QList<platform::amf::Value>& result) override;
    void getDictionaryWithSpecificLocaleHandleReturn(const QList<platform::amf::Value>& result) override;

    // The wait before the next reconnect attempt: 0 until an attempt failed.
    static int nextReconnectDelay();
    // Whether an attempt is waiting for its delay.
    static bool reconnectPending();

protected:
    // The class the bindings name: that of the running instance.
    virtual platform::mvc::CommandClass ownClass() const = 0;

    // Steps the device kind adds or changes.
    virtual void startUp(const std::shared_ptr<StartUpNotificationPayload>& payload);
    virtual void restartDialog() {}
    virtual void restart() {}
    virtual void restartDialogClosed() {}
    virtual void generalError(const QString& /*errorCode*/) {}
    virtual void notAuthorized(const std::shared_ptr<flashproxy::OperationNotAuthorizedException>& refused);
    virtual void sendToRegister() {}
    // A call the start-up waits for (sign-in, dictionary, venue data) came
    // back with a fault or an answer it cannot read: true when the device
    // took it as the end of the start-up, instead of the soft-error window.
    virtual bool startUpCallFailed(const QString& /*call*/) { return false; }
    bool isStartUpCall(const SoftErrorPayload& failed) const;
    // A call the first location needs (the venue structure, the design, the
    // go-to) failed before any location was shown, so the stage would stay
    // empty: true when the device took it as the end of the start-up.
    virtual bool firstLocationCallFailed(const QString& /*call*/) { return false; }
    bool isFirstLocationCall(const SoftErrorPayload& failed) const;

    // The accessors: found in the facade, some registered when absent.
    std::shared_ptr<flashproxy::helper::FlashClientConnectionInterface> connectionStub();
    std::shared_ptr<flashproxy::exhibition::ExhibitionServiceInterface> exhibitionStub();
    std::shared_ptr<ApplicationUnloadedProxyI> applicationUnloadedProxy();
    std::shared_ptr<MessagesQueueProxyI> messagesQueueProxy() const;
    std::shared_ptr<PendingChangeLocationInterface> pendingLocation() const;

    void loadDictionary(const QList<platform::amf::Value>& entries);
    void logoff();
    void openNotAuthorizedDialog();
    // Forgets a waiting reconnect attempt and starts the delays over.
    static void resetReconnectBackOff();

    QPointer<QWidget> _frame;
    platform::mvc::CommandClass _initAllCommandClass;
    platform::mvc::CommandClass _popupCommandClass;

private:
    void bindCommands();
    void registerInfrastructureProxies();
    void registerMediatorsWhenCreated();
    void reconnect();
    void retryReconnect();
    void softError(const std::shared_ptr<SoftErrorPayload>& payload);
    void duplicateSession();
    void changePollingInterval(double milliseconds);
};

} // namespace vx::infra
