// The fully customised booth end to end: the client opened on the sample
// event on a tablet, the Design Studio booth entered, against the sample
// server over loopback, on the virtual clock.
#include "attendee/booth/fullyCustomized/BoothFullyCustomizedLocation.h"

#include "attendee/booth/BoothNotificationNames.h"
#include "attendee/booth/fullyCustomized/view/BoothFullyCustomizedModule.h"
#include "attendee/booth/fullyCustomized/view/BoothFullyCustomizedStyle.h"
#include "attendee/booth/fullyCustomized/view/mediators/BoothFullyCustomizedModuleMediator.h"
#include "attendee/booth/view/components/BoothTicker.h"
#include "attendee/information/InformationPanelNotificationNames.h"
#include "attendee/information/control/InformationPanelCommand.h"
#include "attendee/information/control/payloads/ShowInformationPanelNotificationPayload.h"
#include "attendee/information/view/wrappers/BoothInformationPanelWrapper.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/components/CommunicationPanel.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/infra/view/components/player/PlayerComponentEventNames.h"
#include "attendee/infra/view/components/player/PlayerControls.h"
#include "attendee/infra/view/templates/XMLTemplateLoader.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/forum/ForumNotificationNames.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "platform/runtime/BusyIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/messageboard/pub/MessageBoardRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "platform/ui/List.h"
#include "testsupport/VenueLoopback.h"

#include <QAbstractItemModel>
#include <QListView>

namespace vx::attendee::booth {
namespace {

using platform::mvc::Notification;

const QString STUDIO = QStringLiteral("BOOTH(1,12,602)");

std::shared_ptr<flashproxy::MultilingualTextFDTO> text(const QString& shown)
{
    auto t = std::make_shared<flashproxy::MultilingualTextFDTO>();
    t->displayName = shown;
    return t;
}

// A booth answer of the test's own: the studio's keys, the given status,
// theme address and phrases, and nothing else.
std::shared_ptr<flashproxy::booth::BoothInitDataFDTO> booth(const QString& status, const QString& theme,
                                                            const QStringList& phrases = {})
{
    auto b = std::make_shared<flashproxy::booth::BoothInitDataFDTO>();
    b->locationDetails = std::make_shared<flashproxy::location::LocationDetailsFDTO>();
    b->locationDetails->localtionPK = STUDIO;
    b->locationDetails->locationType = QStringLiteral("BOOTH");
    b->locationDetails->nodeId = 12;
    b->locationDetails->name = text(QStringLiteral("Design Studio Booth"));
    b->locationDetails->locationDesign = std::make_shared<flashproxy::location::LocationDesignFDTO>();
    b->locationDetails->locationDesign->locationDisplayType = QStringLiteral("FULLY_CUSTOMIZED");
    b->boothDesign = std::make_shared<flashproxy::booth::BoothDesignFDTO>();
    if (!theme.isNull()) {
        b->boothDesign->boothTemplate = std::make_shared<flashproxy::location::TemplateFDTO>();
        b->boothDesign->boothTemplate->templateId = 22;
        b->boothDesign->boothTemplate->mobileTemplateUrl = theme;
    }
    b->boothData = std::make_shared<flashproxy::booth::BoothDataFDTO>();
    b->boothData->sendMessageEnabled = true;
    b->boothData->inviteRepToChatEnabled = true;
    b->boothResourcesConfiguration = std::make_shared<flashproxy::booth::BoothResourcesConfigurationFDTO>();
    for (const QString& phrase : phrases) {
        auto m = std::make_shared<flashproxy::messageboard::MessageFDTO>();
        m->messageText = text(phrase);
        b->messages << m;
    }
    b->repOnlineStatus = status;
    return b;
}

class BoothFullyCustomizedLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerBoothFullyCustomized(context);
        // The booth holds the kiosk's own holder, as in the client.
        information::registerInformation(context);
    }

    void SetUp() override
    {
        VenueLoopback::SetUp();
        facade()->registerObserver(Names::CHANGE_LOCATION_EFFECT_ENDED, this,
                                   [this] { ++effectsEnded; });
        facade()->registerObserver(Names::LOCATION_ERROR, this, [this] { ++errors; });
    }

    std::shared_ptr<BoothFullyCustomizedModuleMediator> mediator() const
    {
        return mediatorNamed<BoothFullyCustomizedModuleMediator>(
            AttendeeMediatorNames::BOOTH_FULLY_CUSTOMIZED_MODULE_MEDIATOR);
    }

    // The client in the studio, announced and the switch effect over.
    BoothFullyCustomizedModule* enter()
    {
        open();
        if (HasFatalFailure())
            return nullptr;
        onTheStage();
        if (HasFatalFailure())
            return nullptr;
        const int ended = effectsEnded;
        go(STUDIO, QStringLiteral("BOOTH"), 12);
        EXPECT_TRUE(pump([&] { return mediator() && effectsEnded > ended && currentLocation() == STUDIO; }))
            << qPrintable(operations().join(QLatin1Char(' '))) << " mediator " << bool(mediator()) << " ended "
            << effectsEnded - ended << " at " << qPrintable(currentLocation());
        const auto m = mediator();
        return m ? m->boothModule() : nullptr;
    }

    // The entries' labels of the communication panel, in order.
    static QStringList entries(BoothFullyCustomizedModule* module)
    {
        QStringList labels;
        const QAbstractItemModel* model = module->mobileCommunicationPanel()->list1()->model();
        for (int row = 0; model && row < model->rowCount(); ++row)
            labels << model->index(row, 0).data().toString();
        return labels;
    }

    // Presses a row of a list where it shows.
    void tapRow(platform::ui::List* list, int row)
    {
        ASSERT_GE(row, 0);
        QListView* view = list->view();
        tap(view->viewport(), view->visualRect(view->model()->index(row, 0)).center());
    }

    // Closes the welcome window, if one opened, by its close button.
    void closeWelcome()
    {
        const auto welcome = [this] {
            return mediatorNamed<infra::BaseMediator>(AttendeeMediatorNames::BOOTH_WELCOME_MESSAGE_WINDOW_MEDIATOR);
        };
        if (!welcome())
            return;
        infra::TitleWindowAttendee* frame = nullptr;
        for (auto* w : application->findChildren<infra::TitleWindowAttendee*>())
            if (w->isVisible())
                frame = w;
        ASSERT_TRUE(frame);
        tap(frame->findPart<platform::ui::Button>(QStringLiteral("closeButton")));
        ASSERT_TRUE(pump([&] { return !welcome(); }));
    }

    static QString statusText(BoothFullyCustomizedModule* module)
    {
        return module->mobileCommunicationPanel()->repPanel()->statusText()->text();
    }

    int effectsEnded = 0;
    int errors = 0;
};

// Entering the studio: the theme named as a movie shows the picture of the
// same name; slogan, logo, Information button, ticker, representative and
// jumbotron stand at their fixed places; the welcome window opens; the booth
// is announced without a layout record.
TEST_F(BoothFullyCustomizedLoopback, EnteringFillsTheFixedPlaces)
{
    BoothFullyCustomizedModule* module = enter();
    ASSERT_TRUE(module);
    const auto& st = BoothFullyCustomizedStyle::standard();
    const int centre = module->width() / 2;
    EXPECT_EQ(module->size(), QSize(2560, 1100));
    EXPECT_EQ(module->themeUrl, server.baseUrl() + QStringLiteral("/static/booths/studio/designstudio.swf"));
    ASSERT_TRUE(pump([&] {
        for (auto* picture : module->boothTemplateLoader()->findChildren<platform::ui::ImageView*>())
            if (!picture->currentFrame().isNull())
                return true;
        return false;
    }));
    EXPECT_TRUE(module->boothTemplateLoader()->movieClip());
    EXPECT_EQ(module->boothTemplateLoader()->source(),
              server.baseUrl() + QStringLiteral("/static/booths/studio/designstudio.jpg"));

    EXPECT_EQ(module->sloganLabel()->text(), QStringLiteral("Ideas drawn to scale"));
    EXPECT_EQ(module->sloganLabel()->geometry(), QRect(centre + 160 - 546, 56, 1092, 50));
    EXPECT_EQ(module->companyLogo()->source(), server.baseUrl() + QStringLiteral("/static/booths/studio/logo.png"));
    EXPECT_EQ(module->companyLogo()->geometry(), QRect(centre - 570 - 120, 42, 240, 120));
    // Four of the six labels have content (no products, the website has no button).
    EXPECT_TRUE(module->informationButton()->isVisibleTo(module));
    EXPECT_EQ(module->informationButton()->label(), QStringLiteral("Information"));
    EXPECT_EQ(module->informationMenuLabels().size(), 4);
    EXPECT_EQ(module->informationButton()->geometry(), QRect(centre + 700 - 160, 320, 320, 80));

    BoothTicker* ticker = module->ticker();
    EXPECT_EQ(ticker->parentWidget(), module);
    EXPECT_EQ(ticker->text(), QStringLiteral("New: the spring collection of studio furniture is here")
                                  + BoothTicker::SEPARATOR
                                  + QStringLiteral("Meet our designers at the booth chat, every hour on the hour"));
    EXPECT_EQ(ticker->geometry(), QRect(centre + 160 - 546, 126, 1092, st.tickerHeight));
    EXPECT_EQ(ticker->speed(), 1);
    // Started: the pass is computed from the ticker's width and the text's.
    ASSERT_TRUE(pump([&] { return ticker->isPrepared(); }));
    EXPECT_EQ(ticker->startX(), 1092);
    EXPECT_GT(ticker->duration(), 0);

    // Offline, with the representative's picture; a message can be sent.
    EXPECT_EQ(statusText(module), QStringLiteral("Rep Offline"));
    EXPECT_TRUE(module->mobileCommunicationPanel()->repPanel()->isVisibleTo(module));
    EXPECT_EQ(entries(module).value(0), QStringLiteral("Send a message"));
    EXPECT_TRUE(entries(module).contains(QStringLiteral("Booth Chat")));
    CommunicationPanel* panel = module->mobileCommunicationPanel();
    EXPECT_TRUE(panel->isVisibleTo(module));
    const auto& look = CommunicationPanelStyle::standard();
    EXPECT_EQ(panel->size(), QSize(look.width, look.repHeight + look.rowHeight * int(entries(module).size()) + 2));
    EXPECT_EQ(panel->x() + panel->width() / 2, centre - 700);
    EXPECT_EQ(panel->y(), 320);
    // The jumbotron's top is not scaled, its size is.
    EXPECT_TRUE(module->jumbotronPlayer()->isVisibleTo(module));
    EXPECT_EQ(module->jumbotronPlayer()->geometry(), QRect(centre - 288, 160, 576, 324));

    ASSERT_FALSE(changed.isEmpty());
    ASSERT_TRUE(changed.last());
    EXPECT_FALSE(changed.last()->refData);
    EXPECT_FALSE(changed.last()->hasGreeting);
    EXPECT_TRUE(mediatorNamed<infra::BaseMediator>(AttendeeMediatorNames::BOOTH_WELCOME_MESSAGE_WINDOW_MEDIATOR));
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
    shoot(module, QStringLiteral("booth-fully-customised.png"));
}

// A representative of the studio coming online and leaving switches the
// panel's state and its first entry; a message for another booth changes nothing.
TEST_F(BoothFullyCustomizedLoopback, RepresentativePushesSwitchThePanel)
{
    BoothFullyCustomizedModule* module = enter();
    ASSERT_TRUE(module);
    ASSERT_GT(server.pushNamed(QStringLiteral("studioRepOnline")), 0);
    ASSERT_TRUE(pump([&] { return statusText(module) == QStringLiteral("Rep Online"); }));
    EXPECT_EQ(entries(module).value(0), QStringLiteral("Invite rep to chat"));
    ASSERT_GT(server.pushNamed(QStringLiteral("studioRepLeft")), 0);
    ASSERT_TRUE(pump([&] { return statusText(module) == QStringLiteral("Rep Offline"); }));
    EXPECT_EQ(entries(module).value(0), QStringLiteral("Send a message"));
}

// The representatives' states from the booth's answer: online, offline with
// the picture, or no representatives at all (no invite, no message).
TEST_F(BoothFullyCustomizedLoopback, StatusFromTheAnswer)
{
    const struct {
        const char* status;
        bool repShown;
        const char* text;
        const char* first;
    } cases[] = {
        {"ONLINE", true, "Rep Online", "Invite rep to chat"},
        {"OFFLINE", true, "Rep Offline", "Send a message"},
        {"NOT_AVAILABLE", false, "", nullptr},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        server.setAnswer(QStringLiteral("LocationServiceInterface"), QStringLiteral("goToBooth"),
                         platform::amf::Value(booth(QLatin1String(c.status), QStringLiteral("booths/studio/designstudio.jpg"))));
        const int ended = effectsEnded;
        go(STUDIO, QStringLiteral("BOOTH"), 12);
        ASSERT_TRUE(pump([&] { return mediator() && effectsEnded > ended; }));
        BoothFullyCustomizedModule* module = mediator()->boothModule();
        CommunicationPanel* panel = module->mobileCommunicationPanel();
        EXPECT_EQ(panel->repPanel()->isVisibleTo(module), c.repShown);
        EXPECT_EQ(panel->notAvailableRepPanel()->isVisibleTo(module), !c.repShown);
        if (c.repShown) {
            EXPECT_EQ(statusText(module), QLatin1String(c.text));
        }
        const QStringList labels = entries(module);
        if (c.first) {
            EXPECT_EQ(labels.value(0), QLatin1String(c.first));
        } else {
            EXPECT_FALSE(labels.contains(QStringLiteral("Invite rep to chat")));
            EXPECT_FALSE(labels.contains(QStringLiteral("Send a message")));
        }
        // Nothing to show in the kiosk: no Information button; no phrases: the ticker stays empty.
        EXPECT_FALSE(module->informationButton()->isVisibleTo(module));
        EXPECT_TRUE(module->ticker()->text().isEmpty());
        go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
        ASSERT_TRUE(pump([&] { return !mediator() && currentLocation() == QStringLiteral("LOC_MAIN_HALL_1"); }));
    }
}

// A theme that fails to load, or no theme at all, leaves the theme area
// empty and nothing waits for it: the booth is announced, the switch ends
// and the busy cursor goes.
TEST_F(BoothFullyCustomizedLoopback, ThemeThatFailsOrIsMissingNeverHangsTheSwitch)
{
    open();
    for (const QString& theme : {QStringLiteral("booths/studio/missing.swf"), QString()}) {
        SCOPED_TRACE(theme.toStdString());
        server.setAnswer(QStringLiteral("LocationServiceInterface"), QStringLiteral("goToBooth"),
                         platform::amf::Value(booth(QStringLiteral("ONLINE"), theme, {QStringLiteral("Hello")})));
        const int ended = effectsEnded;
        const int announced = int(changed.size());
        go(STUDIO, QStringLiteral("BOOTH"), 12);
        ASSERT_TRUE(pump([&] { return mediator() && effectsEnded > ended && currentLocation() == STUDIO; }))
            << qPrintable(operations().join(' '));
        EXPECT_EQ(changed.size(), announced + 1);
        EXPECT_EQ(errors, 0);
        EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
        BoothFullyCustomizedModule* module = mediator()->boothModule();
        EXPECT_EQ(module->ticker()->text(), QStringLiteral("Hello"));
        EXPECT_EQ(statusText(module), QStringLiteral("Rep Online"));
        go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
        ASSERT_TRUE(pump([&] { return !mediator() && currentLocation() == QStringLiteral("LOC_MAIN_HALL_1"); }));
    }
}

// A booth the attendee may not enter: nothing of it is shown or announced,
// the attendee is told and the switch ends.
TEST_F(BoothFullyCustomizedLoopback, RefusedBoothEndsTheSwitch)
{
    open();
    int alerts = 0;
    facade()->registerObserver(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, this, [&](const auto&) { ++alerts; });
    refuse(QStringLiteral("goToBooth"));
    const int announced = int(changed.size());
    go(STUDIO, QStringLiteral("BOOTH"), 12);
    ASSERT_TRUE(pump([&] { return errors > 0; })) << qPrintable(operations().join(' '));
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(changed.size(), announced);
    EXPECT_NE(currentLocation(), STUDIO);
    EXPECT_TRUE(pump([&] { return platform::runtime::BusyIndicator::instance().busyCount() == 0; }));
}

// The studio's controls, each pressed where it shows: the Information button
// opens the kiosk with nothing chosen and its window shows; with the kiosk
// closed by its close button, every entry of the stand answers (the booth
// chat and a forum of the sub-menu asked for, the representative's prompt,
// the social pages through the gate); Play Intro reaches the greeting.
TEST_F(BoothFullyCustomizedLoopback, ButtonsReachTheKioskTheStandAndTheGreeting)
{
    BoothFullyCustomizedModule* module = enter();
    ASSERT_TRUE(module);
    closeWelcome();
    std::optional<QString> selected;
    facade()->registerObserver(information::InformationPanelNotificationNames::ATTACH_INFORMATION_PANEL, this,
                               [&](const std::shared_ptr<information::ShowInformationPanelNotificationPayload>& p) {
                                   selected = p ? p->selectedNode : QStringLiteral("?");
                               });
    auto* kiosk = dynamic_cast<information::BoothInformationPanelWrapper*>(module->informationPanel());
    ASSERT_TRUE(kiosk) << "the booth holds no kiosk of its own";
    EXPECT_FALSE(kiosk->isVisible());
    tap(module->informationButton());
    ASSERT_TRUE(selected.has_value()) << "the press reached no Information button";
    EXPECT_TRUE(selected->isEmpty());
    EXPECT_EQ(kiosk->currentState(), information::BoothInformationPanelWrapper::INFORMATION_STATE);
    const auto shows = [&] { return kiosk->informationPanelWindow() && kiosk->informationPanelWindow()->isVisible(); };
    ASSERT_TRUE(pump(shows));
    tap(qobject_cast<QWidget*>(kiosk->closeButton()));
    ASSERT_TRUE(pump([&] { return !shows(); }));

    int prompts = 0;
    facade()->registerObserver(common::chat::ChatNotificationNames::SHOW_CHAT_INVITE_REP_WINDOW, this,
                               [&](const std::shared_ptr<common::chat::ShowChatInviteRepWindowPayload>&) { ++prompts; });
    int forums = 0;
    facade()->registerObserver(common::forum::ForumNotificationNames::SHOW_FORUM, this,
                               [&](const std::shared_ptr<common::forum::ForumPreloadingPayload>&) { ++forums; });
    for (const QString& entry : entries(module)) {
        SCOPED_TRACE(entry.toStdString());
        server.clearLog();
        const int before = prompts + forums + int(browser.opened.size());
        CommunicationPanel* panel = module->mobileCommunicationPanel();
        tapRow(panel->list1(), int(entries(module).indexOf(entry)));
        if (SubMenu* sub = panel->subMenu()) {
            ASSERT_TRUE(sub->isVisible());
            tapRow(sub->list2(), 0);
            EXPECT_FALSE(panel->subMenu());
        }
        ASSERT_TRUE(pump([&] {
            return prompts + forums + int(browser.opened.size()) > before
                   || !callsTo(QStringLiteral("getBoothChat")).isEmpty();
        })) << "the press had no effect";
        if (entry == QStringLiteral("Booth Chat")) {
            EXPECT_EQ(callsTo(QStringLiteral("getBoothChat")).first().arguments.value(0).toString(), STUDIO);
        }
    }
    EXPECT_EQ(prompts, 1);

    int plays = 0;
    module->greetingPlayerControls()->addEventListener(PlayerComponentEventNames::PLAY, nullptr,
                                                       [&plays](platform::ui::Event&) { ++plays; });
    facade()->sendNotification(Names::PLAY_INTROE);
    EXPECT_EQ(plays, 1);
}

// Leaving the studio leaves no booth mediator, no welcome binding and no
// kiosk mediator behind; the ticker goes with the booth mediator.
TEST_F(BoothFullyCustomizedLoopback, LeavingLeavesTheFacadeClean)
{
    BoothFullyCustomizedModule* module = enter();
    ASSERT_TRUE(module);
    QPointer<BoothTicker> ticker = module->ticker();
    closeWelcome();
    tap(module->informationButton());
    ASSERT_TRUE(mediatorNamed<infra::BaseMediator>(AttendeeMediatorNames::INFORMATION_PANEL_MEDIATOR));
    go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1"); }));
    EXPECT_FALSE(mediator());
    EXPECT_FALSE(facade()->hasCommand(BoothNotificationNames::OPEN_BOOTH_WELCOME_MESSAGE));
    EXPECT_FALSE(facade()->hasCommand(BoothNotificationNames::START_UP_BOOTH));
    EXPECT_FALSE(mediatorNamed<infra::BaseMediator>(AttendeeMediatorNames::INFORMATION_PANEL_MEDIATOR));
    EXPECT_TRUE(!ticker || !ticker->parentWidget());
}

} // namespace
} // namespace vx::attendee::booth
