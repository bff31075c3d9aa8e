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
