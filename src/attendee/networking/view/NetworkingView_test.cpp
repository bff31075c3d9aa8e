// The networking area's view on its own: the five states and the changes
// the bar's buttons make, the animation that holds further taps back, the
// representatives button, the strip's arrows and the visitors button's counts.
#include "attendee/networking/view/components/AttendeeBarContainer.h"
#include "attendee/networking/view/components/AttendeeBarToggleButton.h"
#include "attendee/networking/view/components/NetworkingBarList.h"
#include "attendee/networking/view/components/NetworkingView.h"
#include "attendee/networking/view/components/SparkBaseBorderContainer.h"
#include "attendee/networking/view/components/search/SearchVisitorsView.h"
#include "attendee/networking/view/renderers/ListBarItemRenderer.h"
#include "attendee/networking/view/skins/NetworkingBarSkins.h"
#include "attendee/networking/view/components/search/FakeVisitorRepository.h"
#include "common/infra/model/CheckArrayCollection.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageLoader.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace vx::attendee::networking {
namespace {

using V = NetworkingView;

class NetworkingViewTest : public infra::test::PopupFixture {
protected:
    NetworkingViewTest() { makeView(); }

    // A fresh area, closed, its bar's captions in place.
    void makeView()
    {
        delete view;
        events.clear();
        view = new NetworkingView(NetworkingViewStyle::standard(), &frame);
        view->setGeometry(0, 0, 1200, 900);
        view->initialize();
        view->show();
        view->addEventListener(V::TRANSITION_COMPLETE_EVENT, &frame, [this](platform::ui::Event&) { events << "complete"; });
        view->addEventListener(V::NETWORKING_BUTTON_CLICKED, &frame, [this](platform::ui::Event&) {
            events << "networking";
            if (ownerOpens)
                view->setState(V::NETWORKING_STATE_OPEN);
        });
        frames();
    }

    // Ends every change: the strip and the box take their heights at once.
    void settle()
    {
        clock.advance(1000);
        platform::ui::Effect::finishAll();
    }
    AttendeeBarContainer* bar() const { return view->attendeeBar(); }
    void tap(AttendeeBarToggleButton* button)
    {
        button->click();
        settle();
    }
    QString selection() const
    {
        QString s;
        for (auto* b : {bar()->visitorsButton(), bar()->repsButton(), bar()->networkingButton()})
            s += b->isSelected() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }

    QPointer<NetworkingView> view;
    QStringList events;
    bool ownerOpens = true;
};

// A sequence of taps from closed: the state, the remembered strip and the
// selection (visitors, reps, networking) after each.
TEST_F(NetworkingViewTest, BarButtonsMoveTheAreaAsTheTableSays)
{
    struct Step {
        const char* tap; // "visitors", "reps", "networking", "closeAdvanced", "advanced" (the owner's change)
        QString state;
        QString remembered;
        QString selected;
    };
    const QList<QList<Step>> cases{
        {{"visitors", V::NETWORKING_STATE_BAR, "", "100"}, {"visitors", V::NETWORKING_STATE_CLOSED, "", "000"}},
        {{"reps", V::NETWORKING_STATE_REPS, "", "010"}, {"visitors", V::NETWORKING_STATE_BAR, "", "100"},
         {"reps", V::NETWORKING_STATE_REPS, "", "010"}, {"reps", V::NETWORKING_STATE_CLOSED, "", "000"}},
        // The networking button opens the search view through the owner and
        // returns to the strip it came from, with that strip's button selected.
        {{"visitors", V::NETWORKING_STATE_BAR, "", "100"},
         {"networking", V::NETWORKING_STATE_OPEN, V::NETWORKING_STATE_BAR, "001"},
         {"networking", V::NETWORKING_STATE_BAR, V::NETWORKING_STATE_BAR, "100"}},
        {{"reps", V::NETWORKING_STATE_REPS, "", "010"},
         {"networking", V::NETWORKING_STATE_OPEN, V::NETWORKING_STATE_REPS, "001"},
         {"networking", V::NETWORKING_STATE_REPS, V::NETWORKING_STATE_REPS, "010"}},
        // From closed: back to closed with nothing selected.
        {{"networking", V::NETWORKING_STATE_OPEN, V::NETWORKING_STATE_CLOSED, "001"},
         {"networking", V::NETWORKING_STATE_CLOSED, "", "000"}},
        // Closing the advanced window passes the search view by.
        {{"visitors", V::NETWORKING_STATE_BAR, "", "100"},
         {"networking", V::NETWORKING_STATE_OPEN, V::NETWORKING_STATE_BAR, "001"},
         {"advanced", V::NETWORKING_STATE_ADVANCED, V::NETWORKING_STATE_BAR, "001"},
         {"closeAdvanced", V::NETWORKING_STATE_BAR, V::NETWORKING_STATE_BAR, "100"}},
        {{"networking", V::NETWORKING_STATE_OPEN, V::NETWORKING_STATE_CLOSED, "001"},
         {"advanced", V::NETWORKING_STATE_ADVANCED, V::NETWORKING_STATE_CLOSED, "001"},
         {"networking", V::NETWORKING_STATE_CLOSED, "", "000"}},
    };
    for (int c = 0; c < cases.size(); ++c) {
        makeView();
        int n = 0;
        for (const Step& step : cases[c]) {
            const QString what = QString::fromLatin1(step.tap);
            events.clear();
            if (what == "visitors")
                tap(bar()->visitorsButton());
            else if (what == "reps")
                tap(bar()->repsButton());
            else if (what == "networking")
                tap(bar()->networkingButton());
            else if (what == "advanced")
                view->setState(V::NETWORKING_STATE_ADVANCED);
            else
                view->advancedSearchViewTitleWindow()->dispatchEvent(infra::BaseTitleWindowI::CLOSE_EVENT);
            settle();
            const QString at = QStringLiteral("case %1 step %2 (%3)").arg(c).arg(n++).arg(what);
            EXPECT_EQ(view->currentState(), step.state) << qPrintable(at);
            EXPECT_EQ(view->previousBarState(), step.remembered) << qPrintable(at);
            EXPECT_EQ(selection(), step.selected) << qPrintable(at);
            EXPECT_FALSE(view->isTransitioning()) << qPrintable(at);
            // Every change ends in exactly one announcement.
            EXPECT_EQ(events.count("complete"), 1) << qPrintable(at);
        }
    }
}

// Each state shows its own content and gives the box its height.
TEST_F(NetworkingViewTest, EachStateShowsItsContent)
{
    struct Case {
        QString state;
        bool box;
        bool strip;
        bool search;
        bool advanced;
        int height;
    };
    const int strip = NetworkingViewStyle::standard().stripHeight;
    for (const Case& c : {Case{V::NETWORKING_STATE_BAR, true, true, false, false, strip},
                          Case{V::NETWORKING_STATE_OPEN, true, false, true, false, 950},
                          Case{V::NETWORKING_STATE_REPS, true, true, false, false, strip},
                          Case{V::NETWORKING_STATE_ADVANCED, false, false, false, true,
                               NetworkingViewStyle::standard().advancedHeight},
                          Case{V::NETWORKING_STATE_CLOSED, false, false, false, false, 0}}) {
        view->setState(c.state);
        settle();
        EXPECT_EQ(view->attendeeContainer()->isVisibleTo(view), c.box) << qPrintable(c.state);
        EXPECT_EQ(view->barComponent() && view->barComponent()->isVisibleTo(view), c.strip) << qPrintable(c.state);
        EXPECT_EQ(view->openComponent() && view->openComponent()->isVisibleTo(view), c.search) << qPrintable(c.state);
        EXPECT_EQ(view->advancedSearchViewTitleWindow() && view->advancedSearchViewTitleWindow()->isVisibleTo(view),
                  c.advanced)
            << qPrintable(c.state);
        EXPECT_EQ(view->boxHeight(), c.height) << qPrintable(c.state);
        EXPECT_TRUE(view->wantsFullWidth() || c.state == V::NETWORKING_STATE_CLOSED);
    }
}

// While a change animates, taps change no state and send nothing from the
// view; the buttons' own selection still flips.
TEST_F(NetworkingViewTest, TapsDuringAChangeAreIgnored)
{
    bar()->visitorsButton()->click();
    ASSERT_TRUE(view->isTransitioning());
    events.clear();
    bar()->repsButton()->click();
    bar()->networkingButton()->click();
    EXPECT_EQ(view->currentState(), V::NETWORKING_STATE_BAR);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(selection(), "001"); // the last tap's clearSelection still ran
    clock.advance(NetworkingViewStyle::standard().transitionMs + 10);
    EXPECT_FALSE(view->isTransitioning());
    EXPECT_EQ(events, QStringList{"complete"});
    EXPECT_TRUE(view->attendeeGroup()->isVisibleTo(view));
}

// The networking button in closed with no owner listening: the view stays
// put and waits for the owner's change to open.
TEST_F(NetworkingViewTest, TheNetworkingButtonLeavesOpeningToTheOwner)
{
    ownerOpens = false;
    tap(bar()->networkingButton());
    EXPECT_EQ(view->currentState(), V::NETWORKING_STATE_CLOSED);
    EXPECT_EQ(events, QStringList{"networking"});
    EXPECT_EQ(view->previousBarState(), V::NETWORKING_STATE_CLOSED);
    // The owner's change (a search from the top bar, say) does not select buttons.
    bar()->networkingButton()->setSelected(false);
    view->setState(V::NETWORKING_STATE_OPEN);
    settle();
    EXPECT_EQ(selection(), "000");
    EXPECT_FALSE(view->isTransitioning());
}

// Hiding the representatives button closes the area from any state, with
// no toggle left pressed, and forgets where to return to; the separator goes
// with the button.
TEST_F(NetworkingViewTest, HidingTheRepsButtonClosesTheArea)
{
    const std::pair<QString, AttendeeBarToggleButton* (AttendeeBarContainer::*)() const> cases[] = {
        {V::NETWORKING_STATE_BAR, &AttendeeBarContainer::visitorsButton},
        {V::NETWORKING_STATE_OPEN, &AttendeeBarContainer::networkingButton},
        {V::NETWORKING_STATE_REPS, &AttendeeBarContainer::repsButton},
    };
    for (const auto& [state, pressed] : cases) {
        view->setRepsButtonVisibility(true);
        view->setState(state);
        settle();
        (bar()->*pressed)()->setSelected(true);
        view->setRepsButtonVisibility(false);
        settle();
        EXPECT_EQ(view->currentState(), V::NETWORKING_STATE_CLOSED) << qPrintable(state);
        EXPECT_TRUE(view->previousBarState().isEmpty());
        EXPECT_FALSE(bar()->repsButton()->isVisibleTo(bar()));
        EXPECT_FALSE(bar()->repsButtonSeperator()->isVisibleTo(bar()));
        EXPECT_EQ(selection(), "000") << qPrintable(state);
    }
    view->setRepsButtonVisibility(true);
    EXPECT_TRUE(bar()->repsButton()->isVisibleTo(bar()));
    EXPECT_TRUE(bar()->repsButtonSeperator()->isVisibleTo(bar()));
}

// The representatives' toggle that comes back (a representative enters the
// booth) makes room for itself: the bar widens to what it shows and every
// button of it, Share last, lies within it.
TEST_F(NetworkingViewTest, TheBarWidensForTheRepsButtonThatComesBack)
{
    view->setRepsButtonVisibility(false);
    settle();
    frames();
    QCoreApplication::sendPostedEvents();
    const int narrow = bar()->width();
    view->setRepsButtonVisibility(true);
    frames();
    // The bar's request for room is an event of Qt's own.
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(bar()->width(), narrow);
    EXPECT_EQ(bar()->size(), bar()->sizeHint());
    for (QWidget* button : std::initializer_list<QWidget*>{bar()->visitorsButton(), bar()->repsButton(),
                                                          bar()->networkingButton(), bar()->shareButton()}) {
        if (!button->isVisibleTo(bar()))
            continue;
        const QRect at(button->mapTo(bar(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(bar()->rect().contains(at)) << qPrintable(button->objectName());
    }
    EXPECT_TRUE(bar()->shareButton()->isVisibleTo(bar()));
}

// The strip's arrows follow the scroll position; with the flag, a hidden
// next arrow shows for a strip of more than 13 people; the arrows page.
TEST_F(NetworkingViewTest, TheStripArrowsFollowTheScrollAndPage)
{
    view->setState(V::NETWORKING_STATE_BAR);
    settle();
    NetworkingBarList* strip = view->barList();
    strip->setItemRenderer([](QWidget* parent) { return new ListBarItemRenderer({}, NetworkingViewStyle::standard(), parent); });
    infra::CheckArrayCollection list;
    strip->setDataProvider(&list);
    strip->resize(300, strip->height());
    for (int i = 1; i <= 13; ++i)
        list.addItem(double(i));
    view->finishAnimating();
    // Scrolled to its end: the next arrow hides; with the flag, 13 keep it hidden.
    strip->setHorizontalScrollPosition(strip->horizontalScrollBar()->maximum());
    view->setNextPrevVisibility(true);
    EXPECT_TRUE(view->isPrevBtnVisible());
    EXPECT_FALSE(view->isNextBtnVisible());
    list.addItem(14.0);
    strip->setHorizontalScrollPosition(strip->horizontalScrollBar()->maximum());
    view->setNextPrevVisibility(false);
    EXPECT_FALSE(view->isNextBtnVisible());
    view->setNextPrevVisibility(true);
    EXPECT_TRUE(view->isNextBtnVisible());

    strip->setHorizontalScrollPosition(0);
    view->setNextPrevVisibility();
    EXPECT_FALSE(view->isPrevBtnVisible());
    EXPECT_TRUE(view->isNextBtnVisible());
    // A tap on the next arrow moves a page; on the previous one, back.
    view->nextBtn()->click();
    const int paged = strip->horizontalScrollPosition();
    EXPECT_GT(paged, 0);
    EXPECT_LE(paged, 300);
    view->prevBtn()->click();
    EXPECT_EQ(strip->horizontalScrollPosition(), 0);
    // A change of the list recomputes the arrows a frame later.
    platform::ui::Event change(QString::fromLatin1(NetworkingBarList::COLLECTION_CHANGE));
    strip->setHorizontalScrollPosition(paged);
    view->hScrollerChangeHandler(change);
    EXPECT_FALSE(view->isPrevBtnVisible());
    clock.runPending();
    EXPECT_TRUE(view->isPrevBtnVisible());
}

// 0 and not-a-number leave the figure, a count below zero shows as zero;
// the bar keeps the last counts; a
// count written before the button exists shows a frame later, the later
// of two winning.
TEST_F(NetworkingViewTest, TheVisitorsButtonShowsTheCounts)
{
    auto* skin = qobject_cast<VisitorsToggleButtonSkin*>(bar()->visitorsButton()->skin());
    ASSERT_NE(skin, nullptr);
    bar()->setAmount(3);
    bar()->setTotal(340);
    EXPECT_EQ(skin->countText(), "3 of 340");
    bar()->setAmount(0);
    bar()->setTotal(qQNaN());
    EXPECT_EQ(skin->countText(), "3 of 340");
    EXPECT_EQ(bar()->visitorsAmount(), 3.0);
    EXPECT_EQ(bar()->visitorsTotal(), 340.0);
    // Counts below zero show as zero.
    bar()->setAmount(2);
    bar()->setTotal(-5);
    EXPECT_EQ(skin->countText(), "2 of 0");
    bar()->setAmount(-1);
    EXPECT_EQ(skin->countText(), "0 of 0");

    AttendeeBarToggleButton early;
    early.setSkinClass(platform::ui::SkinClass::of<VisitorsToggleButtonSkin>());
    early.setAmount(5);
    early.setAmount(7);
    early.setOutOfLabel(QString());
    early.initialize();
    auto* earlySkin = qobject_cast<VisitorsToggleButtonSkin*>(early.skin());
    EXPECT_EQ(earlySkin->countText(), "");
    clock.runPending();
    EXPECT_EQ(earlySkin->countText(), "7");
}

// The gallery: the bar closed, with the visitors strip and with the
// representatives strip, on a frame's width, the pictures from the sample.
TEST_F(NetworkingViewTest, Gallery)
{
    auto repository = std::make_shared<test::FakeVisitorRepository>();
    const QStringList people{"anna", "ben", "clara", "david", "emma", "hugo"};
    for (int i = 0; i < people.size(); ++i) {
        auto v = test::FakeVisitorRepository::visitor(9101 + i, people[i]);
        v->summaryInfo->avatarUrl = vx::platform::ui::ImageLoader::ownFile(
            QStringLiteral(VX_SAMPLES_DIR "/event/static/avatars/usr_%1.png").arg(people[i]));
        if (i % 2 == 0) {
            v->summaryInfo->socialNetworkType = QStringLiteral("LINKEDIN");
            v->summaryInfo->socialNetworkId = QStringLiteral("li-%1").arg(i);
        }
        repository->add(v, i < 2);
    }
    repository->addRep(9102, QStringLiteral("Ben Carter"));
    repository->reps.value(9102)->summaryInfo->avatarUrl =
        vx::platform::ui::ImageLoader::ownFile(QStringLiteral(VX_SAMPLES_DIR "/event/static/avatars/usr_ben.png"));
    repository->repList.addItem(9102.0);
    bar()->setAmount(2);
    bar()->setTotal(6);
    view->setRepsButtonVisibility(true);
    bar()->shareButton()->show();
    frames();
    view->resize(1600, view->sizeHint().height());
    renderToGallery(view, QStringLiteral("networking-bar-closed"));

    tap(bar()->visitorsButton());
    NetworkingBarList* strip = view->barList();
    strip->setItemRenderer([repository = std::weak_ptr(repository)](QWidget* parent) {
        return new ListBarItemRenderer(repository, NetworkingViewStyle::standard(), parent);
    });
    strip->setDataProvider(repository->onlineVisitorsDataProvider());
    view->resize(1600, view->sizeHint().height());
    renderToGallery(view, QStringLiteral("networking-bar-visitors"));
    EXPECT_EQ(strip->length(), 6);

    tap(bar()->repsButton());
    strip->setDataProvider(repository->repsDataProvider());
    view->resize(1600, view->sizeHint().height());
    renderToGallery(view, QStringLiteral("networking-bar-reps"));
    EXPECT_EQ(strip->length(), 1);
}

} // namespace
} // namespace vx::attendee::networking
