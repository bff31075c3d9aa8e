// The job centre end to end on a tablet: the client opened on the sample
// event goes to the centre, which asks for it with its own operation, titles
// its kiosk window, attaches the kiosk, announces the location and opens the
// window at its place once the switch has ended; leaving takes its mediators
// down and coming back asks again.
#include "attendee/information/view/components/InformationPanel.h"
#include "attendee/information/view/components/InformationPanelStyle.h"
#include "attendee/information/view/mediators/InformationPanelMediator.h"
#include "attendee/infra/view/components/VideoItemDisplay.h"
#include "attendee/infra/view/mediators/VideoItemDisplayMediator.h"
#include "attendee/information/view/renderers/VideoItemRenderer.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/BaseModule.h"
#include "attendee/resourceJobCenter/control/ResourceJobCenterAttendeeCommand.h"
#include "attendee/resourceJobCenter/view/ResourceJobCenterModule.h"
#include "attendee/resourceJobCenter/view/ResourceJobCenterModuleMediator.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/WidgetList.h"
#include "testsupport/VenueLoopback.h"

namespace vx::attendee::resourceJobCenter {
namespace {

const QString JOB_CENTRE = QStringLiteral("JOB_CENTER(1,17,0)");

class CentreLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerResourceJobCenter(context);
    }

    std::shared_ptr<ResourceJobCenterModuleMediator> mediator() const
    {
        return mediatorNamed<ResourceJobCenterModuleMediator>(AttendeeMediatorNames::RESOURCE_JOB_CENTER_MEDIATOR);
    }
    std::shared_ptr<information::InformationPanelMediator> kiosk() const
    {
        return mediatorNamed<information::InformationPanelMediator>(AttendeeMediatorNames::INFORMATION_PANEL_MEDIATOR);
    }
    std::shared_ptr<VideoItemDisplayMediator> videoPopup() const
    {
        for (const QString& name : facade()->mediatorList())
            if (name.startsWith(AttendeeMediatorNames::VIDEO_ITEM_DISPLAY_MEDIATOR))
                return std::dynamic_pointer_cast<VideoItemDisplayMediator>(facade()->retrieveMediator(name));
        return nullptr;
    }
    void enter()
    {
        go(JOB_CENTRE, QStringLiteral("JOB_CENTER"), 17);
        ASSERT_TRUE(pump([&] {
            const auto m = mediator();
            return m && m->initData() && currentLocation() == JOB_CENTRE;
        })) << qPrintable(operations().join(QLatin1Char(' ')));
    }
};

// Entered: one goToJobCenter with the key and node, the title escaped into
// the window's markup, the kiosk over the module's panel and filled from the
// centre's resources, and the window open at its place after the switch.
TEST_F(CentreLoopback, TheJobCentreOpensItsKioskWindow)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    server.clearLog();
    enter();
    ASSERT_FALSE(HasFatalFailure());
    const auto calls = callsTo(QStringLiteral("goToJobCenter"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().arguments.value(0).toString(), JOB_CENTRE);
    EXPECT_EQ(calls.first().arguments.value(1).toDouble(), 17);
    EXPECT_TRUE(callsTo(QStringLiteral("goToResourceCenter")).isEmpty());
    ResourceJobCenterModule* module = mediator()->resourceJobCenterModule();
    EXPECT_EQ(module->informationPanelWindow()->title(),
              QStringLiteral("<p><span style=\"font-size:40px\">Job Centre</span></p>"));
    const auto panel = kiosk();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->panel(), module->informationPanel());
    EXPECT_TRUE(module->sponsorsWrapper()->isHidden());
    ASSERT_TRUE(pump([&] { return module->informationPanelWindow()->isVisible(); }));
    EXPECT_EQ(module->informationPanelWindow()->x(),
              ResourceJobCenterModuleMediator::windowX(module->width(), module->window()->width()));
    ASSERT_TRUE(pump([&] { return panel->root() != nullptr; })) << qPrintable(operations().join(QLatin1Char(' ')));
    // The template in, the background shows.
    ASSERT_TRUE(pump([&] { return module->backgroundImageLoader()->isVisible(); }));
    module->setFixedSize(BaseModule::MODULE_WIDTH, BaseModule::MODULE_HEIGHT);
    platform::ui::Effect::finishAll();
    pump(picturesAnswered);
    shoot(module, QStringLiteral("job-centre.png"));
}

// Leaving takes the centre's and the kiosk's mediators down; coming back
// makes both anew and asks for the centre again.
TEST_F(CentreLoopback, LeavingAndComingBack)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    enter();
    ASSERT_FALSE(HasFatalFailure());
    go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1") && !mediator() && !kiosk(); }));
    server.clearLog();
    enter();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(callsTo(QStringLiteral("goToJobCenter")).size(), 1);
    EXPECT_TRUE(kiosk());
}

// The sample's resource centre opens on a tablet the same way, through its
// own operation, with the kiosk over the module's panel.
TEST_F(CentreLoopback, TheResourceCentreOpensItsKioskOnATablet)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    server.clearLog();
    const QString centre = QStringLiteral("RESOURCE_CENTER(1,18,0)");
    go(centre, QStringLiteral("RESOURCE_CENTER"), 18);
    ASSERT_TRUE(pump([&] {
        const auto m = mediator();
        return m && m->initData() && currentLocation() == centre && kiosk() && kiosk()->root();
    })) << qPrintable(operations().join(QLatin1Char(' ')));
    EXPECT_EQ(callsTo(QStringLiteral("goToResourceCenter")).size(), 1);
    EXPECT_TRUE(callsTo(QStringLiteral("goToJobCenter")).isEmpty());
    EXPECT_EQ(mediator()->resourceJobCenterModule()->informationPanelWindow()->title(),
              QStringLiteral("<p><span style=\"font-size:40px\">Resource Centre</span></p>"));
    EXPECT_EQ(kiosk()->panel(), mediator()->resourceJobCenterModule()->informationPanel());
}

// A video of the kiosk plays in its popup over the kiosk; the kiosk is
// still there, where it was, when the popup is closed.
TEST_F(CentreLoopback, TheKioskStaysUnderItsVideoAndAfterIt)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    // The tablet's whole stage, as its window shows it scaled.
    application->resize(platform::ui::scaled(QSize(1280, 800)));
    const QString centre = QStringLiteral("RESOURCE_CENTER(1,18,0)");
    go(centre, QStringLiteral("RESOURCE_CENTER"), 18);
    ASSERT_TRUE(pump([&] {
        const auto m = mediator();
        return m && m->initData() && kiosk() && kiosk()->root()
               && m->resourceJobCenterModule()->informationPanelWindow()->isVisible();
    })) << qPrintable(operations().join(QLatin1Char(' ')));
    ResourceJobCenterModule* module = mediator()->resourceJobCenterModule();
    QWidget* window = module->informationPanelWindow();
    const QRect place = window->geometry();
    platform::ui::WidgetList* rows = module->informationPanel()->itemsList();
    QPointer<VideoItemRenderer> film;
    ASSERT_TRUE(pump([&] {
        film = nullptr;
        for (int i = 0; i < rows->rowCount() && !film; ++i)
            film = qobject_cast<VideoItemRenderer*>(rows->rowWidget(i));
        return reachable(film);
    }));
    platform::ui::Effect::finishAll();
    ASSERT_TRUE(press(film));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pump([&] { return videoPopup() && videoPopup()->videoItemDisplay()->bottomCloseButton()->isVisible(); }));
    platform::ui::Effect::finishAll();
    ASSERT_TRUE(press(videoPopup()->videoItemDisplay()->bottomCloseButton()));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pump([&] { return videoPopup() == nullptr; }));
    platform::ui::Effect::finishAll();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible()) << "the kiosk is there";
    EXPECT_EQ(window->geometry(), place);
    EXPECT_TRUE(kiosk());
}

// The window stands centred on the module's middle, 5 px to the left,
// whatever the application's width.
TEST(CentreWindow, StandsAtTheModulesMiddle)
{
    EXPECT_EQ(information::InformationPanelStyle::standard().kiosk.width(), 1550);
    for (int application : {1280, 2048, 2560})
        EXPECT_EQ(ResourceJobCenterModuleMediator::windowX(2560, application), 500) << application;
}

} // namespace
} // namespace vx::attendee::resourceJobCenter
