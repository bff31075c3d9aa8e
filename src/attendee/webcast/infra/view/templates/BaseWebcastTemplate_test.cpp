// The base template's placing of the social panels and the lucky draw, seen
// through the full-screen single-content template, which has both places.
#include "attendee/webcast/infra/view/templates/SingleContentTemplates.h"

#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "common/infra/ApplicationFacade.h"
#include "platform/ui/Component.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

struct SocialPlacementTest : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    std::shared_ptr<infra::ApplicationFacade> facade = infra::ApplicationFacade::getInstance();
    std::shared_ptr<KestrovaWebcastProxy> model = std::make_shared<KestrovaWebcastProxy>();
    QWidget parking;
    // The main view's panels: made once, moved from template to template.
    platform::ui::Component* twitter = new platform::ui::Component(&parking);
    platform::ui::Component* yammer = new platform::ui::Component(&parking);

    void SetUp() override { facade->registerProxy(model); }
    void TearDown() override { facade->resetFacade(); }
    void location(bool social, bool twitterOn, bool yammerOn)
    {
        auto init = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
        init->locationDetails = std::make_shared<flashproxy::location::LocationDetailsFDTO>();
        init->locationDetails->socialFeedEnabled = social;
        init->locationDetails->twitterRollInfo = std::make_shared<flashproxy::location::TwitterRollInfoFDTO>();
        init->locationDetails->twitterRollInfo->enabled = twitterOn;
        init->locationDetails->yammerRollInfo = std::make_shared<flashproxy::location::YammerRollInfoFDTO>();
        init->locationDetails->yammerRollInfo->enabled = yammerOn;
        model->setLectureInit(init);
    }
    void place(BaseWebcastTemplate& t)
    {
        t.setWebcastProxy(model);
        t.setTwitter(twitter);
        t.setYammer(yammer);
    }
};

// A panel goes into the social place only for an enabled roll of a location
// whose social feed is on; with both, the Twitter panel comes first and is
// the only one the template gives out as its Twitter panel.
TEST_F(SocialPlacementTest, PanelsArePlacedForEnabledRollsOnly)
{
    struct Case {
        bool social, twitterOn, yammerOn;
        bool twitterPlaced, yammerPlaced;
        bool getTwitter, getYammer;
    };
    const QList<Case> cases = {
        {false, true, true, false, false, false, false},
        {true, true, false, true, false, true, false},
        {true, false, true, false, true, false, true},
        {true, true, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.social << c.twitterOn << c.yammerOn);
        twitter->setParent(&parking);
        yammer->setParent(&parking);
        location(c.social, c.twitterOn, c.yammerOn);
        SingleContentFullscreen t;
        place(t);
        EXPECT_EQ(t.payload().socialPH->isAncestorOf(twitter), c.twitterPlaced);
        EXPECT_EQ(t.payload().socialPH->isAncestorOf(yammer), c.yammerPlaced);
        EXPECT_EQ(t.getTwitter() == twitter, c.getTwitter);
        EXPECT_EQ(t.getYammer() == yammer, c.getYammer);
        twitter->setParent(&parking);
        yammer->setParent(&parking);
    }
}

// A template that receives the panel while the feed is open shows the
// column at once (closing the questions); the panel's close control hides
// it, and a replaced template hears the close no more.
TEST_F(SocialPlacementTest, AnOpenFeedShowsAtOnceAndThePanelClosesIt)
{
    location(true, true, false);
    model->setQnaOpen(true);
    model->setSocialOpen(true);
    auto first = std::make_unique<SingleContentFullscreen>();
    place(*first);
    EXPECT_TRUE(first->payload().socialPH->isVisibleTo(first.get()));
    EXPECT_FALSE(model->qnaOpen());
    EXPECT_TRUE(model->socialOpen());

    twitter->dispatchEvent(WebcastPeerNames::CLOSE_VIEW);
    EXPECT_FALSE(first->payload().socialPH->isVisibleTo(first.get()));
    EXPECT_FALSE(model->socialOpen());

    // The panel moves on; the old template goes.
    twitter->setParent(&parking);
    QPointer<SingleContentFullscreen> gone = first.get();
    first.reset();
    EXPECT_TRUE(gone.isNull());
    SingleContentFullscreen next;
    place(next);
    model->setSocialOpen(true);
    next.showTwitter();
    twitter->dispatchEvent(WebcastPeerNames::CLOSE_VIEW);
    EXPECT_FALSE(model->socialOpen());
    EXPECT_FALSE(next.payload().socialPH->isVisibleTo(&next));
    twitter->setParent(&parking);
}

// The lucky-draw overlay is placed as it is: hidden stays hidden, a draw on
// screen stays on screen.
TEST_F(SocialPlacementTest, TheLuckyDrawKeepsItsVisibility)
{
    location(false, false, false);
    for (const bool shown : {false, true}) {
        auto* draw = new platform::ui::Component(&parking);
        draw->setVisible(shown);
        SingleContentFullscreen t;
        t.setWebcastProxy(model);
        t.setLuckyDraw(draw);
        EXPECT_EQ(t.getLuckyDraw(), draw);
        EXPECT_EQ(draw->isHidden(), !shown) << shown;
        draw->setParent(&parking);
        delete draw;
    }
}

} // namespace
} // namespace vx::attendee::webcast
