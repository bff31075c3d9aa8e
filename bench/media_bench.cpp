// Decoding the 640x360 test stream (H.264 and AAC in FLV, made by ffmpeg at
// start): pictures per second of decoding plus conversion to RGB32, and the
// demuxer alone.
#include "platform/media/Decoder.h"
#include "platform/media/Flv.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace vx::platform::media;

namespace {

const QByteArray& clip()
{
    static const QByteArray bytes = [] {
        QTemporaryDir dir;
        const QString path = dir.filePath("bench.flv");
        QProcess p;
        p.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                           "testsrc=size=640x360:rate=25", "-f", "lavfi", "-i", "sine=frequency=440", "-t", "4",
                                                  "-c:v", "libx264", "-g", "25", "-c:a", "aac", path});
        if (!p.waitForFinished(120'000) || p.exitCode() != 0) {
            std::fprintf(stderr, "ffmpeg is needed to make the benchmark's clip\n");
            return QByteArray();
        }
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    return bytes;
}

QList<FlvTag> tags()
{
    QList<FlvTag> out;
    FlvDemuxer d;
    d.onTag = [&](FlvTag t) { out.append(std::move(t)); };
    d.feed(clip());
    return out;
}

void BM_DecodeAndConvertVideo(benchmark::State& state)
{
    const QList<FlvTag> all = tags();
    if (all.isEmpty()) {
        state.SkipWithError("no clip");
        return;
    }
    qint64 pictures = 0;
    for (auto _ : state) {
        Decoder decoder;
        decoder.onVideo = [&](VideoFrame f) {
            benchmark::DoNotOptimize(f.image.constBits());
            ++pictures;
        };
        for (const FlvTag& t : all)
            if (auto p = packetFromTag(t); p && p->track == Track::Video)
                decoder.decode(*p);
        decoder.drain();
    }
    state.counters["pictures/s"] = benchmark::Counter(double(pictures), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeAndConvertVideo)->Unit(benchmark::kMillisecond);

void BM_DecodeAndConvertAudio(benchmark::State& state)
{
    const QList<FlvTag> all = tags();
    if (all.isEmpty()) {
        state.SkipWithError("no clip");
        return;
    }
    qint64 samples = 0;
    for (auto _ : state) {
        Decoder decoder;
        decoder.onAudio = [&](AudioChunk c) { samples += c.frames(); };
        for (const FlvTag& t : all)
            if (auto p = packetFromTag(t); p && p->track == Track::Audio)
                decoder.decode(*p);
        decoder.drain();
    }
    state.counters["samples/s"] = benchmark::Counter(double(samples), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeAndConvertAudio)->Unit(benchmark::kMillisecond);

void BM_Demux(benchmark::State& state)
{
    const QByteArray& bytes = clip();
    for (auto _ : state) {
        int n = 0;
        FlvDemuxer d;
        d.onTag = [&](FlvTag) { ++n; };
        d.feed(bytes);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}
BENCHMARK(BM_Demux);

} // namespace

BENCHMARK_MAIN();
