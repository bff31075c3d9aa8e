#pragma once

#include <QSize>

namespace vx::attendee::booth {

// The sizes the scripted booth falls back on when a placeholder of its movie
// has none of its own, in the movie's plain pixels.
struct BoothScriptedStyle {
    QSize logo;
    QSize jumbotron;

    static const BoothScriptedStyle& standard();
};

} // namespace vx::attendee::booth
