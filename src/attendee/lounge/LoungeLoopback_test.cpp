// The lounge end to end: the client opened on the sample event on a tablet,
// the lounge entered, against the sample server over loopback.
#include "attendee/lounge/LoungeLocation.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/LocationNavigation.h"
#include "attendee/lounge/view/LoungeModule.h"
#include "attendee/lounge/view/adapters/LoungeAdapter.h"
#include "common/chat/view/components/ChatView.h"
#include "attendee/lounge/view/components/LoungeForumsAndChatsList.h"
#include "attendee/lounge/view/mediators/LoungeModuleMediator.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/chat/control/ChatCommand.h"
#include "common/chat/model/ChatServerTestSupport.h"
#include "common/chat/view/components/MobileTextAreaForChat.h"
#include "common/forum/ForumNotificationNames.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "common/twitter/TwitterNotificationNames.h"
#include "attendee/yammer/YammerNotificationNames.h"
#include "platform/logging/Log.h"
#include "platform/runtime/BusyIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/ImageView.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/lounge/pub/LoungeRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "attendee/infra/view/components/player/Greeting.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "attendee/infra/view/setup/VirtualHostJumbotronSetup.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "testsupport/VenueLoopback.h"

#include <QFontInfo>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

namespace vx::attendee::lounge {
namespace {

using common::chat::ChatNotificationNames;
using common::chat::CreateChatPayload;
using platform::mvc::Notification;

const QString SAMPLE_LOUNGE = QStringLiteral("LOUNGE(1,4,0)");
const QString SOCIAL_LOUNGE = QStringLiteral("LOUNGE(1,4,1)");
// Somebody in the lounge's chats, speaking through the chat server only.
const common::chat::test::ScriptedChatServer::Member LEO{-1, QStringLiteral("USR_CHAT_LEO"), QStringLiteral("9103"),
                                                         QStringLiteral("Leo Lounger"), QStringLiteral("Leo")};

class LoungeLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerLounge(context);
    }

    void SetUp() override
    {
        VenueLoopback::SetUp();
        facade()->registerObserver(ChatNotificationNames::CREATE_CHAT, this,
                                   [this](const std::shared_ptr<CreateChatPayload>& chat) { chats << chat; });
        facade()->registerObserver(ChatNotificationNames::FORCE_CLOSE_CHAT, this,
                                   [this](const QString& chatKey) { closed << chatKey; });
        facade()->registerObserver(common::forum::ForumNotificationNames::SHOW_FORUM, this,
                                   [this](const std::shared_ptr<common::forum::ForumPreloadingPayload>& payload) {
                                       forum = payload;
                                   });
        facade()->registerObserver(Names::CHANGE_LOCATION_EFFECT_ENDED, this,
                                   [this] { ++effectsEnded; });
    }

    std::shared_ptr<LoungeModuleMediator> mediator() const
    {
        return mediatorNamed<LoungeModuleMediator>(AttendeeMediatorNames::LOUNGE_MODULE_MEDIATOR);
    }

    // The client in the lounge, the switch effect over; with the chat, the
    // chat feature runs against the scripted chat server.
    void enter(const QString& lounge, bool withChat = false)
    {
        open();
        if (HasFatalFailure())
            return;
        if (withChat)
            startChat();
        if (HasFatalFailure())
            return;
        go(lounge, QStringLiteral("LOUNGE"), 4);
        ASSERT_TRUE(pump([&] {
            const auto m = mediator();
            return m && m->isReady() && effectsEnded > 0 && currentLocation() == lounge;
        })) << qPrintable(operations().join(QLatin1Char(' ')));
        module = mediator()->loungeModule();
    }

    // The chat feature as the init-all command starts it, its chats served
    // by the scripted chat server, where somebody waits in the lounge's rooms.
    void startChat()
    {
        ASSERT_NE(chatServer.listen(), 0);
        server.setAnswer(QStringLiteral("ChatServiceInterface"), QStringLiteral("getChatURL"),
                         platform::amf::Value(chatServer.address(QStringLiteral("lounge"))));
        for (const QString& room : {QStringLiteral("CHAT_LOUNGE_1"), QStringLiteral("CHAT_LOUNGE_COFFEE")})
            chatServer.joinAsParticipant(room, LEO);
        auto command = std::make_shared<common::chat::ChatCommand>();
        command->initializeNotifier(facade());
        command->registerProxies();
        command->registerCommands();
    }
    common::chat::ChatView* popupChat() const
    {
        for (auto* view : application->findChildren<common::chat::ChatView*>())
            if (view != module->chatView() && view->isVisible())
                return view;
        return nullptr;
    }
    common::chat::MobileTextAreaForChat* messagePopup() const
    {
        for (auto* view : application->findChildren<common::chat::MobileTextAreaForChat*>())
            if (view->isVisible())
                return view;
        return nullptr;
    }

    QStringList rows() const { return module->forumsAndChatsList()->rowTexts(); }
    // Taps the row where a finger would, inside the list's viewport.
    void clickRow(int row) const
    {
        platform::ui::List* list = module->forumsAndChatsList()->contentList();
        ASSERT_LT(row, list->model()->rowCount());
        const QRect at = list->view()->visualRect(list->model()->index(row, 0));
        ASSERT_TRUE(list->view()->viewport()->rect().contains(at.center())) << "the row is in sight";
        QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, at.center());
    }
    void chooseListTab(int index) const
    {
        const auto tabs = module->forumsAndChatsList()->tabs()->buttons();
        ASSERT_LT(index, tabs.size());
        ASSERT_TRUE(tabs[index]->isVisible());
        QTest::mouseClick(tabs[index], Qt::LeftButton, {}, tabs[index]->rect().center());
    }

    LoungeModule* module = nullptr;
    common::chat::test::ScriptedChatServer chatServer;
    QList<std::shared_ptr<CreateChatPayload>> chats;
    QStringList closed;
    std::shared_ptr<common::forum::ForumPreloadingPayload> forum; // the last forum asked for
    int effectsEnded = 0;
};

// The sample lounge: one goToLounge with the location's key and node, the
// arrival without body, the tabbed list (forums first), the public chat tab
// alone without social feeds, and the lounge chat started inside the chat
// window only once the switch has ended.
TEST_F(LoungeLoopback, EnteringShowsTheListsAndStartsTheLoungeChatAfterTheSwitch)
{
    enter(SAMPLE_LOUNGE);
    const auto calls = callsTo(QStringLiteral("goToLounge"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().arguments.value(0).toString(), SAMPLE_LOUNGE);
    EXPECT_EQ(calls.first().arguments.value(1).toDouble(), 4);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_FALSE(changed.last());
    EXPECT_TRUE(module->backgroundLoader()->isVisibleTo(module));

    LoungeForumsAndChatsList* list = module->forumsAndChatsList();
    EXPECT_EQ(list->state(), LoungeForumsAndChatsList::STATE_TABBED);
    EXPECT_EQ(list->rowKind(), LoungeForumsAndChatsList::FORUM_ROW);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Lounge Forum")});
    chooseListTab(1);
    EXPECT_EQ(list->rowKind(), LoungeForumsAndChatsList::CHAT_ROW);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Coffee Corner")});
    chooseListTab(0);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Lounge Forum")});

    EXPECT_EQ(module->tabTypes(), QStringList{LoungeModule::PUBLIC_CHAT_TAB});
    EXPECT_EQ(module->currentState(), LoungeModule::STATE_FORUMS_AND_CHATS);
    EXPECT_TRUE(module->chatWindow()->isVisibleTo(module));
    EXPECT_TRUE(list->isVisibleTo(module));
    ASSERT_EQ(chats.size(), 1);
    ASSERT_TRUE(chats.first() && chats.first()->chatFDTO);
    EXPECT_EQ(chats.first()->chatFDTO->chatPk, QStringLiteral("CHAT_LOUNGE_1"));
    EXPECT_EQ(chats.first()->chatView.data(), static_cast<QWidget*>(module->chatView()));
    EXPECT_FALSE(chats.first()->isPopup);
    EXPECT_TRUE(chats.first()->isPublic);
    EXPECT_TRUE(chats.first()->showCloseButton);
    EXPECT_FALSE(chats.first()->autoFocus);
    EXPECT_FALSE(chats.first()->isBusinessCardHidden);
    shoot(module, QStringLiteral("lounge-forums-and-chats.png"));
}

// Rows: the forum row asks for its forum by key and name; the chat row opens
// that chat in a popup of its own beside the lounge's running chat.
TEST_F(LoungeLoopback, RowsOpenTheirChatOrForum)
{
    enter(SAMPLE_LOUNGE, true);
    if (HasFatalFailure())
        return;
    clickRow(0);
    ASSERT_TRUE(forum);
    EXPECT_EQ(forum->forumPkString, QStringLiteral("FORUM_LOUNGE_1"));
    EXPECT_EQ(forum->forumName, QStringLiteral("Lounge Forum"));

    chooseListTab(1);
    const int before = int(chats.size());
    clickRow(0);
    ASSERT_EQ(chats.size(), before + 1);
    const auto& opened = chats.last();
    EXPECT_EQ(opened->chatFDTO->chatPk, QStringLiteral("CHAT_LOUNGE_COFFEE"));
    EXPECT_TRUE(opened->isPopup);
    EXPECT_FALSE(opened->chatView);
    EXPECT_TRUE(opened->isPublic);
    ASSERT_TRUE(pump([&] { return popupChat() && popupChat()->currentState() == common::chat::ChatView::READY_STATE; }))
        << qPrintable(operations().join(' '));
    EXPECT_EQ(chatServer.room(QStringLiteral("CHAT_LOUNGE_COFFEE")).size(), 2) << "the attendee joined Leo there";
}

// The lounge's running chat has no input of its own: its input area is in
// sight, enabled and invites to type; a tap opens the message popup, and
// what is sent there goes to the lounge's chat and comes back into the
// conversation, where the other participant's answer follows.
TEST_F(LoungeLoopback, EmbeddedChatSendsThroughTheMessagePopup)
{
    enter(SAMPLE_LOUNGE, true);
    if (HasFatalFailure())
        return;
    common::chat::ChatView* chat = module->chatView();
    ASSERT_TRUE(pump([&] { return chat->currentState() == common::chat::ChatView::READY_WITHOUT_PARTICIPANTS_STATE; }))
        << qPrintable(operations().join(' '));
    QWidget* area = chat->chatInputGroup();
    ASSERT_TRUE(area->isVisible());
    EXPECT_TRUE(area->isEnabled());
    EXPECT_GT(area->height(), 0);
    ASSERT_TRUE(chat->inputHint());
    EXPECT_TRUE(chat->inputHint()->isVisible());
    EXPECT_EQ(chat->inputHint()->text(), QStringLiteral("Type a Message"));
    EXPECT_TRUE(area->geometry().intersects(area->parentWidget()->rect())) << "inside the chat window";
    shoot(module->chatWindow(), QStringLiteral("lounge-chat-input.png"));

    QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().center());
    ASSERT_TRUE(pump([&] { return messagePopup() != nullptr; }));
    common::chat::MobileTextAreaForChat* popup = messagePopup();
    EXPECT_FALSE(popup->sendBtn()->isEnabled());
    QTest::keyClicks(popup->chatInput(), QStringLiteral("Hello from the lounge"));
    ASSERT_TRUE(popup->sendBtn()->isEnabled());
    QTest::mouseClick(popup->sendBtn(), Qt::LeftButton, {}, popup->sendBtn()->rect().center());
    ASSERT_TRUE(pump([&] { return chat->conversationHtml().contains(QStringLiteral("Hello from the lounge")); }))
        << qPrintable(operations().join(' '));
    EXPECT_EQ(chatServer.callsNamed(QStringLiteral("msgFromClient")).size(), 1);
    EXPECT_TRUE(pump([&] { return messagePopup() == nullptr; })) << "the popup closes once sent";

    chatServer.say(QStringLiteral("CHAT_LOUNGE_1"), LEO.userPk, QStringLiteral("Welcome, glad you came"));
    ASSERT_TRUE(pump([&] { return chat->conversationHtml().contains(QStringLiteral("glad you came")); }));
}

// Typing starts at once after the press on the input area, on the keyboard
// as a person types (the keys go to whatever holds the focus): the message
// popup has every key from the first, in order, at a quick and at a
// person's pace, and what arrives in the chat is the whole message. The
// popup writes at the size of the chat's own input.
TEST_F(LoungeLoopback, TheMessagePopupKeepsEveryKeyTypedFromThePress)
{
    enter(SAMPLE_LOUNGE, true);
    if (HasFatalFailure())
        return;
    onTheStage();
    common::chat::ChatView* chat = module->chatView();
    ASSERT_TRUE(pump([&] {
        return chat->currentState() == common::chat::ChatView::READY_WITHOUT_PARTICIPANTS_STATE
               && reachable(chat->chatInputGroup());
    })) << qPrintable(operations().join(' '));
    struct Typed {
        const char* text;
        int msPerKey;
    };
    for (const Typed t : {Typed{"Hi Leo, where is the keynote?", 40}, Typed{"Hello Leo", 150}}) {
        const QString text = QString::fromLatin1(t.text);
        SCOPED_TRACE(t.text);
        ASSERT_TRUE(press(chat->chatInputGroup()));
        typeAtPace(text, t.msPerKey);
        common::chat::MobileTextAreaForChat* popup = messagePopup();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->chatInput()->toPlainText(), text);
        EXPECT_EQ(QFontInfo(popup->chatInput()->font()).pixelSize(), QFontInfo(chat->chatInput()->font()).pixelSize());
        const int sent = int(chatServer.callsNamed(QStringLiteral("msgFromClient")).size());
        ASSERT_TRUE(press(popup->sendBtn()));
        ASSERT_TRUE(pump([&] { return chatServer.callsNamed(QStringLiteral("msgFromClient")).size() > sent; }));
        const auto call = chatServer.callsNamed(QStringLiteral("msgFromClient")).last();
        QStringList args;
        for (const auto& arg : call.args)
            args << arg.toString();
        EXPECT_TRUE(args.join(QLatin1Char('|')).contains(text)) << qPrintable(args.join(QLatin1Char('|')));
        ASSERT_TRUE(pump([&] { return messagePopup() == nullptr && chat->conversationHtml().contains(text); }));
    }
}

// The social lounge: chats only under the title "Chats", the feed tabs kept;
// every choice of a feed tab asks for its panel over the placeholder; the
// title button widens the chat window and back; leaving closes the lounge
// chat and removes the mediator.
TEST_F(LoungeLoopback, FeedTabsChatSizeAndLeaving)
{
    enter(SOCIAL_LOUNGE);
    if (HasFatalFailure())
        return;
    LoungeForumsAndChatsList* list = module->forumsAndChatsList();
    EXPECT_EQ(list->state(), LoungeForumsAndChatsList::STATE_SINGLE);
    EXPECT_EQ(list->title()->text(), QStringLiteral("Chats"));
    EXPECT_EQ(rows(), (QStringList{"Coffee Corner", "Careers Talk"}));
    EXPECT_EQ(module->tabTypes(),
              (QStringList{LoungeModule::PUBLIC_CHAT_TAB, LoungeModule::TWITTER_TAB, LoungeModule::YAMMER_TAB}));

    QList<std::shared_ptr<common::twitter::CreateTwitterPayload>> twitter;
    QList<std::shared_ptr<attendee::yammer::CreateYammerPayload>> yammer;
    facade()->registerObserver(common::twitter::TwitterNotificationNames::CREATE_TWITTER, this,
                               [&](const std::shared_ptr<common::twitter::CreateTwitterPayload>& payload) {
                                   twitter << payload;
                               });
    facade()->registerObserver(attendee::yammer::YammerNotificationNames::CREATE_YAMMER, this,
                               [&](const std::shared_ptr<attendee::yammer::CreateYammerPayload>& payload) {
                                   yammer << payload;
                               });
    module->selectTab(LoungeModule::TWITTER_TAB);
    EXPECT_TRUE(module->twitterView()->isVisibleTo(module));
    EXPECT_FALSE(module->chatView()->isVisibleTo(module));
    module->selectTab(LoungeModule::PUBLIC_CHAT_TAB);
    module->selectTab(LoungeModule::TWITTER_TAB);
    ASSERT_EQ(twitter.size(), 2);
    EXPECT_EQ(twitter.last()->hashTag, QStringLiteral("#vxsample"));
    EXPECT_EQ(twitter.last()->twitterView, module->twitterView());
    module->selectTab(LoungeModule::YAMMER_TAB);
    ASSERT_EQ(yammer.size(), 1);
    EXPECT_EQ(yammer.first()->feedId, 77);
    EXPECT_EQ(yammer.first()->feedName, QStringLiteral("Sample feed"));
    EXPECT_EQ(yammer.first()->yammerView, module->yammerView());
    EXPECT_TRUE(module->yammerView()->isVisibleTo(module));
    module->selectTab(LoungeModule::PUBLIC_CHAT_TAB);

    const int normal = module->chatWindow()->width();
    EXPECT_EQ(normal, LoungeModule::CHAT_WINDOW_WIDTH);
    EXPECT_EQ(module->chatWindow()->x(), module->chatAndForumsWindowPosition());
    module->chatTitleButton()->click();
    EXPECT_EQ(module->currentState(), LoungeModule::STATE_FORUMS_AND_LARGE_CHATS);
    EXPECT_EQ(module->chatWindow()->width(), LoungeModule::LARGE_CHAT_WINDOW_WIDTH);
    EXPECT_EQ(module->chatWindow()->x(), module->chatWindowLargePosition());
    shoot(module, QStringLiteral("lounge-large-chat.png"));
    module->chatTitleButton()->click();
    EXPECT_EQ(module->currentState(), LoungeModule::STATE_FORUMS_AND_CHATS);
    EXPECT_EQ(module->chatWindow()->width(), normal);
    shoot(module, QStringLiteral("lounge-social.png"));

    go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return !mediator(); }));
    EXPECT_EQ(closed, QStringList{QStringLiteral("CHAT_LOUNGE_SOCIAL")});
}

struct TabCase {
    const char* name;
    bool socialFeedEnabled;
    int twitter; // -1 absent, 0 off, 1 on
    int yammer;
    QStringList tabs;
};

std::shared_ptr<flashproxy::location::LoungeInitDataFDTO> lounge(const TabCase& c)
{
    using namespace flashproxy::location;
    auto data = std::make_shared<LoungeInitDataFDTO>();
    data->locationDetails = std::make_shared<LocationDetailsFDTO>();
    data->locationDetails->localtionPK = SAMPLE_LOUNGE;
    data->locationDetails->socialFeedEnabled = c.socialFeedEnabled;
    if (c.twitter >= 0) {
        data->locationDetails->twitterRollInfo = std::make_shared<TwitterRollInfoFDTO>();
        data->locationDetails->twitterRollInfo->enabled = c.twitter > 0;
    }
    if (c.yammer >= 0) {
        data->locationDetails->yammerRollInfo = std::make_shared<YammerRollInfoFDTO>();
        data->locationDetails->yammerRollInfo->enabled = c.yammer > 0;
    }
    data->locationDetails->locationDesign = std::make_shared<LocationDesignFDTO>();
    data->loungeDesign = std::make_shared<flashproxy::lounge::LoungeDesignFDTO>();
    // No layout record there: the built-in lounge layout stands in.
    data->loungeDesign->boothTemplate = std::make_shared<TemplateFDTO>();
    data->loungeDesign->boothTemplate->mobileTemplateUrl = QStringLiteral("templates/none.jpg");
    return data;
}

// The feed tabs kept by the social switch and the two rolls, decided apart;
// a lounge with neither chats nor forums has no list; without a layout record
// and without a local chat the lounge goes on and starts no chat.
TEST_F(LoungeLoopback, FeedTabsFollowTheSocialSwitchAndTheRolls)
{
    const QString chat = LoungeModule::PUBLIC_CHAT_TAB;
    const QString tw = LoungeModule::TWITTER_TAB;
    const QString ya = LoungeModule::YAMMER_TAB;
    const TabCase cases[] = {
        {"social off, rolls on", false, 1, 1, {chat}},
        {"twitter on, yammer absent", true, 1, -1, {chat, tw}},
        {"twitter off, yammer on", true, 0, 1, {chat, ya}},
        {"both rolls off", true, 0, 0, {chat}},
        {"both rolls on", true, 1, 1, {chat, tw, ya}},
    };
    open();
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        server.setAnswer(QStringLiteral("LocationServiceInterface"), QStringLiteral("goToLounge"),
                         platform::amf::Value(lounge(c)));
        effectsEnded = 0;
        chats.clear();
        go(SAMPLE_LOUNGE, QStringLiteral("LOUNGE"), 4);
        ASSERT_TRUE(pump([&] {
            const auto m = mediator();
            return m && m->isReady() && effectsEnded > 0;
        })) << qPrintable(operations().join(QLatin1Char(' ')));
        module = mediator()->loungeModule();
        EXPECT_EQ(module->tabTypes(), c.tabs);
        EXPECT_FALSE(module->forumsAndChatsList()->isVisibleTo(module));
        EXPECT_TRUE(chats.isEmpty());
        go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
        ASSERT_TRUE(pump([&] { return !mediator() && currentLocation() == QStringLiteral("LOC_MAIN_HALL_1"); }));
        EXPECT_TRUE(closed.isEmpty());
    }
}

// A forum without a name still opens, under an empty name.
TEST_F(LoungeLoopback, ForumRowWithoutANameOpensUnderAnEmptyName)
{
    auto data = lounge({"a nameless forum", false, -1, -1, {}});
    auto nameless = std::make_shared<flashproxy::forum::ForumFDTO>();
    nameless->forumPk = QStringLiteral("FORUM_NAMELESS");
    data->forums = {nameless};
    open();
    server.setAnswer(QStringLiteral("LocationServiceInterface"), QStringLiteral("goToLounge"), platform::amf::Value(data));
    go(SAMPLE_LOUNGE, QStringLiteral("LOUNGE"), 4);
    ASSERT_TRUE(pump([&] { return mediator() && mediator()->isReady() && effectsEnded > 0; }));
    module = mediator()->loungeModule();
    EXPECT_EQ(module->forumsAndChatsList()->state(), LoungeForumsAndChatsList::STATE_SINGLE);
    EXPECT_EQ(module->forumsAndChatsList()->title()->text(), QStringLiteral("Forums"));
    clickRow(0);
    ASSERT_TRUE(forum);
    EXPECT_EQ(forum->forumPkString, QStringLiteral("FORUM_NAMELESS"));
    EXPECT_EQ(forum->forumName, QString());
}

// A lounge the attendee may not enter shows the not-allowed alert and ends
// the switch: the old location's picture goes, nothing is announced.
TEST_F(LoungeLoopback, RefusedLoungeShowsTheAlertAndEndsTheSwitch)
{
    open();
    int errors = 0;
    int alerts = 0;
    facade()->registerObserver(Names::LOCATION_ERROR, this, [&] { ++errors; });
    facade()->registerObserver(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, this, [&](const auto&) { ++alerts; });
    refuse(QStringLiteral("goToLounge"));
    const int announced = int(changed.size());
    go(SAMPLE_LOUNGE, QStringLiteral("LOUNGE"), 4);
    ASSERT_TRUE(pump([&] { return errors > 0; })) << qPrintable(operations().join(' '));
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(changed.size(), announced);
    ASSERT_TRUE(pump([&] {
        for (auto* alert : application->findChildren<infra::AlertWindow*>())
            if (alert->isVisibleTo(application.get()))
                return true;
        return false;
    }));
    for (auto* ghost : application->findChildren<platform::ui::ImageView*>(QStringLiteral("locationGhost")))
        EXPECT_FALSE(ghost->isVisible());
    EXPECT_TRUE(chats.isEmpty());
}

// How the lounge's go-to fails.
struct GoToFailure {
    const char* name;
    bool held;            // never answered; else answered with a fault
    QString alertText;    // a part of the window's message that tells the attendee
};

void PrintTo(const GoToFailure& failure, std::ostream* out)
{
    *out << failure.name;
}

// The warnings logged meanwhile.
struct WarningCapture : platform::logging::LogTarget {
    QStringList events;
    void logEvent(const platform::logging::LogEvent& event) override
    {
        if (event.level == platform::logging::LogLevel::Warn)
            events << event.message;
    }
};

class LoungeGoToFailure : public LoungeLoopback, public ::testing::WithParamInterface<GoToFailure> {
protected:
    void TearDown() override
    {
        server.setHold(LOCATION, GO_TO_LOUNGE, false);
        server.releaseHeld();
        platform::logging::Log::removeTarget(logs);
        LoungeLoopback::TearDown();
    }
    int shownAlerts() const
    {
        int shown = 0;
        for (auto* alert : application->findChildren<infra::AlertWindow*>())
            shown += alert->isVisibleTo(application.get()) ? 1 : 0;
        return shown;
    }
    QString shownAlert() const
    {
        for (auto* alert : application->findChildren<infra::AlertWindow*>())
            if (alert->isVisibleTo(application.get()))
                return alert->message();
        return {};
    }
    bool veiled() const
    {
        auto* veil = application->findChild<QWidget*>(QStringLiteral("loadingFlower"));
        return veil && veil->isVisible();
    }

    static inline const QString LOCATION = QStringLiteral("LocationServiceInterface");
    static inline const QString GO_TO_LOUNGE = QStringLiteral("goToLounge");
    std::shared_ptr<WarningCapture> logs = std::make_shared<WarningCapture>();
};

// A lounge whose go-to fails or never comes: within the switch's bound the
// veil and the picture of the hall go, the attendee is told, a warning is
// logged and the hall is entered again; a late answer changes nothing.
TEST_P(LoungeGoToFailure, EndsTheSwitchBackInTheHall)
{
    const GoToFailure& c = GetParam();
    platform::logging::Log::addTarget(logs);
    open();
    if (HasFatalFailure())
        return;
    if (c.held)
        server.setHold(LOCATION, GO_TO_LOUNGE, true);
    else
        server.setFault(LOCATION, GO_TO_LOUNGE,
                        sampleserver::ServerFault{QStringLiteral("Server.Processing"), QStringLiteral("database down"),
                                                  QString(), {}, {}});
    const int designCalls = int(callsTo(QStringLiteral("getLocationDesign")).size()) + 1;
    const int ended = effectsEnded;
    go(SAMPLE_LOUNGE, QStringLiteral("LOUNGE"), 4);
    if (c.held) {
        ASSERT_TRUE(pump([&] { return server.heldCount() == 1; })) << qPrintable(operations().join(' '));
        EXPECT_TRUE(veiled());
        clock.advance(attendee::LocationNavigation::SWITCH_TIME_OUT_MS);
    }
    ASSERT_TRUE(pump([&] { return !shownAlert().isEmpty() && !veiled(); })) << qPrintable(operations().join(' '));
    EXPECT_TRUE(shownAlert().contains(c.alertText)) << qPrintable(shownAlert());
    EXPECT_EQ(shownAlerts(), 1) << "told once";
    EXPECT_EQ(logs->events.filter(QStringLiteral("Entering LOUNGE ") + SAMPLE_LOUNGE + QStringLiteral(" failed")).size(),
              1) << qPrintable(logs->events.join('\n'));
    for (auto* ghost : application->findChildren<platform::ui::ImageView*>(QStringLiteral("locationGhost")))
        EXPECT_FALSE(ghost->isVisible());

    server.setHold(LOCATION, GO_TO_LOUNGE, false);
    server.releaseHeld();
    ASSERT_TRUE(pump([&] {
        return effectsEnded > ended && int(callsTo(QStringLiteral("getLocationDesign")).size()) > designCalls
               && platform::remoting::test::networkIdle();
    })) << qPrintable(operations().join(' '));
    EXPECT_EQ(currentLocation(), QStringLiteral("LOC_MAIN_HALL_1"));
    EXPECT_FALSE(mediator());
    EXPECT_FALSE(veiled());
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
    EXPECT_TRUE(chats.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, LoungeGoToFailure,
    ::testing::Values(GoToFailure{"answered with a fault", false, QStringLiteral("did not succeed")},
                      GoToFailure{"never answered", true, QStringLiteral("cannot be entered")}),
    [](const ::testing::TestParamInfo<GoToFailure>& info) { return info.param.held ? "NeverAnswered" : "Fault"; });

// A template picture that cannot be shown ends the switch as a refusal does:
// the old location's picture goes, the lounge is not announced.
TEST_F(LoungeLoopback, TemplatePictureThatFailsEndsTheSwitch)
{
    open();
    int errors = 0;
    facade()->registerObserver(Names::LOCATION_ERROR, this, [&] { ++errors; });
    auto data = lounge({"no picture", false, -1, -1, {}});
    // The layout record is there; read as a picture it is none.
    data->loungeDesign->boothTemplate->mobileTemplateUrl = QStringLiteral("templates/lounge1.txt");
    server.setAnswer(QStringLiteral("LocationServiceInterface"), QStringLiteral("goToLounge"),
                     platform::amf::Value(data));
    const int announced = int(changed.size());
    go(SAMPLE_LOUNGE, QStringLiteral("LOUNGE"), 4);
    ASSERT_TRUE(pump([&] { return errors > 0; })) << qPrintable(operations().join(' '));
    EXPECT_EQ(changed.size(), announced);
    for (auto* ghost : application->findChildren<platform::ui::ImageView*>(QStringLiteral("locationGhost")))
        EXPECT_FALSE(ghost->isVisible());
    const auto m = mediator();
    EXPECT_TRUE(!m || !m->isReady());
}

// A lounge whose design has a picture greeting and a picture jumbotron: at
// the end of the switch the jumbotron shows its picture over the template's
// place and the greeting slides in; the mediator hands its notifications on,
// so a foreground video mutes the lounge's media.
TEST_F(LoungeLoopback, GreetingAndJumbotronStartAfterTheSwitch)
{
    enter(QStringLiteral("LOUNGE(1,4,2)"));
    if (HasFatalFailure())
        return;
    const auto m = mediator();
    ASSERT_TRUE(pump([&] {
        return m->locationMedia() && m->locationMedia()->greeting() && m->locationMedia()->greeting()->isOpen;
    }));
    JumbotronPlayer* jumbotron = module->jumbotronPlayer();
    EXPECT_TRUE(jumbotron->isVisibleTo(module));
    const auto record = m->adapter()->refData();
    ASSERT_TRUE(record && record->jumbotronPH);
    EXPECT_EQ(jumbotron->size(), record->jumbotronPH->size());
    const auto vars = infra::sessionVariables(*facade());
    EXPECT_EQ(jumbotron->jumbotron()->imageSource(), vars->kestrovaStaticURL() + QStringLiteral("/halls/tile1.png"));
    EXPECT_EQ(m->locationMedia()->greeting()->parentWidget(), module);

    facade()->sendNotification(Names::MUTE_BACKGROUND_VIDEO, true);
    EXPECT_TRUE(jumbotron->jumbotron()->isMute());
    facade()->sendNotification(Names::MUTE_BACKGROUND_VIDEO, false);
    EXPECT_FALSE(jumbotron->jumbotron()->isMute());
}

} // namespace
} // namespace vx::attendee::lounge
