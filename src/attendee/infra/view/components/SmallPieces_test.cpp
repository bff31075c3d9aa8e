#include "attendee/infra/view/components/DottedLine.h"
#include "attendee/infra/view/components/UnreadMessagesCounter.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

// The badge shows positive counts in full and hides otherwise, keeping its
// last text.
TEST(UnreadMessagesCounter, ShowsPositiveCountsOnly)
{
    struct Case {
        int count;
        bool shown;
        const char* text;
    } cases[] = {{1, true, "1"}, {0, false, "1"}, {-3, false, "1"}, {1000, true, "1000"}, {-1, false, "1000"}};
    QWidget parent;
    UnreadMessagesCounter counter(UnreadMessagesCounterStyle::standard(), &parent);
    parent.show();
    EXPECT_FALSE(counter.isVisible());
    for (const Case& k : cases) {
        SCOPED_TRACE(k.count);
        counter.setCount(k.count);
        EXPECT_EQ(counter.isVisible(), k.shown);
        EXPECT_EQ(counter.counterLabel()->text(), QString::fromLatin1(k.text));
        EXPECT_EQ(counter.count(), k.count);
    }
}

// A new line draws black 1 by 1 dots with transparent 1 by 1 gaps, down.
TEST(DottedLine, NewLineDrawsUnitDotsAndClearGapsVertically)
{
    DottedLine line;
    const QImage tile = line.lineSegment();
    EXPECT_EQ(tile.size(), QSize(1, 2));
    EXPECT_EQ(tile.pixel(0, 0), 0xFF000000);
    EXPECT_EQ(qAlpha(tile.pixel(0, 1)), 0);
}

TEST(DottedLine, HorizontalGapFollowsPaddingDotAndPadding)
{
    DottedLine line;
    int announced = 0;
    line.addEventListener(QString::fromLatin1(DottedLine::LINE_PROPERTY_CHANGED), nullptr,
                          [&](platform::ui::Event&) { ++announced; });
    line.setIsVertical(false);
    line.setPadding(2);
    line.setDotWidth(3);
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(line.spacerOrigin(), QPointF(7, 0));
    // The dot's height kept its start; a later width does not carry over.
    const QImage tile = line.lineSegment();
    EXPECT_EQ(tile.height(), 1);
    EXPECT_EQ(tile.pixel(2, 0), 0xFF000000);
    EXPECT_EQ(tile.pixel(4, 0), 0xFF000000);
    EXPECT_EQ(qAlpha(tile.pixel(1, 0)), 0);
}

TEST(DottedLine, CoversItsParent)
{
    QWidget parent;
    parent.resize(10, 80);
    DottedLine line(&parent);
    parent.show();
    EXPECT_EQ(line.geometry(), parent.rect());
    parent.resize(4, 30);
    EXPECT_EQ(line.geometry(), parent.rect());
}

TEST(DynamicTub, HoldsElementsAtTheDefaultSize)
{
    DynamicTub tub;
    auto* tile = new QWidget;
    tub.setElement(tile);
    EXPECT_EQ(tub.size(), QSize(119, 68));
    EXPECT_EQ(tile->parentWidget(), tub.elementsContainer());
    tub.setElement(new QWidget, 200, 40);
    EXPECT_EQ(tub.size(), QSize(200, 40));
    EXPECT_EQ(tub.elementsContainer()->children().size(), 2);
}

TEST(GroupWithMeasurements, ReportsWhatItDraws)
{
    GroupWithMeasurements group;
    group.resize(10, 10);
    auto* child = new QWidget(&group);
    child->setGeometry(0, 0, 150, 30);
    child->show();
    EXPECT_EQ(group.measuredSize(), QSize(150, 30));
}

TEST(AttendeeThinBar, NormalGlowsWithRoundCornersMobileDoesNot)
{
    AttendeeThinBar bar;
    EXPECT_EQ(bar.currentState(), AttendeeThinBar::NORMAL);
    EXPECT_TRUE(bar.glows());
    EXPECT_EQ(bar.cornerRadius(), 12);
    bar.setCurrentState(AttendeeThinBar::MOBILE);
    EXPECT_FALSE(bar.glows());
    EXPECT_NE(bar.cornerRadius(), 12);
}

} // namespace
} // namespace vx::attendee
