// The read position shared by the AMF0 reader and the AMF3 reader it switches
// to, with one nesting count for both.
#pragma once

#include "platform/amf/AmfError.h"

#include <QtCore/QByteArrayView>

#include <string>

namespace vx::platform::amf {

inline constexpr int MAX_NESTING = 256;

struct ReadCursor {
    const char* begin = nullptr;
    const char* p = nullptr;
    const char* end = nullptr;
    int depth = 0;

    explicit ReadCursor(QByteArrayView data) : begin(data.data()), p(data.data()), end(data.data() + data.size()) {}
    qsizetype position() const { return p - begin; }
    qsizetype remaining() const { return end - p; }
};

// Counts one level of nested containers for as long as it lives.
class NestingGuard {
public:
    NestingGuard(ReadCursor& c, const char* format) : _c(c)
    {
        if (_c.depth >= MAX_NESTING)
            throw DecodeError(std::string(format) + ": nesting deeper than " + std::to_string(MAX_NESTING)
                              + " at byte " + std::to_string(_c.position()));
        ++_c.depth;
    }
    ~NestingGuard() { --_c.depth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    ReadCursor& _c;
};

} // namespace vx::platform::amf
