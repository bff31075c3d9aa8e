// The booth strip's layouts and page arithmetic.
#include "attendee/exhibition/view/layouts/ExhibitionLayouts.h"

#include <gtest/gtest.h>

namespace vx::attendee::exhibition {
namespace {

// The horizontal strip pages two booths at a time once there are four.
TEST(ExhibitionPaging, HorizontalPagesCountTwoBoothsAPage)
{
    const struct {
        int booths;
        int lastPage;
    } cases[] = {{0, 0}, {1, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(ExhibitionPaging::lastPage(true, c.booths, 2048, 99999), c.lastPage) << c.booths << " booths";
}

// The beehive pages by the application's width in steps of 150, and only
// when its content is wider than the application.
TEST(ExhibitionPaging, BeehivePagesOnlyContentWiderThanTheApplication)
{
    const struct {
        int booths;
        int width;
        qreal content;
        int lastPage;
    } cases[] = {
        {30, 2048, 4000, 2}, // 13 a page: floor(28 / 13)
        {30, 2048, 2048, 0}, // fits: no paging whatever the count
        {30, 2048, 1500, 0},
        {15, 2048, 2100, 1},
        {2, 2048, 2100, 0},
        {30, 2560, 5000, 1}, // 17 a page
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExhibitionPaging::lastPage(false, c.booths, c.width, c.content), c.lastPage)
            << c.booths << " booths, " << c.width << " wide, content " << c.content;
}

TEST(ExhibitionPaging, LowResolutionBelow1260)
{
    EXPECT_TRUE(ExhibitionPaging::isLowResolution(1259));
    EXPECT_FALSE(ExhibitionPaging::isLowResolution(1260));
}

// A dot a page up to 40 pages; beyond, the arrows alone page.
TEST(ExhibitionPaging, DotsUpToFortyPages)
{
    EXPECT_TRUE(ExhibitionPaging::dots(0).isEmpty());
    EXPECT_EQ(ExhibitionPaging::dots(2), (QList<int>{1, 2, 3}));
    EXPECT_EQ(ExhibitionPaging::dots(39).size(), 40);
    EXPECT_EQ(ExhibitionPaging::dots(39).last(), 40);
    EXPECT_TRUE(ExhibitionPaging::dots(40).isEmpty());
    EXPECT_TRUE(ExhibitionPaging::nextEnabled(39, 40));
}

TEST(ExhibitionPaging, ArrowsStopAtBothEnds)
{
    const struct {
        int page;
        int last;
        bool previous;
        bool next;
    } cases[] = {{0, 2, false, true}, {1, 2, true, true}, {2, 2, true, false}, {0, 0, false, false}, {-1, 2, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExhibitionPaging::previousEnabled(c.page), c.previous) << c.page << "/" << c.last;
        EXPECT_EQ(ExhibitionPaging::nextEnabled(c.page, c.last), c.next) << c.page << "/" << c.last;
    }
}

TEST(ExhibitionHorizontalLayout, PagesTwoElementsAndPadsNegativelyInLowResolution)
{
    ExhibitionHorizontalLayout layout;
    EXPECT_EQ(layout.customPageSize(), 1040);
    EXPECT_EQ(layout.gap(), 40);
    const StripArrangement normal = layout.arrange(3, 200, 100);
    EXPECT_EQ(layout.customPageSize(), 2 * 200 + 2 * 40);
    ASSERT_EQ(normal.elements.size(), 3);
    EXPECT_EQ(normal.elements[0].position.x(), 100);
    EXPECT_EQ(normal.elements[2].position.x(), 100 + 2 * 240);
    EXPECT_EQ(normal.contentWidth, 100 + 3 * 200 + 2 * 40 + 100);
    layout.setIsLowResolution(true);
    EXPECT_EQ(layout.padding(), -30);
    EXPECT_EQ(layout.customPageSize(), 480);
    EXPECT_EQ(layout.arrange(3, 200, 100).elements[0].position.x(), -30);
}

TEST(BeehiveLayout, PlacesNothingUntilToldTheResolution)
{
    BeehiveLayout layout;
    EXPECT_TRUE(layout.arrange(5, 200, 2000).elements.isEmpty());
    EXPECT_EQ(layout.customPageSize(), 120); // four gaps before a measured element
    layout.setIsLowResolution(false);
    EXPECT_EQ(layout.arrange(5, 200, 2000).elements.size(), 5);
    EXPECT_EQ(layout.customPageSize(), (200 + 30) * 4);
    layout.setIsLowResolution(true);
    EXPECT_EQ(layout.customPageSize(), (200 + 30) * 3);
}

// Few booths take the slots around the centre, more zigzag: seven and eight
// in normal resolution, five and six in low, seven and eight for the unique
// beehive in both.
TEST(BeehiveLayout, SlotTableUpToTheThresholdZigzagAbove)
{
    const struct {
        bool unique;
        bool low;
        int booths;
        bool zigzag;
    } cases[] = {{false, false, 7, false}, {false, false, 8, true}, {false, true, 5, false}, {false, true, 6, true},
                 {true, false, 7, false},  {true, false, 8, true},  {true, true, 7, false},  {true, true, 8, true}};
    for (const auto& c : cases) {
        BeehiveLayout layout(30, 5, 110, c.unique);
        layout.setIsLowResolution(c.low);
        const StripArrangement out = layout.arrange(c.booths, 200, 1000);
        ASSERT_EQ(out.elements.size(), c.booths);
        const qreal J = layout.jump();
        // The zigzag puts the second element one jump to the right of the first, on the back line.
        const bool zigzag = out.elements[1].position.x() - out.elements[0].position.x() == J
                            && out.elements[1].position.y() == 5 && out.elements[0].position.y() == 110;
        EXPECT_EQ(zigzag, c.zigzag) << "unique " << c.unique << ", low " << c.low << ", " << c.booths << " booths";
    }
}

// The standard beehive fills from the centre: slot 0 in front at the
// centre, 1 and 2 behind on either side at 0.9.
TEST(BeehiveLayout, StandardSlotsFillFromTheCentre)
{
    BeehiveLayout layout;
    layout.setIsLowResolution(false);
    const StripArrangement out = layout.arrange(3, 200, 2000);
    const qreal J = 200 / 2.0 + 15;
    const qreal P = 20;
    ASSERT_EQ(out.elements.size(), 3);
    EXPECT_EQ(out.elements[0].position, QPointF(4 * J + P, 110));
    EXPECT_EQ(out.elements[0].depth, 1);
    EXPECT_EQ(out.elements[0].scale, 1.0);
    EXPECT_EQ(out.elements[1].position, QPointF(3 * J + P, 5));
    EXPECT_EQ(out.elements[1].depth, 0);
    EXPECT_EQ(out.elements[1].scale, 0.9);
    EXPECT_EQ(out.elements[2].position, QPointF(5 * J + P, 5));
}

// In low resolution every slot moves a jump left, the back line then half a
// margin right; the unique beehive leaves the front centre empty.
TEST(BeehiveLayout, LowResolutionAndUniqueSlots)
{
    BeehiveLayout low;
    low.setIsLowResolution(true);
    const StripArrangement shifted = low.arrange(2, 200, 1000); // 1000 wide: a margin of 7
    const qreal J = 115;
    EXPECT_EQ(shifted.elements[0].position.x(), 4 * J + 7 - J);
    EXPECT_EQ(shifted.elements[1].position.x(), 3 * J + 7 - J + 3.5);

    BeehiveLayout unique(30, 5, 110, true);
    unique.setIsLowResolution(false);
    const StripArrangement placed = unique.arrange(7, 200, 2000);
    EXPECT_EQ(placed.elements[0].position, QPointF(2 * J + 20, 110));
    EXPECT_EQ(placed.elements[1].position, QPointF(6 * J + 20, 110));
    EXPECT_EQ(placed.elements[6].position, QPointF(20, 110));
}

// The content is at least the strip; wider content is extended to its
// page (elements 200 wide: a page of 920, or 690 in low resolution), except
// a unique low-resolution beehive of fewer than ten booths.
TEST(BeehiveLayout, ContentWidthExtendsToItsPage)
{
    const struct {
        bool unique;
        bool low;
        int booths;
        qreal strip;
        qreal content;
    } cases[] = {
        {false, false, 3, 2000, 2000},  // fits
        {true, true, 9, 500, 500},      // does not scroll
        {true, true, 10, 500, 1190},    // 1235, rest 545 above w: + (500 - 545)
        {false, false, 12, 1000, 1920}, // 1465, rest 545 above w: + (1000 - 545)
        {false, false, 9, 500, 1150},   // 1120, rest 200 equals w: + the gap
        {false, false, 16, 1000, 2125}, // 1925, rest 85 below w: + w
    };
    for (const auto& c : cases) {
        BeehiveLayout layout(30, 5, 110, c.unique);
        layout.setIsLowResolution(c.low);
        EXPECT_EQ(layout.arrange(c.booths, 200, c.strip).contentWidth, c.content)
            << "unique " << c.unique << ", low " << c.low << ", " << c.booths << " booths";
    }
}

TEST(BeehiveLayout, LeftMarginBySize)
{
    BeehiveLayout layout;
    layout.setIsLowResolution(false);
    layout.arrange(3, 200, 1000);
    EXPECT_EQ(layout.paddingLeft(), 7);
    layout.arrange(3, 200, 1024);
    EXPECT_EQ(layout.paddingLeft(), 20);
}

} // namespace
} // namespace vx::attendee::exhibition
