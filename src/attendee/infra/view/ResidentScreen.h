#pragma once

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::attendee {

class AttendeeInterface;

// Shows a resident phone screen over the frame's location area, where a
// location's screen goes, or hides it; a hidden screen takes no room.
void showResidentScreen(QWidget* screen, AttendeeInterface* frame, bool shown);

} // namespace vx::attendee
