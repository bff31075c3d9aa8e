/*
 * Runs the phone's top bar on the application facade, with proxies filled by hand and the bar's
 * requests collected by name. A test calls start() to build the proxies, view and mediator and to
 * deliver the venue's init data, then usually enter() for each location change. It reads the
 * outcome from the visibility of the bar's children, from the collected names and from the back
 * key's handler. Facade, access layer, storage directory and back key are shared beyond one test,
 * so SetUp and TearDown reset them around each case.
 */
#include "mobile/phone/attendee/mediators/PhoneMainTopBarMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/control/MainAttendeeCommand.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/nowLive/NowLiveNotificationNames.h"
#include "attendee/nowLive/model/NowLiveAttendeeProxy.h"
#include "attendee/nowLive/model/NowLiveTestSupport.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/phone/attendee/PhoneMainTopBarView.h"
#include "platform/runtime/DeviceKeys.h"
#include "platform/runtime/StorageDirectory.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedDevice.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vx::mobile {
namespace {

using Names = attendee::AttendeeNotificationNames;
using platform::mvc::Notification;

class PhoneMainTopBar : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    void SetUp() override
    {
        // Set before the other steps, so that whatever they store goes to the temporary directory
        // and not to the user's own.
        platform::runtime::StorageDirectory::setOverride(tmp.path());
        MobileAccessLayer::manager().reset();
        DeviceFacts::setIsPhone(true);
        facade = infra::ApplicationFacade::getInstance();
        // Without this command the LOCATION_CHANGED that enter() sends would reach observers only,
        // and the attendee's own handling of the change would not run.
        facade->registerCommand(Names::LOCATION_CHANGED, platform::mvc::CommandClass::of<attendee::MainAttendeeCommand>());
        // The fixture gives these names an observer and no command, so a request ends as an entry
        // in sent, in the order of sending. Other notifications leave no entry, so a comparison
        // with sent says nothing about them.
        for (const QString& name : QStringList{Names::CHANGE_LOCATION, Names::OPEN_PHONE_SETTINGS, Names::PHONE_MENU_BUTTON_CLICK,
                                    infra::InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW})
            facade->registerObserver(name, this, [this](const Notification& n) { sent << n.getName(); });
    }
    void TearDown() override
    {
        // The facade is reset while the view still exists, because its mediator works on bar and
        // its observers capture this fixture.
        facade->resetFacade();
        delete bar;
        // The handler sits in a process-wide object and would otherwise outlast the bar it acts
        // on.
        platform::runtime::BackKey::instance().clearHandler();
        MobileAccessLayer::manager().reset();
        platform::runtime::StorageDirectory::setOverride({});
    }
    // Session and now-live data come first, then the main proxy, the view and the mediator, and
    // last the init data, as an answer that arrives with the bar already in place. The logos are
    // file names relative to the static URL, or null for none; live is the number of live
    // webcasts.
    void start(bool standalone = false, const char* mobileLogo = nullptr, const char* logo = nullptr, int live = 0)
    {
        infra::SessionRecord record;
        record.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        record.insert(QStringLiteral("kestrovaStaticURL"), QStringLiteral("https://static.example"));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(record, [standalone] { return standalone; }));
        auto model = std::make_shared<attendee::nowLive::NowLiveAttendeeProxy>();
        facade->registerProxy(model);
        // With live = 2 the list holds W1 and W2. With 0 it is empty but still delivered, so the
        // proxy has had its answer in either case.
        QList<attendee::nowLive::LiveLocation> webcasts;
        for (int i = 1; i <= live; ++i)
            webcasts << attendee::nowLive::test::webcast(QStringLiteral("W%1").arg(i));
        model->getVenueStructureHandleReturn(attendee::nowLive::test::sampleVenue());
        model->getLiveLocationsHandleReturn(attendee::nowLive::test::liveList(webcasts, {}));
        main = std::make_shared<attendee::AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        bar = new PhoneMainTopBarView;
        bar->resize(720, 88);
        bar->initialize();
        mediator = PhoneMainTopBarMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), bar);
        auto init = std::make_shared<flashproxy::exhibition::TrovInitDataFDTO>();
        init->venueConfiguration = std::make_shared<flashproxy::exhibition::VenueConfigurationFDTO>();
        auto design = std::make_shared<flashproxy::exhibition::TopBarDesignFDTO>();
        const auto picture = [](const char* url) {
            auto p = std::make_shared<flashproxy::ImageLogoFDTO>();
            p->url = QString::fromLatin1(url);
            return p;
        };
        // A null name leaves the image pointer unset, which stands for a venue without that
        // picture, not for a picture with an empty URL.
        if (mobileLogo)
            design->mobileLogoImage = picture(mobileLogo);
        if (logo)
            design->logoImage = picture(logo);
        init->venueConfiguration->topBarDesign = design;
        std::shared_ptr<flashproxy::exhibition::InitializeTrovHandlerInterface> handler = main;
        handler->initializeTrovHandleReturn(init);
    }
    // Plays the arrival at a location. The change must be pending on the main proxy before
    // LOCATION_CHANGED goes out, since the notification's own payload is null and carries nothing
    // about the new place. back marks the arrival as a return to an earlier location.
    void enter(const QString& pk, const QString& type = QStringLiteral("MAIN_HALL"), bool back = false)
    {
        auto change = std::make_shared<infra::ChangeLocationPayload>(pk, type, 3);
        change->isBackRequest = back;
        main->setPendingChangeLocation(change);
        facade->sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<attendee::MobileLocationChangedPayload>());
    }
    // isVisibleTo() tells whether the widget would show if bar were shown. start() does not show
    // bar, so plain isVisible() would not do here.
    bool shown(QWidget* w) const { return w->isVisibleTo(bar); }

    QTemporaryDir tmp;
    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<attendee::AttendeeMainApplicationProxy> main;
    std::shared_ptr<PhoneMainTopBarMediator> mediator;
    // Has no parent, so TearDown deletes it; null until start() has run.
    PhoneMainTopBarView* bar = nullptr;
    QStringList sent;
};

// Back shows only while there is somewhere else to go back to; the back key
// goes there, or at the first location asks whether to leave.
TEST_F(PhoneMainTopBar, BackFollowsTheVisitedLocations)
{
    start();
    enter(QStringLiteral("A"));
    EXPECT_FALSE(shown(bar->backButton()));
    // The key counts as taken even with nowhere to go back to: it ends in the confirmation window
    // instead of a location change.
    EXPECT_TRUE(platform::runtime::BackKey::instance().handleKey(Qt::Key_Back));
    EXPECT_EQ(sent, QStringList{infra::InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW});
    sent.clear();
    enter(QStringLiteral("B"));
    EXPECT_TRUE(shown(bar->backButton()));
    // The key only asks for the change and the bar stays at B. The next enter(), with back set,
    // plays the arrival that would follow.
    EXPECT_TRUE(platform::runtime::BackKey::instance().handleKey(Qt::Key_Back));
    EXPECT_EQ(sent, QStringList{Names::CHANGE_LOCATION});
    enter(QStringLiteral("A"), QStringLiteral("MAIN_HALL"), true);
    EXPECT_FALSE(shown(bar->backButton()));
    // The same location entered again: the stack's top is the current one.
    enter(QStringLiteral("A"));
    EXPECT_FALSE(shown(bar->backButton()));
}

// A standalone location has the settings button instead of menu and Back;
// the back key there always asks to leave.
TEST_F(PhoneMainTopBar, StandaloneLocationHasSettingsInsteadOfMenuAndBack)
{
    start(true);
    enter(QStringLiteral("A"));
    // After a second location Back would normally show, so its absence below is due to the
    // standalone flag alone.
    enter(QStringLiteral("B"));
    EXPECT_FALSE(shown(bar->menuButton()));
    EXPECT_FALSE(shown(bar->backButton()));
    ASSERT_TRUE(shown(bar->settingButton()));
    bar->settingButton()->click();
    EXPECT_EQ(sent, QStringList{Names::OPEN_PHONE_SETTINGS});
    sent.clear();
    platform::runtime::BackKey::instance().handleKey(Qt::Key_Back);
    EXPECT_EQ(sent, QStringList{infra::InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW});
}

// The mobile logo before the logo, the title without either.
TEST_F(PhoneMainTopBar, LogoOrTitle)
{
    struct Case {
        const char* mobileLogo;
        const char* logo;
        const char* shownSource; // null: the title
    } cases[] = {{"m.png", "l.png", "https://static.example/m.png"},
                 {nullptr, "l.png", "https://static.example/l.png"},
                 {nullptr, nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownSource ? c.shownSource : "title");
        start(false, c.mobileLogo, c.logo);
        // Either logo appears in the same image widget, so its source tells which of the two was
        // chosen.
        EXPECT_EQ(shown(bar->mobileLogoImage()), c.shownSource != nullptr);
        EXPECT_EQ(shown(bar->titleDisplay()), c.shownSource == nullptr);
        if (c.shownSource) {
            EXPECT_EQ(bar->mobileLogoImage()->source(), QString::fromLatin1(c.shownSource));
        }
        TearDown();
        // TearDown has deleted the bar but left the pointer set. Without this line the fixture's
        // final TearDown would delete it a second time after the last case; deleting null does
        // nothing.
        bar = nullptr;
        sent.clear();
        SetUp();
    }
}

// The now-live call-out shows while something is live, except in a live webcast.
TEST_F(PhoneMainTopBar, NowLiveCallOutOutsideLiveWebcasts)
{
    // W1 and W2 stay live throughout, so only the type of the entered location decides: the
    // call-out shows in MAIN_HALL, hides in LIVE_WEBCAST and returns in ON_DEMAND_WEBCAST.
    start(false, nullptr, nullptr, 2);
    enter(QStringLiteral("A"));
    EXPECT_TRUE(shown(bar->nowLiveGroup()));
    enter(QStringLiteral("W1"), QStringLiteral("LIVE_WEBCAST"));
    EXPECT_FALSE(shown(bar->nowLiveGroup()));
    enter(QStringLiteral("OD"), QStringLiteral("ON_DEMAND_WEBCAST"));
    EXPECT_TRUE(shown(bar->nowLiveGroup()));
}

} // namespace
} // namespace vx::mobile
