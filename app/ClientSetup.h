#pragma once
// What main() does to put the client together, shared with the user walk,
// which starts the same client in-process.
#include <QSize>

class QScreen;
class QWidget;

namespace vx::mobile {
class MobileAttendee;
}

namespace vx::app {

// Registers every feature, location module and side panel the client opens,
// and gives the access layer this device's profile. Call once, after the
// application object exists and before the attendee starts.
void registerFeatures();

// The desktop window's default size: a phone stands upright, a tablet lies on
// its side, both within the screen's free area.
QSize windowSize(bool phone, const QScreen* screen);

// Shows the attendee in its desktop window at the default size.
void showClient(mobile::MobileAttendee& attendee, const QScreen* screen);

// Stops what outlives the client's windows; call after the event loop ends,
// while the application object still exists.
void shutdown();

} // namespace vx::app
