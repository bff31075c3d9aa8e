#include "attendee/infra/view/components/player/PlayerPartsStyle.h"

#include "platform/ui/Scale.h"

namespace vx::attendee {

using platform::ui::scaled;
using platform::ui::unscaled;

const PlayerPartsStyle& PlayerPartsStyle::standard()
{
    static const PlayerPartsStyle style{
        .greeting = scaled(QSize(240, 160)),
        .greetingTop = scaled(40),
        .greetingFrame = scaled(6),
        .greetingRadius = scaled(4),
        .greetingStroke = scaled(1),
        .virtualHostButton = scaled(QSize(24, 24)),
        .sliderHeight = unscaled(22),
        .volumeSpeaker = unscaled(QSize(24, 20)),
        .volumeGap = unscaled(4),
        .volumeTrack = unscaled(QSize(90, 24)),
        .volumeRadius = unscaled(4),
    };
    return style;
}

} // namespace vx::attendee
