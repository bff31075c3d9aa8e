/*
 * Runs the mediator against a real header, facade and main proxy, with navigation played by the
 * test. SetUp registers the proxies, the command that keeps the visited stack and observers that
 * record what the header sends. Each test calls start to build the header and mediator, then enter
 * to simulate arriving somewhere, and compares button states or the recorded notifications. Clicks
 * on Back or Home only record a request; no location changes until the test calls enter.
 */
#include "attendee/header/view/HeaderComponentMediator.h"

#include "attendee/header/view/HeaderComponent.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/control/MainAttendeeCommand.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/infra/view/MobileLocationChangedPayload.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/runtime/StorageDirectory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "testsupport/ScopedDevice.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vx::attendee::header {
namespace {

using flashproxy::LocationTypeConstants;
using infra::ChangeLocationPayload;
using platform::mvc::Notification;
using Names = AttendeeNotificationNames;

// Holds the recorders the tests read: sent has the notification names in the order they went out,
// changes has the payloads of the location requests alone.
class Header : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    void SetUp() override
    {
        // Points storage at a temporary directory before the facade is fetched, so that the test
        // does not use the real one.
        platform::runtime::StorageDirectory::setOverride(tmp.path());
        facade = infra::ApplicationFacade::getInstance();
        // The shell's facts live in the context the test's facade points at.
        access().useContext(facade->sharedContext());
        access().reset();
        mobile::DeviceFacts::setIsPhone(false);
        infra::SessionRecord record;
        record.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        record.insert(QStringLiteral("isGuest"), QStringLiteral("false"));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(record));
        main = std::make_shared<AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        // The main command keeps the visited stack before the header looks at it.
        facade->registerCommand(Names::LOCATION_CHANGED, platform::mvc::CommandClass::of<MainAttendeeCommand>());
        // Keeps the payload itself, so a test can check the target, type, node and back flag of a
        // request.
        facade->registerObserver(Names::CHANGE_LOCATION, this, [this](const std::shared_ptr<ChangeLocationPayload>& change) {
            sent << Names::CHANGE_LOCATION.name();
            changes << change;
        });
        for (const QString& name : QStringList{Names::OPEN_CLOSE_DIRECTORY, Names::PLAY_INTROE})
            facade->registerObserver(name, this, [this](const Notification& n) { sent << n.getName(); });
    }
    void TearDown() override
    {
        // The facade is reset while the header still exists, and the header is deleted afterwards.
        // Deleting it is harmless if start never ran, as the pointer is then null.
        facade->resetFacade();
        delete header;
        // Launch keys set by one test, such as the standalone flag, must not reach the next one.
        access().reset();
        platform::runtime::StorageDirectory::setOverride({});
    }
    static mobile::MobileAccessLayer& access() { return mobile::MobileAccessLayer::manager(); }

    void start(bool shown = false)
    {
        header = new HeaderComponent;
        header->resize(800, 68);
        if (shown)
            header->show();
        // Has to come before the mediator: the button pointers are null until the children are
        // created, and the mediator's init uses them without a check.
        header->initialize();
        mediator = HeaderComponentMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), header);
        auto init = std::make_shared<flashproxy::exhibition::TrovInitDataFDTO>();
        // The default location that Home is expected to ask for, with node 1.
        init->defaultLocationPK = QStringLiteral("DEFAULT");
        init->defaultLocationType = LocationTypeConstants::MAIN_HALL;
        init->defaultLocationNodeId = 1;
        std::shared_ptr<flashproxy::exhibition::InitializeTrovHandlerInterface> handler = main;
        handler->initializeTrovHandleReturn(init);
    }
    // What the navigation does: store the change as pending, then the
    // location reports itself shown.
    void enter(const QString& pk, bool back = false, std::shared_ptr<MobileLocationChangedPayload> body = nullptr)
    {
        // Node 3 differs from the default location's node 1, so a request built from the current
        // location can be told from one built from the default.
        auto change = std::make_shared<ChangeLocationPayload>(pk, LocationTypeConstants::MAIN_HALL, 3);
        // Marks the change as a return. Set before the change is handed over as pending.
        change->isBackRequest = back;
        main->setPendingChangeLocation(change);
        // With no body given this sends a null payload, which the header has to treat like a
        // location without a greeting.
        facade->sendNotification(Names::LOCATION_CHANGED, body);
    }
    void click(platform::ui::Button* button) { button->click(); }

    QTemporaryDir tmp;
    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<AttendeeMainApplicationProxy> main;
    std::shared_ptr<HeaderComponentMediator> mediator;
    HeaderComponent* header = nullptr;
    QStringList sent;
    QList<std::shared_ptr<ChangeLocationPayload>> changes;
};

// Back is off in the first location, on after a second, and off again after
// going back to the first; it asks for the location it came from.
TEST_F(Header, BackFollowsTheVisitedLocations)
{
    start();
    enter(QStringLiteral("HALL"));
    EXPECT_FALSE(header->back()->isEnabled());
    // Back is disabled at this point, so the click must not produce a request.
    click(header->back());
    EXPECT_TRUE(changes.isEmpty()) << "the first entry has no location to go back to";

    enter(QStringLiteral("BOOTH"));
    EXPECT_TRUE(header->back()->isEnabled());
    click(header->back());
    // An ASSERT, because the lines after it index changes[0] and would read past the end of an
    // empty list.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0]->locationPK, QStringLiteral("HALL"));
    EXPECT_TRUE(changes[0]->isBackRequest);

    // Plays the return that the click only asked for. With the back flag set, HALL is the first
    // location again and nothing lies before it.
    enter(QStringLiteral("HALL"), true);
    EXPECT_FALSE(header->back()->isEnabled());
}

// Home asks for the venue's default location, also when already there.
TEST_F(Header, HomeAsksForTheDefaultLocation)
{
    start();
    // Enters DEFAULT with node 3, while the request below must carry node 1, taken from the init
    // data.
    enter(QStringLiteral("DEFAULT"));
    click(header->home());
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0]->locationPK, QStringLiteral("DEFAULT"));
    EXPECT_EQ(changes[0]->locationType, LocationTypeConstants::MAIN_HALL);
    EXPECT_EQ(changes[0]->nodeId, 1);
    EXPECT_FALSE(changes[0]->isBackRequest);
}

TEST_F(Header, DirectoryAndBothIntroButtonsSendTheirNotifications)
{
    start();
    click(header->directory());
    // No location has been entered and no greeting has ended, so the test sets the enabled state
    // itself rather than rely on the initial one.
    header->playIntro()->setEnabled(true);
    header->stopIntro()->setEnabled(true);
    click(header->playIntro());
    click(header->stopIntro());
    // Comparing the whole list also checks the order and that nothing else was recorded.
    EXPECT_EQ(sent, (QStringList{Names::OPEN_CLOSE_DIRECTORY, Names::PLAY_INTROE, Names::PLAY_INTROE}));
}

// The intro controls: hidden without a greeting (or without a payload),
// Play Intro with a greeting; while the greeting slides both are disabled,
// and its end picks Stop or Play.
TEST_F(Header, IntroControlsFollowTheGreeting)
{
    start();
    // isVisible is true only when the parents are visible too; in an unshown header the controls
    // would all read as hidden.
    header->show();
    // Gives Play's visibility, Stop's visibility and the label's text, with an empty text standing
    // for a hidden label.
    const auto shown = [this] {
        return std::tuple(header->playIntro()->isVisible(), header->stopIntro()->isVisible(),
                          header->playStopIntroLable()->isVisible() ? header->playStopIntroLable()->text() : QString());
    };
    auto greeting = std::make_shared<MobileLocationChangedPayload>();
    greeting->hasGreeting = true;
    enter(QStringLiteral("HALL"), false, greeting);
    EXPECT_EQ(shown(), std::tuple(true, false, QStringLiteral("Play Intro")));

    facade->sendNotification(Names::GREETING_EFFECT_START, false);
    EXPECT_FALSE(header->playIntro()->isEnabled());
    EXPECT_FALSE(header->stopIntro()->isEnabled());
    EXPECT_EQ(shown(), std::tuple(true, false, QStringLiteral("Play Intro")));

    // A false body means the greeting has opened, so Stop is offered; the true sent further down
    // means it has closed and brings Play back.
    facade->sendNotification(Names::GREETING_EFFECT_END, false);
    EXPECT_TRUE(header->stopIntro()->isEnabled());
    EXPECT_EQ(shown(), std::tuple(false, true, QStringLiteral("Stop Intro")));

    facade->sendNotification(Names::GREETING_EFFECT_END, true);
    EXPECT_EQ(shown(), std::tuple(true, false, QStringLiteral("Play Intro")));

    auto none = std::make_shared<MobileLocationChangedPayload>();
    enter(QStringLiteral("BOOTH"), false, none);
    EXPECT_EQ(shown(), std::tuple(false, false, QString()));
    EXPECT_EQ(mediator->payload(), none);

    // No body this time: the earlier payload must be replaced by null, not kept.
    enter(QStringLiteral("LOUNGE"));
    EXPECT_EQ(shown(), std::tuple(false, false, QString()));
    EXPECT_EQ(mediator->payload(), nullptr);
}

// In a standalone location the header hides itself and still follows the
// location changes.
TEST_F(Header, StandaloneLocationHidesTheHeaderWhichStillFollows)
{
    auto keys = std::make_shared<mobile::LaunchKeys>();
    keys->insert(QStringLiteral("isStandaloneLocation"), QStringLiteral("true"));
    // The keys must be in place before start, since the mediator reads the standalone flag once,
    // in its init.
    access().setInvokationParams(keys);
    // Shown first, so that the invisibility checked next comes from the mediator's hide and not
    // from a widget that was never shown.
    start(true);
    EXPECT_FALSE(header->isVisible());
    enter(QStringLiteral("HALL"));
    enter(QStringLiteral("BOOTH"));
    EXPECT_TRUE(header->back()->isEnabled());
    EXPECT_FALSE(header->isVisible());
}

} // namespace
} // namespace vx::attendee::header
