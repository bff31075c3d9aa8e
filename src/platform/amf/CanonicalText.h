#pragma once

#include "platform/amf/Value.h"

#include <QString>

namespace vx::platform::amf {

// A deep, deterministic text of a value: a record's alias and every field
// recursively, lists element by element, texts quoted, numbers, flags and
// none literally. Equal content renders equally; texts cannot imitate
// structure. Cycles and depths past 64 levels print as markers.
//
// A value shared within the walked one is written once: where it comes again
// stands a marker. A value of a hundred bytes can name the same list twice
// at every level, a tree far larger than memory. The text is cut past its
// bound of characters and the walk stops past its bound of values visited,
// so what a server sends costs a text what its bounds say.
//
// The secret fields of registered records (tokens, secrets) print as a
// marker too, unless the text never leaves the process (a call's identity).
enum class Secrets { Redacted, Shown };

struct TextBounds {
    qsizetype maxChars = 64 * 1024;
    qint64 maxValues = 64 * 1024;
};

// What one walk did: the values it visited, and whether it was cut.
struct TextWalk {
    qint64 values = 0;
    bool cut = false;
};

QString canonicalText(const Value& value, Secrets secrets = Secrets::Redacted);
QString canonicalText(const Value& value, Secrets secrets, const TextBounds& bounds, TextWalk* walk = nullptr);

} // namespace vx::platform::amf
