/*
 * Checks the webcast module from outside: which locations navigation resolves to it, which
 * commands start-up runs on each device kind, and how it reacts to events from its main view. The
 * module tests run without a view factory, so they drive the placeholder main view by dispatching
 * events on its component. They share the application facade, a single instance, and therefore
 * delete the module and reset the facade before they end.
 */
#include "attendee/webcast/bootstrap/WebcastModule.h"

#include "attendee/infra/view/LocationNavigation.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastInitAllCommand.h"
#include "attendee/webcast/bootstrap/PlaceholderWebcastMain.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/runtime/RunningDevice.h"
#include "testsupport/ScopedDevice.h"

#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

// Fills the sub-command slots in InitAllOrderByDevice, which looks at the length of the sequence
// and does not execute it.
class RecordingSub : public platform::mvc::SimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.test.RecordingSub")
public:
    void execute(const platform::mvc::Notification& n) override { heard << n.getName(); }
    static inline QStringList heard;
};

// The navigation opens this module for every webcast type; a course only
// with a sub-location (its webcast activity).
TEST(WebcastModuleTest, TheNavigationOpensItForWebcastLocations)
{
    platform::mvc::ClientContext context;
    registerWebcast(context);
    const auto& modules = context.get<infra::ModuleRegistry>();
    // Spelled out instead of taken from the constants, so a changed constant value fails here.
    for (const char* type : {"LIVE_WEBCAST", "ON_DEMAND_WEBCAST", "EXTERNAL_WEBCAST", "K31_EXTERNAL_WEBCAST"}) {
        const QString name = LocationNavigation::moduleFor(modules, QString::fromLatin1(type), {}, false).name();
        EXPECT_EQ(name, WebcastModule::NAME) << type;
    }
    EXPECT_EQ(LocationNavigation::moduleFor(modules, QStringLiteral("COURSE"), QStringLiteral("ACT-1"), false).name(),
              WebcastModule::NAME);
    const infra::ModuleType type = modules.find(WebcastModule::NAME);
    ASSERT_FALSE(type.isNull());
    // Created without a parent, so the test has to own it.
    std::unique_ptr<QWidget> made(type.create());
    EXPECT_TRUE(qobject_cast<WebcastModule*>(made.get()));
}

// Tablets run the whiteboard command last; phones leave it out.
TEST(WebcastModuleTest, InitAllOrderByDevice)
{
    // setIsPhone() changes state that outlives the test, hence the scoped restore.
    vx::test::ScopedDevice device;
    WebcastSubCommands declared;
    declared.set(WebcastSubCommands::Slides, platform::mvc::CommandClass::of<RecordingSub>());
    declared.set(WebcastSubCommands::WhiteBoardAttendee, platform::mvc::CommandClass::of<RecordingSub>());
    platform::runtime::RunningDevice::setIsPhone(false);
    auto tablet = KestrovaWebcastInitAllCommand::sequence(declared);
    // The webcast command itself plus the two declared ones; on a phone the whiteboard command
    // drops out, leaving two.
    ASSERT_EQ(tablet.size(), 3);
    EXPECT_EQ(tablet[0].name(), "com.kestrova.attendee.webcast.bootstrap.KestrovaWebcastCommand");
    platform::runtime::RunningDevice::setIsPhone(true);
    EXPECT_EQ(KestrovaWebcastInitAllCommand::sequence(declared).size(), 2);
}

// Full window holds against a later FULLSCREEN_OFF; a promotion request
// brings the normal layout back.
TEST(WebcastModuleTest, LayoutStatesFollowTheMainView)
{
    auto facade = infra::ApplicationFacade::getInstance();
    QWidget host;
    auto* module = new WebcastModule(&host);
    // Must precede mainUiComponent(), which returns null until the children are created.
    module->initialize();
    auto* main = module->mainUiComponent()->component();
    main->dispatchEvent(WebcastModule::FULLSCREEN_ON);
    EXPECT_EQ(module->layoutState(), WebcastModule::FULLSCREEN);
    main->dispatchEvent(WebcastModule::PROMOTION_ENABLED);
    main->dispatchEvent(WebcastModule::FULLSCREEN_OFF);
    EXPECT_EQ(module->layoutState(), WebcastModule::NORMAL);
    // Sets the full-window flag, so the FULLSCREEN_OFF that follows is ignored, unlike the one
    // above.
    module->mainUiComponent()->dispatchFullWindow();
    main->dispatchEvent(WebcastModule::FULLSCREEN_OFF);
    EXPECT_EQ(module->layoutState(), WebcastModule::FULLSCREEN);
    // The host is never shown, so isVisible() would be false here; isVisibleTo() asks only whether
    // the border itself was left hidden.
    EXPECT_TRUE(module->activityBorder()->isVisibleTo(module));
    // Taking the module off its host and deleting it must unregister the start-up command, which
    // is checked before resetFacade() could hide a leftover.
    module->setParent(nullptr);
    delete module;
    EXPECT_FALSE(facade->hasCommand(KestrovaWebcastNotificationNames::START_UP));
    facade->resetFacade();
}

// A design without a template address leaves the loader alone and keeps the
// background hidden; one with it starts the loader.
TEST(WebcastModuleTest, LoadTemplateRequests)
{
    auto facade = infra::ApplicationFacade::getInstance();
    QWidget host;
    auto* module = new WebcastModule(&host);
    module->initialize();
    auto* main = module->mainUiComponent()->component();
    // The fields are positional: template address, background address, primary colour, secondary
    // colour.
    LoadTemplateEvent background(WebcastDesignObject{{}, QStringLiteral("https://static.example/bg.png"), {}, {}});
    main->dispatchEvent(background);
    EXPECT_FALSE(module->backgroundImage()->isVisibleTo(module));
    EXPECT_TRUE(module->templateLoader()->source().isEmpty());
    // No background this time: the stored design is replaced whole, while the image keeps its
    // earlier source.
    LoadTemplateEvent both(WebcastDesignObject{QStringLiteral("https://static.example/t27.png"), {}, "#112233", "#445566"});
    main->dispatchEvent(both);
    // The source is readable as soon as it is set, so the test need not wait for the download.
    EXPECT_EQ(module->templateLoader()->source(), "https://static.example/t27.png");
    EXPECT_EQ(module->design().primaryColor, "#112233");
    module->setParent(nullptr);
    delete module;
    facade->resetFacade();
}

} // namespace
} // namespace vx::attendee::webcast
