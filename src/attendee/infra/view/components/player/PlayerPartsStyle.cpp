/*
 * Fills one shared table of measures and tinted icons that the player parts read while they lay
 * out and paint. The greeting and virtual host measures go through scaled, the slider measures
 * through unscaled, and the icon colours come from attendeePalette.
 */
#include "attendee/infra/view/components/player/PlayerPartsStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"

namespace vx::attendee {

using platform::ui::scaled;
using platform::ui::unscaled;
using platform::ui::Icon;

const PlayerPartsStyle& PlayerPartsStyle::standard()
{
    // Built on the first call and kept for the rest of the run, so a scale or palette change after
    // that does not reach these values. The designated initialisers have to stay in the order in
    // which the struct declares its fields.
    static const PlayerPartsStyle style{
        .greeting = scaled(QSize(240, 160)),
        .greetingTop = scaled(40),
        .greetingFrame = scaled(6),
        .greetingRadius = scaled(4),
        .greetingStroke = scaled(1),
        .virtualHostButton = scaled(QSize(24, 24)),
        .virtualHostPlay = Icon(QStringLiteral(":/assets/attendee/infra/player/virtual_host_play.svg"),
                                infra::attendeePalette().virtualHostButton),
        .virtualHostStop = Icon(QStringLiteral(":/assets/attendee/infra/player/virtual_host_stop.svg"),
                                infra::attendeePalette().virtualHostButton),
        .sliderHeight = unscaled(22),
        .volumeSpeaker = unscaled(QSize(24, 20)),
        .speaker = Icon(QStringLiteral(":/assets/attendee/infra/player/volume_speaker.svg"), infra::attendeePalette().volumeKnob),
        .muted = Icon(QStringLiteral(":/assets/attendee/infra/player/volume_muted.svg"), infra::attendeePalette().volumeMuted),
        .volumeGap = unscaled(4),
        .volumeTrack = unscaled(QSize(90, 24)),
        .volumeRadius = unscaled(4),
    };
    return style;
}

} // namespace vx::attendee
