#include "platform/media/PictureConversion.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <QImage>

#include <immintrin.h>

#include <algorithm>
#include <cstdint>

namespace vx::platform::media {

namespace {

// The general converter has no vectorised path for full-width chroma and
// cost as much as decoding. The plain rows (machines without AVX2, and the
// ends of rows) are integer arithmetic in fixed point with 8 fractional
// bits: 298 = 255/219, 409/208 and 100/516 the BT.601 chroma weights scaled
// by 255/224.
inline std::uint32_t pixel(int y, int u, int v)
{
    const int c = (y - 16) * 298 + 128;
    const int d = u - 128;
    const int e = v - 128;
    const int r = std::clamp((c + 409 * e) >> 8, 0, 255);
    const int g = std::clamp((c - 100 * d - 208 * e) >> 8, 0, 255);
    const int b = std::clamp((c + 516 * d) >> 8, 0, 255);
    return 0xff000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

// Sixteen pixels at a time in 16-bit lanes, with 6 fractional bits: the
// luma through an unsigned high multiply (y * 256 * 19077 / 65536 is
// 64 * 255/219 * y), the chroma differences (c - 128) * 256 through rounding
// high multiplies by the weights times 8192. Sums saturate, which only
// happens where the level clips anyway; the packing clamps to 0..255.
constexpr short kLuma = 19077;       // 255/219 * 64 * 256
constexpr short kLumaOffset = -1160; // -16 * 255/219 * 64 + 32 to round
constexpr short kRedV = 13074;       // 1.402 * 255/224 * 8192
constexpr short kGreenU = 3209;      // 0.344136 * 255/224 * 8192
constexpr short kGreenV = 6660;      // 0.714136 * 255/224 * 8192
constexpr short kBlueU = 16525;      // 1.772 * 255/224 * 8192

[[gnu::target("avx2")]] inline __m128i levels(__m256i x)
{
    x = _mm256_srai_epi16(x, 6);
    return _mm_packus_epi16(_mm256_castsi256_si128(x), _mm256_extracti128_si256(x, 1));
}

// Sixteen bytes into 16-bit lanes.
[[gnu::target("avx2")]] inline __m256i widen(const std::uint8_t* p)
{
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// Eight bytes into 16-bit lanes, each twice: chroma under two pixels of a row.
[[gnu::target("avx2")]] inline __m256i widenTwice(const std::uint8_t* p)
{
    const __m128i c = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    return _mm256_cvtepu8_epi16(_mm_unpacklo_epi8(c, c));
}

// Writes 16 pixels from 16 samples of each plane in 16-bit lanes.
[[gnu::target("avx2")]] inline void pixels16(__m256i y, __m256i u, __m256i v, std::uint32_t* out)
{
    const __m256i flip = _mm256_set1_epi16(short(0x8000));
    const __m256i luma = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_slli_epi16(y, 8), _mm256_set1_epi16(kLuma)),
                                          _mm256_set1_epi16(kLumaOffset));
    const __m256i d = _mm256_xor_si256(_mm256_slli_epi16(u, 8), flip); // (u - 128) * 256
    const __m256i e = _mm256_xor_si256(_mm256_slli_epi16(v, 8), flip);
    const __m256i r = _mm256_adds_epi16(luma, _mm256_mulhrs_epi16(e, _mm256_set1_epi16(kRedV)));
    const __m256i g = _mm256_subs_epi16(_mm256_subs_epi16(luma, _mm256_mulhrs_epi16(d, _mm256_set1_epi16(kGreenU))),
                                        _mm256_mulhrs_epi16(e, _mm256_set1_epi16(kGreenV)));
    const __m256i b = _mm256_adds_epi16(luma, _mm256_mulhrs_epi16(d, _mm256_set1_epi16(kBlueU)));
    const __m128i r8 = levels(r);
    const __m128i g8 = levels(g);
    const __m128i b8 = levels(b);
    const __m128i a8 = _mm_set1_epi8(char(0xff));
    // Memory order of RGB32 on little-endian machines: blue, green, red, alpha.
    const __m128i bgLo = _mm_unpacklo_epi8(b8, g8);
    const __m128i bgHi = _mm_unpackhi_epi8(b8, g8);
    const __m128i raLo = _mm_unpacklo_epi8(r8, a8);
    const __m128i raHi = _mm_unpackhi_epi8(r8, a8);
    auto* o = reinterpret_cast<__m128i*>(out);
    _mm_storeu_si128(o, _mm_unpacklo_epi16(bgLo, raLo));
    _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(bgLo, raLo));
    _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(bgHi, raHi));
    _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(bgHi, raHi));
}

[[gnu::target("avx2")]] void row444Avx2(const std::uint8_t* y, const std::uint8_t* u, const std::uint8_t* v,
                                        std::uint32_t* out, int width)
{
    int x = 0;
    for (; x + 16 <= width; x += 16)
        pixels16(widen(y + x), widen(u + x), widen(v + x), out + x);
    for (; x < width; ++x)
        out[x] = pixel(y[x], u[x], v[x]);
}

[[gnu::target("avx2")]] void row420Avx2(const std::uint8_t* y, const std::uint8_t* u, const std::uint8_t* v,
                                        std::uint32_t* out, int width)
{
    int x = 0;
    for (; x + 16 <= width; x += 16)
        pixels16(widen(y + x), widenTwice(u + x / 2), widenTwice(v + x / 2), out + x);
    for (; x < width; ++x)
        out[x] = pixel(y[x], u[x / 2], v[x / 2]);
}

void row444(const std::uint8_t* __restrict y, const std::uint8_t* __restrict u, const std::uint8_t* __restrict v,
            std::uint32_t* __restrict out, int width)
{
    for (int x = 0; x < width; ++x)
        out[x] = pixel(y[x], u[x], v[x]);
}

void row420(const std::uint8_t* __restrict y, const std::uint8_t* __restrict u, const std::uint8_t* __restrict v,
            std::uint32_t* __restrict out, int width)
{
    for (int x = 0; x < width; ++x)
        out[x] = pixel(y[x], u[x / 2], v[x / 2]);
}

const bool kHaveAvx2 = __builtin_cpu_supports("avx2");

} // namespace

bool convertToRgb32(const AVFrame& frame, QImage& picture)
{
    const bool full = frame.format == AV_PIX_FMT_YUV444P;
    if ((!full && frame.format != AV_PIX_FMT_YUV420P) || frame.color_range == AVCOL_RANGE_JPEG)
        return false;
    if (picture.format() != QImage::Format_RGB32 || picture.width() != frame.width
        || picture.height() != frame.height)
        return false;
    uchar* bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    for (int line = 0; line < frame.height; ++line) {
        const int chroma = full ? line : line / 2;
        auto* out = reinterpret_cast<std::uint32_t*>(bits + line * stride);
        const std::uint8_t* y = frame.data[0] + std::ptrdiff_t(line) * frame.linesize[0];
        const std::uint8_t* u = frame.data[1] + std::ptrdiff_t(chroma) * frame.linesize[1];
        const std::uint8_t* v = frame.data[2] + std::ptrdiff_t(chroma) * frame.linesize[2];
        if (full)
            (kHaveAvx2 ? row444Avx2 : row444)(y, u, v, out, frame.width);
        else
            (kHaveAvx2 ? row420Avx2 : row420)(y, u, v, out, frame.width);
    }
    return true;
}

} // namespace vx::platform::media
