#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/yammer/YammerNotificationNames.h"
#include "attendee/yammer/view/YammerViews.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/yammer/pub/handlers/YammerServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/yammer/pub/handlers/YammerServiceInterfaceListeners.h"

#include <memory>

namespace vx::platform::runtime {
class Timer;
}
namespace vx::flashproxy::yammer {
struct YammerConnectionStatusFDTO;
}

namespace vx::attendee::yammer {

class YammerProxyI;

// Drives one Yammer panel of one location (popup, lounge tab or webcast
// panel) over the one shared proxy: sign-in, errors, list, post editor and
// thank-you; posts through the server's Yammer service.
class YammerViewMediator : public infra::BaseMediator,
                           public flashproxy::yammer::YammerConnectionStatusChangedListenerInterface,
                           public flashproxy::yammer::PostYammerHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::YAMMER_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static constexpr int THANK_YOU_MS = 2000;

    YammerViewMediator(infra::EntityPK pk, YammerViewI* view, QWidget* container, bool isPopup,
                       std::shared_ptr<CreateYammerPayload> payload);
    ~YammerViewMediator() override;

    // The payload is required.
    static std::shared_ptr<YammerViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                      bool isPopup = false,
                                                      const std::shared_ptr<CreateYammerPayload>& payload = nullptr);
    static std::shared_ptr<YammerViewMediator>
    createUsingComponent(const infra::EntityPK& pk, YammerViewI* view, QWidget* container = nullptr,
                         bool isPopup = false, const std::shared_ptr<CreateYammerPayload>& payload = nullptr);

    YammerViewI* yammerView() const { return _view; }
    const QString& replyToId() const { return _replyToId; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void onRemove() override;

    void handleYammerConnectionStatusChangedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::yammer::YammerConnectionStatusFDTO>& status) override;
    void postYammerHandleReturn(const QString& result) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupCommon(); }
    void setupUnprivileged() override { setupCommon(); }

private:
    // Each name the panel answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<YammerViewMediator>& notifications();
    std::shared_ptr<YammerProxyI> proxy() const;
    void setupCommon();
    void onLoginClick();
    void onLogOut();
    void onOpenTextInputClick();
    void onPostClick();
    void onCancelClick();
    void postYammerFromMobilePopup(const std::optional<QString>& text);
    // Sends the post with the token of the proxy's last status; false (and
    // the sign-in state) when there is no token to send.
    bool post(const QString& text);
    void exitFromFullScreenIfNeeded();
    void setScreenName(const QString& name);
    void setTopBar(const std::optional<QList<infra::TitleWindowButtonObject>>& buttons);
    void hidden();
    void onThankYouTimer();
    void startThankYou();

    YammerViewI* _view;
    QString _network;
    double _feedId = NOT_A_NUMBER;
    QString _feedName;
    QString _clientId;
    std::shared_ptr<flashproxy::yammer::YammerConnectionStatusFDTO> _yammerConnection;
    bool _isLoginClicked = false;
    QString _replyToId;
    std::unique_ptr<platform::runtime::Timer> _thankyouTimer;
    bool _listening = false;
};

// The tablet's "Post a Message" popup: hands its text to the panel of its key.
class YammerTextAreaForMobileMediator : public infra::BaseMediator {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::YAMMER_TEXT_AREA_FOR_MOBILE_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    YammerTextAreaForMobileMediator(infra::EntityPK pk, YammerTextAreaForMobile* view, QWidget* container, bool isPopup);
    // The text area starts with a text the server did not take, if any.
    static std::shared_ptr<YammerTextAreaForMobileMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                                   bool isPopup = false, const QString& text = {});
    YammerTextAreaForMobile* textArea() const;
    void onRemove() override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    void sentBtnClickHandler();
    bool _sent = false;
};

} // namespace vx::attendee::yammer
