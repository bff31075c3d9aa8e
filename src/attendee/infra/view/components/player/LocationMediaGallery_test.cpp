// Pictures of the location media for a look: the player with its bar
// showing a frame of a clip, the greeting panel, the virtual-host button in
// both states and the jumbotron with its bar.
#include "attendee/infra/view/components/player/Greeting.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "attendee/infra/view/components/player/PlayerComponentEventNames.h"
#include "attendee/infra/view/components/player/PlayerControls.h"
#include "attendee/infra/view/components/player/VirtualHostButton.h"
#include "attendee/infra/view/skins/player/PlayerControlSkins.h"
#include "platform/media/MediaTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "player/OSMFPlayer.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QDir>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

namespace mt = platform::media::test;

// Brings a view to rest and writes its picture. The virtual clock lives as long as the Shot, so a
// test keeps one Shot for its whole length and moves time through it.
struct Shot {
    vx::test::ScopedVirtualClock clock;
    void settle(QWidget& view)
    {
        // The order matters: showing queues layout and paint events, handling those may set
        // timers, and the effects are finished last so the picture is not caught halfway through
        // one.
        view.show();
        QCoreApplication::processEvents();
        clock.runPending();
        platform::ui::Effect::finishAll();
    }
    void save(QWidget& view, const QString& name)
    {
        const QImage image = view.grab().toImage();
        // A fatal check in a helper returns from the helper alone; the calling test carries on
        // after it.
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_TRUE(image.save(QDir(vx::test::galleryDirectory()).filePath(name + ".png"))) << name.toStdString();
    }
};

TEST(LocationMediaGallery, PlayerWithItsBar)
{
    const QString clip = mt::makeClip("gallery.mp4", {"-c:v", "libx264", "-g", "25", "-c:a", "aac", "-movflags", "+faststart"});
    ASSERT_FALSE(clip.isEmpty());
    mt::FileServer server(mt::clipDirectory());
    Shot shot;
    QWidget window;
    window.resize(640, 400);
    auto* component = new PlayerComponent(&window);
    component->setGeometry(0, 0, 640, 360);
    auto* bar = new PlayerControls(&window);
    bar->setGeometry(0, 360, 640, 40);
    // The binding takes both calls: this one makes the component obey the bar, the next hands the
    // bar its player.
    component->setControls(bar);
    bar->setPlayer(component);
    auto& media = *component->videoDisplay()->mediaPlayer();
    // Put in before a source is set, so the clip's sound track goes to the silent output from the
    // start.
    media.setAudioOutput(std::make_unique<platform::media::SilentAudioOutput>());
    component->setCdnType(QStringLiteral("HTTP"));
    component->setVideoSource(server.url("gallery.mp4").toString());
    component->play();
    // play() may have deferred itself until the media can play, so the test waits for that before
    // it runs the clock up to the one-second mark and takes the picture.
    ASSERT_TRUE(vx::test::spinUntil([&] { return media.canPlay(); }, nullptr));
    ASSERT_TRUE(mt::playUntil(shot.clock, media, [&] { return component->seekPosition() >= 1.0; }));
    shot.settle(window);
    EXPECT_FALSE(bar->playPauseBtn()->isSelected()) << "playing shows pause";
    shot.save(window, "location-media-player");
}

TEST(LocationMediaGallery, GreetingPanelButtonAndJumbotron)
{
    Shot shot;
    QWidget location;
    location.resize(1024, 600);
    playerRect(&location, QColor(0x3a, 0x4a, 0x5a))->resize(location.size());
    auto* jumbotron = new JumbotronPlayer(&location);
    jumbotron->setGeometry(560, 60, 400, 240);
    jumbotron->jumbotron()->videoDisplay()->setCdnType(QStringLiteral("NONE"));
    // The bar needs just a non-empty source, not a loaded clip, which is why the source is set
    // before pointerEntered() is called.
    jumbotron->jumbotron()->setVideoSource(QStringLiteral("http://127.0.0.1:1/loop.mp4"));
    jumbotron->pointerEntered();
    auto* greeting = new Greeting(&location);
    greeting->initialize();
    greeting->player()->isImageOnly = true;
    greeting->play();
    auto* button = new VirtualHostButton(&location);
    button->setGeometry(20, 540, 48, 48);
    auto* playing = new VirtualHostButton(&location);
    playing->setGeometry(80, 540, 48, 48);
    // Clicked so that this button shows its other state beside the untouched one.
    playing->click();
    shot.settle(location);
    // Goes 50 ms beyond the slide's length; the second settle then handles whatever that time set
    // off, before isOpen is checked.
    shot.clock.advance(Greeting::SLIDE_MS + 50);
    shot.settle(location);
    EXPECT_TRUE(greeting->isOpen);
    shot.save(location, "location-greeting-host-jumbotron");
}

} // namespace
} // namespace vx::attendee
