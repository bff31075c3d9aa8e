// Errors of the codec. Decoding treats its input as hostile: anything it cannot
// read in full ends in a DecodeError, never in a crash or a partial value.
#pragma once

#include <stdexcept>
#include <string>

namespace vx::platform::amf {

class AmfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Truncated, oversized, malformed or unsupported input.
class DecodeError : public AmfError {
public:
    using AmfError::AmfError;
};

// A value that the wire format cannot carry (a length beyond its field, a
// sealed member missing from a non-dynamic object, nesting too deep).
class EncodeError : public AmfError {
public:
    using AmfError::AmfError;
};

} // namespace vx::platform::amf
