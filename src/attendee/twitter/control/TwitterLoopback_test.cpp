// The Twitter roll end to end: the client opened on the sample event, the
// social lounge's Twitter tab chosen, the sign-in through the server and the
// outside browser, the pushed connection, the signed search of the sample
// server's tunnelling page on its period, and posting with each refusal,
// over loopback on the virtual clock.
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/lounge/LoungeLocation.h"
#include "attendee/lounge/view/LoungeModule.h"
#include "attendee/lounge/view/mediators/LoungeModuleMediator.h"
#include "attendee/twitter/control/TwitterAttendeeCommand.h"
#include "attendee/twitter/model/TwitterProxy.h"
#include "attendee/twitter/model/TwitterSettings.h"
#include "attendee/twitter/view/TwitterConstants.h"
#include "attendee/twitter/view/components/TwitterRollViews.h"
#include "attendee/twitter/view/mediators/TwitterViewMediator.h"
#include "attendee/twitter/view/renderers/TwitterItemRenderer.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/twitter/TwitterNotificationNames.h"
#include "platform/store/ProtectedStore.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"
#include "platform/ui/StageHost.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/WidgetList.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/VenueLoopback.h"

#include "TwitterPages.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace vx::attendee::twitter {
namespace {

using common::twitter::TwitterNotificationNames;
using C = TwitterConstants;

const QString SOCIAL_LOUNGE = QStringLiteral("LOUNGE(1,4,1)");

class TwitterLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerTwitter(context);
        lounge::registerLounge(context);
    }

    void SetUp() override
    {
        VenueLoopback::SetUp();
        platform::runtime::ProtectedStore::setInstance(store);
        // The application's keys are those the sample's search page checks.
        QFile file(QStringLiteral(VX_SAMPLES_DIR "/event/parts/twitter.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject twitter =
            QJsonDocument::fromJson(file.readAll()).object().value("tunnel").toObject().value("twitter").toObject();
        TwitterSettings& settings = context->get<TwitterSettings>();
        settings.apiHost = twitter.value("host").toString();
        settings.consumerKey = twitter.value("consumerKey").toString();
        settings.consumerSecret = twitter.value("consumerSecret").toString();
        facade()->registerObserver(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, this,
                                   [this](const std::shared_ptr<infra::AlertWindowNotificationPayload>& alert) {
                                       alerts << alert->message;
                                   });
    }
    void TearDown() override
    {
        host.reset();
        VenueLoopback::TearDown();
        platform::runtime::ProtectedStore::setInstance(nullptr);
    }

    // The social lounge with its Twitter tab chosen.
    void enterTwitterTab()
    {
        open();
        if (HasFatalFailure())
            return;
        go(SOCIAL_LOUNGE, QStringLiteral("LOUNGE"), 4);
        ASSERT_TRUE(pump([&] {
            const auto m = mediatorNamed<lounge::LoungeModuleMediator>(AttendeeMediatorNames::LOUNGE_MODULE_MEDIATOR);
            return m && m->isReady() && currentLocation() == SOCIAL_LOUNGE;
        }));
        lounge = mediatorNamed<lounge::LoungeModuleMediator>(AttendeeMediatorNames::LOUNGE_MODULE_MEDIATOR)->loungeModule();
        lounge->selectTab(lounge::LoungeModule::TWITTER_TAB);
        ASSERT_TRUE(pump([&] { return roll() && mediator(); }));
    }
    TwitterAlternativeView* roll() const
    {
        return lounge ? lounge->twitterView()->findChild<TwitterAlternativeView*>() : nullptr;
    }
    std::shared_ptr<TwitterViewMediator> mediator() const
    {
        return std::dynamic_pointer_cast<TwitterViewMediator>(
            facade()->retrieveMediator(AttendeeMediatorNames::TWITTER_MEDIATOR + SOCIAL_LOUNGE));
    }
    std::shared_ptr<TwitterProxy> proxy() const
    {
        return facade()->retrieveProxyAs<TwitterProxy>(infra::InfraModelProxiesNames::TWITTER_PROXY);
    }
    QStringList rowTexts() const
    {
        QStringList out;
        for (int i = 0; i < roll()->list()->rowCount(); ++i)
            if (auto* row = qobject_cast<TwitterItemRenderer*>(roll()->list()->rowWidget(i)))
                out << row->content()->toPlainText();
        return out;
    }
    void signIn()
    {
        ASSERT_GE(server.pushNamed(QStringLiteral("twitterConnected")), 0);
        ASSERT_TRUE(pump([&] { return roll()->currentState() == C::LOGGED_IN_STATE && rowTexts().size() == 3; }))
            << roll()->currentState().toStdString();
    }
    // The tab entered and the roll signed in: false once either failed.
    bool enterSignedIn()
    {
        enterTwitterTab();
        if (!HasFatalFailure())
            signIn();
        return !HasFatalFailure();
    }
    void clickTweet() { roll()->tweetButton()->click(); }
    std::shared_ptr<TwitterTextAreaForMobileMediator> composer() const
    {
        return std::dynamic_pointer_cast<TwitterTextAreaForMobileMediator>(facade()->retrieveMediator(
            infra::CommonInfraMediatorNames::TWIITER_TEXT_AREA_FOR_MOBILE_MEDIATOR + SOCIAL_LOUNGE));
    }
    // Writes the text in the compose popup and sends it: in the one a refused
    // tweet brought back, else in a new one.
    void tweet(const QString& text)
    {
        const bool fresh = composer() == nullptr;
        clickTweet();
        ASSERT_TRUE(pump([&] { return composer() != nullptr; }));
        auto* view = composerView();
        ASSERT_NE(view, nullptr);
        if (fresh) {
            EXPECT_EQ(view->chatInput()->toPlainText(), QStringLiteral("#vxsample "));
        }
        view->chatInput()->setPlainText(text);
        server.clearLog();
        view->sendBtn()->click();
        ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("postTwit")).isEmpty() && composer() == nullptr; }));
    }

    TwitterTextAreaForMobile* composerView() const
    {
        const auto m = composer();
        return m ? qobject_cast<TwitterTextAreaForMobile*>(dynamic_cast<QWidget*>(m->popableComponent())) : nullptr;
    }
    // The client on the desktop's window, which draws the stage scaled:
    // presses go to the window where a control shows, keys to its keyboard.
    void onTheWindow()
    {
        onTheStage();
        host = std::make_unique<platform::ui::StageHost>(application.get(), TABLET_STAGE);
        host->window()->resize(TABLET_STAGE / 2);
        host->window()->show();
        host->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host->window()));
    }
    void pressOnWindow(QWidget* control)
    {
        ASSERT_TRUE(control && control->isVisible());
        const QPointF at = host->toWindow(control, QPointF(control->rect().center()));
        QTest::mouseClick(host->window()->windowHandle(), Qt::LeftButton, {}, at.toPoint());
        QCoreApplication::processEvents();
    }
    void typeOnWindow(const QString& keys)
    {
        for (const QChar c : keys) {
            if (c == u'\b')
                QTest::keyClick(host->window()->windowHandle(), Qt::Key_Backspace);
            else
                QTest::keyClick(host->window()->windowHandle(), c.toLatin1());
            QCoreApplication::processEvents();
        }
    }
    // The close button of the alert on screen, or none.
    platform::ui::Button* alertClose() const
    {
        for (auto* alert : application->findChildren<infra::AlertWindow*>())
            if (alert->isVisible())
                for (QWidget* w = alert; w; w = w->parentWidget())
                    for (auto* b : w->findChildren<platform::ui::Button*>())
                        if (b->isVisible() && b->label() == QStringLiteral("Close"))
                            return b;
        return nullptr;
    }

    std::unique_ptr<platform::ui::StageHost> host;
    std::shared_ptr<platform::runtime::MemoryProtectedStore> store =
        std::make_shared<platform::runtime::MemoryProtectedStore>();
    lounge::LoungeModule* lounge = nullptr;
    QStringList alerts;
};

// The roll opens signed out and asks for the address; a press on Sign in
// opens the pushed address outside, once; the pushed connection signs in and
// the tweets arrive from the signed search, refreshed on the period with the
// newer tweet on top.
TEST_F(TwitterLoopback, SignsInThroughTheBrowserAndThePushAndFollowsTheHashtag)
{
    enterTwitterTab();
    ASSERT_TRUE(pump([&] { return !mediator()->authURL().isEmpty(); }));
    EXPECT_EQ(callsTo(QStringLiteral("getTwitterAuthorizationUrlAsync")).size(), 1);
    EXPECT_EQ(roll()->currentState(), C::PRE_LOGIN_STATE);
    EXPECT_TRUE(vx::test::showsText(roll(), QStringLiteral("sign in to Twitter:")));
    EXPECT_TRUE(browser.opened.isEmpty());
    shoot(roll(), QStringLiteral("twitter-before-sign-in.png"));

    // One press, where the button shows, opens the page once.
    ASSERT_TRUE(pump([&] { return reachable(roll()->loginBtn()); }));
    ASSERT_TRUE(press(roll()->loginBtn()));
    ASSERT_TRUE(pump([&] { return !browser.opened.isEmpty(); }));
    for (int frame = 0; frame < 5; ++frame)
        clock.advance(mobile::MobileAttendee::FRAME_MS);
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.last().url, server.baseUrl() + QStringLiteral("/static/twitter-signin.html"));

    signIn();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(roll()->screenName(), QStringLiteral("Logged in as sampleattendee"));
    const auto& searches = server.twitterPages().searches();
    ASSERT_FALSE(searches.isEmpty());
    EXPECT_TRUE(searches.last().signatureValid);
    EXPECT_FALSE(searches.last().hadHeader);
    EXPECT_EQ(searches.last().query, QStringLiteral("#vxsample"));
    EXPECT_TRUE(rowTexts().first().startsWith(QStringLiteral("Doors open at #vxsample")));
    EXPECT_TRUE(rowTexts().first().contains(QStringLiteral("& notes soon"))) << "entities decoded once";
    auto* first = qobject_cast<TwitterItemRenderer*>(roll()->list()->rowWidget(0));
    EXPECT_EQ(first->creation()->text(), QStringLiteral("1 minutes ago"));
    EXPECT_TRUE(store->records().contains(TwitterProxy::STORED_TOKEN));
    shoot(roll(), QStringLiteral("twitter-signed-in.png"));

    // A tapped link goes out through the gate, the "event:" prefix gone.
    const QUrl link = first->content()->document()->toHtml().contains(QStringLiteral("www.example.com"))
                          ? QUrl(QStringLiteral("https://www.example.com/keynote"))
                          : QUrl();
    ASSERT_FALSE(link.isEmpty());
    first->content()->dispatchEvent(QString::fromLatin1(platform::ui::RichTextView::LINK), true, link);
    EXPECT_EQ(browser.opened.last().url, QStringLiteral("https://www.example.com/keynote"));
    EXPECT_EQ(browser.opened.last().window, QStringLiteral("_blank"));

    const int before = int(searches.size());
    clock.advance(TwitterProxy::POLLING_INTERVAL);
    ASSERT_TRUE(pump([&] {
        return server.twitterPages().searches().size() > before && !proxy()->isSearching() && !rowTexts().isEmpty()
            && rowTexts().first().startsWith(QStringLiteral("The keynote is live"));
    }));
}

// A search answering 5,000 statuses, the newest first: the roll shows the
// first of them at its top and makes rows only for what shows, not one
// rich-text row per status.
TEST_F(TwitterLoopback, AnAnswerOfThousandsOfStatusesShowsItsFirstAndMakesOnlyTheRowsThatShow)
{
    if (!enterSignedIn())
        return;
    constexpr int STATUSES = 5000;
    QJsonArray statuses;
    for (int i = 0; i < STATUSES; ++i)
        statuses.append(QJsonObject{
            {"metadata", QJsonObject{{"result_type", "recent"}}},
            {"ageSeconds", 5 + i},
            {"text", QStringLiteral("Status %1 of the flood at #vxsample www.example.com/s%1 @annlee").arg(i)},
            {"source", "web"},
            {"user", QJsonObject{{"name", QStringLiteral("Poster %1").arg(i)},
                                 {"screen_name", QStringLiteral("poster%1").arg(i)},
                                 {"profile_image_url_https", ""}}}});
    server.twitterPages().setPages({QJsonObject{{"statuses", statuses}}});
    clock.advance(TwitterProxy::POLLING_INTERVAL);
    platform::ui::WidgetList* list = roll()->list();
    ASSERT_TRUE(pump([&] { return list->rowCount() == STATUSES && !proxy()->isSearching(); }));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QList<TwitterItemRenderer*> shown;
    for (auto* row : list->findChildren<TwitterItemRenderer*>())
        if (row->isVisible())
            shown << row;
    ASSERT_FALSE(shown.isEmpty()) << "the roll shows statuses";
    EXPECT_LE(shown.size(), 40) << "rows for what shows, not for every status";
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    EXPECT_TRUE(shown.first()->content()->toPlainText().startsWith(QStringLiteral("Status 0 of the flood")))
        << shown.first()->content()->toPlainText().toStdString();
    EXPECT_TRUE(shown.at(1)->content()->toPlainText().startsWith(QStringLiteral("Status 1 of the flood")));
    const QWidget* top = list->viewport()->childAt(list->rowRect(0).center());
    EXPECT_TRUE(top && (top == shown.first() || shown.first()->isAncestorOf(top))) << "the first status at the top";
}

// A sign-in declined on the outside page: the roll keeps offering the
// sign-in, and no search is set going without a token.
TEST_F(TwitterLoopback, ADeclinedSignInSetsNoSearchGoing)
{
    enterTwitterTab();
    ASSERT_TRUE(pump([&] { return !mediator()->authURL().isEmpty(); }));
    ASSERT_TRUE(pump([&] { return reachable(roll()->loginBtn()); }));
    ASSERT_TRUE(press(roll()->loginBtn()));
    ASSERT_TRUE(pump([&] { return !browser.opened.isEmpty(); }));
    ASSERT_GE(server.pushNamed(QStringLiteral("twitterDeclined")), 0);
    ASSERT_TRUE(pump([&] { return proxy()->lastTwitterConnectionStatus() != nullptr; }));
    EXPECT_FALSE(proxy()->isPolling());
    EXPECT_FALSE(roll()->loadingFlower()->isVisibleTo(roll()));
    EXPECT_EQ(roll()->currentState(), C::PRE_LOGIN_STATE);
    EXPECT_TRUE(reachable(roll()->loginBtn()));
}

// A tweet goes to the server with the roll's token and shows the thank-you
// for 2,000 ms; a duplicate or an unreachable Twitter shows its message and
// keeps the attendee signed in; only an expired token signs out.
TEST_F(TwitterLoopback, PostsAndAnswersEachRefusal)
{
    if (!enterSignedIn())
        return;
    tweet(QStringLiteral("#vxsample hello"));
    if (HasFatalFailure())
        return;
    const auto post = callsTo(QStringLiteral("postTwit"));
    ASSERT_EQ(post.size(), 1);
    ASSERT_TRUE(pump([&] { return roll()->currentState() == C::THANK_YOU_STATE; }));
    shoot(roll(), QStringLiteral("twitter-thank-you.png"));
    clock.advance(TwitterViewMediator::THANK_YOU_MS);
    EXPECT_EQ(roll()->currentState(), C::LOGGED_IN_STATE);

    struct Refusal {
        const char* text;
        const char* message;
        bool signsOut;
    };
    for (const Refusal& r : {Refusal{"#vxsample [duplicate]", "You have already sent this tweet.", false},
                             Refusal{"#vxsample [refused]", "Twitter could not be reached.", false},
                             Refusal{"#vxsample [expired]", "", true}}) {
        SCOPED_TRACE(r.text);
        alerts.clear();
        tweet(QString::fromLatin1(r.text));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(pump([&] { return r.signsOut ? roll()->currentState() == C::PRE_LOGIN_STATE : !alerts.isEmpty(); }));
        if (r.signsOut) {
            EXPECT_TRUE(alerts.isEmpty());
            EXPECT_FALSE(proxy()->isLoggedIn());
            EXPECT_FALSE(store->records().contains(TwitterProxy::STORED_TOKEN));
        } else {
            EXPECT_EQ(alerts.last(), QString::fromLatin1(r.message));
            EXPECT_EQ(roll()->currentState(), C::LOGGED_IN_STATE);
            EXPECT_TRUE(proxy()->isLoggedIn());
        }
    }
}

// The compose popup closes as its tweet is sent: a tweet refused as a
// duplicate, or for want of Twitter, brings it back holding what the attendee
// wrote, beneath the alert, to mend and send again; a refusal that signs the
// attendee out brings back nothing to send from.
TEST_F(TwitterLoopback, ARefusedTweetComesBackInTheComposePopupWithItsText)
{
    if (!enterSignedIn())
        return;
    onTheWindow();
    if (HasFatalFailure())
        return;
    pressOnWindow(roll()->tweetButton());
    ASSERT_TRUE(pump([&] { return composerView() && composerView()->chatInput()->hasFocus(); }));
    ASSERT_EQ(platform::ui::StageHost::focusWidget(), composerView()->chatInput());
    typeOnWindow(QStringLiteral("[duplicate]"));

    struct Refusal {
        const char* mend; // keys typed into the popup brought back, for the next case
        const char* text;
        const char* alert;
        bool comesBack;
    };
    const Refusal refusals[] = {
        {"\b\b\b\b\b\b\b\b\b\b\b[refused]", "#vxsample [duplicate]", "You have already sent this tweet.", true},
        {"\b\b\b\b\b\b\b\b\b[expired]", "#vxsample [refused]", "Twitter could not be reached.", true},
        {"", "#vxsample [expired]", "", false},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.text);
        ASSERT_EQ(composerView()->chatInput()->toPlainText(), QString::fromLatin1(r.text));
        alerts.clear();
        server.clearLog();
        pressOnWindow(composerView()->sendBtn());
        ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("postTwit")).isEmpty(); }));
        EXPECT_EQ(callsTo(QStringLiteral("postTwit")).first().arguments.value(1).toString(), QString::fromLatin1(r.text));
        if (!r.comesBack) {
            ASSERT_TRUE(pump([&] { return roll()->currentState() == C::PRE_LOGIN_STATE; }));
            EXPECT_EQ(composer(), nullptr);
            break;
        }
        ASSERT_TRUE(pump([&] { return !alerts.isEmpty() && composerView() && alertClose(); }));
        EXPECT_EQ(alerts.last(), QString::fromLatin1(r.alert));
        platform::ui::Effect::finishAll();
        QWidget* popup = composer()->titleWindow() ? composer()->titleWindow()->widget() : composerView();
        EXPECT_TRUE(popup->isVisibleTo(application.get()));
        EXPECT_TRUE(vx::test::showsText(popup, QString::fromLatin1(r.text))) << "the popup shows the attendee's text";
        EXPECT_EQ(roll()->currentState(), C::LOGGED_IN_STATE);
        // The alert lies over the popup: its close button takes the press.
        ASSERT_TRUE(reachable(alertClose()));
        pressOnWindow(alertClose());
        ASSERT_TRUE(pump([&] { return !alertClose(); }));
        ASSERT_TRUE(composerView()) << "the popup stays once the alert is closed";
        // The attendee goes back into the text, at its end.
        pressOnWindow(composerView()->chatInput());
        ASSERT_EQ(platform::ui::StageHost::focusWidget(), composerView()->chatInput());
        QTest::keyClick(host->window()->windowHandle(), Qt::Key_End);
        typeOnWindow(QString::fromLatin1(r.mend));
    }
}

// The tweet button opens the compose popup over the lounge, titled and
// holding the hashtag, with its send button; the roll stays signed in behind it.
TEST_F(TwitterLoopback, ComposePopupShowsTheHashtagAndItsSendButton)
{
    if (!enterSignedIn())
        return;
    clickTweet();
    ASSERT_TRUE(pump([&] { return composer() != nullptr; }));
    auto* view = qobject_cast<TwitterTextAreaForMobile*>(dynamic_cast<QWidget*>(composer()->popableComponent()));
    ASSERT_NE(view, nullptr);
    QWidget* window = view->window();
    if (auto* title = composer()->titleWindow()) {
        window = title->widget();
        EXPECT_EQ(title->title(), QStringLiteral("Tweet a Message"));
    }
    platform::ui::Effect::finishAll();
    EXPECT_TRUE(view->isVisibleTo(application.get()));
    EXPECT_EQ(view->chatInput()->toPlainText(), QStringLiteral("#vxsample "));
    EXPECT_TRUE(view->sendBtn()->isVisibleTo(view));
    EXPECT_TRUE(QRect(QPoint(), application->size())
                    .contains(QRect(window->mapTo(application.get(), QPoint()), window->size())))
        << "the popup lies inside the window";
    EXPECT_EQ(roll()->currentState(), C::LOGGED_IN_STATE);
    shoot(window, QStringLiteral("twitter-compose-popup.png"));
}

// On a phone the roll opens in a popup of its own: the phone roll with the
// hashtag, signed in by the pushed connection with the tweets, the Tweet
// button and the one it gives the popup's title bar.
TEST_F(TwitterLoopback, PhoneRollOpensInAPopupAndSignsIn)
{
    open(true);
    if (HasFatalFailure())
        return;
    int idleFrames = 0;
    pump([&] { return platform::remoting::test::networkIdle() && ++idleFrames > 10; });
    facade()->sendNotification(TwitterNotificationNames::SHOW_TWITTER_POPUP, QStringLiteral("#vxsample"));
    const auto phoneRoll = [&]() -> std::shared_ptr<TwitterViewMediator> {
        for (const QString& key : {currentLocation(), QString()})
            if (const auto m = std::dynamic_pointer_cast<TwitterViewMediator>(
                    facade()->retrieveMediator(AttendeeMediatorNames::TWITTER_MEDIATOR + key)))
                return m;
        return nullptr;
    };
    const auto shownRoll = [&]() -> TwitterPhoneView* {
        const auto m = phoneRoll();
        return m ? qobject_cast<TwitterPhoneView*>(m->getViewComponent()) : nullptr;
    };
    ASSERT_TRUE(pump([&] { return shownRoll() != nullptr; })) << "the phone's roll";
    platform::ui::Effect::finishAll();
    EXPECT_TRUE(shownRoll()->isVisibleTo(application.get()));
    EXPECT_EQ(shownRoll()->webcastHashTag()->text(), QStringLiteral("#vxsample"));
    ASSERT_GE(server.pushNamed(QStringLiteral("twitterConnected")), 0);
    ASSERT_TRUE(pump([&] {
        TwitterPhoneView* view = shownRoll();
        return view && view->currentState() == C::LOGGED_IN_STATE && view->list()->rowCount() == 3;
    })) << (shownRoll() ? qPrintable(shownRoll()->currentState() + u' ' + QString::number(shownRoll()->list()->rowCount()))
                        : "no roll");
    TwitterPhoneView* view = shownRoll();
    EXPECT_TRUE(view->isVisibleTo(application.get()));
    // Signed in, the title bar's Tweet button is the one: the roll's own
    // serves only to sign in.
    EXPECT_TRUE(view->tweetBtn() && !view->tweetBtn()->isVisibleTo(view));
    const auto buttons = view->openTweetViewButtons();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first().label, QStringLiteral("Tweet"));
    EXPECT_TRUE(buttons.first().phoneTopBarButton);
    shoot(view, QStringLiteral("twitter-phone-roll-in-popup.png"));
}

} // namespace
} // namespace vx::attendee::twitter
