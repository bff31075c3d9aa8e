// The template booth end to end: the client opened on the sample event on a
// tablet, booths entered, against the sample server over loopback.
#include "attendee/booth/BoothNotificationNames.h"
#include "attendee/booth/control/BoothLocation.h"
#include "attendee/booth/view/InformationPanelWrapperI.h"
#include "attendee/booth/view/adapters/BoothAdapter.h"
#include "attendee/booth/view/components/BoothInformationMenu.h"
#include "attendee/booth/view/components/BoothTicker.h"
#include "attendee/booth/view/components/BoothComstandTypeConstants.h"
#include "attendee/booth/view/events/BoothEvent.h"
#include "attendee/booth/view/components/BoothWelcomeMessageWindowView.h"
#include "attendee/booth/view/mediators/BoothWelcomeMessageWindowMediator.h"
#include "attendee/booth/view/module/BoothModule.h"
#include "attendee/booth/view/module/BoothModuleMediator.h"
#include "attendee/information/InformationPanelNotificationNames.h"
#include "attendee/information/control/InformationPanelCommand.h"
#include "attendee/information/control/payloads/ShowInformationPanelNotificationPayload.h"
#include "attendee/information/view/wrappers/BoothInformationPanelWrapper.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/components/CommunicationPanel.h"
#include "attendee/infra/view/templates/TemplateRecords.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/forum/ForumNotificationNames.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "common/infra/view/popup/TitleWindowTestSupport.h"
#include "common/twitter/TwitterNotificationNames.h"
#include "platform/runtime/BusyIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "testsupport/VenueLoopback.h"

#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "platform/ui/List.h"

#include <QAbstractItemModel>
#include <QListView>
#include <QPointer>
#include <QScopeGuard>

namespace vx::attendee::booth {
namespace {

using common::chat::ChatNotificationNames;
using infra::test::windowOf;

const QString TEMPLATE_BOOTH = QStringLiteral("BOOTH(1,6,601)");
const QString LIST_MENU_BOOTH = QStringLiteral("BOOTH(1,13,603)");
const QString WIDE_WALL_BOOTH = QStringLiteral("BOOTH(1,14,604)");
const QString BACKGROUND_BOOTH = QStringLiteral("BOOTH(1,16,606)");

class BoothLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerBooth(context);
        // The booths hold the kiosk's own holder, as in the client.
        information::registerInformation(context);
    }

    void SetUp() override
    {
        VenueLoopback::SetUp();
        facade()->registerObserver(common::twitter::TwitterNotificationNames::SHOW_TWITTER_POPUP, this,
                                   [this](const QString& tag) { twitterTags << tag; });
        facade()->registerObserver(ChatNotificationNames::CREATE_CHAT, this,
                                   [this](const std::shared_ptr<common::chat::CreateChatPayload>& chat) {
                                       chats << chat;
                                   });
        facade()->registerObserver(ChatNotificationNames::FORCE_CLOSE_CHAT, this,
                                   [this](const QString& chatKey) { closedChats << chatKey; });
        facade()->registerObserver(
            ChatNotificationNames::SHOW_CHAT_INVITE_REP_WINDOW, this,
            [this](const std::shared_ptr<common::chat::ShowChatInviteRepWindowPayload>& prompt) { repPrompts << prompt; });
        facade()->registerObserver(common::forum::ForumNotificationNames::SHOW_FORUM, this,
                                   [this](const std::shared_ptr<common::forum::ForumPreloadingPayload>& payload) {
                                       openedForums << payload;
                                   });
        facade()->registerObserver(networking::NetworkingNotificationNames::REPS_ENABLED, this,
                                   [this](bool enabled) { repsEnabled << enabled; });
        facade()->registerObserver(
            information::InformationPanelNotificationNames::ATTACH_INFORMATION_PANEL, this,
            [this](const std::shared_ptr<information::ShowInformationPanelNotificationPayload>& payload) {
                attached << payload;
            });
        facade()->registerObserver(Names::CHANGE_LOCATION_EFFECT_ENDED, this,
                                   [this] { ++effectsEnded; });
    }

    std::shared_ptr<BoothModuleMediator> mediator() const
    {
        return mediatorNamed<BoothModuleMediator>(AttendeeMediatorNames::BOOTH_MODULE_MEDIATOR);
    }

    void enter(const QString& booth, double node)
    {
        if (!application) {
            open();
            if (HasFatalFailure())
                return;
            onTheStage();
            if (HasFatalFailure())
                return;
        }
        const int before = effectsEnded;
        go(booth, QStringLiteral("BOOTH"), node);
        ASSERT_TRUE(pump([&] {
            const auto m = mediator();
            return m && m->isComplete() && effectsEnded > before && currentLocation() == booth;
        })) << qPrintable(operations().join(QLatin1Char(' ')));
        module = mediator()->boothModule();
        adapter = dynamic_cast<BoothAdapter*>(mediator()->adapter());
    }

    QStringList standLabels() const
    {
        QStringList out;
        CommunicationPanel* panel = adapter ? adapter->mobileCommunicationPanel() : nullptr;
        if (!panel)
            return out;
        QAbstractItemModel* model = panel->list1()->view()->model();
        for (int i = 0; i < model->rowCount(); ++i)
            out << model->data(model->index(i, 0)).toString();
        return out;
    }
    // Presses the stand's row of that label where it shows.
    void tapStand(const QString& label)
    {
        const int row = int(standLabels().indexOf(label));
        ASSERT_GE(row, 0) << qPrintable(label);
        tapRow(adapter->mobileCommunicationPanel()->list1(), row);
    }
    void tapRow(platform::ui::List* list, int row)
    {
        QListView* view = list->view();
        tap(view->viewport(), view->visualRect(view->model()->index(row, 0)).center());
    }

    information::BoothInformationPanelWrapper* kiosk() const
    {
        return module ? dynamic_cast<information::BoothInformationPanelWrapper*>(module->informationPanel()) : nullptr;
    }
    bool kioskShows() const
    {
        return kiosk() && kiosk()->informationPanelWindow() && kiosk()->informationPanelWindow()->isVisible();
    }
    // Closes the kiosk by its window's close button.
    void closeKiosk()
    {
        ASSERT_TRUE(kioskShows());
        tap(qobject_cast<QWidget*>(kiosk()->closeButton()));
        ASSERT_TRUE(pump([&] { return !kioskShows(); }));
        EXPECT_FALSE(kiosk()->isVisible());
    }

    std::shared_ptr<BoothWelcomeMessageWindowMediator> welcome() const
    {
        return mediatorNamed<BoothWelcomeMessageWindowMediator>(
            AttendeeMediatorNames::BOOTH_WELCOME_MESSAGE_WINDOW_MEDIATOR);
    }
    // Closes the welcome window, if one opened, by its close button.
    void closeWelcome()
    {
        const auto window = welcome();
        if (!window)
            return;
        auto* frame = qobject_cast<infra::TitleWindowAttendee*>(windowOf(window->welcomeView()));
        ASSERT_TRUE(frame);
        tap(frame->findPart<platform::ui::Button>(QStringLiteral("closeButton")));
        ASSERT_TRUE(pump([&] { return !welcome(); }));
    }
    // The welcome window's button of that label, where it shows.
    platform::ui::Button* welcomeButton(const QString& label) const
    {
        const auto window = welcome();
        QWidget* frame = window ? windowOf(window->welcomeView()) : nullptr;
        if (!frame)
            return nullptr;
        for (auto* button : frame->findChildren<platform::ui::Button*>())
            if (button->label() == label && button->isVisible())
                return button;
        return nullptr;
    }

    // The pictures loaded; the ticker's text stopped where its pass begins to
    // show, as the effects of the tests end at once.
    void settleForPicture()
    {
        for (int i = 0; i < 30; ++i)
            pump([] { return true; });
        if (BoothTicker* ticker = module->ticker(); ticker && ticker->movingText())
            ticker->movingText()->move(0, 0);
    }

    BoothModule* module = nullptr;
    BoothAdapter* adapter = nullptr;
    int effectsEnded = 0;
    // The hashtags the Twitter popup was asked to show, in order.
    QStringList twitterTags;
    QList<std::shared_ptr<common::chat::CreateChatPayload>> chats;
    QStringList closedChats;
    QList<std::shared_ptr<common::chat::ShowChatInviteRepWindowPayload>> repPrompts;
    QList<std::shared_ptr<common::forum::ForumPreloadingPayload>> openedForums;
    QList<bool> repsEnabled;
    QList<std::shared_ptr<information::ShowInformationPanelNotificationPayload>> attached;
};

// The plain template booth: one goToBooth for the pending key and node, the
// template filled (slogan, logo, ticker, Information button, the stand with
// its entries in order), representatives enabled, the welcome window opened
// with both buttons, the arrival carrying the template's record.
TEST_F(BoothLoopback, EnteringTheTemplateBoothFillsIt)
{
    enter(TEMPLATE_BOOTH, 6);
    const auto calls = callsTo(QStringLiteral("goToBooth"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().arguments.value(0).toString(), TEMPLATE_BOOTH);
    EXPECT_EQ(calls.first().arguments.value(1).toDouble(), 6);
    ASSERT_TRUE(adapter);
    ASSERT_TRUE(adapter->sloganLabel());
    EXPECT_EQ(adapter->sloganLabel()->text(), QStringLiteral("Measuring what matters"));
    EXPECT_TRUE(module->logo()->isVisibleTo(module));
    EXPECT_TRUE(module->ticker()->text().startsWith(QStringLiteral("New: the NW-200 field meter\t\t\t\t\t\t")));
    ASSERT_TRUE(adapter->informationButton());
    EXPECT_EQ(adapter->informationButton()->label(), QStringLiteral("Information"));
    EXPECT_FALSE(adapter->informationMenu());
    EXPECT_EQ(standLabels(), (QStringList{"Invite rep to chat", "Booth Chat", "Forums", "Visit us on Twitter",
                                          "Visit us on Facebook", "Visit us on LinkedIn"}));
    EXPECT_TRUE(adapter->mobileCommunicationPanel()->isVisibleTo(module));
    ASSERT_FALSE(repsEnabled.isEmpty());
    EXPECT_TRUE(repsEnabled.last());
    ASSERT_FALSE(changed.isEmpty());
    ASSERT_TRUE(changed.last());
    EXPECT_TRUE(std::dynamic_pointer_cast<BoothRefData>(changed.last()->refData));
    EXPECT_FALSE(changed.last()->hasGreeting);
    const auto window = welcome();
    ASSERT_TRUE(window);
    const auto buttons = window->welcomeView()->popupButtons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons.at(0).label, QStringLiteral("Join a booth chat"));
    EXPECT_EQ(buttons.at(1).label, QStringLiteral("Chat with rep"));
    EXPECT_TRUE(window->welcomeView()->message()->text().contains(QStringLiteral("our site")));
    shoot(windowOf(window->welcomeView()), QStringLiteral("booth-welcome-window.png"));
    closeWelcome();
    settleForPicture();
    shoot(module, QStringLiteral("booth-template.png"));
}

// The booth a module was made for is the one it asks for and shows, whatever
// the main proxy holds as pending meanwhile: here another booth, put there
// after the design answered and before the booth's module is made.
TEST_F(BoothLoopback, TheBoothsModuleAsksForTheBoothItWasMadeFor)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    onTheStage();
    const auto replaced = replacePendingOnceTheDesignAnswers(
        std::make_shared<infra::ChangeLocationPayload>(
            LIST_MENU_BOOTH, flashproxy::LocationTypeConstants::BOOTH, 13));
    go(TEMPLATE_BOOTH, QStringLiteral("BOOTH"), 6);
    ASSERT_TRUE(pump([&] {
        const auto m = mediator();
        return m && m->isComplete();
    })) << qPrintable(operations().join(QLatin1Char(' ')));
    ASSERT_TRUE(*replaced);
    const auto calls = callsTo(QStringLiteral("goToBooth"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().arguments.value(0).toString(), TEMPLATE_BOOTH);
    EXPECT_EQ(calls.first().arguments.value(1).toDouble(), 6);
    adapter = dynamic_cast<BoothAdapter*>(mediator()->adapter());
    ASSERT_TRUE(adapter && adapter->sloganLabel());
    EXPECT_EQ(adapter->sloganLabel()->text(), QStringLiteral("Measuring what matters"));
}

// The booth's own ways into its kiosk, pressed where they show: the template
// booth's Information button opens it with nothing chosen, a row of the
// list-menu booth's list on that row's label. The kiosk's window shows over
// the booth and closes by its close button, and the way in answers again.
TEST_F(BoothLoopback, TheInformationButtonAndTheListMenuOpenTheKiosk)
{
    const struct {
        const char* name;
        QString booth;
        double node;
        int row; // of the list menu; none: the Information button
        QString selected;
    } cases[] = {
        {"the Information button", TEMPLATE_BOOTH, 6, -1, QString()},
        {"a row of the list menu", LIST_MENU_BOOTH, 13, 1, QStringLiteral("PRODUCTS")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.booth, c.node);
        if (HasFatalFailure())
            return;
        closeWelcome();
        ASSERT_TRUE(kiosk()) << "the booth holds no kiosk of its own";
        EXPECT_FALSE(kiosk()->isVisible()) << "closed on entry";
        QWidget* way = adapter->informationButton();
        if (c.row >= 0)
            way = adapter->informationMenu() ? adapter->informationMenu()->rows().value(c.row) : nullptr;
        ASSERT_TRUE(way);
        for (int round = 0; round < 2; ++round) {
            const qsizetype before = attached.size();
            tap(way);
            ASSERT_EQ(attached.size(), before + 1) << "round " << round;
            const auto payload = attached.last();
            ASSERT_TRUE(payload);
            EXPECT_EQ(payload->selectedNode, c.selected);
            ASSERT_TRUE(pump([&] { return kioskShows(); })) << "round " << round;
            const infra::TitleWindowAttendee* window =
                kiosk()->information::InformationPanelWrapper::informationPanelWindow();
            EXPECT_TRUE(window->title().contains(QStringLiteral("Information Kiosk")));
            closeKiosk();
            if (HasFatalFailure())
                return;
        }
    }
}

// The stand follows the booth's pushed live locations: the representative
// leaving turns the invitation into a message, coming back turns it back;
// a push about another booth changes nothing.
TEST_F(BoothLoopback, TheStandFollowsRepresentativePushes)
{
    enter(TEMPLATE_BOOTH, 6);
    EXPECT_EQ(standLabels().value(0), QStringLiteral("Invite rep to chat"));
    server.pushNamed(QStringLiteral("booth601RepLeft"));
    ASSERT_TRUE(pump([&] { return standLabels().value(0) == QStringLiteral("Send a message"); }));
    EXPECT_FALSE(mediator()->isRepOnline());
    server.pushNamed(QStringLiteral("booth603RepCame"));
    server.pushNamed(QStringLiteral("booth601RepCame"));
    ASSERT_TRUE(pump([&] { return standLabels().value(0) == QStringLiteral("Invite rep to chat"); }));
    EXPECT_TRUE(mediator()->isRepOnline());
}

// The stand's actions, each row pressed where it shows: the booth chat asked
// for by the booth's key and opened as a public popup; a forum of the
// sub-menu by its key; the representative's prompt; the social pages through
// the one gate, tracked only when one opened.
TEST_F(BoothLoopback, TheStandsActionsOnTheWire)
{
    enter(TEMPLATE_BOOTH, 6);
    closeWelcome();
    tapStand(QStringLiteral("Booth Chat"));
    ASSERT_TRUE(pump([&] { return !chats.isEmpty(); }));
    const auto calls = callsTo(QStringLiteral("getBoothChat"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().arguments.value(0).toString(), TEMPLATE_BOOTH);
    const auto chat = chats.last();
    EXPECT_EQ(chat->chatFDTO->chatPk, QStringLiteral("CHAT_BOOTH_PUBLIC_1"));
    EXPECT_TRUE(chat->isPublic);
    EXPECT_TRUE(chat->isPopup);
    EXPECT_TRUE(chat->autoFocus);
    EXPECT_EQ(chat->alternativeTitle, QStringLiteral("Booth Chat"));

    tapStand(QStringLiteral("Invite rep to chat"));
    ASSERT_EQ(repPrompts.size(), 1);
    const auto prompt = repPrompts.last();
    EXPECT_EQ(prompt->boothPK, TEMPLATE_BOOTH);
    EXPECT_EQ(prompt->boothName, QStringLiteral("Product Booth"));
    EXPECT_FALSE(prompt->isSendAMessage);

    // A forum of the "Forums" sub-menu, which opens beside the stand.
    tapStand(QStringLiteral("Forums"));
    SubMenu* forums = adapter->mobileCommunicationPanel()->subMenu();
    ASSERT_TRUE(forums);
    ASSERT_TRUE(forums->isVisible());
    QStringList names;
    for (int i = 0; i < forums->list2()->view()->model()->rowCount(); ++i)
        names << forums->list2()->view()->model()->index(i, 0).data().toString();
    const int ideas = int(names.indexOf(QStringLiteral("Product ideas")));
    ASSERT_GE(ideas, 0) << qPrintable(names.join(QLatin1Char('|')));
    tapRow(forums->list2(), ideas);
    ASSERT_EQ(openedForums.size(), 1);
    EXPECT_FALSE(adapter->mobileCommunicationPanel()->subMenu());
    const auto opened = openedForums.last();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->forumPkString, QStringLiteral("FORUM_BOOTH_2"));
    EXPECT_EQ(opened->forumName, QStringLiteral("Product ideas"));

    server.clearLog();
    tapStand(QStringLiteral("Visit us on Twitter"));
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.last().url, QStringLiteral("https://twitter.example.invalid/northwind"));
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("trackSocialMedia")).isEmpty(); }));
    server.clearLog();
    tapStand(QStringLiteral("Visit us on Facebook"));
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(browser.opened.last().url, QStringLiteral("https://facebook.example.invalid/northwind"));
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("trackSocialMedia")).isEmpty(); }));
}

// The welcome window's buttons act on its own booth: "Join a booth chat"
// asks for that booth's chat and closes the window. The window goes with its
// booth: walking on with it open leaves nothing of it over the next screen,
// and coming back opens the booth's own window again.
TEST_F(BoothLoopback, TheWelcomeWindowsButtonsActOnItsOwnBoothAndItGoesWithIt)
{
    enter(TEMPLATE_BOOTH, 6);
    auto window = welcome();
    ASSERT_TRUE(window);
    tap(welcomeButton(QStringLiteral("Join a booth chat")));
    ASSERT_TRUE(pump([&] { return !welcome() && !chats.isEmpty(); }));
    EXPECT_EQ(callsTo(QStringLiteral("getBoothChat")).size(), 1);

    // Back in again: the window opens again; then the attendee walks on with it open.
    go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1"); }));
    enter(TEMPLATE_BOOTH, 6);
    window = welcome();
    ASSERT_TRUE(window);
    QPointer<QWidget> frame = windowOf(window->welcomeView());
    ASSERT_TRUE(frame && frame->isVisible());
    QWidget* top = frame->window();
    const QPoint centre = frame->mapTo(top, frame->rect().center());
    window.reset();
    enter(LIST_MENU_BOOTH, 13);
    ASSERT_TRUE(pump([&] { return !welcome() && (!frame || !frame->isVisible()); }));
    // Nothing of it takes a press at its place over the next booth.
    for (QWidget* w = top->childAt(centre); w; w = w->parentWidget())
        EXPECT_FALSE(qobject_cast<infra::TitleWindowAttendee*>(w)) << qPrintable(w->objectName());
    enter(TEMPLATE_BOOTH, 6);
    ASSERT_TRUE(welcome());
    EXPECT_TRUE(welcome()->welcomeView()->message()->text().contains(QStringLiteral("our site")));
    go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1") && !mediator() && !welcome(); }));
}

// Leaving a booth leaves the facade clean: no booth mediator, no welcome
// command, no booth binding; the booth's open chat is closed.
TEST_F(BoothLoopback, LeavingTheBoothLeavesTheFacadeClean)
{
    enter(TEMPLATE_BOOTH, 6);
    EXPECT_TRUE(facade()->hasCommand(BoothNotificationNames::OPEN_BOOTH_WELCOME_MESSAGE));
    EXPECT_TRUE(facade()->hasCommand(BoothNotificationNames::START_UP_BOOTH));
    go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1") && !mediator(); }));
    EXPECT_FALSE(facade()->hasCommand(BoothNotificationNames::OPEN_BOOTH_WELCOME_MESSAGE));
    EXPECT_FALSE(facade()->hasCommand(BoothNotificationNames::START_UP_BOOTH));
    EXPECT_FALSE(facade()->hasCommand(BoothNotificationNames::UNREGISTER_BOOTH));
    EXPECT_FALSE(facade()->hasMediator(AttendeeMediatorNames::BOOTH_MODULE_MEDIATOR + QStringLiteral("GLOBAL_PK")));
    EXPECT_FALSE(
        facade()->hasMediator(AttendeeMediatorNames::INFORMATION_PANEL_MEDIATOR + QStringLiteral("GLOBAL_PK")));
    EXPECT_FALSE(facade()->hasMediator(AttendeeMediatorNames::BOOTH_WELCOME_MESSAGE_WINDOW_MEDIATOR
                                       + QStringLiteral("GLOBAL_PK")));
    ASSERT_FALSE(closedChats.isEmpty());
    EXPECT_EQ(closedChats.last(), QStringLiteral("CHAT_BOOTH_PUBLIC_1"));
}

// The list-menu booth (template 101): the information labels as a list at
// the Information spot and no button; a row opens the kiosk on its label;
// the representative offline offers a message; the Twitter roll gives "Tweets".
TEST_F(BoothLoopback, TheListMenuBoothListsItsInformation)
{
    enter(LIST_MENU_BOOTH, 13);
    ASSERT_TRUE(adapter);
    EXPECT_FALSE(adapter->informationButton());
    ASSERT_TRUE(adapter->informationMenu());
    const auto rows = adapter->informationMenu()->rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(1)->text(), QStringLiteral("Our gear"));
    EXPECT_EQ(standLabels(), (QStringList{"Send a message", "Forums", "Visit us on Twitter", "Tweets"}));
    EXPECT_FALSE(welcome());
    tapStand(QStringLiteral("Tweets"));
    EXPECT_EQ(twitterTags, QStringList{QStringLiteral("#bluepeak")});
    settleForPicture();
    shoot(module, QStringLiteral("booth-list-menu.png"));
    // A representative coming online: the panel invites.
    server.pushNamed(QStringLiteral("booth603RepCame"));
    ASSERT_TRUE(pump([&] { return standLabels().value(0) == QStringLiteral("Invite rep to chat"); }));
}

// The list-menu booth's stand around its kiosk, each information row chosen
// where it shows: while the kiosk is open its window lies over the stand and
// draws there (the attendee sees the kiosk, not rows hidden under it); once
// closed by its close button, every row of the stand and of the list is what
// a press at its centre reaches again, and "Tweets" and "Visit us on
// Twitter" pressed there act.
TEST_F(BoothLoopback, TheListMenuBoothsStandAnswersAgainAfterEachInformationChoice)
{
    enter(LIST_MENU_BOOTH, 13);
    if (HasFatalFailure())
        return;
    closeWelcome();
    ASSERT_TRUE(adapter->informationMenu());
    QListView* stand = adapter->mobileCommunicationPanel()->list1()->view();
    const auto standRowCentre = [&](int row) {
        return stand->visualRect(stand->model()->index(row, 0)).center();
    };
    QStringList tweets; // the hashtags whose rolls were asked for
    facade()->registerObserver(common::twitter::TwitterNotificationNames::SHOW_TWITTER_POPUP, &tweets,
                               [&tweets](const QString& hashTag) { tweets << hashTag; });
    const auto forget = qScopeGuard(
        [&] { facade()->removeObserver(common::twitter::TwitterNotificationNames::SHOW_TWITTER_POPUP, &tweets); });
    const int choices = int(adapter->informationMenu()->rows().size());
    ASSERT_GT(choices, 0);
    for (int choice = 0; choice < choices; ++choice) {
        SCOPED_TRACE(choice);
        tap(adapter->informationMenu()->rows().value(choice));
        ASSERT_TRUE(pump([&] { return kioskShows(); }));
        platform::ui::Effect::finishAll();
        QWidget* window = kiosk()->informationPanelWindow();
        const QImage drawn = window->grab().toImage();
        for (int row = 0; row < stand->model()->rowCount(); ++row) {
            const QPoint at = standRowCentre(row);
            QWidget* hit = vx::test::widgetAt(stand->viewport(), at);
            if (hit == stand->viewport())
                continue;
            ASSERT_TRUE(window->isAncestorOf(hit)) << "stand row " << row << " lies under " << qPrintable(hit->objectName());
            const QPoint inWindow = window->mapFrom(window->window(), stand->viewport()->mapTo(window->window(), at));
            EXPECT_EQ(qAlpha(drawn.pixel(inWindow)), 255) << "the kiosk draws nothing over stand row " << row;
        }
        closeKiosk();
        if (HasFatalFailure())
            return;
        for (int row = 0; row < stand->model()->rowCount(); ++row)
            EXPECT_EQ(vx::test::widgetAt(stand->viewport(), standRowCentre(row)), stand->viewport())
                << "stand row " << qPrintable(stand->model()->index(row, 0).data().toString());
        for (auto* information : adapter->informationMenu()->rows())
            EXPECT_TRUE(reachable(information)) << qPrintable(information->text());

        const qsizetype shownBefore = tweets.size();
        tapStand(QStringLiteral("Tweets"));
        ASSERT_EQ(tweets.size(), shownBefore + 1);
        EXPECT_EQ(tweets.last(), QStringLiteral("#bluepeak"));
        const qsizetype openedBefore = browser.opened.size();
        tapStand(QStringLiteral("Visit us on Twitter"));
        ASSERT_EQ(browser.opened.size(), openedBefore + 1);
        EXPECT_EQ(browser.opened.last().url, QStringLiteral("https://twitter.example.invalid/bluepeak"));
    }
}

// The wide media-wall booth takes its template's wide-wall flag.
TEST_F(BoothLoopback, TheWideMediaWallBoothIsWide)
{
    enter(WIDE_WALL_BOOTH, 14);
    ASSERT_TRUE(adapter);
    EXPECT_TRUE(adapter->isWideMediaWall());
    EXPECT_TRUE(adapter->isInformationOnLeft());
    EXPECT_FALSE(module->jumbotronPlayer()->isVisibleTo(module));
    settleForPicture();
    shoot(module, QStringLiteral("booth-wide-media-wall.png"));
}

// The booth on its own background (template id 1500) loads the design's
// background and finishes without adapter; without a background address it
// finishes at once: the navigation's busy indicator never hangs.
TEST_F(BoothLoopback, TheBackgroundBoothFinishesWithOrWithoutItsPicture)
{
    enter(BACKGROUND_BOOTH, 16);
    EXPECT_FALSE(mediator()->adapter());
    EXPECT_EQ(module->currentState(), BoothModule::FULLY_CUSTOMIZED);
    EXPECT_TRUE(module->backgroundImage()->isVisibleTo(module));
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_FALSE(changed.last());

    go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1") && !mediator(); }));
    // The same booth, its design without a background.
    auto design = std::make_shared<flashproxy::location::LocationDesignFDTO>();
    design->locationDisplayType = QStringLiteral("NORMAL");
    auto record = std::make_shared<flashproxy::booth::BoothInitDataFDTO>();
    record->locationDetails = std::make_shared<flashproxy::location::LocationDetailsFDTO>();
    record->locationDetails->localtionPK = BACKGROUND_BOOTH;
    record->locationDetails->locationType = QStringLiteral("BOOTH");
    record->locationDetails->nodeId = 16;
    record->locationDetails->locationDesign = design;
    record->boothDesign = std::make_shared<flashproxy::booth::BoothDesignFDTO>();
    record->boothDesign->boothTemplate = std::make_shared<flashproxy::location::TemplateFDTO>();
    record->boothDesign->boothTemplate->templateId = 1500;
    record->repOnlineStatus = QStringLiteral("OFFLINE");
    server.setAnswer(QStringLiteral("LocationServiceInterface"), QStringLiteral("goToBooth"),
                     platform::amf::Value(record));
    enter(BACKGROUND_BOOTH, 16);
    EXPECT_TRUE(mediator()->isComplete());
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
}

} // namespace
} // namespace vx::attendee::booth
