#include "platform/media/Decoder.h"
#include "platform/media/MediaTestSupport.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace vx::platform::media;

namespace {

QList<FlvTag> videoClip()
{
    const QString path = test::makeClip("decoder.flv", {"-c:v", "libx264", "-g", "25", "-an"});
    return path.isEmpty() ? QList<FlvTag>{} : test::readFlvTags(path);
}

void decodeAll(Decoder& decoder, const QList<FlvTag>& tags)
{
    for (const FlvTag& t : tags)
        if (auto p = packetFromTag(t); p && p->track == Track::Video)
            decoder.decode(*p);
    decoder.drain();
}

} // namespace

// Pictures are written into memory of earlier ones only when nobody holds
// those any more: a kept picture never changes under its holder.
TEST(Decoder, ReusesOnlyPicturesNobodyHolds)
{
    const QList<FlvTag> tags = videoClip();
    ASSERT_FALSE(tags.isEmpty());

    QList<QImage> kept, copies;
    {
        Decoder decoder;
        decoder.onVideo = [&](VideoFrame f) {
            copies.append(f.image.copy());
            kept.append(std::move(f.image));
        };
        decodeAll(decoder, tags);
    }
    ASSERT_GT(kept.size(), 40);
    for (qsizetype i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i], copies[i]) << "picture " << i << " changed after it was handed out";

    QSet<const uchar*> memory;
    int pictures = 0;
    Decoder decoder;
    decoder.onVideo = [&](VideoFrame f) {
        memory.insert(f.image.constBits());
        ++pictures;
    };
    decodeAll(decoder, tags);
    EXPECT_EQ(pictures, kept.size());
    EXPECT_LE(memory.size(), 2) << "pictures dropped at once are written again";
}

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

#include "platform/media/PictureConversion.h"

#include <cmath>

namespace {

// BT.601 in limited range, as the general converter does by default, in
// floating point.
QRgb referencePixel(int y, int u, int v)
{
    const double c = 255.0 / 219.0 * (y - 16), d = 255.0 / 224.0 * (u - 128), e = 255.0 / 224.0 * (v - 128);
    auto level = [](double x) { return int(std::lround(std::clamp(x, 0.0, 255.0))); };
    return qRgb(level(c + 1.402 * e), level(c - 0.344136 * d - 0.714136 * e), level(c + 1.772 * d));
}

} // namespace

// The conversion of the common layouts gives the BT.601 colours at every
// level (clipping included), at the edges of odd sizes and with padded rows;
// other layouts are left to the general converter.
TEST(PictureConversion, GivesTheColoursOfEveryLevel)
{
    struct Case {
        AVPixelFormat format;
        int width, height;
    };
    // Rows are converted sixteen pixels at a time: widths around that step
    // check the ends of rows.
    const Case cases[] = {{AV_PIX_FMT_YUV444P, 640, 360}, {AV_PIX_FMT_YUV420P, 640, 360},
                          {AV_PIX_FMT_YUV444P, 33, 17},   {AV_PIX_FMT_YUV420P, 33, 17},
                          {AV_PIX_FMT_YUV444P, 16, 3},    {AV_PIX_FMT_YUV420P, 16, 3},
                          {AV_PIX_FMT_YUV444P, 15, 2},    {AV_PIX_FMT_YUV420P, 47, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << av_get_pix_fmt_name(c.format) << " " << c.width << "x" << c.height);
        AVFrame* frame = av_frame_alloc();
        frame->format = c.format;
        frame->width = c.width;
        frame->height = c.height;
        ASSERT_EQ(av_frame_get_buffer(frame, 64), 0);
        const int shift = c.format == AV_PIX_FMT_YUV420P ? 1 : 0;
        const int cw = (c.width + shift) >> shift, ch = (c.height + shift) >> shift;
        auto at = [&](int plane, int x, int y) -> uint8_t& { return frame->data[plane][y * frame->linesize[plane] + x]; };
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                at(0, x, y) = uint8_t((x * 7 + y * 3) & 255);
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                at(1, x, y) = uint8_t((x * 5 + y * 11) & 255);
                at(2, x, y) = uint8_t((x * 13 + y * 3) & 255);
            }

        QImage picture(c.width, c.height, QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        ASSERT_TRUE(convertToRgb32(*frame, picture));
        int worst = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const QRgb a = picture.pixel(x, y);
                const QRgb b = referencePixel(at(0, x, y), at(1, x >> shift, y >> shift), at(2, x >> shift, y >> shift));
                ASSERT_EQ(qAlpha(a), 255) << x << "," << y;
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(worst, 1);

        frame->color_range = AVCOL_RANGE_JPEG;
        EXPECT_FALSE(convertToRgb32(*frame, picture)) << "full range";
        av_frame_free(&frame);
    }
    AVFrame* nv12 = av_frame_alloc();
    nv12->format = AV_PIX_FMT_NV12;
    nv12->width = 16;
    nv12->height = 16;
    QImage picture(16, 16, QImage::Format_RGB32);
    EXPECT_FALSE(convertToRgb32(*nv12, picture));
    av_frame_free(&nv12);
}
