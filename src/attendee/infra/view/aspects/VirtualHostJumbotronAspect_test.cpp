#include "attendee/infra/view/aspects/VirtualHostJumbotronAspect.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/player/Greeting.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/VirtualClock.h"
#include "player/OSMFPlayer.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using platform::runtime::LocalStore;

TEST(VirtualHostJumbotronAspectTest, StoreNameReplacesBlanksColonsBracketsAndCommas)
{
    EXPECT_EQ(VirtualHostJumbotronAspect::storeName("u 1", "loc:(a,b)", std::nullopt), "greeting_u_1_loc-_a_b)");
    EXPECT_EQ(VirtualHostJumbotronAspect::storeName("u", "l", QStringLiteral("Mon Dec 28 10:05:00 2026")),
              "greeting_u_l_Mon_Dec_28_10-05-00_2026");
}

// One visit after another on one device: the picture greeting slides in by
// itself on the first only, and the device remembers it under a name that a
// new version of the greeting changes.
struct Visits : ::testing::Test {
    platform::runtime::VirtualClock clock;
    platform::runtime::ScopedScheduler scoped{clock};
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
        VirtualHostJumbotronAspect aspect(facade, design, &module, nullptr, QStringLiteral("LOC 1"), nullptr, nullptr, nullptr);
        aspect.setGreetingJumbotronAndVirtualHost();
        EXPECT_NE(aspect.greeting(), nullptr);
        clock.advance(Greeting::SLIDE_MS * 3);
        return aspect.greeting() && aspect.greeting()->isOpen;
    }
};

TEST_F(Visits, GreetingPlaysByItselfOnlyOnTheFirstVisitOfItsVersion)
{
    EXPECT_TRUE(visit());
    EXPECT_TRUE(LocalStore(VirtualHostJumbotronAspect::storeName({}, "LOC 1", std::nullopt)).value("playedBefore").toBool());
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
    VirtualHostJumbotronAspect aspect(facade, design, &module, &jumbotron, QStringLiteral("L"), nullptr, nullptr, nullptr);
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

} // namespace
} // namespace vx::attendee
