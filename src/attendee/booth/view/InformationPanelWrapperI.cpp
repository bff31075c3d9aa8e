/*
 * Defines the interface's virtual destructor out of line, in this source file.
 */
#include "attendee/booth/view/InformationPanelWrapperI.h"

namespace vx::attendee::booth {

InformationPanelWrapperI::~InformationPanelWrapperI() = default;

} // namespace vx::attendee::booth
