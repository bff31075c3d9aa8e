#include "platform/amf/Utf8.h"

#include <cstring>

namespace vx::platform::amf {

namespace {
inline bool isHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool isLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
}

bool isAscii(QStringView s)
{
    const char16_t* p = s.utf16();
    const qsizetype n = s.size();
    qsizetype i = 0;
    quint64 bits = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        bits |= w;
    }
    for (; i < n; ++i)
        bits |= p[i];
    return (bits & 0xFF80FF80FF80FF80ull) == 0;
}

qsizetype utf8Length(QStringView s)
{
    const char16_t* p = s.utf16();
    const qsizetype n = s.size();
    qsizetype length = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x80) {
            ++length;
        } else if (c < 0x800) {
            length += 2;
        } else if (isHigh(c) && i + 1 < n && isLow(p[i + 1])) {
            length += 4;
            ++i;
        } else {
            length += 3;
        }
    }
    return length;
}

void writeUtf8(QStringView s, char* out)
{
    const char16_t* p = s.utf16();
    const qsizetype n = s.size();
    auto* o = reinterpret_cast<unsigned char*>(out);
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = p[i];
        if (c < 0x80) {
            *o++ = static_cast<unsigned char>(c);
            continue;
        }
        if (c < 0x800) {
            *o++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
            continue;
        }
        if (isHigh(static_cast<char16_t>(c)) && i + 1 < n && isLow(p[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (p[i + 1] - 0xDC00);
            ++i;
            *o++ = static_cast<unsigned char>(0xF0 | (c >> 18));
            *o++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
            continue;
        }
        if (isHigh(static_cast<char16_t>(c)) || isLow(static_cast<char16_t>(c)))
            c = 0xFFFD;
        *o++ = static_cast<unsigned char>(0xE0 | (c >> 12));
        *o++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    }
}

} // namespace vx::platform::amf
