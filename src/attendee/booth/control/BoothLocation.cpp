#include "attendee/booth/control/BoothLocation.h"

namespace vx::attendee::booth {

void registerBooth() {}

} // namespace vx::attendee::booth
