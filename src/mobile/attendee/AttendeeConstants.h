#pragma once

#include "common/infra/view/popup/AttendeeNames.h"
#include "common/infra/view/popup/Constants.h"
#include "platform/ui/Scale.h"

#include <QString>

namespace vx::mobile {

// The design sizes the window geometry below is built from. Constant
// expressions, because the popup framework's copy is checked against them
// at compile time.
struct AttendeeWindowStyle {
    static constexpr double borderWeight = platform::ui::scaled(5);
    // The dominant window's outer size, its borders included.
    static constexpr double dominantOuterWidth = platform::ui::scaled(800);
    static constexpr double dominantOuterHeight = platform::ui::scaled(495);
    static constexpr double topBarHeight = platform::ui::scaled(50);
};

// The attendee client's window geometry, in application pixels. The popup
// framework reads the same values from its own copy (AttendeeNames.h); the
// values are checked against each other at compile time.
class AttendeeConstants {
public:
    static constexpr double FACTOR = infra::Constants::m_FACTOR;
    static constexpr double BORDER_WEIGHT = AttendeeWindowStyle::borderWeight;
    static constexpr double DOMINANT_WINDOW_WIDTH = AttendeeWindowStyle::dominantOuterWidth - 2 * BORDER_WEIGHT;
    static constexpr double DOMINANT_WINDOW_HEIGHT = AttendeeWindowStyle::dominantOuterHeight - 2 * BORDER_WEIGHT;
    static constexpr double TOP_BAR_HEIGHT = AttendeeWindowStyle::topBarHeight;
    static constexpr double DOMINANT_WINDOW_Y = TOP_BAR_HEIGHT + 30;
    // 468 and 337 are application pixels already: not multiplied.
    static constexpr double REDUCED_WINDOW_WIDTH = 468 - 2 * BORDER_WEIGHT;
    static constexpr double REDUCED_WINDOW_HEIGHT = 337 - 2 * BORDER_WEIGHT;

    // Depends on the application's width at every read.
    static constexpr double DOMINANT_WINDOW_X(double applicationWidth)
    {
        return applicationWidth / 2 - DOMINANT_WINDOW_WIDTH / 2;
    }

    static inline const QString& CONTRACT_EVENT = infra::attendee::CONTRACT_EVENT;
    static inline const QString& ENLARGE_EVENT = infra::attendee::ENLARGE_EVENT;
};

static_assert(AttendeeConstants::BORDER_WEIGHT == infra::attendee::BORDER_WEIGHT);
static_assert(AttendeeConstants::DOMINANT_WINDOW_WIDTH == infra::attendee::DOMINANT_WINDOW_WIDTH);
static_assert(AttendeeConstants::DOMINANT_WINDOW_HEIGHT == infra::attendee::DOMINANT_WINDOW_HEIGHT);
static_assert(AttendeeConstants::DOMINANT_WINDOW_Y == infra::attendee::DOMINANT_WINDOW_Y);
static_assert(AttendeeConstants::REDUCED_WINDOW_WIDTH == infra::attendee::REDUCED_WINDOW_WIDTH);
static_assert(AttendeeConstants::REDUCED_WINDOW_HEIGHT == infra::attendee::REDUCED_WINDOW_HEIGHT);

} // namespace vx::mobile
