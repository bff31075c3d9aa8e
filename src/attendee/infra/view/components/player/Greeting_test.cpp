#include "attendee/infra/view/components/player/Greeting.h"

#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "attendee/infra/view/components/player/PlayerComponentEventNames.h"
#include "attendee/infra/view/components/player/PlayerControls.h"
#include "attendee/infra/view/components/player/VirtualHostButton.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/OSMFPlayer.h"
#include "testsupport/ScopedVirtualClock.h"

#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using E = PlayerComponentEventNames;

struct Panel {
    vx::test::ScopedVirtualClock clock;
    QWidget location;
    Greeting* greeting = new Greeting(&location);
    FullyCustomizedPlayerControls controls;
    QStringList slides; // "start open", "end closed" ...

    Panel()
    {
        location.resize(1024, 768);
        greeting->initialize();
        greeting->setControls(&controls);
        greeting->addEventListener(QString::fromLatin1(GreetingEvent::GREETING_EVENT), nullptr, [this](platform::ui::Event& e) {
            auto& g = static_cast<GreetingEvent&>(e);
            slides << QStringLiteral("%1 %2").arg(g.isStart ? "start" : "end", g.isOpen ? "closing" : "opening");
        });
    }
    void slideOver() { clock.advance(Greeting::SLIDE_MS + 50); }
};

// A picture greeting slides in and stays; stopping its player closes it; a
// PLAY of the location controls opens it again.
TEST(GreetingTest, PictureGreetingStaysUntilStopped)
{
    Panel p;
    p.greeting->imageSource = QStringLiteral("http://127.0.0.1:1/hello.png");
    p.greeting->player()->isImageOnly = true;
    p.greeting->play();
    EXPECT_TRUE(p.greeting->player()->isHidden()) << "hidden while sliding";
    p.slideOver();
    EXPECT_TRUE(p.greeting->isOpen);
    EXPECT_FALSE(p.greeting->player()->isHidden());
    EXPECT_EQ(p.greeting->player()->imageSource(), QStringLiteral("http://127.0.0.1:1/hello.png"));
    p.slideOver();
    EXPECT_TRUE(p.greeting->isOpen) << "a picture does not close by itself";

    p.greeting->player()->stop();
    p.slideOver();
    EXPECT_FALSE(p.greeting->isOpen);
    EXPECT_EQ(p.slides, (QStringList{"start opening", "end opening", "start closing", "end closing"}));

    p.controls.playGreetingClicked();
    p.slideOver();
    EXPECT_TRUE(p.greeting->isOpen);
}

// The bar's CLOSE_FOR_IOS closes the panel; the bar row shows only with a video.
TEST(GreetingTest, CloseForIosAndBarRow)
{
    Panel p;
    p.greeting->videoSource = QStringLiteral("http://127.0.0.1:1/hello.mp4");
    p.greeting->player()->videoDisplay()->setCdnType(QStringLiteral("NONE"));
    p.greeting->play();
    p.slideOver();
    ASSERT_TRUE(p.greeting->isOpen);
    EXPECT_FALSE(p.greeting->innerControls()->controlsBar()->isHidden());
    p.greeting->innerControls()->dispatchEvent(E::CLOSE_FOR_IOS);
    p.slideOver();
    EXPECT_FALSE(p.greeting->isOpen);
}

// Clicks toggle and raise PLAY or STOP; the host's states move the button,
// buffering leaves it.
TEST(VirtualHostButtonTest, ClicksAndHostStates)
{
    vx::test::ScopedVirtualClock clock;
    VirtualHostButton button;
    platform::ui::Component host;
    button.setPlayer(&host);
    QStringList raised;
    for (const QString& t : {E::PLAY, E::STOP})
        button.addEventListener(t, nullptr,
                                [&](platform::ui::Event& e) { raised << e.type().section(QLatin1Char('_'), 0, 0); });
    EXPECT_EQ(button.currentState(), VirtualHostButton::STOPPED);
    button.click();
    EXPECT_EQ(button.currentState(), VirtualHostButton::PLAYING);
    const auto report = [&](const char* s) {
        host.dispatchEvent(QString::fromLatin1(player::MediaFrameworkEvents::MEDIA_PLAYER_STATE_CHANGE), false, QString::fromLatin1(s));
    };
    report("buffering");
    EXPECT_EQ(button.currentState(), VirtualHostButton::PLAYING);
    button.click();
    report("playing");
    report("ready");
    EXPECT_EQ(button.currentState(), VirtualHostButton::STOPPED);
    button.click();
    EXPECT_EQ(raised, (QStringList{"play", "stop", "play"}));
}

// The bar shows on pointer entry over a video jumbotron, never over a picture.
TEST(JumbotronPlayerTest, BarOnlyOverAVideo)
{
    vx::test::ScopedVirtualClock clock;
    JumbotronPlayer view;
    view.resize(400, 240);
    view.jumbotron()->setImageSource(QStringLiteral("http://127.0.0.1:1/board.png"));
    view.pointerEntered();
    EXPECT_TRUE(view.jumbotronControls()->isHidden());
    view.jumbotron()->videoDisplay()->setCdnType(QStringLiteral("NONE"));
    view.jumbotron()->setImageSource({});
    view.jumbotron()->setVideoSource(QStringLiteral("http://127.0.0.1:1/loop.mp4"));
    view.pointerEntered();
    EXPECT_FALSE(view.jumbotronControls()->isHidden());
    view.pointerLeft();
    EXPECT_TRUE(view.jumbotronControls()->isHidden());
}

} // namespace
} // namespace vx::attendee
