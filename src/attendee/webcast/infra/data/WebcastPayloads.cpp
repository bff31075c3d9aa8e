/*
 * Replaces NaN and negative trim times with the "no trimming" values while the payload is built.
 */
#include "WebcastPayloads.h"

#include <cmath>

namespace vx::attendee::webcast {

// NaN needs its own test, since NaN < 0 is false. Inside the parentheses the shared names mean the
// parameters, not the members.
MediaPlayerNotificationPayload::MediaPlayerNotificationPayload(
    platform::media::MediaPlayer *mediaPlayer, double actualStartTime,
    double actualEndTime, bool fullPlayback)
    : mediaPlayer(mediaPlayer), fullPlayback(fullPlayback),
      actualStartTime(std::isnan(actualStartTime) || actualStartTime < 0
                          ? TrimmingConstants::NO_START_TIME
                          : actualStartTime),
      actualEndTime(std::isnan(actualEndTime) || actualEndTime < 0
                        ? TrimmingConstants::NO_END_TIME
                        : actualEndTime) {}

} // namespace vx::attendee::webcast
