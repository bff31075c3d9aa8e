/*
 * Tests the people search from single tiles up to the whole view, against a fake repository of
 * twelve visitors. Tile tests call tileFor() directly and need no window; the grid tests create a
 * real view, feed it a collection and send it clicks and mouse events. Layout and deferred work
 * run on a virtual clock, so a test calls frames() where it needs them done. The gallery test also
 * saves pictures of the view in its main states.
 */
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "attendee/networking/view/components/search/AdvancedSearchView.h"
#include "attendee/networking/view/components/search/FakeVisitorRepository.h"
#include "attendee/networking/view/components/search/SearchVisitorsItemRenderer.h"
#include "attendee/networking/view/components/search/SearchVisitorsView.h"
#include "common/infra/model/DuplicateCheckArrayCollection.h"
#include "common/infra/view/components/SparkClickableImage.h"
#include "common/infra/view/components/search/SearchConstants.h"
#include "common/infra/view/components/search/SearchTitle.h"
#include "platform/collections/ObjectRef.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Effect.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace vx::attendee::networking;
using vx::attendee::networking::test::FakeVisitorRepository;
using vx::infra::CheckArrayCollection;
using vx::infra::DuplicateCheckArrayCollection;
using vx::infra::SearchConstants;
using vx::platform::ui::Event;
using Status = SearchVisitorsTile::Status;

namespace {

// Sets up the visitors and the window that the tests share. The order of the members matters: they
// are destroyed in reverse, so the window and the views in it go first, while the repository and
// the clock still exist.
class PeopleSearchTest : public ::testing::Test {
protected:
    PeopleSearchTest()
    {
        repo = std::make_shared<FakeVisitorRepository>();
        // A static flag that outlives a test, so it is reset here and again in the destructor;
        // otherwise a test that sets it would change the tiles of the next one.
        SearchVisitorsItemRenderer::isPrivileged = false;
        const char* names[] = {"Ada Lovelace",  "Grace Hopper", "Alan Turing",   "Edsger Dijkstra", "Barbara Liskov",
                               "Donald Knuth",  "Frances Allen", "John Backus",  "Radia Perlman",   "Ken Thompson",
                               "Dennis Ritchie", "Margaret Hamilton"};
        // Suffixes follow the order of the names, 100 to 111, so the person at grid index n has
        // suffix 100 + n. The tests count on this.
        double suffix = 100;
        for (const char* name : names) {
            auto v = FakeVisitorRepository::visitor(suffix, QString::fromUtf8(name), QStringLiteral("Example Labs"),
                                                    suffix == 103 ? QStringLiteral("OFFLINE") : QStringLiteral("ONLINE"));
            // 101 is the one visitor on location and 103 the one offline, so each status has a
            // known suffix.
            repo->add(v, suffix == 101);
            ++suffix;
        }
        // value() copies the shared pointer, not the record, so these writes change the visitor
        // that the repository hands out.
        auto linked = repo->visitors.value(100);
        linked->summaryInfo->socialNetworkType = QStringLiteral("LINKEDIN");
        linked->summaryInfo->socialNetworkId = QStringLiteral("li-ada");
        repo->firstDegree.insert(QStringLiteral("li-ada"));
    }
    ~PeopleSearchTest() override
    {
        SearchVisitorsItemRenderer::isPrivileged = false;
        // Ends running effects while the widgets still exist, since the members are destroyed only
        // after this body.
        vx::platform::ui::Effect::finishAll();
    }
    void frames()
    {
        // More than one pass, so that work scheduled during one pass gets its turn in a later one.
        for (int i = 0; i < 3; ++i)
            clock.runPending();
    }
    // The view as the networking area shows it, created and laid out.
    SearchVisitorsView* makeView(int width = 1800, int height = 1000)
    {
        // The window is its parent and deletes it, so tests must not.
        auto* view = new SearchVisitorsView(&window);
        // The renderer is given the same repository that the test fills, so a change to a record
        // shows at the next paint.
        view->setItemRenderer(std::make_shared<SearchVisitorsItemRenderer>(repo));
        view->setGeometry(0, 0, width, height);
        view->initialize();
        window.resize(width, height);
        window.show();
        frames();
        return view;
    }
    void render(QWidget* w, const QString& name)
    {
        // Pending layout and effects are brought to their end first, so that the picture shows a
        // settled view and not a moment in between.
        frames();
        vx::platform::ui::Effect::finishAll();
        const QPixmap picture = w->grab();
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // step.
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(QDir(vx::test::galleryDirectory()).filePath(name + QStringLiteral(".png"))));
    }

    vx::test::ScopedVirtualClock clock;
    std::shared_ptr<FakeVisitorRepository> repo;
    QWidget window;
};

} // namespace

// A tile shows by its item: a suffix looked up (on-location from the
// repository), a search record (on-location from the record), a type-ahead
// hit (no status), an unknown suffix (nothing found), and null (empty).
TEST_F(PeopleSearchTest, TilesShowTheirPersonByItemKind)
{
    auto record = FakeVisitorRepository::visitor(500, QStringLiteral("Sam Search"), QStringLiteral("Found Inc"));
    // Suffix 500 is not in the repository, so OnLocation can only come from this flag in the
    // record.
    record->searchSameLocation = true;
    record->summaryInfo->avatarUrl = QStringLiteral("https://static.test/a.png");
    auto hit = std::make_shared<vx::flashproxy::user::UserQuickSearchResultFDTO>();
    hit->firstName = QStringLiteral("Quin");
    hit->lastName = QStringLiteral("Quick");
    hit->company = QStringLiteral("Type Ahead");
    // The hit says ONLINE, yet its case expects Status::None: the status of a type-ahead hit is
    // not shown.
    hit->userOnlineStatus = QStringLiteral("ONLINE");
    // A relative path is expected back unchanged, just like the full address above, so tileFor()
    // does not resolve picture addresses.
    hit->avatarUrl = QStringLiteral("avatars/q.png");

    struct Case {
        QVariant item;
        // empty and found are separate answers: an unknown suffix is neither empty nor found,
        // while a null item is empty.
        bool empty;
        bool found;
        Status status;
        QString name;
        // None of these people has a title of their own, so the tile's title is expected to be the
        // company.
        QString title;
        // An empty string also matches a null one, because QString's comparison treats the two as
        // equal.
        QString picture;
    } cases[] = {
        {QVariant(101.0), false, true, Status::OnLocation, "Grace Hopper", "Example Labs", ""},
        {QVariant(102.0), false, true, Status::Online, "Alan Turing", "Example Labs", ""},
        {QVariant(103.0), false, true, Status::Offline, "Edsger Dijkstra", "Example Labs", ""},
        {vx::platform::collections::objectItem(record), false, true, Status::OnLocation, "Sam Search", "Found Inc",
         "https://static.test/a.png"},
        {vx::platform::collections::objectItem(hit), false, true, Status::None, "Quin Quick", "Type Ahead",
         "avatars/q.png"},
        {QVariant(999.0), false, false, Status::None, "", "", ""},
        {QVariant(), true, false, Status::None, "", "", ""},
    };
    for (const Case& c : cases) {
        const SearchVisitorsTile tile = SearchVisitorsItemRenderer::tileFor(c.item, repo.get());
        EXPECT_EQ(tile.empty, c.empty) << c.name.toStdString();
        EXPECT_EQ(tile.found, c.found) << c.name.toStdString();
        EXPECT_EQ(tile.status, c.status) << c.name.toStdString();
        EXPECT_EQ(tile.name, c.name);
        EXPECT_EQ(tile.title, c.title);
        EXPECT_EQ(tile.pictureUrl, c.picture);
    }
    // The same person as a suffix is on location only if the repository says so.
    record->userSession->sessionSuffix = 102;
    // The record now has the suffix of a visitor who is not on location, but its own flag still
    // decides.
    EXPECT_EQ(SearchVisitorsItemRenderer::tileFor(vx::platform::collections::objectItem(record), repo.get()).status,
              Status::OnLocation);
    // The bare suffix 102 ignores that record and takes the repository's answer, which is Online.
    EXPECT_EQ(SearchVisitorsItemRenderer::tileFor(QVariant(102.0), repo.get()).status, Status::Online);
}

// E-mail addresses only for privileged viewers; the LinkedIn mark for a
// member with an id, the badge only for a first-degree connection.
TEST_F(PeopleSearchTest, PrivilegedEmailAndLinkedInMarks)
{
    // Suffix 100 has an e-mail address, as the check after the flag is set shows, so the empty
    // result comes from the missing privilege.
    EXPECT_TRUE(SearchVisitorsItemRenderer::tileFor(QVariant(100.0), repo.get()).email.isEmpty());
    SearchVisitorsItemRenderer::isPrivileged = true;
    EXPECT_EQ(SearchVisitorsItemRenderer::tileFor(QVariant(100.0), repo.get()).email, QStringLiteral("ada@example.com"));
    // The flag is still set here, so this empty result comes from the record and not from the
    // privilege.
    repo->visitors.value(104)->summaryInfo->email.clear();
    EXPECT_TRUE(SearchVisitorsItemRenderer::tileFor(QVariant(104.0), repo.get()).email.isEmpty());

    EXPECT_TRUE(SearchVisitorsItemRenderer::tileFor(QVariant(100.0), repo.get()).linkedInMember);
    // The id of suffix 100 was put into firstDegree by the fixture, which is what makes the
    // connection first-degree.
    EXPECT_TRUE(SearchVisitorsItemRenderer::tileFor(QVariant(100.0), repo.get()).linkedInFirst);
    // Takes 105 through the three stages: a network type alone makes no member, an id added makes
    // one, and the badge still stays off because firstDegree does not hold that id.
    auto noId = repo->visitors.value(105);
    noId->summaryInfo->socialNetworkType = QStringLiteral("LINKEDIN");
    EXPECT_FALSE(SearchVisitorsItemRenderer::tileFor(QVariant(105.0), repo.get()).linkedInMember);
    noId->summaryInfo->socialNetworkId = QStringLiteral("li-other");
    EXPECT_TRUE(SearchVisitorsItemRenderer::tileFor(QVariant(105.0), repo.get()).linkedInMember);
    EXPECT_FALSE(SearchVisitorsItemRenderer::tileFor(QVariant(105.0), repo.get()).linkedInFirst);
}

// The grid holds whole pages of columns x 5 tiles; it pages sideways, and a
// tap on a tile raises the tile's item, an empty tile's too (the owner
// opens nothing for it).
TEST_F(PeopleSearchTest, GridPagesThroughPeopleAndReportsTaps)
{
    SearchVisitorsView* view = makeView();
    PeopleTileLayout* layout = view->tileLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->requestedRowCount, 5);
    layout->requestedColumnCount = 2; // a page of 10 for this test
    // pageSize() is passed as a plain number, so the column count has to be set before this line.
    // The 12 people are rounded up to 2 pages of 10 with null items. The collection is a local and
    // is destroyed before the window; the grid's QPointer then turns null.
    DuplicateCheckArrayCollection people(repo->allVisitorsDataProvider(), layout->pageSize());
    EXPECT_EQ(people.length(), 20) << "12 people, filled up to two pages";
    view->setDataProvider(&people);
    frames();
    PeopleGrid* grid = view->list();
    const int page = grid->view()->viewport()->width();
    // Two pages are twice the viewport's width, and the viewport itself covers one of them, so the
    // range is exactly one page.
    EXPECT_EQ(grid->maxHorizontalScrollPosition(), page);

    QList<QVariant> tapped;
    // Listens on the view and not on the grid, so it also covers the view passing the grid's tap
    // on under its own event name.
    view->addEventListener(SearchConstants::PROFILE_IMAGE_CLICKED, &window,
                           [&](Event& e) { tapped << e.dataAs<QVariant>(); });
    auto tap = [&](int index) {
        // tileRect() counts from the first page, but mouse events need viewport coordinates; on
        // page 1 the scroll position is subtracted.
        const QPoint at = grid->tileRect(index).center() - QPoint(grid->horizontalScrollPosition(), 0);
        QWidget* vp = grid->view()->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
        // sendEvent() delivers at once, so the result can be checked right after tap() without
        // frames(). Press and release share one point, well within the distance the grid still
        // takes for a tap.
        QApplication::sendEvent(vp, &press);
        QApplication::sendEvent(vp, &release);
    };
    tap(3);
    ASSERT_EQ(tapped.size(), 1);
    EXPECT_EQ(tapped[0].toDouble(), 103.0);
    EXPECT_EQ(grid->selectedIndex(), 3);

    view->nextBtn()->click();
    // Checked straight after the click, so the step to the next page must not be animated.
    EXPECT_EQ(grid->horizontalScrollPosition(), page);
    // Index 11 is the last real person, tile 1 of page 1: column 1 in row 0.
    tap(11);
    ASSERT_EQ(tapped.size(), 2);
    EXPECT_EQ(tapped[1].toDouble(), 111.0);
    // Index 15 lies past the 12 people but within the 20 items, so the tap hits a filler tile and
    // is still reported.
    tap(15);
    ASSERT_EQ(tapped.size(), 3);
    EXPECT_FALSE(tapped[2].isValid()) << "an empty filler tile";
    view->prevBtn()->click();
    EXPECT_EQ(grid->horizontalScrollPosition(), 0);

    // A new person joins the source; the copy follows it.
    repo->add(FakeVisitorRepository::visitor(200, QStringLiteral("Late Comer")));
    // 13 people still round up to two pages of 10, so the length stays at 20.
    EXPECT_EQ(people.length(), 20);
    EXPECT_EQ(grid->itemCount(), 20);

    // With selection disabled a tap still reports, but selects nothing.
    view->list()->setSelectionDisabled(true);
    // The tap on the filler tile left index 15 selected; clearing it lets the check below show
    // that the next tap selects nothing.
    grid->setSelectedIndex(-1);
    tap(0);
    EXPECT_EQ(grid->selectedIndex(), -1);
    EXPECT_EQ(tapped.size(), 4);
}

// The end-of-list check: a list that does not scroll asks for more every
// time; past two thirds it asks; with showNextWhenLong a hidden next arrow
// shows only when there is more than a page.
TEST_F(PeopleSearchTest, EndOfListCheck)
{
    SearchVisitorsView* view = makeView();
    int reached = 0;
    view->addEventListener(SearchVisitorsView::REACHING_END_OF_LIST, &window, [&](Event&) { ++reached; });
    view->tileLayout()->requestedColumnCount = 2;
    // Two items fill one page of 10 only in part, so there is nothing to scroll and the first
    // check already asks for more.
    CheckArrayCollection few(QVariantList{100.0, 101.0});
    view->setDataProvider(&few);
    frames();
    view->setNextPrevVisibility();
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(view->isPrevVisible());
    EXPECT_FALSE(view->isNextVisible());

    QVariantList ten;
    // Ten items fill a page of 2 x 5 exactly, the limit at which the next arrow must stay hidden
    // even when asked for.
    for (int i = 0; i < 10; ++i)
        ten << double(100 + i);
    CheckArrayCollection page(ten);
    view->setDataProvider(&page);
    view->setNextPrevVisibility(true);
    EXPECT_FALSE(view->isNextVisible()) << "exactly one page";
    // One item more makes a second page, so the list can scroll by one page width.
    CheckArrayCollection eleven(ten + QVariantList{110.0});
    view->setDataProvider(&eleven);
    frames();
    // The checks on lists that do not scroll may have counted too, so the count starts again for
    // the list that does.
    reached = 0;
    view->setNextPrevVisibility();
    EXPECT_TRUE(view->isNextVisible());
    EXPECT_EQ(reached, 0) << "at the start of a list that scrolls";
    // The far end is past two thirds of the range. With two pages it is also the last page, so
    // only the previous arrow is left.
    view->list()->setHorizontalScrollPosition(view->list()->maxHorizontalScrollPosition());
    view->setNextPrevVisibility();
    // One event for the jump and the check together; a second would ask for the next people twice.
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(view->isPrevVisible());
    EXPECT_FALSE(view->isNextVisible());
}

// Writes and searches before creation wait for it; a clear in a LinkedIn
// state returns to normal; log-out choices are reported and cleared.
TEST_F(PeopleSearchTest, DeferredWritesLinkedInStatesAndClear)
{
    // Made by hand instead of with makeView(), which would initialize it at once; the calls below
    // must come before creation.
    auto* view = new SearchVisitorsView(&window);
    view->setLabel(QStringLiteral("People"));
    view->setSearchText(QStringLiteral("ada"));
    QStringList heard;
    auto listen = [&](const QString& type) {
        // type is captured by value because the lambda outlives this call of listen(), while heard
        // lives as long as the test.
        view->addEventListener(type, &window, [&heard, type](Event&) { heard << type; });
    };
    listen(SearchConstants::SEARCH_CLICKED);
    listen(SearchConstants::CLEAR_CLICKED);
    listen(SearchVisitorsView::LOGIN_CLICKED);
    listen(SearchVisitorsView::LOG_OUT_CLICKED);
    // Asked for before the search, so that the deferred search has a line to hide.
    view->setNoResultsVisible(true);
    view->triggerSearch();
    // The view does not exist in full yet, so the search must be remembered and not reported.
    EXPECT_TRUE(heard.isEmpty());
    view->setGeometry(0, 0, 1800, 1000);
    view->initialize();
    frames();
    EXPECT_EQ(view->searchText(), QStringLiteral("ada"));
    // Compares the whole list, so the deferred search has to be reported exactly once and nothing
    // else with it.
    EXPECT_EQ(heard, QStringList{SearchConstants::SEARCH_CLICKED});
    // The window is never shown in this test, so isVisible() would be false for everything;
    // isVisibleTo() tells whether the label would show along with the view.
    EXPECT_FALSE(view->noResultsLabel()->isVisibleTo(view)) << "a search hides the no-results line";
    view->setNoResultsVisible(true);
    EXPECT_TRUE(view->noResultsLabel()->isVisibleTo(view));
    EXPECT_GT(view->noResultsLabel()->height(), 0);
    EXPECT_GE(view->list()->y(), view->noResultsLabel()->geometry().bottom()) << "the grid makes room";
    // Hidden directly and not through the view, with no frames() before the check: the grid has to
    // follow the label's own visibility at once.
    view->noResultsLabel()->hide();
    EXPECT_LT(view->list()->y(), view->noResultsLabel()->geometry().bottom()) << "and takes it back";

    view->setCurrentState(SearchVisitorsView::PRE_LOGIN_STATE);
    EXPECT_TRUE(view->linkedInGroup()->isVisibleTo(view));
    // A release alone, without a press, is enough for the sign-in label.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(view->linkedInLoginLabel(), &release);
    EXPECT_EQ(heard.last(), SearchVisitorsView::LOGIN_CLICKED);

    view->setCurrentState(SearchVisitorsView::LOGGED_IN_STATE);
    EXPECT_TRUE(view->linkedInLogOut()->isVisibleTo(view));
    EXPECT_FALSE(view->linkedInLoginLabel()->isVisibleTo(view));
    // Selecting and then dispatching CHANGE stands in for a user's choice in the list.
    view->linkedInLogOut()->setSelectedIndex(0);
    view->linkedInLogOut()->dispatchEvent(QString::fromLatin1(vx::attendee::DropDownListAttendee::CHANGE));
    EXPECT_EQ(heard.last(), SearchVisitorsView::LOG_OUT_CLICKED);
    // With the selection back at -1, picking the same entry again is a new choice.
    EXPECT_EQ(view->linkedInLogOut()->selectedIndex(), -1);

    // The text was still "ada" and the state still signed in, so one clear has to reset both as
    // well as report itself.
    view->triggerClear();
    EXPECT_EQ(heard.last(), SearchConstants::CLEAR_CLICKED);
    EXPECT_EQ(view->currentState(), SearchVisitorsView::NORMAL_STATE);
    EXPECT_FALSE(view->linkedInGroup()->isVisibleTo(view));
    EXPECT_TRUE(view->searchText().isEmpty());
}

// The Invite button is offered only while asked for.
TEST_F(PeopleSearchTest, InviteButtonOnlyWhenDisplayed)
{
    // Neither view is initialized or shown: the popup buttons have to be available before
    // creation.
    SearchVisitorsView view;
    ASSERT_EQ(view.popupButtons().size(), 1);
    EXPECT_EQ(view.popupButtons()[0].label, QStringLiteral("Invite"));
    // A plain field that notifies nobody, so popupButtons() has to look at it on each call.
    view.isInviteButtonDisplayed = false;
    EXPECT_TRUE(view.popupButtons().isEmpty());
    AdvancedSearchView advanced;
    ASSERT_EQ(advanced.popupButtons().size(), 1);
    EXPECT_EQ(advanced.popupButtons()[0].label, QStringLiteral("Search"));
    EXPECT_FALSE(advanced.popupButtons()[0].icon.isNull());
}

// Pictures of the grid: normal, before the LinkedIn sign-in, signed in, and
// privileged (e-mail addresses); the no-results line.
TEST_F(PeopleSearchTest, GalleryOfThePeopleGrid)
{
    SearchVisitorsView* view = makeView(2400, 1000);
    view->setLabel(QStringLiteral("People"));
    // The page size is read after makeView(), so it is the one the created view lays out with, and
    // the last page is filled up to match.
    DuplicateCheckArrayCollection people(repo->allVisitorsDataProvider(), view->tileLayout()->pageSize());
    view->setDataProvider(&people);
    view->setNextPrevVisibility(true);
    render(view, QStringLiteral("networking_people_grid"));
    // Checks the shown text as well, since saving a picture proves nothing about what is in it.
    EXPECT_TRUE(vx::test::showsText(view, QStringLiteral("People")));
    view->setCurrentState(SearchVisitorsView::PRE_LOGIN_STATE);
    render(view, QStringLiteral("networking_people_grid_linkedin_prelogin"));
    EXPECT_TRUE(vx::test::showsText(view, QStringLiteral("Sign in")));
    // Set before the state changes, so the log-out list already has its prompt when it appears.
    view->linkedInLogOut()->setPrompt(QStringLiteral("Ada Lovelace"));
    view->setCurrentState(SearchVisitorsView::LOGGED_IN_STATE);
    render(view, QStringLiteral("networking_people_grid_linkedin_signed_in"));
    SearchVisitorsItemRenderer::isPrivileged = true;
    view->setCurrentState(SearchVisitorsView::NORMAL_STATE);
    // The static flag tells no view that it changed; without this refresh the tiles could keep
    // their earlier painting, without addresses.
    view->list()->refresh();
    render(view, QStringLiteral("networking_people_grid_privileged"));
    // An empty collection has no pages at all, not even filler tiles, so the no-results line
    // stands alone.
    CheckArrayCollection none;
    view->setDataProvider(&none);
    view->setNoResultsVisible(true);
    render(view, QStringLiteral("networking_people_grid_no_results"));
    EXPECT_TRUE(vx::test::showsText(view, QStringLiteral("No people match your search")));
}
