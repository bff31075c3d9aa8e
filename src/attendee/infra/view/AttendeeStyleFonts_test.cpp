#include "attendee/infra/view/components/AttendeeWidgetsStyle.h"
#include "attendee/infra/view/forms/FormStyle.h"
#include "attendee/infra/view/skins/AttendeeSkinsStyle.h"
#include "attendee/infra/view/skins/player/MobileTrackLessSlider.h"
#include "attendee/infra/view/skins/player/PlayerControlSkins.h"
#include "platform/ui/Scale.h"

#include <QFont>
#include <gtest/gtest.h>

namespace {

using vx::platform::ui::scaledFont;
using vx::platform::ui::unscaledFont;

// The styles take their fonts from the text ramp; each is the font the look
// was drawn in, to the pixel: size, weight and the default family. Design
// sizes and stage sizes (the buttons' "not multiplied" fonts) alike, and a
// size of its own, a ramp role moved by a step.
TEST(AttendeeStyleFonts, AreTheSizesTheLookWasDrawnIn)
{
    struct Case {
        const char* field;
        QFont font;
        QFont drawn;
    };
    const Case cases[] = {
        {"rating votes", vx::attendee::RatingStyle::standard().votes.font, scaledFont(10)},
        {"rating pop-up", vx::attendee::RatingStyle::standard().popupText.font, scaledFont(12, QFont::Bold)},
        {"speaker name", vx::attendee::SpeakerItemStyle::standard().name.font, scaledFont(13, QFont::Bold)},
        {"speaker title", vx::attendee::SpeakerItemStyle::standard().title.font, scaledFont(11)},
        {"location data label", vx::attendee::LocationDataPanelStyle::standard().label.font, scaledFont(16, QFont::Bold)},
        {"form label", vx::attendee::FormStyle::standard().labelFont, scaledFont(12)},
        {"colourable button", vx::attendee::ColorableButtonStyle::standard().font, unscaledFont(24, QFont::Bold)},
        {"check box", vx::attendee::MarkButtonStyle::checkBox().font, unscaledFont(26)},
        // The time under the video is read at a glance: the ramp's size for times, not 7 px.
        {"player label", vx::attendee::PlayerControlsStyle::standard().labelFont, scaledFont(10)},
        {"slider tip", vx::attendee::TrackLessSliderStyle::standard().tipFont, unscaledFont(10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(c.font.pixelSize(), c.drawn.pixelSize());
        EXPECT_EQ(c.font.weight(), c.drawn.weight());
        EXPECT_EQ(c.font.family(), c.drawn.family());
        EXPECT_FALSE(c.font.italic());
        EXPECT_FALSE(c.font.underline());
    }
}

} // namespace
