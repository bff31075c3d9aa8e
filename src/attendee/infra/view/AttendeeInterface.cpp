/*
 * Holds the out-of-line definition of the frame interface's virtual destructor.
 */
#include "attendee/infra/view/AttendeeInterface.h"

namespace vx::attendee {

AttendeeInterface::~AttendeeInterface() = default;

} // namespace vx::attendee
