#pragma once

#include "platform/amf/Value.h"

#include <QString>

namespace vx::platform::amf {

// A deep, deterministic text of a value: a record's alias and every field
// recursively, lists element by element, texts quoted, numbers, flags and
// none literally. Equal content renders equally; texts cannot imitate
// structure. Cycles and depths past 64 levels print as markers.
//
// The secret fields of registered records (tokens, secrets) print as a
// marker too, unless the text never leaves the process (a call's identity).
enum class Secrets { Redacted, Shown };
QString canonicalText(const Value& value, Secrets secrets = Secrets::Redacted);

} // namespace vx::platform::amf
