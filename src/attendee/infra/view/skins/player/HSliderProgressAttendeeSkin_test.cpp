// The seek bar's progress: as wide as the value has come, and none at all
// while the slider has no range.
#include "attendee/infra/view/skins/player/HSliderProgressAttendeeSkin.h"

#include "attendee/infra/view/components/player/HSlider.h"

#include <QImage>
#include <gtest/gtest.h>

#include <limits>

namespace vx::attendee {
namespace {

struct Range {
    const char* name;
    double minimum;
    double maximum;
    double value;
    int barWidth; // -1: where the thumb's centre stands
};

// Scenario: a 220-wide seek bar at the start, middle and end of its range,
// and with a range that is empty, reversed or not a number.
TEST(HSliderProgressAttendeeSkinTest, TheBarFollowsTheValueAndVanishesWithoutARange)
{
    const QList<Range> cases = {
        {"start", 0, 100, 0, -1},
        {"middle", 0, 100, 50, -1},
        {"end", 0, 100, 100, -1},
        {"maximum of 0", 0, 0, 0, 0},
        {"maximum below the minimum", 10, 5, 10, 0},
        {"maximum not a number", 0, std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const Range& c : cases) {
        HSlider slider;
        slider.resize(220, 22);
        slider.setMinimum(c.minimum);
        slider.setMaximum(c.maximum);
        slider.setValue(c.value);
        auto* skin = qobject_cast<HSliderProgressAttendeeSkin*>(slider.skin());
        ASSERT_TRUE(skin) << c.name;
        skin->resize(slider.size());
        const int expected = c.barWidth < 0 ? slider.thumbRect().center().x() : c.barWidth;
        EXPECT_EQ(skin->barWidth(), expected) << c.name;
    }
}

// Scenario: with a maximum of 0 not one pixel takes the progress colour, not
// even the sliver left of the thumb; a full slider shows it.
TEST(HSliderProgressAttendeeSkinTest, AnEmptyRangeDrawsNoProgress)
{
    const QRgb progress = HSliderProgressStyle::standard().bar.rgb();
    for (const double maximum : {0.0, 100.0}) {
        HSlider slider;
        slider.resize(220, 22);
        slider.setMaximum(maximum);
        slider.setValue(maximum);
        auto* skin = qobject_cast<HSliderProgressAttendeeSkin*>(slider.skin());
        ASSERT_TRUE(skin);
        skin->resize(slider.size());
        QImage shot(skin->size(), QImage::Format_ARGB32);
        shot.fill(Qt::transparent);
        skin->render(&shot);
        int painted = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                painted += shot.pixel(x, y) == progress ? 1 : 0;
        EXPECT_EQ(painted > 0, maximum > 0) << maximum;
    }
}

} // namespace
} // namespace vx::attendee
