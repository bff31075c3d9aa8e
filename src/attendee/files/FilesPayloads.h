#pragma once

// The records the files' notifications carry, declared for their names.

#include <QList>

#include <memory>
#include <optional>

namespace vx::flashproxy {
struct LinkFDTO;
}

namespace vx::flashproxy::files {
struct FileFDTO;
}

namespace vx::attendee {
class RatingEvent;
}
