#include "attendee/infra/view/setup/VirtualHostJumbotronSetup.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/player/VirtualHostButton.h"
#include "attendee/infra/view/mediators/VirtualHostButtonMediator.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "attendee/infra/view/components/player/Greeting.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/store/LocalStore.h"
#include "player/OSMFPlayer.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using platform::runtime::LocalStore;

TEST(VirtualHostJumbotronSetupTest, StoreNameReplacesBlanksColonsBracketsAndCommas)
{
    EXPECT_EQ(VirtualHostJumbotronSetup::storeName("u 1", "loc:(a,b)", std::nullopt), "greeting_u_1_loc-_a_b)");
    EXPECT_EQ(VirtualHostJumbotronSetup::storeName("u", "l", QStringLiteral("Mon Dec 28 10:05:00 2026")),
              "greeting_u_l_Mon_Dec_28_10-05-00_2026");
}

// One visit after another on one device: the picture greeting slides in by
// itself on the first only, and the device remembers it under a name that a
// new version of the greeting changes.
struct Visits : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    QTemporaryDir storage;
    std::shared_ptr<platform::mvc::Facade> facade = platform::mvc::Facade::create<platform::mvc::Facade>();
    std::shared_ptr<flashproxy::location::LocationDesignFDTO> design = std::make_shared<flashproxy::location::LocationDesignFDTO>();

    void SetUp() override
    {
        LocalStore::setStorageDirectory(storage.path());
        auto greeting = std::make_shared<flashproxy::location::GreetingFDTO>();
        greeting->type = QStringLiteral("IMAGE");
        greeting->imageUrl = QStringLiteral("http://127.0.0.1:1/hello.png");
        design->locationGreeting = greeting;
    }
    void TearDown() override { LocalStore::setStorageDirectory({}); }

    // Whether the greeting was open after the visit's first seconds.
    bool visit()
    {
        QWidget module;
        module.resize(1024, 768);
        VirtualHostJumbotronSetup aspect(facade, design, &module, nullptr, QStringLiteral("LOC 1"), nullptr, nullptr, nullptr);
        aspect.setGreetingJumbotronAndVirtualHost();
        EXPECT_NE(aspect.greeting(), nullptr);
        clock.advance(Greeting::SLIDE_MS * 3);
        return aspect.greeting() && aspect.greeting()->isOpen;
    }
};

TEST_F(Visits, GreetingPlaysByItselfOnlyOnTheFirstVisitOfItsVersion)
{
    EXPECT_TRUE(visit());
    EXPECT_TRUE(LocalStore(VirtualHostJumbotronSetup::storeName({}, "LOC 1", std::nullopt)).value("playedBefore").toBool());
    EXPECT_FALSE(visit());
    auto updated = std::make_shared<flashproxy::DateFDTO>();
    updated->date = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000);
    design->locationGreeting->updateTime = updated;
    EXPECT_TRUE(visit()) << "a changed greeting plays again";
    EXPECT_FALSE(visit());
}

// The aspect mutes what was sounding and unmutes only what it muted; a
// second mute before the unmute leaves them to the attendee.
TEST_F(Visits, MuteBackgroundVideoUnmutesOnlyWhatItMuted)
{
    QWidget module;
    PlayerComponent jumbotron(&module);
    VirtualHostJumbotronSetup aspect(facade, design, &module, &jumbotron, QStringLiteral("L"), nullptr, nullptr, nullptr);
    aspect.setGreetingJumbotronAndVirtualHost();
    PlayerComponent* greeting = aspect.greeting()->player();
    greeting->setIsMute(true); // the attendee's own choice
    const auto mute = [&](bool on) {
        aspect.execute(platform::mvc::Notification(AttendeeNotificationNames::MUTE_BACKGROUND_VIDEO, on));
    };
    mute(true);
    EXPECT_TRUE(jumbotron.isMute());
    EXPECT_TRUE(aspect.isJumbotronMutedAutomatically);
    EXPECT_FALSE(aspect.isGreetingMutedAutomatically);
    mute(false);
    EXPECT_FALSE(jumbotron.isMute());
    EXPECT_TRUE(greeting->isMute());

    mute(true);
    mute(true);
    mute(false);
    EXPECT_TRUE(jumbotron.isMute()) << "the second mute cleared the mark";
}

// The frame's button and a virtual host without a video jumbotron: the first
// visit starts the host and shows "playing"; a later one leaves it stopped,
// and the host hides at the ready that follows a run. Arriving anywhere
// hides the button and stops it.
struct Hosted : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    QTemporaryDir storage;
    std::shared_ptr<infra::ApplicationFacade> facade = infra::ApplicationFacade::getInstance();
    std::shared_ptr<flashproxy::location::LocationDesignFDTO> design = std::make_shared<flashproxy::location::LocationDesignFDTO>();
    QWidget frame;
    VirtualHostButton* button = new VirtualHostButton(&frame);

    void SetUp() override
    {
        LocalStore::setStorageDirectory(storage.path());
        button->initialize();
        VirtualHostButtonMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), button);
        auto greeting = std::make_shared<flashproxy::location::GreetingFDTO>();
        greeting->type = QStringLiteral("VIRTUAL_HOST");
        greeting->mediaUrl = QStringLiteral("http://127.0.0.1:1/host.mp4");
        design->locationGreeting = greeting;
    }
    void TearDown() override
    {
        facade->resetFacade();
        LocalStore::setStorageDirectory({});
    }
    void arrive()
    {
        facade->sendNotification(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    }
};

TEST_F(Hosted, HostStartsOnTheFirstVisitOnlyAndHidesAfterItsRun)
{
    button->hide();
    {
        QWidget module;
        module.resize(800, 600);
        VirtualHostJumbotronSetup aspect(facade, design, &module, nullptr, QStringLiteral("L"), nullptr, nullptr, nullptr);
        aspect.setGreetingJumbotronAndVirtualHost();
        ASSERT_NE(aspect.virtualHostPlayer(), nullptr);
        EXPECT_FALSE(button->isHidden());
        EXPECT_EQ(button->currentState(), VirtualHostButton::PLAYING);
        EXPECT_EQ(aspect.virtualHostPlayer()->controls(), button);
        EXPECT_TRUE(aspect.virtualHostPlayer()->isVirtualHost());
    }
    arrive();
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(button->currentState(), VirtualHostButton::STOPPED);

    QWidget module;
    module.resize(800, 600);
    VirtualHostJumbotronSetup aspect(facade, design, &module, nullptr, QStringLiteral("L"), nullptr, nullptr, nullptr);
    aspect.setGreetingJumbotronAndVirtualHost();
    EXPECT_EQ(button->currentState(), VirtualHostButton::STOPPED) << "a later visit starts nothing";
    PlayerComponent* host = aspect.virtualHostPlayer();
    const auto report = [&](const char* state) {
        host->dispatchEvent(QString::fromLatin1(player::MediaFrameworkEvents::MEDIA_PLAYER_STATE_CHANGE), false, QString::fromLatin1(state));
    };
    report("ready");
    EXPECT_FALSE(host->isHidden()) << "ready before any run leaves it";
    report("playing");
    report("ready");
    EXPECT_TRUE(host->isHidden());
}

// A click on a linked jumbotron: a location link changes location, any other
// opens the address outside.
TEST_F(Hosted, JumbotronLinkChangesLocationOrOpensTheAddress)
{
    QStringList sent;
    std::shared_ptr<infra::ChangeLocationPayload> change;
    facade->registerObserver(AttendeeNotificationNames::CHANGE_LOCATION, &frame,
                             [&](const std::shared_ptr<infra::ChangeLocationPayload>& changed) {
                                 sent << AttendeeNotificationNames::CHANGE_LOCATION.name();
                                 change = changed;
                             });
    facade->registerObserver(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, &frame,
                             [&](const QString&) { sent << infra::InfraControlNotificationNames::OPEN_BROWSER_LINK.name(); });
    design->locationGreeting = nullptr;
    auto jumbotron = std::make_shared<flashproxy::location::JumbotronFDTO>();
    jumbotron->type = QStringLiteral("IMAGE");
    jumbotron->url = QStringLiteral("http://127.0.0.1:1/board.png");
    jumbotron->jumbotronLink = std::make_shared<flashproxy::LinkFDTO>();
    jumbotron->jumbotronLink->linkType = QStringLiteral("LOCATION");
    jumbotron->jumbotronLink->fullUrl = QStringLiteral("https://example.org/hall");
    jumbotron->jumbotronLink->locationPK = QStringLiteral("HALL");
    jumbotron->jumbotronLink->nodeId = 3;
    design->jumbotron = jumbotron;
    QWidget module;
    PlayerComponent screen(&module);
    VirtualHostJumbotronSetup aspect(facade, design, &module, &screen, QStringLiteral("L"), nullptr, nullptr, nullptr);
    aspect.setGreetingJumbotronAndVirtualHost();
    const auto click = [&] {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(&screen, &release);
    };
    click();
    jumbotron->jumbotronLink->linkType = QStringLiteral("EXTERNAL");
    click();
    jumbotron->jumbotronLink->fullUrl.clear();
    click();
    EXPECT_EQ(sent, (QStringList{AttendeeNotificationNames::CHANGE_LOCATION, infra::InfraControlNotificationNames::OPEN_BROWSER_LINK}));
    ASSERT_TRUE(change);
    EXPECT_EQ(change->locationPK, QStringLiteral("HALL"));
    EXPECT_EQ(change->nodeId, 3);
    EXPECT_EQ(screen.imageSource(), QStringLiteral("http://127.0.0.1:1/board.png"));
}

} // namespace
} // namespace vx::attendee
