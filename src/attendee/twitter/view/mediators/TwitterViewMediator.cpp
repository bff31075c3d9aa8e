/*
 * Connects a roll to the Twitter proxy and service: it signs in, starts polling for the roll's
 * hashtag, posts tweets and shows the outcome as roll states and notices. Taps arrive as view
 * events wired in setupUnprivileged; server messages and other news arrive through a notification
 * table. _twitterConnection decides whether a post may go out, while _authURL and _isLoginClicked
 * carry a sign-in across the wait for the server's page address. A second mediator runs the
 * compose popup and returns its text to the roll that opened it, through a notification name
 * containing that roll's key.
 */
#include "attendee/twitter/view/mediators/TwitterViewMediator.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/twitter/model/Tweet.h"
#include "attendee/twitter/model/interfaces/TwitterProxyI.h"
#include "attendee/twitter/view/TwitterConstants.h"
#include "attendee/twitter/view/TwitterViewI.h"
#include "attendee/twitter/view/components/TwitterPostComponent.h"
#include "attendee/twitter/view/components/TwitterRollViews.h"
#include "attendee/twitter/view/components/TwitterStyle.h"
#include "attendee/twitter/view/renderers/TwitterItemRenderer.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/twitter/TwitterNotificationNames.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/twitter/pub/TwitterRecords.h"
#include "proxy/flashproxy/features/twitter/pub/TwitterServiceInterface.h"
#include "proxy/flashproxy/features/twitter/pub/TwitterServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QLayout>
#include <QPlainTextEdit>

namespace vx::attendee::twitter {

using common::twitter::TwitterNotificationNames;
using flashproxy::twitter::TwitterConnectionStatusFDTO;
using flashproxy::twitter::TwitterServiceInterfaceConstants;
using infra::InfraModelProxiesNames;
using C = TwitterConstants;

namespace {

using infra::caption;

const QString CONNECTED = QStringLiteral("CONNECTED");

// True only when there is a status, it reads CONNECTED and it carries an access token. Callers
// rely on the last part and use the token without testing it again.
bool connected(const std::shared_ptr<TwitterConnectionStatusFDTO>& status)
{
    return status && status->status == CONNECTED && status->accessToken;
}

// A tweet's row only informs: its author and its links act, the row itself
// is no item to choose.
class TweetRows : public platform::collections::ListCollectionModel {
public:
    using ListCollectionModel::ListCollectionModel;
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::NoItemFlags; }
};

} // namespace

TwitterViewMediator::TwitterViewMediator(infra::EntityPK pk, QWidget* view, TwitterViewI* roll, QWidget* container,
                                         bool isPopup, QString hashTag)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup), _roll(roll), _hashTag(std::move(hashTag))
{
}

// The model is created without a parent, so it is deleted here. If init never made one the pointer
// is null, and deleting null does nothing.
TwitterViewMediator::~TwitterViewMediator() { delete _model.data(); }

// Makes the phone or the tablet roll. An embedded roll is put into the container and shown at
// once; a popup's roll is handed on without a parent and not yet shown.
std::shared_ptr<TwitterViewMediator> TwitterViewMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                 bool isPopup, const QString& hashTag)
{
    TwitterRollView* view = nullptr;
    if (platform::runtime::RunningDevice::isPhone())
        view = new TwitterPhoneView;
    else
        view = new TwitterAlternativeView;
    if (!isPopup && container) {
        view->setParent(container);
        if (container->layout())
            container->layout()->addWidget(view);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, hashTag);
}

// Also the way in for a view built elsewhere, such as the webcast panel, which create never makes.
// The view has to implement TwitterViewI; if it does not, or is null, the result is null and no
// mediator is registered.
std::shared_ptr<TwitterViewMediator> TwitterViewMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                               QWidget* view, QWidget* container,
                                                                               bool isPopup, const QString& hashTag)
{
    auto* roll = dynamic_cast<TwitterViewI*>(view);
    if (!roll)
        return nullptr;
    return registered(construct<TwitterViewMediator>(pk, view, roll, container, isPopup, hashTag));
}

// Looked up anew on each call. The result can be null, and callers test for it.
std::shared_ptr<TwitterProxyI> TwitterViewMediator::proxy() const
{
    return facade()->retrieveProxyAs<TwitterProxyI>(InfraModelProxiesNames::TWITTER_PROXY);
}

bool TwitterViewMediator::isPhone() const { return platform::runtime::RunningDevice::isPhone(); }

// The names are asked for with this instance, because one of them contains its key.
QStringList TwitterViewMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

// Fills the roll, then either resumes an existing sign-in or fetches the sign-in address ahead of
// time, and finishes with initDone.
void TwitterViewMediator::init(platform::ui::Event*)
{
    // Of the three rolls only the tablet one returns a wrapper, itself; for the other two the
    // padding step is skipped.
    if (isPopup())
        if (QWidget* wrapper = _roll->wrapperGroup(); wrapper && wrapper->layout())
            wrapper->layout()->setContentsMargins(TwitterStyle::standard().popupPadding);
    // The _model test keeps a second run from replacing the model. The model works on the proxy's
    // own tweet list, so the rows follow what the proxy loads.
    if (const auto p = proxy(); p && p->tweetsArray() && !_model) {
        _model = new TweetRows(p->tweetsArray());
        const bool phone = isPhone();
        // The first function makes a row, the second gives an existing row another tweet. The
        // phone flag is captured by value, so neither function refers to the mediator.
        _roll->list()->setRowFactory(
            [phone](const QModelIndex& index) -> QWidget* {
                TwitterItemRenderer* row = phone ? new TwitterPhoneItemRenderer : new TwitterItemRenderer;
                row->setData(index.data(platform::collections::ListCollectionModel::ItemRole)
                                 .value<platform::collections::ObjectRef>()
                                 .as<Tweet>());
                return row;
            },
            [](QWidget* row, const QModelIndex& index) {
                if (auto* tweetRow = qobject_cast<TwitterItemRenderer*>(row))
                    tweetRow->setData(index.data(platform::collections::ListCollectionModel::ItemRole)
                                          .value<platform::collections::ObjectRef>()
                                          .as<Tweet>());
            });
        _roll->list()->setModel(_model);
    }
    _roll->webcastHashTag()->setText(_hashTag);
    // The explanation is HTML, so the hashtag is escaped before it replaces the placeholder; a tag
    // such as A&B then shows as typed.
    _roll->setSignInText(caption("attendee.twitter.login.explanation",
                                 "To view tweets on <b>{0}</b><br/>sign in to Twitter:")
                             .replace(QStringLiteral("{0}"), _hashTag.toHtmlEscaped()));
    thankyouTimer = platform::runtime::scheduler().createTimer(guarded([this] { thankYouDone(); }));
    const auto p = proxy();
    // With a sign-in already in place, onLoginClick goes straight to the last known status.
    // Otherwise the address is requested now. Nobody has tapped yet, so the answer is merely
    // stored, and a later tap can open the page without waiting.
    if (p && p->isLoggedIn()) {
        onLoginClick();
    } else if (const auto service = facade()->retrieveProxyAs<flashproxy::twitter::TwitterServiceInterface>(
                   InfraModelProxiesNames::TWITTER_SERVICE_PROXY)) {
        service->getTwitterAuthorizationUrlAsync(
            infra::handlerOf<flashproxy::twitter::GetTwitterAuthorizationUrlAsyncHandlerInterface>(this));
    }
    // initDone sets the listeners up.
    initDone();
}

// Wires the roll's events to the mediator. Composing starts in one of three ways: on the phone by
// an event that opens the popup, on the tablet by the button's own click, in the webcast panel
// inline.
void TwitterViewMediator::setupUnprivileged()
{
    platform::ui::Component* view = _roll->component();
    // The callback is copied into the listener, since this helper and its arguments are gone by
    // the time an event arrives.
    const auto on = [this, view](const QString& type, std::function<void()> call) {
        view->addEventListener(type, view, guarded([call](platform::ui::Event&) { call(); }));
    };
    // The input is locked until the answer comes, so the same text cannot be sent twice by a
    // second tap. The success, refusal and invalid-token handlers unlock it again.
    on(C::TWEET, [this] {
        exitFromFullScreenIfNeeded();
        _roll->setIsTextInputEnabled(false);
        post(_roll->textInputText());
    });
    on(C::LOGIN, [this] { onLoginClick(); });
    // Signing out first is essential: it drops the stored connection and address. With the old
    // connection still there, onLoginClick would take the roll for signed in and return early.
    on(C::RELOGIN, [this] {
        onLogOut();
        onLoginClick();
    });
    on(C::LOGOUT, [this] { onLogOut(); });
    on(C::CLOSE_VIEW, [this] {
        if (isPopup())
            closePopupHandler();
    });
    if (isPhone()) {
        on(C::OPEN_TEXT_INPUT, [this] { openTextInputPopup(); });
        // The popup's title bar goes from Tweet and Cancel back to the single Tweet button.
        on(C::CANCEL, [this] { setTitleButtons(_roll->openTweetViewButtons()); });
    } else if (ButtonAttendee* button = _roll->tweetButton()) {
        // The same click also makes the roll send OPEN_TEXT_INPUT or LOGIN. This branch does not
        // listen to OPEN_TEXT_INPUT, so one tap does not open the popup twice.
        button->addEventListener(platform::ui::Button::CLICK, view,
                                 guarded([this](platform::ui::Event&) { openTextInputPopup(); }));
    } else {
        on(C::OPEN_TEXT_INPUT, [this] { onOpenTextInputClick(); });
    }
}


// One table serves all instances, which is why the handlers receive the mediator as an argument
// instead of capturing it. The compose popup's name is the exception: it is worked out per
// instance from the key.
const platform::mvc::NotificationTable<TwitterViewMediator>& TwitterViewMediator::notifications()
{
    using Self = TwitterViewMediator;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(TwitterServiceInterfaceConstants::TwitterConnectionStatusChangedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& m) {
                    // A missing message, or a record of another type, reaches the handler as a
                    // null status.
                    self.handleTwitterConnectionStatusChangedMessage(
                        m, m ? std::dynamic_pointer_cast<TwitterConnectionStatusFDTO>(m->flashDTO.record()) : nullptr);
                })
            .on(TwitterServiceInterfaceConstants::TwitterAuthorizationUrlReceivedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& m) {
                    self.handleTwitterAuthorizationUrlReceivedMessage(
                        m, m ? std::dynamic_pointer_cast<flashproxy::twitter::TwitterAuthorizationUrlDataFDTO>(
                                   m->flashDTO.record())
                             : nullptr);
                })
            .on({TwitterNotificationNames::TWITTER_HIDDEN, webcast::KestrovaWebcastNotificationNames::FULLSCREEN},
                [](Self& self) {
                    // Ends composing or the thank-you when the panel is hidden or full screen
                    // changes. A roll that is signed out stays in its sign-in state.
                    const QString state = self._roll->currentState();
                    if (state == C::LOGGED_IN_AND_OPEN_STATE || state == C::THANK_YOU_STATE)
                        self._roll->setCurrentState(C::LOGGED_IN_STATE);
                })
            .on(TwitterNotificationNames::TWITS_UPDATED,
                [](Self& self) {
                    self._roll->loadingFlower()->hide();
                    self._roll->errorIndicator()->hide();
                    const auto p = self.proxy();
                    // Shown for a length of 0, hidden from the first tweet on.
                    self._roll->noTweets()->setVisible(p && p->tweetsArray()->length() == 0);
                    // Contrary to its name, isGettingTweetsFirstTime turns true once the first
                    // tweets have arrived and stays so until onLogOut. Without it, each later
                    // update would replace the title buttons, even Tweet and Cancel while the
                    // attendee is typing.
                    if (self.isPhone() && !self.isGettingTweetsFirstTime) {
                        self.isGettingTweetsFirstTime = true;
                        self.setTitleButtons(self._roll->openTweetViewButtons());
                    }
                })
            .on(TwitterNotificationNames::TWITTER_CONNECTION_PROBLEM,
                [](Self& self) {
                    // The loading and empty notices give way to the error, so the three never
                    // contradict each other. On the phone the Tweet button leaves the title bar as
                    // well.
                    self._roll->loadingFlower()->hide();
                    self._roll->noTweets()->hide();
                    self._roll->errorIndicator()->show();
                    if (self.isPhone())
                        self.setTitleButtons({});
                })
            // The mobile tweet popup answers the one roll it was opened from.
            .onNameOf(
                [](const Self& self) { return TwitterNotificationNames::TWEET_FROM_POPUP_MOBILE.name() + self.pk().toString(); },
                [](Self& self, const QString& text) { self.post(text, true); });
    return table;
}

void TwitterViewMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

// Handles three cases. A status that is not connected stops the loading notice and ends there. A
// null status starts polling but leaves the roll's state alone. A connected one starts polling and
// also opens the signed-in view. onLoginClick calls this directly with a null message, which is
// fine because the message is not used.
void TwitterViewMediator::handleTwitterConnectionStatusChangedMessage(
    const std::shared_ptr<flashproxy::ServerMessage>&, const std::shared_ptr<TwitterConnectionStatusFDTO>& status)
{
    _twitterConnection = status;
    // A sign-in declined leaves no token to search with: nothing is asked
    // for, and the roll stops loading and offers the sign-in again.
    if (status && !connected(status)) {
        _roll->loadingFlower()->hide();
        return;
    }
    if (const auto p = proxy()) {
        // The tag is set before polling starts, so that polling begins with this roll's hashtag.
        p->setHashTag(_hashTag);
        p->startPolling();
    }
    if (!connected(status))
        return;
    _roll->setScreenName(caption("lecture.twitter.logged.in.as", "Logged in as ") + status->accessToken->screenName);
    _roll->setCurrentState(C::LOGGED_IN_STATE);
    // The input starts with the tag and a space: for #event the field holds "#event " and the
    // attendee types on from there.
    _roll->setTextInputText(_hashTag + QLatin1Char(' '));
}

void TwitterViewMediator::handleTwitterAuthorizationUrlReceivedMessage(
    const std::shared_ptr<flashproxy::ServerMessage>&,
    const std::shared_ptr<flashproxy::twitter::TwitterAuthorizationUrlDataFDTO>& data)
{
    // Without a usable address the sign-in cannot go on, so the roll returns to its signed-out
    // state.
    if (!data || !data->success) {
        onLogOut();
        return;
    }
    _authURL = data->authorizationUrl;
    // The page opens only if a tap is waiting for it; an address fetched in advance is just kept.
    // Clearing the flag means one tap opens one page. Example: a tap before init's request is
    // answered sends a second request; the first answer opens the page, the second only refreshes
    // _authURL.
    if (_isLoginClicked) {
        _isLoginClicked = false;
        sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, _authURL);
    }
}

// Tries the cheapest way first: a connection already held, then the proxy's last status, then an
// address already fetched, and last a new request to the service, whose answer opens the page.
void TwitterViewMediator::onLoginClick()
{
    _roll->errorIndicator()->hide();
    exitFromFullScreenIfNeeded();
    if (connected(_twitterConnection)) {
        _roll->loadingFlower()->hide();
        _roll->setCurrentState(C::LOGGED_IN_STATE);
        return;
    }
    _roll->loadingFlower()->show();
    const auto p = proxy();
    if (p && p->isLoggedIn()) {
        handleTwitterConnectionStatusChangedMessage(nullptr, p->lastTwitterConnectionStatus());
    } else if (!_authURL.isEmpty()) {
        // The server's sign-in page goes out through the one gate for addresses.
        sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, _authURL);
    } else {
        // Set before the request goes out, so that the flag is in place however soon the answer
        // arrives.
        _isLoginClicked = true;
        if (const auto service = facade()->retrieveProxyAs<flashproxy::twitter::TwitterServiceInterface>(
                InfraModelProxiesNames::TWITTER_SERVICE_PROXY))
            service->getTwitterAuthorizationUrlAsync(
                infra::handlerOf<flashproxy::twitter::GetTwitterAuthorizationUrlAsyncHandlerInterface>(this));
    }
}

void TwitterViewMediator::onLogOut()
{
    // The next sign-in has to ask for a new address, and without _twitterConnection the post
    // method sends nothing more.
    _authURL.clear();
    _twitterConnection.reset();
    _roll->setCurrentState(C::PRE_LOGIN_STATE);
    _roll->errorIndicator()->hide();
    // A thank-you still running would otherwise end after the sign-out and put the roll back into
    // LOGGED_IN_STATE.
    if (thankyouTimer)
        thankyouTimer->stop();
    if (const auto p = proxy())
        p->logout();
    if (isPhone()) {
        setTitleButtons({});
        // Lets the first tweets after the next sign-in bring the Tweet button back to the title
        // bar.
        isGettingTweetsFirstTime = false;
    }
}

// A text sent from the compose popup, which closed as it was sent: a refusal
// that leaves the attendee signed in brings the popup back holding the text.
class TwitterViewMediator::ComposedPost : public flashproxy::twitter::PostTwitHandlerInterface {
public:
    // Holds the mediator by shared pointer, so it stays alive until the server answers, even if
    // the roll has been closed. The text is kept here because the popup that held it is gone.
    ComposedPost(std::shared_ptr<TwitterViewMediator> roll, QString text)
        : _roll(std::move(roll)), _text(std::move(text))
    {
    }
    void postTwitHandleReturn() override { _roll->postTwitHandleReturn(); }
    void postTwitHandleAccessTokenNotValidException(
        const std::shared_ptr<flashproxy::AccessTokenNotValidException>& exception) override
    {
        // The popup does not come back in this case: the attendee is being signed out and could
        // not send from it.
        _roll->postTwitHandleAccessTokenNotValidException(exception);
    }
    void postTwitHandleDuplicateStatusException(
        const std::shared_ptr<flashproxy::DuplicateStatusException>& exception) override
    {
        // The popup is requested before the alert, so the alert with the reason is the last window
        // asked for.
        _roll->composeAgain(_text);
        _roll->postTwitHandleDuplicateStatusException(exception);
    }
    void postTwitHandleTwitterAccessException(
        const std::shared_ptr<flashproxy::TwitterAccessException>& exception) override
    {
        _roll->composeAgain(_text);
        _roll->postTwitHandleTwitterAccessException(exception);
    }

private:
    std::shared_ptr<TwitterViewMediator> _roll;
    QString _text;
};

// Sends a text with the current token. The composed flag marks text from the compose popup, which
// needs a handler that can reopen the popup; text typed in the roll is still in its field, so the
// mediator itself handles the answer.
void TwitterViewMediator::post(const QString& text, bool composed)
{
    // A text that comes after a sign-out is not sent.
    if (!connected(_twitterConnection)) {
        // The TWEET listener locked the input before calling, and no answer will come to unlock
        // it.
        _roll->setIsTextInputEnabled(true);
        return;
    }
    const auto service = facade()->retrieveProxyAs<flashproxy::twitter::TwitterServiceInterface>(
        InfraModelProxiesNames::TWITTER_SERVICE_PROXY);
    if (!service)
        return;
    std::shared_ptr<flashproxy::twitter::PostTwitHandlerInterface> handler;
    if (composed)
        handler = std::make_shared<ComposedPost>(
            std::dynamic_pointer_cast<TwitterViewMediator>(shared_from_this()), text);
    else
        handler = infra::handlerOf<flashproxy::twitter::PostTwitHandlerInterface>(this);
    service->postTwit(handler, _twitterConnection->accessToken, text);
}

// Prepares the roll for the next tweet while the thank-you shows: the text is reset to the
// hashtag, the timer that ends the thank-you starts, and the input is unlocked.
void TwitterViewMediator::postTwitHandleReturn()
{
    if (isPhone())
        setTitleButtons(_roll->openTweetViewButtons());
    _roll->setTextInputText(_hashTag + QLatin1Char(' '));
    _roll->setCurrentState(C::THANK_YOU_STATE);
    if (thankyouTimer)
        thankyouTimer->start(THANK_YOU_MS, false);
    _roll->setIsTextInputEnabled(true);
}

void TwitterViewMediator::thankYouDone()
{
    thankyouTimer->stop();
    _roll->setCurrentState(C::LOGGED_IN_STATE);
}

void TwitterViewMediator::postTwitHandleAccessTokenNotValidException(
    const std::shared_ptr<flashproxy::AccessTokenNotValidException>& exception)
{
    // Only a token Twitter no longer takes signs the attendee out.
    logger().error(QStringLiteral("{0}"), exception ? exception->displayMessage : QString());
    // onLogOut does not touch the input's enabled flag, so it is unlocked here; otherwise it would
    // still be locked after the next sign-in.
    _roll->setIsTextInputEnabled(true);
    onLogOut();
}

void TwitterViewMediator::postTwitHandleDuplicateStatusException(
    const std::shared_ptr<flashproxy::DuplicateStatusException>& exception)
{
    refusedPost(exception ? exception->displayMessage : QString());
}

void TwitterViewMediator::postTwitHandleTwitterAccessException(
    const std::shared_ptr<flashproxy::TwitterAccessException>& exception)
{
    refusedPost(exception ? exception->displayMessage : QString());
}

// Common end of the duplicate and access refusals. The state and the text are left as they are, so
// the attendee can change the tweet and send it again.
void TwitterViewMediator::refusedPost(const QString& message)
{
    // The attendee stays signed in and keeps the typed text.
    logger().error(QStringLiteral("{0}"), message);
    _roll->setIsTextInputEnabled(true);
    auto alert = std::make_shared<infra::AlertWindowNotificationPayload>();
    // The message is also empty when no exception object came with the refusal; the alert then
    // uses the general caption.
    alert->message = message.isEmpty() ? caption("lecture.twitter.tweet.refused", "Your tweet could not be sent.")
                                       : message;
    sendNotification(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, alert);
}

// The pending handler can keep this mediator alive after its removal, when its name finds nothing
// or a newer roll. Comparing the registered mediator with this one covers both cases.
void TwitterViewMediator::composeAgain(const QString& text)
{
    // Only for a roll still on screen. A popup the attendee opened again
    // meanwhile is only brought forward: what they write there stays.
    if (facade()->retrieveMediator(getMediatorName()).get() != this)
        return;
    // The payload carries this roll's key, so a text sent from the reopened popup returns to the
    // same roll.
    sendNotification(TwitterNotificationNames::OPEN_TWEET_POPUP_FOR_MOBILE,
                     std::make_shared<common::twitter::MobileTweetPayload>(pk().toString(), text));
}

// Opens the popup only from LOGGED_IN_STATE: a tap before sign-in or during the thank-you does
// nothing.
void TwitterViewMediator::openTextInputPopup()
{
    if (_roll->currentState() != C::LOGGED_IN_STATE)
        return;
    sendNotification(TwitterNotificationNames::OPEN_TWEET_POPUP_FOR_MOBILE,
                     std::make_shared<common::twitter::MobileTweetPayload>(pk().toString(), _hashTag + QLatin1Char(' ')));
}

void TwitterViewMediator::onOpenTextInputClick()
{
    // Has to come before the state change. Leaving full screen sends FULLSCREEN, and this
    // mediator's own handler for it would turn the open state back into LOGGED_IN_STATE.
    exitFromFullScreenIfNeeded();
    _roll->setCurrentState(C::LOGGED_IN_AND_OPEN_STATE);
    _roll->setTextInputFocus();
    _roll->setTextInputText(_hashTag + QLatin1Char(' '));
}

// Does nothing unless the roll's window is full screen. The notification tells the rest of the
// application that full screen has ended.
void TwitterViewMediator::exitFromFullScreenIfNeeded()
{
    QWidget* window = _roll->component()->window();
    if (window && window->isFullScreen()) {
        window->showNormal();
        sendNotification(webcast::KestrovaWebcastNotificationNames::FULLSCREEN, false);
    }
}

// An embedded roll has no title bar of its own, so the call is ignored there and callers need not
// check.
void TwitterViewMediator::setTitleButtons(const QList<infra::TitleWindowButtonObject>& buttons)
{
    if (!isPopup())
        return;
    if (infra::BaseTitleWindowI* window = titleWindow())
        window->setButtons(buttons);
}

// Polling stops before the base class takes the mediator down, so a removed roll leaves no polling
// running behind it.
void TwitterViewMediator::onRemove()
{
    if (const auto p = proxy())
        p->stopPolling();
    BaseMediator::onRemove();
}

TwitterTextAreaForMobileMediator::TwitterTextAreaForMobileMediator(infra::EntityPK pk, QWidget* view,
                                                                   QWidget* container, bool isPopup, QString text)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup), _text(std::move(text))
{
}

// Like the roll's create: an embedded view gets the container as parent and is shown, while a
// popup's view is passed on without a parent.
std::shared_ptr<TwitterTextAreaForMobileMediator> TwitterTextAreaForMobileMediator::create(const infra::EntityPK& pk,
                                                                                          QWidget* container,
                                                                                          bool isPopup,
                                                                                          const QString& text)
{
    auto* view = new TwitterTextAreaForMobile;
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return registered(construct<TwitterTextAreaForMobileMediator>(pk, view, container, isPopup, text));
}

// The text, either the hashtag or a refused tweet, is in the field before the mediator reports
// that it is ready.
void TwitterTextAreaForMobileMediator::init(platform::ui::Event*)
{
    if (auto* view = qobject_cast<TwitterTextAreaForMobile*>(this->view()))
        view->chatInput()->setPlainText(_text);
    initDone();
}

void TwitterTextAreaForMobileMediator::setupUnprivileged()
{
    auto* view = qobject_cast<TwitterTextAreaForMobile*>(this->view());
    if (!view)
        return;
    view->sendBtn()->addEventListener(platform::ui::Button::CLICK, view,
                                      guarded([this](platform::ui::Event&) { send(); }));
}

// The name ends in the key, so the text reaches the roll with that key and no other: with rolls 7
// and 8 open, a popup made for 7 is heard by 7 alone. The text is read and sent before the popup
// closes, while the view still exists.
void TwitterTextAreaForMobileMediator::send()
{
    auto* view = qobject_cast<TwitterTextAreaForMobile*>(this->view());
    if (!view)
        return;
    sendNotification(TwitterNotificationNames::TWEET_FROM_POPUP_MOBILE.name() + pk().toString(),
                     view->chatInput()->toPlainText());
    closePopupHandler();
}

void TwitterTextAreaForMobileMediator::onRemove()
{
    BaseMediator::onRemove();
    // The view is fetched again after the base class's removal and tested, since the cast gives
    // null when there is none.
    if (auto* view = qobject_cast<TwitterTextAreaForMobile*>(this->view()))
        view->chatInput()->clearFocus();
}

} // namespace vx::attendee::twitter
