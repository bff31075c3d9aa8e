// The booth's information kiosk in the kiosk's own holder, every control
// pressed where it shows: opening on request and on short screens, the
// representative in the open kiosk, the media wall on entry and its stand,
// against the sample server over loopback.
#include "attendee/booth/control/BoothLocation.h"
#include "attendee/booth/view/adapters/BoothAdapter.h"
#include "attendee/booth/view/module/BoothModule.h"
#include "attendee/booth/view/module/BoothModuleMediator.h"
#include "attendee/information/InformationPanelNotificationNames.h"
#include "attendee/information/control/InformationPanelCommand.h"
#include "attendee/information/control/payloads/ShowInformationPanelNotificationPayload.h"
#include "attendee/information/view/components/InformationPanel.h"
#include "attendee/information/view/wrappers/BoothInformationPanelWrapper.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CommunicationPanel.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/ui/List.h"
#include "testsupport/VenueLoopback.h"

#include <QListView>

namespace vx::attendee::booth {
namespace {

using information::BoothInformationPanelWrapper;
using information::InformationPanel;
using information::InformationPanelWrapper;
using information::InformationPanelNotificationNames;
using information::ShowInformationPanelNotificationPayload;
using platform::mvc::Notification;

class BoothKioskLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerBooth(context);
        information::registerInformation(context);
    }
    void SetUp() override
    {
        VenueLoopback::SetUp();
        facade()->registerObserver(
            InformationPanelNotificationNames::ATTACH_INFORMATION_PANEL, this,
            [this](const std::shared_ptr<ShowInformationPanelNotificationPayload>& payload) { attached << payload; });
        facade()->registerObserver(Names::CHANGE_LOCATION_EFFECT_ENDED, this,
                                   [this] { ++effectsEnded; });
    }
    std::shared_ptr<BoothModuleMediator> mediator() const
    {
        return mediatorNamed<BoothModuleMediator>(AttendeeMediatorNames::BOOTH_MODULE_MEDIATOR);
    }
    void enter(const QString& booth, double node)
    {
        open();
        if (HasFatalFailure())
            return;
        onTheStage();
        if (HasFatalFailure())
            return;
        go(booth, QStringLiteral("BOOTH"), node);
        ASSERT_TRUE(pump([&] {
            const auto m = mediator();
            return m && m->isComplete() && effectsEnded > 0 && currentLocation() == booth;
        })) << qPrintable(operations().join(QLatin1Char(' ')));
        module = mediator()->boothModule();
        adapter = dynamic_cast<BoothAdapter*>(mediator()->adapter());
        wrapper = dynamic_cast<BoothInformationPanelWrapper*>(module->informationPanel());
        ASSERT_TRUE(wrapper) << "the booth holds no kiosk of its own";
        // The welcome window, where the booth has one, closed by its close button.
        const auto welcome =
            mediatorNamed<infra::BaseMediator>(AttendeeMediatorNames::BOOTH_WELCOME_MESSAGE_WINDOW_MEDIATOR);
        if (welcome) {
            infra::TitleWindowAttendee* frame = nullptr;
            for (auto* w : application->findChildren<infra::TitleWindowAttendee*>())
                if (w->isVisible() && w != wrapper->informationPanelWindow())
                    frame = w;
            ASSERT_TRUE(frame);
            tap(frame->findPart<platform::ui::Button>(QStringLiteral("closeButton")));
            ASSERT_TRUE(pump([&] {
                    return !mediatorNamed<infra::BaseMediator>(
                    AttendeeMediatorNames::BOOTH_WELCOME_MESSAGE_WINDOW_MEDIATOR);
            }));
        }
    }
    bool kioskShows() const
    {
        return wrapper && wrapper->informationPanelWindow() && wrapper->informationPanelWindow()->isVisible();
    }
    InformationPanel* panel() const { return wrapper ? wrapper->InformationPanelWrapper::informationPanel() : nullptr; }
    infra::TitleWindowAttendee* window() const
    {
        return wrapper ? wrapper->InformationPanelWrapper::informationPanelWindow() : nullptr;
    }
    // Presses the Information button and waits for the kiosk's window.
    void openByButton()
    {
        ASSERT_TRUE(adapter && adapter->informationButton());
        const qsizetype before = attached.size();
        tap(adapter->informationButton());
        ASSERT_EQ(attached.size(), before + 1) << "the press reached no Information button";
        ASSERT_TRUE(pump([&] { return kioskShows(); }));
    }
    void closeByItsButton()
    {
        tap(qobject_cast<QWidget*>(wrapper->closeButton()));
        ASSERT_TRUE(pump([&] { return !kioskShows(); }));
    }

    BoothModule* module = nullptr;
    BoothAdapter* adapter = nullptr;
    QPointer<BoothInformationPanelWrapper> wrapper;
    QList<std::shared_ptr<ShowInformationPanelNotificationPayload>> attached;
    int effectsEnded = 0;
};

// The Information button opens the kiosk centred on the module with its
// title; the window shows when the kiosk is ready and closes by its close
// button. On a short screen the panel is 50 shorter than on a tall one,
// however often it opens.
TEST_F(BoothKioskLoopback, OpeningTheKioskOnRequestAndOnShortScreens)
{
    enter(QStringLiteral("BOOTH(1,6,601)"), 6);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(attached.isEmpty()); // closed on entry
    EXPECT_FALSE(wrapper->isVisible());
    openByButton();
    if (HasFatalFailure())
        return;
    const int tall = wrapper->panelHeight();
    EXPECT_TRUE(attached.last()->selectedNode.isEmpty());
    EXPECT_FALSE(attached.last()->isMediaWall);
    EXPECT_TRUE(attached.last()->showChatWithRep);
    EXPECT_EQ(wrapper->currentState(), BoothInformationPanelWrapper::INFORMATION_STATE);
    EXPECT_EQ(wrapper->openMoveEndX, (module->width() - wrapper->panelWidth()) / 2 + 5);
    EXPECT_EQ(window()->x(), wrapper->openMoveEndX);
    EXPECT_TRUE(window()->title().contains(QStringLiteral("Information Kiosk")));
    closeByItsButton();
    EXPECT_EQ(wrapper->currentState(), BoothInformationPanelWrapper::NORMAL_STATE);
    EXPECT_FALSE(wrapper->isVisible());

    application->resize(application->width(), 700);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        openByButton();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(wrapper->panelHeight(), tall - 50);
        closeByItsButton();
    }
    application->resize(application->width(), 800);
    openByButton();
    EXPECT_EQ(wrapper->panelHeight(), tall);
}

// A representative leaving and coming back reaches the open kiosk: its chat
// area goes and comes back with the representative's picture.
TEST_F(BoothKioskLoopback, TheKioskFollowsTheRepresentative)
{
    enter(QStringLiteral("BOOTH(1,6,601)"), 6);
    if (HasFatalFailure())
        return;
    openByButton();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(pump([&] { return panel()->chatWithRepGroup()->isVisibleTo(panel()); }));
    server.pushNamed(QStringLiteral("booth601RepLeft"));
    ASSERT_TRUE(pump([&] { return !panel()->chatWithRepGroup()->isVisibleTo(panel()); }));
    server.pushNamed(QStringLiteral("booth601RepCame"));
    ASSERT_TRUE(pump([&] { return panel()->chatWithRepGroup()->isVisibleTo(panel()); }));
    EXPECT_TRUE(panel()->repImage()->source().endsWith(QStringLiteral("booths/rep_ben.png")))
        << panel()->repImage()->source().toStdString();
}

// The wide media-wall booth attaches the kiosk as its wall on entry: centred,
// without title, wide, with the stand's entries in its communication menu; a
// press on an entry of that menu is a press on the booth's stand. The booth's
// controls beside the wall still take their presses.
TEST_F(BoothKioskLoopback, TheWideMediaWallAttachesOnEntry)
{
    enter(QStringLiteral("BOOTH(1,14,604)"), 14);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(attached.size(), 1);
    const auto& wall = attached.first();
    EXPECT_TRUE(wall->isMediaWall);
    EXPECT_TRUE(wall->isWideMediaWall);
    EXPECT_TRUE(wrapper->isMediaWall);
    QStringList labels;
    for (const auto& entry : wall->comStandButtons)
        labels << entry->label;
    EXPECT_EQ(labels, (QStringList{"Invite rep to chat", "Booth Chat", "Visit us on Facebook", "Yammer"}));
    ASSERT_TRUE(pump([&] { return kioskShows(); }));
    QWidget* kioskWindow = window();
    EXPECT_TRUE(window()->isWithoutTitle());
    EXPECT_EQ(kioskWindow->x(), (module->width() - kioskWindow->width()) / 2);

    int prompts = 0;
    facade()->registerObserver(common::chat::ChatNotificationNames::SHOW_CHAT_INVITE_REP_WINDOW, this,
                               [&](const std::shared_ptr<common::chat::ShowChatInviteRepWindowPayload>&) { ++prompts; });
    ASSERT_TRUE(panel()->communicationPanelButton()->isVisible());
    tap(panel()->communicationPanelButton());
    ASSERT_TRUE(panel()->isCommunicationMenuOpen());
    QListView* entries = panel()->communicationPanel()->list1()->view();
    tap(entries->viewport(), entries->visualRect(entries->model()->index(0, 0)).center());
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(panel()->isCommunicationMenuOpen());

    // Beside the wall the booth is the booth's: a press on its logo box is not the wall's.
    QWidget* logo = module->logo();
    ASSERT_TRUE(logo->isVisible());
    ASSERT_FALSE(kioskWindow->geometry().intersects(QRect(logo->mapTo(module, QPoint()), logo->size())));
    QWidget* top = logo->window();
    QWidget* hit = top->childAt(logo->mapTo(top, logo->rect().center()));
    EXPECT_TRUE(hit == logo || logo->isAncestorOf(hit)) << (hit ? hit->metaObject()->className() : "nothing");
}

} // namespace
} // namespace vx::attendee::booth
