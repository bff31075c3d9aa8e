/*
 * Checks the wall through its public accessors: item order, page turning, row modes, placement and
 * the events it lets out. Where pages turn, a virtual clock holds back the deferred move until
 * runPending(), so the state during a turn can be examined. Most walls are never shown, which is
 * why arrows are tested with isVisibleTo().
 */
#include "attendee/infra/view/components/MediaWallComponent.h"

#include "attendee/mainhall/view/events/LocationClickedEvent.h"
#include "attendee/mainhall/view/renderers/MainHallMediaWallItemRenderer.h"
#include "platform/ui/Button.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace vx::attendee;
using vx::attendee::mainhall::LocationButtonData;
using vx::attendee::mainhall::LocationClickedEvent;

namespace {

// Labels count from 1, so a label is one more than the item's index in the given list.
MediaWallComponent::Items links(int count)
{
    MediaWallComponent::Items items;
    for (int i = 1; i <= count; ++i)
        items << std::make_shared<LocationButtonData>(QString::number(i), QStringLiteral("pk-%1").arg(i), i, "LOUNGE");
    return items;
}

// Writes the labels in grid order with "-" for an empty place, to compare a whole layout as one
// string.
QString order(const MediaWallComponent::Items& items)
{
    QStringList out;
    for (const auto& item : items)
        out << (item ? item->label : QStringLiteral("-"));
    return out.join(',');
}

} // namespace

// The worked layouts: filling, order, columns and pages.
TEST(MediaWallComponent, FillsAndOrdersPageByPage)
{
    // The columns are those of the whole grid across all pages, not of one page.
    struct Case {
        int items;
        double rows;
        bool threeColumns;
        const char* order;
        int columns;
        int pages;
    };
    // Thirteen links in three rows have pages of 12 and fill 24 places, so 24 / 3 gives 8 columns
    // and two pages; link 13 follows 4 in the first row. Three links fit in one row and get no
    // empty places even with three rows set.
    const Case cases[] = {
        {7, 1, false, "1,2,3,4,5,6,7,-", 8, 2},
        {7, 2, false, "1,2,3,4,5,6,7,-", 4, 1},
        {10, 2, false, "1,2,3,4,9,10,-,-,5,6,7,8,-,-,-,-", 8, 2},
        {7, 2, true, "1,2,3,7,-,-,4,5,6,-,-,-", 6, 2},
        {3, 3, false, "1,2,3", 3, 1},
        {4, 1, false, "1,2,3,4", 4, 1},
        {5, 3, false, "1,2,3,4,5,-,-,-,-,-,-,-", 4, 1},
        {13, 3, false, "1,2,3,4,13,-,-,-,5,6,7,8,-,-,-,-,9,10,11,12,-,-,-,-", 8, 2},
        {0, 2, false, "", 0, 0},
    };
    for (const Case& c : cases) {
        vx::test::ScopedVirtualClock clock;
        MediaWallComponent wall;
        // Columns and rows come before the links, because the links are put in order as they are
        // handed over.
        wall.setIsThreeColumns(c.threeColumns);
        wall.setRowsAmount(c.rows);
        wall.setDataProvider(links(c.items));
        const QString what = QStringLiteral("%1 items, %2 rows").arg(c.items).arg(c.rows);
        EXPECT_EQ(order(wall.items()), QString(c.order)) << what.toStdString();
        EXPECT_EQ(wall.amountOfColumns(), c.columns) << what.toStdString();
        EXPECT_EQ(wall.totalPages(), c.pages) << what.toStdString();
        // isVisibleTo() tells whether the arrow would show if the wall did; isVisible() would be
        // false throughout, as the wall is not shown.
        EXPECT_EQ(wall.nextBtn()->isVisibleTo(&wall), c.pages > 1) << what.toStdString();
        EXPECT_FALSE(wall.prevBtn()->isVisibleTo(&wall)) << what.toStdString();
        const int perRow = c.threeColumns ? 3 : 4;
        EXPECT_EQ(wall.hallList()->maximumWidth(), mainhall::MediaWallTileStyle::standard().size.width() * std::min(c.items, perRow));
    }
}

// Arrows turn one page at a time; a second press during a turn does nothing.
TEST(MediaWallComponent, TurnsPagesWithTheArrows)
{
    vx::test::ScopedVirtualClock clock;
    MediaWallComponent wall;
    wall.setRowsAmount(1);
    wall.setDataProvider(links(10)); // three pages of four
    ASSERT_EQ(wall.totalPages(), 3);
    wall.nextBtn()->click();
    // Comes while the click's turn is still pending. Were it honoured, the page below would be 3
    // instead of 2.
    wall.next();
    EXPECT_TRUE(wall.isScrolling());
    EXPECT_FALSE(wall.nextBtn()->isVisibleTo(&wall));
    EXPECT_FALSE(wall.prevBtn()->isVisibleTo(&wall));
    clock.runPending();
    EXPECT_EQ(wall.currentPage(), 2);
    EXPECT_FALSE(wall.isScrolling());
    EXPECT_TRUE(wall.nextBtn()->isVisibleTo(&wall));
    EXPECT_TRUE(wall.prevBtn()->isVisibleTo(&wall));
    wall.next();
    clock.runPending();
    EXPECT_EQ(wall.currentPage(), 3);
    EXPECT_FALSE(wall.nextBtn()->isVisibleTo(&wall));
    wall.next(); // past the last page
    clock.runPending();
    EXPECT_EQ(wall.currentPage(), 3);
    wall.prevBtn()->click();
    clock.runPending();
    EXPECT_EQ(wall.currentPage(), 2);
    // The tile under the list's left edge is the page's first item.
    const auto tiles = wall.tiles();
    // One row keeps the given order, so index 4 is the first tile of page two. Its position at the
    // list's origin shows that the grid moved by exactly one page width.
    EXPECT_EQ(tiles[4]->data()->label, "5");
    EXPECT_EQ(tiles[4]->mapTo(wall.hallList(), QPoint(0, 0)), QPoint(0, 0));
}

// Rows modes: 1 and 2 select theirs, anything else three, an unset number nothing; three columns stay.
TEST(MediaWallComponent, RowsModesAndColumns)
{
    MediaWallComponent wall;
    EXPECT_EQ(wall.currentState(), MediaWallComponent::THREE_ROWS_STATE);
    // The modes run in turn on one wall, so the order counts: NaN follows 1 to show that the state
    // is kept, and 0 and 7 follow other modes to show a real change to three rows.
    const std::pair<double, QString> modes[] = {{1, MediaWallComponent::ONE_ROW_STATE},
                                                {qQNaN(), MediaWallComponent::ONE_ROW_STATE},
                                                {2, MediaWallComponent::TWO_ROWS_STATE},
                                                {0, MediaWallComponent::THREE_ROWS_STATE},
                                                {1, MediaWallComponent::ONE_ROW_STATE},
                                                {7, MediaWallComponent::THREE_ROWS_STATE}};
    for (const auto& [rows, state] : modes) {
        wall.setRowsAmount(rows);
        EXPECT_EQ(wall.currentState(), state) << rows;
    }
    wall.setIsThreeColumns(true);
    // Must not undo the call before it.
    wall.setIsThreeColumns(false);
    EXPECT_EQ(wall.AMOUNT_PER_ROW, 3);
}

// Where the group stands for each flag pair and rows mode.
TEST(MediaWallComponent, ForceRowsAtBottom)
{
    struct Case {
        bool atBottom;
        double rows;
        bool sponsors;
        std::optional<int> centre;
        std::optional<int> bottom;
    };
    // The distances are those of the standard style. Three rows at the bottom set neither value,
    // and a wall not at the bottom gets offset 0 even with sponsors.
    const Case cases[] = {
        {true, 2, false, 132, std::nullopt}, {true, 1, true, 150, std::nullopt}, {true, 1, false, std::nullopt, 130},
        {true, 3, false, std::nullopt, std::nullopt}, {false, 1, true, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new wall for each case, since placement values stay set from one call to the next.
        MediaWallComponent wall;
        wall.setRowsAmount(c.rows);
        wall.forceRowsAtBottom(c.atBottom, c.sponsors);
        EXPECT_EQ(wall.verticalCenter(), c.centre) << c.rows << c.atBottom << c.sponsors;
        EXPECT_EQ(wall.bottom(), c.bottom) << c.rows << c.atBottom << c.sponsors;
    }
}

// A tile's press bubbles through the wall with its item; empty places and the greeting button say what they should.
TEST(MediaWallComponent, TilePressesAndGreeting)
{
    vx::platform::ui::Component hall;
    // The hall owns the wall and deletes it. A listener on the hall hears only events that bubble
    // out of the wall.
    auto* wall = new MediaWallComponent(&hall);
    wall->setRowsAmount(2);
    const auto items = links(5);
    wall->setDataProvider(items);
    QList<std::shared_ptr<const LocationButtonData>> heard;
    hall.addEventListener(LocationClickedEvent::LOCATION_CLICKED, nullptr, [&](vx::platform::ui::Event& e) {
        heard << static_cast<LocationClickedEvent&>(e).locationButtonData;
    });
    auto press = [](QWidget* tile) {
        // A left-button release alone is enough for the tile to report a press.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tile, &release);
    };
    const auto tiles = wall->tiles();
    // Five links in two rows of four are filled up to one page of eight, so tile 4 holds the fifth
    // link and tiles 5 to 7 are empty.
    ASSERT_EQ(tiles.size(), 8);
    press(tiles[4]);
    press(tiles[7]); // an empty place
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0], items[4]);

    int plays = 0;
    int playsOnHall = 0;
    wall->addEventListener(MediaWallComponent::PLAY, nullptr, [&](vx::platform::ui::Event&) { ++plays; });
    hall.addEventListener(MediaWallComponent::PLAY, nullptr, [&](vx::platform::ui::Event&) { ++playsOnHall; });
    wall->playGreetingBtn()->click();
    EXPECT_EQ(plays, 1);
    // Unlike a tile's press, the play request stays on the wall and does not bubble.
    EXPECT_EQ(playsOnHall, 0);
}

// A wall that is already laid out and shown when its links arrive centres
// the grid at once, the width of one page of four tiles.
TEST(MediaWallComponent, LinksArrivingAfterLayoutAreCentred)
{
    vx::test::ScopedVirtualClock clock;
    MediaWallComponent wall;
    wall.resize(2000, 900);
    wall.show();
    // Lets the first showing and layout finish before the links arrive. A resize still to come
    // would centre the group by itself and hide a missing placement in setDataProvider().
    QCoreApplication::processEvents();
    wall.setRowsAmount(2);
    wall.setDataProvider(links(10));
    // Read without running events again, so the group must have been placed inside
    // setDataProvider(). Ten links make two pages, yet only one page's width counts towards the
    // group.
    const QRect group = wall.mediaWallGroup()->geometry();
    EXPECT_GE(group.width(), wall.hallList()->width());
    EXPECT_GT(wall.hallList()->width(), 0);
    EXPECT_EQ(group.center().x(), QRect(QPoint(), wall.size()).center().x());
}
