#include "attendee/webcast/infra/view/components/HorizontalTileSlider.h"

#include "platform/ui/Effect.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace vx::attendee::webcast;

namespace {

const int TILE = WebcastSideStyle::standard().columnWidth;

struct TileSliderTest : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    const TileSliderStyle& st = TileSliderStyle::standard();
    const int step = TILE + st.tileGap;
    // Room for exactly three cards between the arrows.
    const int width = 2 * st.arrow.width() + 3 * step + step / 2;
    HorizontalTileSlider slider;

    void SetUp() override
    {
        slider.resize(width, 300);
        slider.initialize();
    }

    QList<QWidget*> cards(int n)
    {
        QList<QWidget*> list;
        for (int i = 0; i < n; ++i) {
            auto* card = new QWidget;
            card->resize(100 + i, 200); // any width: the slider sets its own
            list << card;
        }
        return list;
    }
    void tap(QWidget* arrow) { QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center()); }
};

// Cards that fit leave the arrows hidden; every card is made TILE_WIDTH wide.
TEST_F(TileSliderTest, CardsThatFitShowNoArrows)
{
    const QList<QWidget*> three = cards(3);
    slider.setSpeakers(three);
    EXPECT_EQ(slider.visibleWidth(), 3 * step);
    EXPECT_EQ(slider.tileList()->width(), 3 * step - st.tileGap);
    EXPECT_TRUE(slider.previousArrow()->isHidden());
    EXPECT_TRUE(slider.nextArrow()->isHidden());
    for (QWidget* card : three)
        EXPECT_EQ(card->width(), TILE);
}

// One card beyond the edge: next scrolls a whole visible width, then only the way back is open.
TEST_F(TileSliderTest, ScrollsByOneVisiblePage)
{
    slider.setSpeakers(cards(4));
    EXPECT_FALSE(slider.previousArrow()->isHidden());
    EXPECT_FALSE(slider.nextArrow()->isHidden());

    tap(slider.nextArrow());
    EXPECT_TRUE(slider.isScrolling());
    EXPECT_FALSE(slider.nextArrow()->isEnabled());
    EXPECT_FALSE(slider.previousArrow()->isEnabled());
    // Taps while scrolling do nothing: the arrows are disabled.
    tap(slider.nextArrow());
    clock.advance(st.scrollMs + 100);
    EXPECT_FALSE(slider.isScrolling());
    EXPECT_EQ(slider.scrollPosition(), slider.visibleWidth());
    EXPECT_EQ(slider.pageIndex(), 1);
    EXPECT_FALSE(slider.nextArrow()->isEnabled());
    EXPECT_TRUE(slider.previousArrow()->isEnabled());

    tap(slider.previousArrow());
    clock.advance(st.scrollMs + 100);
    EXPECT_EQ(slider.scrollPosition(), 0);
    EXPECT_EQ(slider.pageIndex(), 0);
    EXPECT_TRUE(slider.nextArrow()->isEnabled());
    EXPECT_FALSE(slider.previousArrow()->isEnabled());
}

// An empty list hides the slider; a later list shows it again, its cards added to the earlier ones.
TEST_F(TileSliderTest, EmptyListHidesAndLaterCardsAdd)
{
    slider.show();
    slider.setSpeakers({});
    EXPECT_TRUE(slider.isHidden());
    slider.setSpeakers(cards(2));
    EXPECT_FALSE(slider.isHidden());
    slider.setSpeakers(cards(2));
    EXPECT_EQ(slider.cardCount(), 4);
    EXPECT_FALSE(slider.nextArrow()->isHidden());
}

// Called before the slider exists, the list takes effect on a later frame.
TEST(TileSliderCreation, SetSpeakersBeforeCreationWaitsForIt)
{
    vx::test::ScopedVirtualClock clock;
    HorizontalTileSlider slider;
    slider.resize(2000, 300);
    auto* card = new QWidget;
    slider.setSpeakers({card});
    EXPECT_EQ(slider.cardCount(), 0);
    slider.initialize();
    clock.runPending();
    EXPECT_EQ(slider.cardCount(), 1);
    EXPECT_EQ(card->width(), WebcastSideStyle::standard().columnWidth);
}

} // namespace
