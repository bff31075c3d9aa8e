#pragma once

// What the moderated chat's notifications carry, declared for their names.

#include <memory>

namespace vx::flashproxy::webcastsummary {
struct WebcastSummaryFDTO;
}
