#include "attendee/infra/view/components/RatingComponent.h"

#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/components/RatingStar.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace vx::attendee;
using vx::flashproxy::RatingInfoFDTO;
using vx::platform::ui::Component;
using vx::platform::ui::Event;

namespace {

std::shared_ptr<RatingInfoFDTO> info(double rating, double votes)
{
    auto i = std::make_shared<RatingInfoFDTO>();
    i->rating = rating;
    i->votesNumber = votes;
    return i;
}

QString stars(const QList<RatingStar*>& row)
{
    QString out;
    for (auto* star : row)
        out += star->currentState().left(1).toUpper();
    return out;
}

void enter(QWidget* w)
{
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(w, &e);
}

void leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

void mouse(QWidget* w, QEvent::Type type, QPoint at = {1, 1})
{
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A rating in a row of a window, on the virtual clock.
struct Rated {
    vx::test::ScopedVirtualClock clock;
    Component host;
    RatingComponent* rating = new RatingComponent(&host);
    QList<int> votes;
    int heardByHost = 0;

    explicit Rated(bool create = true)
    {
        host.resize(400, 300);
        rating->move(100, 200);
        rating->addEventListener(RatingEvent::RATING_EVENT, nullptr, [this](Event& e) {
            votes << static_cast<RatingEvent&>(e).rating;
        });
        host.addEventListener(RatingEvent::RATING_EVENT, nullptr, [this](Event&) { ++heardByHost; });
        if (create)
            created();
    }
    void created()
    {
        host.initialize();
        rating->initialize();
    }
    // Rests the pointer on the small stars until the pop-up opens.
    void open()
    {
        enter(rating);
        enter(rating->rollOverArea());
        clock.advance(150);
        clock.advance(1000); // the fade-in
    }
};

} // namespace

// Averages in half stars, the counts of the small label, and the big row.
TEST(RatingComponent, ShowsAverageInHalfStarsAndTheCount)
{
    struct Case {
        double rating;
        double votes;
        double shown;
        const char* stars;
        const char* label;
    };
    const Case cases[] = {
        {3.0, 12.9, 3, "FFFEE", "12 Votes"}, {3.25, 1, 3, "FFFEE", "1 Votes"},
        {3.26, 2, 3.5, "FFFHE", "2 Votes"},  {3.5, 2, 3.5, "FFFHE", "2 Votes"},
        {3.74, 2, 3.5, "FFFHE", "2 Votes"},  {3.75, 2, 4, "FFFFE", "2 Votes"},
        {0.2, 2, 0, "EEEEE", "2 Votes"},     {0.3, 2, 0.5, "HEEEE", "2 Votes"},
        {5.4, 2, 5.5, "FFFFF", "2 Votes"},   {-1, 2, -1, "EEEEE", "2 Votes"},
        {3, qQNaN(), 3, "FFFEE", "0 Votes"},
    };
    for (const Case& c : cases) {
        Rated r;
        r.rating->setRatingValue(info(c.rating, c.votes));
        EXPECT_FALSE(r.rating->isHidden()) << c.rating;
        EXPECT_EQ(r.rating->actualRating(), c.shown) << c.rating;
        EXPECT_EQ(stars(r.rating->smallStars()), c.stars) << c.rating;
        EXPECT_EQ(r.rating->waitingVotesLabel()->text(), c.label) << c.rating;
        r.open();
        ASSERT_TRUE(r.rating->isPopupOpen()) << c.rating;
        EXPECT_EQ(stars(r.rating->bigStars()), c.stars) << c.rating;
        EXPECT_EQ(r.rating->votesLabel()->text(), c.label) << c.rating;
    }
    Rated nan;
    nan.rating->setRatingValue(info(qQNaN(), 0));
    EXPECT_EQ(stars(nan.rating->smallStars()), "EEEEE");
}

// Values before creation wait for it in order; null and hide() take the widget out.
TEST(RatingComponent, VisibilityAndHeldValues)
{
    Rated early(false);
    EXPECT_TRUE(early.rating->isHidden());
    early.rating->setRatingValue(info(1, 1));
    early.rating->setRatingValue(info(4, 9));
    early.created();
    EXPECT_FALSE(early.rating->isHidden());
    EXPECT_EQ(stars(early.rating->smallStars()), "FFFFE");
    early.rating->setRatingValue(nullptr);
    EXPECT_TRUE(early.rating->isHidden());
    EXPECT_EQ(stars(early.rating->smallStars()), "FFFFE");

    Rated hidden(false);
    hidden.rating->hide();
    hidden.rating->setRatingValue(info(4, 9));
    hidden.created();
    hidden.rating->setRatingValue(info(5, 9));
    EXPECT_TRUE(hidden.rating->isHidden());
    EXPECT_EQ(stars(hidden.rating->smallStars()), "EEEEE");

    Rated noVotes(false);
    noVotes.rating->displayVotes = false;
    noVotes.created();
    noVotes.rating->setRatingValue(info(2, 7));
    EXPECT_TRUE(noVotes.rating->waitingVotesLabel()->isHidden());
    noVotes.open();
    EXPECT_EQ(noVotes.rating->votesLabel()->text(), "7 Votes");
}

// The pop-up opens only when the pointer rests 150 ms on the small stars with voting on.
TEST(RatingComponent, RollOverOpensThePopupAfterTheDelay)
{
    Rated quick;
    quick.rating->setRatingValue(info(3, 3));
    enter(quick.rating->rollOverArea());
    quick.clock.advance(100);
    leave(quick.rating->rollOverArea());
    quick.clock.advance(100);
    EXPECT_FALSE(quick.rating->isPopupOpen());
    EXPECT_EQ(quick.rating->currentState(), RatingComponent::WAITING_STATE);

    Rated resting;
    resting.rating->setRatingValue(info(3, 3));
    enter(resting.rating);
    enter(resting.rating->rollOverArea());
    resting.clock.advance(149);
    EXPECT_FALSE(resting.rating->isPopupOpen());
    resting.clock.advance(1);
    EXPECT_TRUE(resting.rating->isPopupOpen());
    EXPECT_EQ(resting.rating->currentState(), RatingComponent::WAITING_ACTIVE_STATE);
    // Above the row, in the window.
    EXPECT_EQ(resting.rating->popupGroup()->parentWidget(), &resting.host);
    EXPECT_LT(resting.rating->popupGroup()->geometry().bottom(), resting.rating->y());

    for (bool beforeCreation : {true, false}) {
        Rated off(!beforeCreation);
        off.rating->disableVoting();
        off.rating->disableVoting();
        if (beforeCreation)
            off.created();
        off.rating->setRatingValue(info(3, 3));
        enter(off.rating->rollOverArea());
        EXPECT_EQ(off.clock.pendingCount(), 0);
        off.clock.advance(1000);
        EXPECT_FALSE(off.rating->isPopupOpen()) << beforeCreation;
        EXPECT_TRUE(off.votes.isEmpty());
    }
}

// Leaving the pop-up, a press outside it, or a fade-in ending away from the row close it.
TEST(RatingComponent, PopupClosesOnLeavingOrPressOutside)
{
    Rated left;
    left.rating->setRatingValue(info(2, 3));
    left.open();
    enter(left.rating->bigStars()[4]);
    EXPECT_EQ(stars(left.rating->bigStars()), "FFFFF");
    leave(left.rating->popupGroup());
    left.clock.advance(1000);
    EXPECT_FALSE(left.rating->isPopupOpen());
    EXPECT_EQ(left.rating->currentState(), RatingComponent::WAITING_STATE);
    EXPECT_EQ(stars(left.rating->smallStars()), "FFEEE");

    Rated pressed;
    pressed.rating->setRatingValue(info(2, 3));
    pressed.open();
    mouse(pressed.rating->bigStars()[0], QEvent::MouseButtonPress); // inside: stays
    pressed.clock.advance(1000);
    EXPECT_TRUE(pressed.rating->isPopupOpen());
    mouse(&pressed.host, QEvent::MouseButtonPress, {5, 5});
    pressed.clock.advance(1000);
    EXPECT_FALSE(pressed.rating->isPopupOpen());

    Rated away;
    away.rating->setRatingValue(info(2, 3));
    enter(away.rating->rollOverArea()); // on the stars, never on the widget's own bounds
    away.clock.advance(150);
    EXPECT_TRUE(away.rating->isPopupOpen());
    away.clock.advance(1000);
    EXPECT_FALSE(away.rating->isPopupOpen());
}

// One vote: one event of n that stays on the widget, thanks held for a second whatever the pointer does.
TEST(RatingComponent, VoteAnnouncesOnceAndThanksForASecond)
{
    Rated r;
    r.rating->setRatingValue(info(2, 3));
    r.open();
    mouse(r.rating->bigStars()[3], QEvent::MouseButtonRelease);
    EXPECT_EQ(r.votes, QList<int>{4});
    EXPECT_EQ(r.heardByHost, 0);
    EXPECT_EQ(r.rating->currentState(), RatingComponent::VOTED_STATE);
    EXPECT_TRUE(r.rating->thankYouLabel()->isVisibleTo(r.rating->popupGroup()));
    EXPECT_FALSE(r.rating->votesLabel()->isVisibleTo(r.rating->popupGroup()));
    EXPECT_EQ(r.rating->thankYouLabel()->text(), "Thank You");

    leave(r.rating->popupGroup());
    mouse(&r.host, QEvent::MouseButtonPress, {5, 5});
    r.clock.advance(999);
    EXPECT_TRUE(r.rating->isPopupOpen());
    EXPECT_EQ(r.rating->currentState(), RatingComponent::VOTED_STATE);
    r.clock.advance(1000);
    EXPECT_FALSE(r.rating->isPopupOpen());
    EXPECT_EQ(r.rating->currentState(), RatingComponent::WAITING_STATE);
    EXPECT_EQ(stars(r.rating->smallStars()), "FFEEE"); // the old average until the owner answers
    EXPECT_EQ(r.votes.size(), 1);

    // Again after the pop-up is down.
    r.open();
    mouse(r.rating->bigStars()[0], QEvent::MouseButtonRelease);
    EXPECT_EQ(r.votes, (QList<int>{4, 1}));
}

// Taps on the widget stay there; they never reach the row holding it.
TEST(RatingComponent, ClicksDoNotReachTheRow)
{
    struct Row : QWidget {
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } row;
    vx::test::ScopedVirtualClock clock;
    auto* rating = new RatingComponent(&row);
    rating->initialize();
    rating->setRatingValue(info(3, 1));
    mouse(rating, QEvent::MouseButtonPress);
    EXPECT_EQ(row.presses, 0);
}

// A row's event naming its item bubbles; the widget's own does not; copies keep every field.
TEST(RatingEvent, BubblesOnlyWhenItNamesItsItem)
{
    EXPECT_FALSE(RatingEvent(RatingEvent::RATING_EVENT, 3).bubbles());
    EXPECT_TRUE(RatingEvent(RatingEvent::RATING_EVENT, 3, 0, "webcast-1").bubbles());
    EXPECT_TRUE(RatingEvent(RatingEvent::RATING_EVENT, 3, 17).bubbles());
    EXPECT_TRUE(RatingEvent(RatingEvent::RATING_EVENT, 3, qQNaN(), "").bubbles());

    const RatingEvent file(RatingEvent::RATING_EVENT, 5, 12, {}, "VIDEOS", "booth-3", true);
    const auto copy = file.clone();
    EXPECT_EQ(copy->type(), file.type());
    EXPECT_EQ(copy->rating, 5);
    EXPECT_EQ(copy->targetId, 12);
    EXPECT_TRUE(copy->targetPK.isNull());
    EXPECT_EQ(copy->targetType, "VIDEOS");
    EXPECT_EQ(copy->targetHolderPk, "booth-3");
    EXPECT_TRUE(copy->isVideoFile);
    EXPECT_TRUE(copy->bubbles());
}
