#include "common/infra/view/style/AttendeePalette.h"

namespace vx::infra {

const AttendeePalette& attendeePalette()
{
    static const AttendeePalette palette;
    return palette;
}

} // namespace vx::infra
