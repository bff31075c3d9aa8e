// libFuzzer target for what the player reads from the network before any
// decoder sees it: FLV tags (HTTP progressive files, HDS fragments), HDS
// bootstrap boxes with their run tables and fragments, and F4M manifests.
// The first input byte picks the reader and how FLV input is sliced. Beyond
// "no crash", no tag exceeds the demuxer's bound and the fragment list stays
// within the count asked for.
#include "platform/media/Flv.h"
#include "platform/media/Hds.h"

#include <QUrl>

#include <cstdint>
#include <cstdlib>

using namespace vx::platform::media;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int mode = data[0] % 4;
    const qsizetype step = 1 + (data[0] >> 2) % 64;
    const QByteArrayView input(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));

    switch (mode) {
    case 0:
    case 1: {
        FlvDemuxer demuxer(mode == 0 ? FlvDemuxer::Start::FileHeader : FlvDemuxer::Start::Tags);
        demuxer.onTag = [](FlvTag tag) {
            if (static_cast<quint64>(tag.payload.size()) > FlvDemuxer::kMaxTagSize)
                std::abort();
            switch (tag.type) {
            case FlvTag::Audio:
                parseAudioHeader(tag.payload);
                break;
            case FlvTag::Video:
                parseVideoHeader(tag.payload);
                break;
            case FlvTag::Script:
                parseScriptData(tag.payload);
                break;
            default:
                break;
            }
        };
        for (qsizetype at = 0; at < input.size() && !demuxer.failed(); at += step)
            demuxer.feed(input.sliced(at, std::min(step, input.size() - at)));
        break;
    }
    case 2: {
        if (const auto bootstrap = hds::parseBootstrap(input)) {
            constexpr int kMax = 1000;
            if (hds::fragmentsOf(*bootstrap, kMax).size() > kMax)
                std::abort();
        }
        hds::mdatOf(input);
        break;
    }
    default: {
        const QByteArray xml = input.toByteArray();
        if (const auto manifest = hds::parseManifest(xml, QUrl("http://127.0.0.1/m.f4m")))
            for (const auto& media : manifest->media)
                hds::fragmentUrl(media, hds::Fragment{});
        break;
    }
    }
    return 0;
}
