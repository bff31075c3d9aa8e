// The track-less slider's look on a real slider, and its thumb's pictures.
#include "attendee/infra/view/skins/player/MobileTrackLessSlider.h"

#include "attendee/infra/view/components/player/HSlider.h"

#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

struct Slider {
    HSlider host;
    MobileTrackLessSlider* skin = nullptr;

    Slider()
    {
        host.setSkinClass(platform::ui::SkinClass::of<MobileTrackLessSlider>());
        host.resize(300, 22);
        host.setMaximum(100);
        skin = qobject_cast<MobileTrackLessSlider*>(host.skin());
    }
};

// Half opacity while disabled, full while normal.
TEST(MobileTrackLessSliderTest, ShowsAtHalfOpacityWhileDisabled)
{
    Slider s;
    ASSERT_TRUE(s.skin);
    EXPECT_EQ(s.skin->skinState(), "normal");
    EXPECT_EQ(s.skin->opacity(), 1.0);
    s.host.setEnabled(false);
    EXPECT_EQ(s.skin->skinState(), "disabled");
    EXPECT_EQ(s.skin->opacity(), 0.5);
    s.host.setEnabled(true);
    EXPECT_EQ(s.skin->opacity(), 1.0);
}

// The measured width leaves out where the thumb stands, so the slider can be
// laid out narrower than its thumb's place; it is at least 11 high.
TEST(MobileTrackLessSliderTest, MeasuresWithoutTheThumbsOffset)
{
    Slider s;
    s.host.setValue(0);
    const QSize left = s.skin->sizeHint();
    s.host.setValue(100);
    ASSERT_GT(s.host.thumbRect().x(), 200);
    EXPECT_LE(s.skin->sizeHint().width(), left.width());
    EXPECT_EQ(s.skin->sizeHint().width(), s.host.thumbWidth);
    EXPECT_GE(s.skin->sizeHint().height(), 11);
    EXPECT_EQ(s.skin->partNames(), (QStringList{"track", "thumb"}));
}

// A chrome colour tints the skin's own drawing, never the track or the thumb.
TEST(MobileTrackLessSliderTest, ChromeColourLeavesTrackAndThumbUntinted)
{
    Slider s;
    EXPECT_FALSE(s.skin->tints(QStringLiteral("dataTip")));
    s.skin->setChromeColor(Qt::red);
    EXPECT_TRUE(s.skin->tints(QStringLiteral("dataTip")));
    EXPECT_FALSE(s.skin->tints(QStringLiteral("track")));
    EXPECT_FALSE(s.skin->tints(QStringLiteral("thumb")));
}

// The value tip shows only while the thumb is held, 17 above the top edge,
// centred over the thumb, and at least 20 wide and 12 high however short its text.
TEST(MobileTrackLessSliderTest, ShowsTheValueTipWhileTheThumbIsHeld)
{
    Slider s;
    s.host.setValue(1);
    EXPECT_TRUE(s.skin->tipRect().isEmpty());
    s.host.pressAt(s.host.thumbRect().center().x());
    ASSERT_TRUE(s.host.isThumbHeld());
    const QRect tip = s.skin->tipRect();
    EXPECT_GE(tip.width(), 20);
    EXPECT_GE(tip.height(), 12);
    EXPECT_EQ(tip.y(), -17);
    EXPECT_LE(std::abs(tip.center().x() - s.host.thumbRect().center().x()), 1);
    EXPECT_EQ(s.skin->tipText(), s.host.dataTipText());
    s.host.release();
    EXPECT_TRUE(s.skin->tipRect().isEmpty());
}

// The thumb starts in "up" and shows one picture element per state, each
// made the first time its state is entered, all of the same picture.
TEST(MobileThumbTest, ShowsOnePictureElementPerState)
{
    MobileThumb thumb;
    EXPECT_EQ(thumb.skinState(), "up");
    EXPECT_EQ(thumb.shownElement(), "bitmapimage0");
    const struct {
        const char* state;
        const char* shown;
        QStringList made;
    } steps[] = {
        {"down", "bitmapimage2", {"bitmapimage0", "bitmapimage2"}},
        {"up", "bitmapimage0", {"bitmapimage0", "bitmapimage2"}},
        {"disabled", "bitmapimage3", {"bitmapimage0", "bitmapimage2", "bitmapimage3"}},
        {"over", "bitmapimage1", {"bitmapimage0", "bitmapimage2", "bitmapimage3", "bitmapimage1"}},
    };
    for (const auto& step : steps) {
        thumb.setSkinState(QString::fromLatin1(step.state));
        EXPECT_EQ(thumb.shownElement(), step.shown) << step.state;
        EXPECT_EQ(thumb.madeElements(), step.made) << step.state;
    }
    EXPECT_EQ(thumb.picture(), "assets/mobile/webcast/skins/thumb.png");
}

} // namespace
} // namespace vx::attendee
