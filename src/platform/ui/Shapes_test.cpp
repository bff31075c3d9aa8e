#include "platform/ui/Shapes.h"

#include <gtest/gtest.h>

namespace vx::platform::ui {
namespace {

// Which corners a box with rounded ends fills: a rounded corner leaves its
// very corner out, a square one covers it, and an oversized radius is held
// to half the shorter side instead of folding the outline over itself.
TEST(RoundedEnds, RoundsOnlyTheEndsAsked)
{
    const QRectF box(0, 0, 100, 40);
    struct Case {
        qreal top, bottom;
        bool topCorner, bottomCorner; // does the path cover the corner's own pixel
    };
    const Case cases[] = {
        {0, 0, true, true},
        {8, 0, false, true},
        {0, 8, true, false},
        {8, 8, false, false},
        {500, 500, false, false},
    };
    for (const Case& c : cases) {
        const QPainterPath path = roundedEnds(box, c.top, c.bottom);
        EXPECT_EQ(path.contains(QPointF(0.5, 0.5)), c.topCorner) << c.top;
        EXPECT_EQ(path.contains(QPointF(99.5, 0.5)), c.topCorner) << c.top;
        EXPECT_EQ(path.contains(QPointF(0.5, 39.5)), c.bottomCorner) << c.bottom;
        EXPECT_EQ(path.contains(QPointF(99.5, 39.5)), c.bottomCorner) << c.bottom;
        EXPECT_TRUE(path.contains(box.center()));
        EXPECT_EQ(path.boundingRect(), box);
    }
}

} // namespace
} // namespace vx::platform::ui
