/*
 * Drives the player view with a fake loader and a fake site player, so no network or web view is
 * involved. The loader keeps the view's callback instead of calling it; a test plays the site's
 * part by calling answer and then onReady or onError itself. The recorded call list then shows
 * what the view did and in which order.
 */
#include "attendee/infra/view/components/player/YoutubePlayer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

// The site's player as a recording stand-in: the calls it got, in order.
struct RecordedSitePlayer : YoutubeSitePlayer {
    QStringList calls;
    // Has no parent until the view shows it after the ready report; from then on the view owns it
    // and a test must not delete it.
    QWidget* shown = new QWidget;
    void setAutoplay(int value) override { calls << QStringLiteral("autoplay %1").arg(value); }
    void setSize(int w, int h) override { calls << QStringLiteral("size %1x%2").arg(w).arg(h); }
    void loadVideoByUrl(const QString& address) override { calls << "load " + address; }
    void stopVideo() override { calls << "stop"; }
    void destroy() override { calls << "destroy"; }
    QWidget* view() override { return shown; }
};

// Lives in the fixture rather than in the loader, because the view owns its loader and may drop it
// once the answer is in.
struct Loads {
    QStringList addresses;
    std::function<void(std::shared_ptr<YoutubeSitePlayer>)> answer;
};

struct RecordingLoader : YoutubeContentLoader {
    Loads* loads;
    explicit RecordingLoader(Loads* l) : loads(l) {}
    void load(const platform::runtime::GatedAddress& address, QSize,
              std::function<void(std::shared_ptr<YoutubeSitePlayer>)> initialized) override
    {
        loads->addresses << address.toString();
        loads->answer = std::move(initialized);
    }
};

struct Site : ::testing::Test {
    Loads loads;
    std::shared_ptr<RecordedSitePlayer> site = std::make_shared<RecordedSitePlayer>();
    YoutubePlayer view;
    void SetUp() override
    {
        // The factory is static and captures this fixture, so TearDown must clear it before the
        // fixture goes away.
        YoutubePlayer::setContentLoaderFactory([this] { return std::make_unique<RecordingLoader>(&loads); });
        view.resize(320, 180);
    }
    void TearDown() override { YoutubePlayer::setContentLoaderFactory({}); }
};

TEST_F(Site, AddressTakesTheFirstElevenCharactersOfTheId)
{
    // The cut comes after k, the eleventh character, so &list=x does not reach the address; a
    // shorter id is used whole.
    EXPECT_EQ(YoutubePlayer::clipUrl("abcdefghijk&list=x"), YoutubePlayer::EMBED_ENDPOINT + "/v/abcdefghijk?version=3&rel=0");
    EXPECT_EQ(YoutubePlayer::clipUrl("short"), YoutubePlayer::EMBED_ENDPOINT + "/v/short?version=3&rel=0");
}

// Ready: autoplay, the view's size, then the video; the site's view is shown.
TEST_F(Site, StartsTheVideoWhenTheSitePlayerIsReady)
{
    view.initYouTubePlayer("abcdefghijk");
    ASSERT_EQ(loads.addresses, QStringList{view.youtubeClipURL()});
    loads.answer(site);
    EXPECT_FALSE(view.isLoading());
    // The handlers must be set as soon as the loader answers, before the player is ready; calling
    // an empty std::function would throw.
    site->onError("150");
    EXPECT_TRUE(site->calls.isEmpty()) << "errors are only logged";
    site->onReady("ok");
    EXPECT_EQ(site->calls, (QStringList{"autoplay 1", "size 320x180", "load " + view.youtubeClipURL()}));
    EXPECT_EQ(site->shown->parentWidget(), view.youtubeLoader());
}

// Removed while loading: the ready report finds the kill, removes again and
// never loads the video.
TEST_F(Site, RemovedBeforeReadyNeverLoadsTheVideo)
{
    view.initYouTubePlayer("abcdefghijk");
    loads.answer(site);
    view.remove();
    site->onReady("ok");
    // The first pair comes from remove(), the second from the ready report.
    EXPECT_EQ(site->calls, (QStringList{"stop", "destroy", "stop", "destroy"}));
    delete site->shown;
}

TEST_F(Site, WithoutALoaderNothingIsShown)
{
    YoutubePlayer::setContentLoaderFactory({});
    view.initYouTubePlayer("abcdefghijk");
    EXPECT_FALSE(view.isLoading());
    EXPECT_EQ(view.youtubePlayer(), nullptr);
    delete site->shown;
}

TEST_F(Site, DoubleClicksStopAtTheBlocker)
{
    auto* blocker = view.findChild<QWidget*>("doubleClickBlocker");
    ASSERT_NE(blocker, nullptr);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(blocker, &dbl) && dbl.isAccepted());
    delete site->shown;
}

} // namespace
} // namespace vx::attendee
