// The Yammer feed end to end: the client opened on the sample event, the
// social lounge's Yammer tab and the phone popup, against the sample
// server's tunnelling page and Yammer service over loopback.
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/lounge/LoungeLocation.h"
#include "attendee/lounge/view/LoungeModule.h"
#include "attendee/lounge/view/mediators/LoungeModuleMediator.h"
#include "attendee/yammer/control/YammerAttendeeCommand.h"
#include "attendee/yammer/model/YammerProxy.h"
#include "attendee/yammer/view/mediators/YammerViewMediator.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/logging/Log.h"
#include "platform/runtime/LaunchEvents.h"
#include "platform/store/ProtectedStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/VenueLoopback.h"
#include "UrlTunnelPage.h"

#include <QAbstractItemModel>
#include <QDirIterator>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace vx::attendee::yammer {
namespace {

using C = YammerConstants;
using YNames = YammerNotificationNames;
namespace runtime = platform::runtime;

const QString SOCIAL_LOUNGE = QStringLiteral("LOUNGE(1,4,1)");
const QString TOKEN = QStringLiteral("sample-yammer-token");

class YammerLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        lounge::registerLounge(context);
        registerYammer(context);
    }
    void SetUp() override
    {
        VenueLoopback::SetUp();
        runtime::ProtectedStore::setInstance(store);
        server.urlTunnelPage().setYammerOverride(std::nullopt);
        server.urlTunnelPage().clearCalls();
    }
    void TearDown() override
    {
        VenueLoopback::TearDown();
        runtime::ProtectedStore::setInstance(nullptr);
    }

    void enterLounge()
    {
        open();
        if (HasFatalFailure())
            return;
        go(SOCIAL_LOUNGE, QStringLiteral("LOUNGE"), 4);
        ASSERT_TRUE(pump([&] {
            const auto m = mediatorNamed<lounge::LoungeModuleMediator>(AttendeeMediatorNames::LOUNGE_MODULE_MEDIATOR);
            return m && m->isReady() && currentLocation() == SOCIAL_LOUNGE;
        }));
        module = mediatorNamed<lounge::LoungeModuleMediator>(AttendeeMediatorNames::LOUNGE_MODULE_MEDIATOR)->loungeModule();
        module->selectTab(lounge::LoungeModule::YAMMER_TAB);
        panelMediator = facade()->retrieveMediatorAs<YammerViewMediator>(YammerViewMediator::NAME + SOCIAL_LOUNGE);
        ASSERT_TRUE(panelMediator);
        panel = dynamic_cast<YammerPanel*>(panelMediator->yammerView());
        ASSERT_TRUE(panel);
    }
    std::shared_ptr<YammerProxy> proxy() const
    {
        return facade()->retrieveProxyAs<YammerProxy>(infra::InfraModelProxiesNames::YAMMER_PROXY);
    }
    // The launch link that the platform's page opens after the Yammer sign-in.
    void tokenLink(const QString& token)
    {
        events.post(runtime::LaunchEvent{{QStringLiteral("vx-app://") + mobile::LaunchLink::DELIMITER + QStringLiteral("yToken") +
                                          mobile::LaunchLink::DELIMITER + token}});
    }
    QList<YammerItemRenderer*> rows() const
    {
        QList<YammerItemRenderer*> out = panel->list()->findChildren<YammerItemRenderer*>();
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y(); });
        return out;
    }
    QList<sampleserver::LoggedMessage> posts() const { return callsTo(QStringLiteral("postYammer")); }
    std::shared_ptr<YammerTextAreaForMobileMediator> postPopup() const
    {
        return facade()->retrieveMediatorAs<YammerTextAreaForMobileMediator>(
            infra::CommonInfraMediatorNames::YAMMER_TEXT_AREA_FOR_MOBILE_MEDIATOR + SOCIAL_LOUNGE);
    }
    // Types into the tablet's post popup and sends it.
    void sendFromPopup(const QString& text)
    {
        ASSERT_TRUE(pump([&] { return postPopup() != nullptr; }));
        postPopup()->textArea()->chatInput()->setPlainText(text);
        postPopup()->textArea()->sendBtn()->click();
    }
    void signIn()
    {
        panel->loginBtn()->click();
        tokenLink(TOKEN);
        ASSERT_TRUE(pump([&] { return panel->yammerState() == C::LOGGED_IN_STATE && rows().size() == 6; }));
    }

    std::shared_ptr<runtime::MemoryProtectedStore> store = std::make_shared<runtime::MemoryProtectedStore>();
    lounge::LoungeModule* module = nullptr;
    std::shared_ptr<YammerViewMediator> panelMediator;
    YammerPanel* panel = nullptr;
};

// The lounge's tab: the sign-in page opens outside, the token comes back
// on a launch link, the account's network is checked, and the group's
// threads show with indented replies and attachments, read again each minute.
TEST_F(YammerLoopback, LoungeTabSignsInThroughTheLaunchLinkAndShowsThreads)
{
    enterLounge();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(panel->yammerState(), C::PRE_LOGIN_STATE);
    EXPECT_EQ(panel->webcastYammerTitle()->text(), QStringLiteral("Sample feed"));
    EXPECT_TRUE(panel->signInArea()->isVisibleTo(panel));
    shoot(panel, QStringLiteral("yammer-before-sign-in.png"));
    // A second choice of the tab keeps the panel.
    module->selectTab(lounge::LoungeModule::PUBLIC_CHAT_TAB);
    module->selectTab(lounge::LoungeModule::YAMMER_TAB);
    EXPECT_EQ(facade()->retrieveMediator(YammerViewMediator::NAME + SOCIAL_LOUNGE), panelMediator);

    panel->loginBtn()->click();
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_TRUE(browser.opened[0].url.startsWith(QStringLiteral("https://www.yammer.com/dialog/oauth?client_id=sample-client")));
    EXPECT_TRUE(panel->loadingFlower()->isVisibleTo(panel));
    tokenLink(TOKEN);
    ASSERT_TRUE(pump([&] { return panel->yammerState() == C::LOGGED_IN_STATE && rows().size() == 6; }));
    EXPECT_EQ(panel->screenName(), QStringLiteral("Logged in as Sam Sample"));
    EXPECT_FALSE(panel->loadingFlower()->isVisibleTo(panel));
    EXPECT_FALSE(panel->noYammers()->isVisibleTo(panel));
    // The token is kept, protected, for the next start.
    EXPECT_TRUE(store->records().value(YammerProxy::storeName(QStringLiteral("USR_SAMPLE_1"))).contains(TOKEN));

    const QList<YammerItemRenderer*> shown = rows();
    QStringList ids;
    for (auto* row : shown)
        ids << row->data()->id;
    EXPECT_EQ(ids, (QStringList{"106", "105", "104", "101", "102", "103"}));
    EXPECT_FALSE(shown[0]->separatorLine()->isVisibleTo(shown[0]));
    EXPECT_TRUE(shown[1]->separatorLine()->isVisibleTo(shown[1]));
    EXPECT_EQ(shown[4]->spacer()->width(), YammerStyle::standard().replyIndent);
    EXPECT_FALSE(shown[3]->spacer()->isVisibleTo(shown[3]));
    // A poll shows its name and the web button, a file its caption, a picture no body.
    EXPECT_TRUE(shown[0]->webButton()->isVisibleTo(shown[0]));
    EXPECT_TRUE(vx::test::shownTexts(shown[0]).join(' ').contains(QStringLiteral("Which session did you like most?")));
    EXPECT_EQ(shown[1]->file()->text(), QStringLiteral("File: keynote-slides.pdf"));
    EXPECT_TRUE(shown[2]->attachedImage()->isVisibleTo(shown[2]));
    EXPECT_TRUE(pump([&] { return shown[2]->attachedImage()->hasContent(); }));
    EXPECT_FALSE(shown[2]->content()->isVisibleTo(shown[2]));
    shoot(panel, QStringLiteral("yammer-signed-in.png"));
    // The whole list, replies set in, the picture and the file.
    shoot(shown[0]->parentWidget(), QStringLiteral("yammer-signed-in-threads.png"));

    // Each wheel event moves the list one step, up or down, whatever its delta.
    auto* area = panel->list()->findChild<QScrollArea*>();
    ASSERT_TRUE(area);
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 3 * bar->singleStep());
    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(10, 10), area->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area->viewport(), &event);
    };
    wheel(-360);
    EXPECT_EQ(bar->value(), bar->singleStep());
    wheel(-7);
    EXPECT_EQ(bar->value(), 2 * bar->singleStep());
    wheel(360);
    EXPECT_EQ(bar->value(), bar->singleStep());
    bar->setValue(0);

    // The web button opens the message's own page, through the gate.
    browser.opened.clear();
    shown[1]->webButton()->click();
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].url, QStringLiteral("https://www.yammer.com/sample.example/messages/105"));

    const int reads = int(server.urlTunnelPage().calls().size());
    clock.advance(YammerProxy::POLL_INTERVAL_MS);
    ASSERT_TRUE(pump([&] { return server.urlTunnelPage().calls().size() > reads; }));
    EXPECT_EQ(server.urlTunnelPage().calls().last().headerValue, QStringLiteral("Bearer ") + TOKEN);
}

// Posting from the tablet's popup: a reply carries its message's id and
// ends in the thank-you; a blank text and a closed popup send nothing and
// drop the reply target; an empty answer is ignored: no thank-you and no
// popup again; after sign-out a post sends nothing and shows the sign-in.
TEST_F(YammerLoopback, PostingAndReplyingFromThePostPopup)
{
    enterLounge();
    ASSERT_FALSE(HasFatalFailure());
    signIn();
    ASSERT_FALSE(HasFatalFailure());

    rows()[3]->replyButton()->click();
    EXPECT_EQ(panelMediator->replyToId(), QStringLiteral("101"));
    ASSERT_TRUE(pump([&] { return postPopup() != nullptr; }));
    QWidget* window = postPopup()->textArea();
    while (window && !qobject_cast<infra::TitleWindowAttendee*>(window))
        window = window->parentWidget();
    ASSERT_TRUE(window);
    shoot(window, QStringLiteral("yammer-post-popup.png"));
    sendFromPopup(QStringLiteral("Count me in"));
    ASSERT_TRUE(pump([&] { return panel->yammerState() == C::THANK_YOU_STATE; }));
    ASSERT_EQ(posts().size(), 1);
    EXPECT_EQ(posts()[0].arguments[0].toString(), TOKEN);
    EXPECT_EQ(posts()[0].arguments[1].toString(), QStringLiteral("Count me in"));
    EXPECT_EQ(posts()[0].arguments[2].toString(), QStringLiteral("101"));
    EXPECT_TRUE(panelMediator->replyToId().isEmpty());
    shoot(panel, QStringLiteral("yammer-thank-you.png"));
    clock.advance(YammerViewMediator::THANK_YOU_MS);
    EXPECT_EQ(panel->yammerState(), C::LOGGED_IN_STATE);

    // Blank: nothing is sent.
    panel->yammerBtn()->click();
    sendFromPopup(QStringLiteral("   "));
    ASSERT_TRUE(pump([&] { return postPopup() == nullptr; }));
    EXPECT_EQ(posts().size(), 1);

    // Closed without sending: the reply target goes with the popup.
    rows()[3]->replyButton()->click();
    ASSERT_TRUE(pump([&] { return postPopup() != nullptr; }));
    postPopup()->closePopupHandler();
    ASSERT_TRUE(pump([&] { return postPopup() == nullptr; }));
    EXPECT_TRUE(panelMediator->replyToId().isEmpty());

    // An empty answer, to a reply: ignored. No thank-you, no refresh, and no
    // popup opens again by itself (nor does the reply target come back),
    // which would invite a double post.
    rows()[3]->replyButton()->click();
    sendFromPopup(QStringLiteral("not posted"));
    ASSERT_TRUE(pump([&] { return posts().size() == 2 && postPopup() == nullptr; }));
    EXPECT_EQ(posts()[1].arguments[2].toString(), QStringLiteral("101"));
    server.urlTunnelPage().clearCalls();
    int frames = 0;
    pump([&] { return platform::remoting::test::networkIdle() && ++frames > 10; });
    EXPECT_EQ(postPopup(), nullptr);
    EXPECT_TRUE(panelMediator->replyToId().isEmpty());
    EXPECT_EQ(panel->yammerState(), C::LOGGED_IN_STATE);
    EXPECT_TRUE(server.urlTunnelPage().calls().isEmpty());

    // Signed out with the popup still open: nothing goes out, the sign-in shows.
    panel->yammerBtn()->click();
    ASSERT_TRUE(pump([&] { return postPopup() != nullptr; }));
    panel->logoutLink()->click();
    EXPECT_EQ(panel->yammerState(), C::PRE_LOGIN_STATE);
    EXPECT_FALSE(proxy()->isLoggedIn());
    sendFromPopup(QStringLiteral("after sign-out"));
    ASSERT_TRUE(pump([&] { return postPopup() == nullptr; }));
    clock.advance(100);
    EXPECT_EQ(posts().size(), 2);
    EXPECT_EQ(panel->yammerState(), C::PRE_LOGIN_STATE);
}

// A sign-in declined on the outside page: the panel stops loading and
// offers the sign-in again, and no read of the feed goes out without a token.
TEST_F(YammerLoopback, ADeclinedSignInOffersItAgain)
{
    enterLounge();
    ASSERT_FALSE(HasFatalFailure());
    panel->loginBtn()->click();
    ASSERT_TRUE(panel->loadingFlower()->isVisibleTo(panel));
    ASSERT_GT(server.pushNamed(QStringLiteral("yammerDeclined")), 0);
    ASSERT_TRUE(pump([&] { return proxy()->lastYammerConnectionStatus() != nullptr; }));
    EXPECT_FALSE(panel->loadingFlower()->isVisibleTo(panel));
    EXPECT_EQ(panel->yammerState(), C::PRE_LOGIN_STATE);
    EXPECT_TRUE(panel->loginBtn()->isVisibleTo(panel));
    EXPECT_FALSE(proxy()->isPolling());
    EXPECT_TRUE(server.urlTunnelPage().calls().isEmpty());
}

// The account of another network: the error with the sign-out link and no
// re-login; three failed reads: the connection error with re-login.
TEST_F(YammerLoopback, WrongNetworkAndLoginError)
{
    enterLounge();
    ASSERT_FALSE(HasFatalFailure());
    panel->loginBtn()->click();
    tokenLink(QStringLiteral("other-network-token"));
    ASSERT_TRUE(pump([&] { return panel->yammerState() == C::WRONG_NETWORK_ERROR_STATE; }));
    EXPECT_EQ(panel->screenName(), QStringLiteral("Logged in as Olga Outsider"));
    EXPECT_TRUE(panel->errorLabel()->text().startsWith(QStringLiteral("Your login details do not match this Yammer network: sample.example")));
    EXPECT_FALSE(panel->reloginButton()->isVisibleTo(panel));
    EXPECT_TRUE(panel->logoutLink()->isVisibleTo(panel));
    EXPECT_FALSE(panel->yammerBtn()->isVisibleTo(panel));
    shoot(panel, QStringLiteral("yammer-wrong-network.png"));

    panel->logoutLink()->click();
    signIn();
    ASSERT_FALSE(HasFatalFailure());
    server.urlTunnelPage().setYammerOverride(sampleserver::UrlTunnelPage::Response{500, "down", "text/plain"});
    for (int i = 0; i < 3; ++i) {
        const int reads = int(server.urlTunnelPage().calls().size());
        clock.advance(YammerProxy::POLL_INTERVAL_MS);
        ASSERT_TRUE(pump([&] { return server.urlTunnelPage().calls().size() > reads && proxy()->failures() == (i + 1) % 3; }));
    }
    ASSERT_TRUE(pump([&] { return panel->yammerState() == C::LOGIN_ERROR_STATE; }));
    EXPECT_TRUE(panel->errorIndicator()->isVisibleTo(panel));
    EXPECT_TRUE(panel->reloginButton()->isVisibleTo(panel));
    EXPECT_TRUE(rows().isEmpty());
    shoot(panel, QStringLiteral("yammer-login-error.png"));
}

// A keychain where none answers: records are refused, reads find none.
class UnansweredKeychain : public runtime::ProtectedStore {
public:
    void read(const QString&, std::function<void(std::optional<QString>)> done) override
    {
        runtime::scheduler().callLater([done = std::move(done)] { done(std::nullopt); });
    }
    void write(const QString&, const QString&, std::function<void(bool kept)> done) override
    {
        runtime::scheduler().callLater([done = std::move(done)] {
            if (done)
                done(false);
        });
    }
    void remove(const QString&) override {}
};

// On a machine where no keychain answers, as the client runs: the sign-in
// button pressed, the panel says it is loading, the token comes back on a
// second start's launch link handed over the running client's socket, and
// the feed shows; a warning says the token will not be remembered, and no
// file holds it.
TEST_F(YammerLoopback, WithoutAKeychainTheHandedOverTokenLastsTheSession)
{
    runtime::ProtectedStore::setInstance(std::make_shared<runtime::SessionProtectedStore>(std::make_shared<UnansweredKeychain>()));
    struct Warnings : platform::logging::LogTarget {
        void logEvent(const platform::logging::LogEvent& event) override
        {
            if (event.level >= platform::logging::LogLevel::Warn)
                lines << event.message;
        }
        QStringList lines;
    };
    auto warnings = std::make_shared<Warnings>();
    platform::logging::Log::addTarget(warnings);
    enterLounge();
    ASSERT_FALSE(HasFatalFailure());
    application->resize(platform::ui::scaled(QSize(1280, 800)));
    // A second start finds the running client at its socket.
    runtime::LaunchEvents running(QStringLiteral("vx-attendee-yammer-test-%1").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(running.listen());
    application->listenTo(running);

    ASSERT_TRUE(pump([&] { return reachable(panel->loginBtn()); }));
    ASSERT_TRUE(press(panel->loginBtn()));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(browser.opened.size(), 1);
    auto* loading = qobject_cast<platform::ui::Label*>(panel->loadingFlower());
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->isVisibleTo(panel));
    EXPECT_EQ(loading->text(), QStringLiteral("Loading\u2026"));

    const QString link = QStringLiteral("vx-app://") + mobile::LaunchLink::DELIMITER + QStringLiteral("yToken")
                         + mobile::LaunchLink::DELIMITER + TOKEN;
    ASSERT_EQ(runtime::LaunchEvents::forward(running.serverName(), {link}), runtime::LaunchEvents::Handover::Delivered);
    ASSERT_TRUE(pump([&] { return panel->yammerState() == C::LOGGED_IN_STATE && rows().size() == 6; }))
        << qPrintable(warnings->lines.join(QLatin1Char('\n')));
    EXPECT_FALSE(loading->isVisibleTo(panel));
    ASSERT_TRUE(pump([&] {
        return std::any_of(warnings->lines.cbegin(), warnings->lines.cend(),
                           [](const QString& line) { return line.contains(QStringLiteral("not be remembered")); });
    })) << qPrintable(warnings->lines.join(QLatin1Char('\n')));
    for (const QString& line : warnings->lines)
        EXPECT_FALSE(line.contains(TOKEN)) << line.toStdString();
    QDirIterator files(storage.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(TOKEN.toUtf8())) << file.fileName().toStdString();
    }

    platform::logging::Log::removeTarget(warnings);
}

// A phone: a booth's Yammer popup holds the phone view; the server's pushed
// sign-in reaches the proxy before the panel, which fills at once; posting
// goes through the top bar and a blank text sends nothing.
TEST_F(YammerLoopback, PhonePopupSignsInByPushAndPostsThroughTheTopBar)
{
    open(true);
    ASSERT_FALSE(HasFatalFailure());
    // The phone's first screen settles (its popups of the location close then).
    const qint64 opened = clock.currentTimeMs();
    ASSERT_TRUE(pump([&] { return clock.currentTimeMs() > opened + 3000; }));
    flashproxy::location::YammerRollInfoFDTO roll;
    roll.network = QStringLiteral("sample.example");
    roll.feedId = 77;
    roll.feedName = QStringLiteral("Sample feed");
    roll.clieantId = QStringLiteral("sample-client");
    facade()->sendNotification(YNames::SHOW_YAMMER_POPUP, std::make_shared<CreateYammerPayload>(nullptr, roll));
    const QString key = currentLocation();
    ASSERT_TRUE(pump([&] { return facade()->hasMediator(YammerViewMediator::NAME + key); }));
    panelMediator = facade()->retrieveMediatorAs<YammerViewMediator>(YammerViewMediator::NAME + key);
    panel = dynamic_cast<YammerPhoneView*>(panelMediator->yammerView());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->yammerBtn(), nullptr);
    EXPECT_EQ(panel->wrapperGroup(), nullptr);

    // Pushed once the queue has subscribed.
    ASSERT_TRUE(pump([&] { return server.pushNamed(QStringLiteral("yammerConnected")) > 0; }));
    const QPointer<YammerPanel> alive(panel);
    ASSERT_TRUE(pump([&] { return !alive || (panel->yammerState() == C::LOGGED_IN_STATE && rows().size() == 6); }));
    ASSERT_TRUE(alive) << qPrintable(currentLocation() + QLatin1Char(' ') + operations().join(QLatin1Char(' ')));
    EXPECT_EQ(panel->screenName(), QStringLiteral("Logged in as Sam Sample"));
    shoot(panel->window(), QStringLiteral("yammer-phone.png"));

    // The popup's top bar carries the one "Post" that opens the editor.
    const auto topBarButton = [&](const QString& label) -> platform::ui::Button* {
        // The bar's new buttons show, and its old ones go, on the next turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        for (auto* button : panel->window()->findChildren<platform::ui::Button*>())
            if (button->label() == label && !panel->isAncestorOf(button) && button->isVisible())
                return button;
        return nullptr;
    };
    ASSERT_TRUE(topBarButton(QStringLiteral("Post")));
    topBarButton(QStringLiteral("Post"))->click();
    EXPECT_EQ(panel->yammerState(), C::LOGGED_IN_AND_OPEN_STATE);
    ASSERT_TRUE(topBarButton(QStringLiteral("Cancel")));
    EXPECT_FALSE(topBarButton(QStringLiteral("Post"))->isEnabled());
    topBarButton(QStringLiteral("Cancel"))->click();
    EXPECT_EQ(panel->yammerState(), C::LOGGED_IN_STATE);
    panel->dispatchEvent(C::OPEN_TEXT_INPUT);
    EXPECT_EQ(panel->yammerState(), C::LOGGED_IN_AND_OPEN_STATE);
    EXPECT_FALSE(panel->listArea()->isVisibleTo(panel));
    panel->dispatchEvent(C::POST);
    EXPECT_EQ(panel->yammerState(), C::LOGGED_IN_STATE);
    panel->dispatchEvent(C::OPEN_TEXT_INPUT);
    panel->yammerPostComponent()->textField()->setPlainText(QStringLiteral("Hello from the phone"));
    ASSERT_TRUE(topBarButton(QStringLiteral("Post")));
    EXPECT_TRUE(topBarButton(QStringLiteral("Post"))->isEnabled());
    topBarButton(QStringLiteral("Post"))->click();
    ASSERT_TRUE(pump([&] { return panel->yammerState() == C::THANK_YOU_STATE; }));
    ASSERT_EQ(posts().size(), 1);
    EXPECT_EQ(posts()[0].arguments[1].toString(), QStringLiteral("Hello from the phone"));
    EXPECT_TRUE(panel->textInputText().isEmpty());
}

// The webcast template's panel: made in the place the template gives, with
// its mediator under the location's key; its close button closes the
// template's social panel, and the webcast's hidden notice closes its editor.
TEST_F(YammerLoopback, WebcastTemplatePanel)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    platform::ui::Component place;
    place.resize(520, 700);
    int closed = 0;
    place.addEventListener(QStringLiteral("close_view"), &place, [&](platform::ui::Event&) { ++closed; });
    auto roll = std::make_shared<flashproxy::location::YammerRollInfoFDTO>();
    roll->network = QStringLiteral("sample.example");
    roll->feedId = 77;
    roll->feedName = QStringLiteral("Webcast feed");
    const auto made = createWebcastYammer(QStringLiteral("LECTURE(1,9,1)"), &place, roll);
    ASSERT_TRUE(made);
    EXPECT_TRUE(facade()->hasMediator(YammerViewMediator::NAME + QStringLiteral("LECTURE(1,9,1)")));
    auto* view = place.findChild<YammerView*>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->wrapperGroup(), nullptr);
    EXPECT_FALSE(view->openPostYammerViewButtons().has_value());
    EXPECT_EQ(view->webcastYammerTitle()->text(), QStringLiteral("Webcast feed"));
    place.show();
    shoot(&place, QStringLiteral("yammer-webcast-panel.png"));
    auto* close = view->findChild<platform::ui::Button*>(QStringLiteral("closeButton"));
    ASSERT_TRUE(close);
    close->click();
    EXPECT_EQ(closed, 1);

    view->setYammerState(C::THANK_YOU_STATE);
    facade()->sendNotification(YNames::YAMMER_HIDDEN);
    EXPECT_EQ(view->yammerState(), C::LOGGED_IN_STATE);
    facade()->removeMediator(YammerViewMediator::NAME + QStringLiteral("LECTURE(1,9,1)"));
}

} // namespace
} // namespace vx::attendee::yammer
