#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/twitter/pub/handlers/TwitterServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/twitter/pub/handlers/TwitterServiceInterfaceListeners.h"

#include <QPointer>

#include <memory>

namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::collections {
class ListCollectionModel;
}

namespace vx::attendee::twitter {

class TwitterProxyI;
class TwitterViewI;

// Drives one Twitter roll on screen (the lounge's, a webcast panel, or a
// popup's): the sign-in through the server and the outside browser, the
// shared tweet list and its notices, and posting through the server with a
// thank-you. Registered under NAME and the location's key.
class TwitterViewMediator : public infra::BaseMediator,
                            public flashproxy::twitter::GetTwitterAuthorizationUrlAsyncHandlerInterface,
                            public flashproxy::twitter::PostTwitHandlerInterface,
                            public flashproxy::twitter::TwitterConnectionStatusChangedListenerInterface,
                            public flashproxy::twitter::TwitterAuthorizationUrlReceivedListenerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::TWITTER_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static constexpr int THANK_YOU_MS = 2000;

    TwitterViewMediator(infra::EntityPK pk, QWidget* view, TwitterViewI* roll, QWidget* container, bool isPopup,
                        QString hashTag);
    ~TwitterViewMediator() override;

    // A phone or tablet roll of the hashtag. Not a popup: the view goes into
    // the container.
    static std::shared_ptr<TwitterViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                       bool isPopup = false, const QString& hashTag = {});
    // Over a view that implements TwitterViewI.
    static std::shared_ptr<TwitterViewMediator> createUsingComponent(const infra::EntityPK& pk, QWidget* view,
                                                                     QWidget* container, bool isPopup,
                                                                     const QString& hashTag);

    TwitterViewI* twitterView() const { return _roll; }
    const QString& hashTag() const { return _hashTag; }
    const QString& authURL() const { return _authURL; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void onRemove() override;

    void getTwitterAuthorizationUrlAsyncHandleReturn() override {}
    void postTwitHandleReturn() override;
    void postTwitHandleAccessTokenNotValidException(
        const std::shared_ptr<flashproxy::AccessTokenNotValidException>& exception) override;
    void postTwitHandleDuplicateStatusException(
        const std::shared_ptr<flashproxy::DuplicateStatusException>& exception) override;
    void postTwitHandleTwitterAccessException(
        const std::shared_ptr<flashproxy::TwitterAccessException>& exception) override;
    void handleTwitterConnectionStatusChangedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::twitter::TwitterConnectionStatusFDTO>& status) override;
    void handleTwitterAuthorizationUrlReceivedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::twitter::TwitterAuthorizationUrlDataFDTO>& data) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    class ComposedPost;

    // Each name the roll answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<TwitterViewMediator>& notifications();
    std::shared_ptr<TwitterProxyI> proxy() const;
    bool isPhone() const;
    void onLoginClick();
    void onLogOut();
    void post(const QString& text, bool composed = false);
    void refusedPost(const QString& message);
    void composeAgain(const QString& text);
    void openTextInputPopup();
    void onOpenTextInputClick();
    void exitFromFullScreenIfNeeded();
    void setTitleButtons(const QList<infra::TitleWindowButtonObject>& buttons);
    void thankYouDone();

    TwitterViewI* _roll;
    QString _hashTag;
    std::shared_ptr<flashproxy::twitter::TwitterConnectionStatusFDTO> _twitterConnection;
    QString _authURL;
    bool _isLoginClicked = false;
    bool isGettingTweetsFirstTime = false;
    std::unique_ptr<platform::runtime::Timer> thankyouTimer;
    QPointer<platform::collections::ListCollectionModel> _model;
};

// The compose popup's mediator: its send button hands the text to the roll
// of the same key and closes the popup.
class TwitterTextAreaForMobileMediator : public infra::BaseMediator {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::TWIITER_TEXT_AREA_FOR_MOBILE_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    TwitterTextAreaForMobileMediator(infra::EntityPK pk, QWidget* view, QWidget* container, bool isPopup,
                                     QString text);

    // The composer starts with the text.
    static std::shared_ptr<TwitterTextAreaForMobileMediator> create(const infra::EntityPK& pk,
                                                                    QWidget* container = nullptr,
                                                                    bool isPopup = false, const QString& text = {});
    void onRemove() override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    void send();
    QString _text;
};

} // namespace vx::attendee::twitter
