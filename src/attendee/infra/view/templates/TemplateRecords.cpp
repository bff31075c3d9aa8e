/*
 * Anchors the virtual destructor through which records are identified and destroyed.
 */
#include "attendee/infra/view/templates/TemplateRecords.h"

namespace vx::attendee {

BaseRefData::~BaseRefData() = default;

} // namespace vx::attendee
