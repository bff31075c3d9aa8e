#include "platform/media/PictureConversion.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <QImage>

#include <algorithm>
#include <cstdint>

namespace vx::platform::media {

namespace {

// The general converter has no vectorised path for full-width chroma and
// cost as much as decoding: these rows are plain integer arithmetic the
// compiler vectorises, with an AVX2 version chosen at load time.
// Fixed point with 8 fractional bits: 298 = 255/219, 409/208 and 100/516
// the BT.601 chroma weights scaled by 255/224.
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

[[gnu::target_clones("avx2", "default")]] void row444(const std::uint8_t* __restrict y,
                                                     const std::uint8_t* __restrict u,
                                                     const std::uint8_t* __restrict v,
                                                     std::uint32_t* __restrict out, int width)
{
    for (int x = 0; x < width; ++x)
        out[x] = pixel(y[x], u[x], v[x]);
}

[[gnu::target_clones("avx2", "default")]] void row420(const std::uint8_t* __restrict y,
                                                     const std::uint8_t* __restrict u,
                                                     const std::uint8_t* __restrict v,
                                                     std::uint32_t* __restrict out, int width)
{
    const int pairs = width / 2;
    for (int x = 0; x < pairs; ++x) {
        out[2 * x] = pixel(y[2 * x], u[x], v[x]);
        out[2 * x + 1] = pixel(y[2 * x + 1], u[x], v[x]);
    }
    if (width & 1)
        out[width - 1] = pixel(y[width - 1], u[pairs], v[pairs]);
}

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
            row444(y, u, v, out, frame.width);
        else
            row420(y, u, v, out, frame.width);
    }
    return true;
}

} // namespace vx::platform::media
