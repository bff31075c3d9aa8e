#include "attendee/infra/view/coordinators/VirtualHostJumbotronCoordinator.h"

#include "attendee/infra/view/components/player/PlayerComponentEventNames.h"
#include "attendee/infra/view/components/player/PlayerComponentI.h"
#include "attendee/infra/view/components/player/PlayerControls.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "platform/ui/Component.h"

#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using E = PlayerComponentEventNames;

// A location player that plays when told and reports its states as a real
// one does; the test moves it through the media's states.
class StandInPlayer : public platform::ui::Component, public PlayerComponentI {
public:
    QString state = QStringLiteral("uninitialized");
    bool playing = false;
    FullyCustomizedPlayerControls ownControls;
    QObject* bound = nullptr;

    void report(const QString& s)
    {
        state = s;
        playing = s == QLatin1String("playing") || s == QLatin1String("buffering");
        dispatchEvent(QString::fromLatin1(player::MediaFrameworkEvents::MEDIA_PLAYER_STATE_CHANGE), false, s);
    }

    QWidget* widget() override { return this; }
    platform::ui::EventDispatcher& events() override { return *this; }
    QString videoSource() override { return {}; }
    void setVideoSource(const QString&) override {}
    player::PlayerI* videoDisplay() override { return nullptr; }
    QString imageSource() const override { return {}; }
    void setImageSource(const QString&) override {}
    double volume() override { return 1; }
    void setVolume(double) override {}
    bool isMute() override { return false; }
    void setIsMute(bool) override {}
    double seekPosition() override { return 0; }
    void setSeekPosition(double) override {}
    QString status() override { return state; }
    bool isAudio() const override { return false; }
    void setIsAudio(bool) override {}
    bool isPlaying() override { return playing; }
    bool isAutoPlay() override { return false; }
    void setIsAutoPlay(bool) override {}
    QObject* controls() const override { return bound; }
    void setControls(QObject* c) override { bound = c; }
    bool isLooping() const override { return false; }
    void setIsLooping(bool) override {}
    bool isVirtualHost() const override { return false; }
    void setIsVirtualHost(bool) override {}
    void play() override { report(QStringLiteral("playing")); }
    void stop() override { report(QStringLiteral("ready")); }
    void pause() override { report(QStringLiteral("paused")); }
    void setCdnType(const QString&) override {}
};

struct Turns {
    StandInPlayer host;
    StandInPlayer jumbotron;
    FullyCustomizedPlayerControls further;
    std::unique_ptr<VirtualHostJumbotronCoordinator> coordinator;

    explicit Turns(bool playedBefore, const char* hostState = "playing")
    {
        host.setControls(&host.ownControls);
        jumbotron.setControls(&jumbotron.ownControls);
        host.show();
        jumbotron.show();
        host.report(QString::fromLatin1(hostState));
        coordinator = std::make_unique<VirtualHostJumbotronCoordinator>(&host, &jumbotron, playedBefore, &further);
    }
    // The player acts first, the coordinator second, as on a real bar.
    void hostControls(const QString& type)
    {
        if (type == E::PLAY)
            host.play();
        else
            host.stop();
        host.ownControls.dispatchEvent(type);
    }
    void jumbotronControls(const QString& type)
    {
        if (type == E::PLAY)
            jumbotron.play();
        else
            jumbotron.pause();
        jumbotron.ownControls.dispatchEvent(type);
    }
};

// A host that ends hides itself and hands over to the jumbotron.
TEST(VirtualHostJumbotronCoordinatorTest, HostEndingStartsTheJumbotron)
{
    Turns t(false);
    EXPECT_FALSE(t.jumbotron.isPlaying());
    t.host.report("ready");
    EXPECT_TRUE(t.host.isHidden());
    EXPECT_TRUE(t.jumbotron.isPlaying());
}

// Paused by the attendee, the jumbotron stays paused when the host ends; paused
// by the host's start, it resumes.
TEST(VirtualHostJumbotronCoordinatorTest, OnlyAnAttendeePauseSurvivesTheHost)
{
    Turns byUser(false);
    byUser.jumbotron.play();
    byUser.hostControls(E::PLAY);
    EXPECT_FALSE(byUser.jumbotron.isPlaying()) << "the host's start pauses it";
    byUser.jumbotronControls(E::PAUSE);
    byUser.host.report("ready");
    EXPECT_FALSE(byUser.jumbotron.isPlaying());

    Turns byHost(false);
    byHost.jumbotron.play();
    byHost.hostControls(E::PLAY);
    byHost.host.report("ready");
    EXPECT_TRUE(byHost.jumbotron.isPlaying());
}

// The attendee's play on the jumbotron stops the host; the jumbotron plays on.
TEST(VirtualHostJumbotronCoordinatorTest, JumbotronPlayStopsTheHost)
{
    Turns t(false);
    t.jumbotronControls(E::PLAY);
    EXPECT_FALSE(t.host.isPlaying());
    EXPECT_TRUE(t.host.isHidden());
    EXPECT_TRUE(t.jumbotron.isPlaying());
}

// A pause on the host's own controls is not followed; one on the further controls is.
TEST(VirtualHostJumbotronCoordinatorTest, PauseCountsOnlyOnTheFurtherControls)
{
    Turns t(false);
    t.host.ownControls.dispatchEvent(E::PAUSE);
    EXPECT_FALSE(t.host.isHidden());
    EXPECT_FALSE(t.jumbotron.isPlaying());
    t.further.dispatchEvent(E::PAUSE);
    EXPECT_TRUE(t.host.isHidden());
    EXPECT_TRUE(t.jumbotron.isPlaying());
}

// On a later visit a host that has not started hands over at once; one the
// attendee starts before its media is ready hands over at its first ready.
TEST(VirtualHostJumbotronCoordinatorTest, PlayedBeforeActsOnceAtTheFirstReadyOrAtOnce)
{
    Turns notStarted(true, "uninitialized");
    EXPECT_TRUE(notStarted.host.isHidden());
    EXPECT_TRUE(notStarted.jumbotron.isPlaying());

    Turns loading(true, "loading");
    EXPECT_FALSE(loading.host.isHidden());
    EXPECT_FALSE(loading.jumbotron.isPlaying());
    loading.host.report("ready");
    EXPECT_TRUE(loading.host.isHidden());
    EXPECT_TRUE(loading.jumbotron.isPlaying());
    // Acted once: the next ready without a run before it changes nothing.
    loading.jumbotron.pause();
    loading.host.show();
    loading.host.report("ready");
    EXPECT_FALSE(loading.host.isHidden());
}

} // namespace
} // namespace vx::attendee
