#pragma once

// What the exhibition hall's notifications carry, declared for their names.

#include <memory>

namespace vx::attendee::exhibition {
struct ExhibitorsListData;
}
