#include "attendee/webcast/infra/view/templates/PrePostMeasurement.h"

#include <gtest/gtest.h>

using namespace vx::attendee::webcast;

namespace {

// A 600-high column with a 60-high countdown row and 30 of group padding.
PrePostMeasurement::Input column(double textHeight, bool image, int minimumImage, int margin)
{
    PrePostMeasurement::Input in;
    in.innerHeight = 600;
    in.groupOverhead = 30;
    in.countDownHeight = 60;
    in.minimumImageHeight = image ? minimumImage : 0;
    in.textHeight = textHeight;
    in.textMargin = margin;
    in.hasImage = image;
    in.imageNatural = QSize(900, 500);
    in.imageGroupWidth = 400;
    return in;
}

// Text and image heights for short and long texts, with and without an image.
TEST(PrePostMeasurementTest, TextTakesWhatItNeedsUpToTheColumnAndTheImageTheRest)
{
    struct Case {
        const char* what;
        PrePostMeasurement::Input in;
        int scroller, textGroup, imageGroup;
        QSize image;
    };
    const Case cases[] = {
        // Short: laid-out height plus the margin, rounded up.
        {"short text, pre", column(100.2, true, 280, 10), 111, 201, 399, QSize(400, 399)},
        {"short text, post", column(100.2, true, 140, 5), 106, 196, 404, QSize(400, 404)},
        // Long: as tall as the column allows; the text scrolls.
        {"long text with image", column(2000, true, 280, 10), 230, 320, 280, QSize(400, 280)},
        {"long text without image", column(2000, false, 280, 10), 510, 600, 0, QSize()},
        {"no text", column(0, false, 280, 10), 10, 100, 0, QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto out = PrePostMeasurement::measure(c.in);
        EXPECT_EQ(out.scrollerHeight, c.scroller);
        EXPECT_EQ(out.textGroupHeight, c.textGroup);
        EXPECT_EQ(out.imageGroupHeight, c.imageGroup);
        EXPECT_EQ(out.imageSize, c.image);
    }
}

// A picture smaller than its group keeps its natural size.
TEST(PrePostMeasurementTest, SmallImageKeepsItsNaturalSize)
{
    auto in = column(50, true, 280, 10);
    in.imageNatural = QSize(120, 90);
    EXPECT_EQ(PrePostMeasurement::measure(in).imageSize, QSize(120, 90));
}

} // namespace
