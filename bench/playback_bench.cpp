// Playback of the 640x360 test stream in real time: time to the first picture
// (live RTMP from nginx fed by ffmpeg, MP4 and HLS from a loopback web server)
// and the process CPU per second of playback. When libmpv is there, the same
// streams are played by it in the same run (software rendering into an RGB
// buffer of the same size, as our player converts each picture), so that the
// two can be read side by side.
//
// Counters: first_frame_ms (manual time), cpu_percent (process CPU time over
// wall time while playing, in percent of one core).
#include "platform/media/AudioOutput.h"
#include "platform/media/MediaElement.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/MediaTestSupport.h"
#include "platform/rtmp/testsupport/NginxPeer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>

#ifdef VX_HAVE_MPV
#include <mpv/client.h>
#include <mpv/render.h>
#endif

using namespace vx::platform;

namespace {

constexpr int kPlaySeconds = 6;
constexpr qint64 kBoundMs = 60'000;

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs events until the condition holds or the bound passes. It sleeps
// between events (a ticking timer wakes it to look), so that the waiting
// itself costs no CPU worth counting.
bool spin(const std::function<bool()>& done, qint64 boundMs = kBoundMs)
{
    QElapsedTimer t;
    t.start();
    QTimer tick;
    tick.start(2);
    while (!done()) {
        if (t.elapsed() > boundMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The clips, made once per run in one directory, served on loopback.
struct Clips {
    QTemporaryDir dir;
    std::unique_ptr<media::test::FileServer> server;
    bool ok = false;

    Clips()
    {
        const QStringList input{"-f", "lavfi", "-i", QStringLiteral("testsrc=size=640x360:rate=25"), "-f", "lavfi",
                                "-i", QStringLiteral("sine=frequency=440"), "-t", QString::number(kPlaySeconds + 2),
                                "-c:v", "libx264", "-g", "25", "-c:a", "aac"};
        ok = make(input + QStringList{"-movflags", "+faststart", dir.filePath("clip.mp4")})
             && make(input + QStringList{"-f", "hls", "-hls_time", "2", "-hls_playlist_type", "vod",
                                         dir.filePath("clip.m3u8")});
        if (ok)
            server = std::make_unique<media::test::FileServer>(dir.path());
    }
    static bool make(const QStringList& args)
    {
        QProcess p;
        p.start("ffmpeg", QStringList{"-hide_banner", "-loglevel", "error", "-y"} + args);
        if (!p.waitForFinished(120'000) || p.exitCode() != 0) {
            std::fprintf(stderr, "ffmpeg is needed to make the benchmark's clips\n");
            return false;
        }
        return true;
    }
    QUrl url(const QString& name) const { return server->url(name); }
};

Clips& clips()
{
    static Clips c;
    return c;
}

rtmp::test::NginxPeer* nginx()
{
    static rtmp::test::NginxPeer* peer = [] {
        auto* p = new rtmp::test::NginxPeer;
        if (!p->start() || !p->startPublisher()) {
            std::fprintf(stderr, "nginx peer: %s\n", qPrintable(p->error()));
            delete p;
            return static_cast<rtmp::test::NginxPeer*>(nullptr);
        }
        return p;
    }();
    return peer;
}

enum class Stream { NginxLive, Mp4, Hls };

QString addressOf(Stream s)
{
    switch (s) {
    case Stream::NginxLive:
        return nginx() ? nginx()->url("live") + "/test" : QString();
    case Stream::Mp4:
        return clips().ok ? clips().url("clip.mp4").toString() : QString();
    case Stream::Hls:
        return clips().ok ? clips().url("clip.m3u8").toString() : QString();
    }
    return {};
}

// One playback by our player: the first picture's delay, then CPU while playing.
struct Run {
    double firstFrameMs = -1;
    double cpuPercent = -1;
};

Run playOurs(Stream s)
{
    Run run;
    const QString address = addressOf(s);
    if (address.isEmpty())
        return run;
    media::MediaPlayer player;
    player.setAudioOutput(std::make_unique<media::SilentAudioOutput>());
    int frames = 0;
    QObject::connect(&player, &media::MediaPlayer::videoFrame, [&](const QImage&, qint64) { ++frames; });
    std::unique_ptr<media::MediaElement> element;
    QElapsedTimer t;
    t.start();
    if (s == Stream::NginxLive) {
        element = std::make_unique<media::RtmpStreamElement>(address, true, false);
        element->load(player);
    } else {
        player.openAddress(QUrl(address));
    }
    if (!spin([&] { return frames > 0; }))
        return run;
    run.firstFrameMs = double(t.nsecsElapsed()) / 1e6;
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    spin([&] { return wall.elapsed() >= (kPlaySeconds - 1) * 1000; });
    run.cpuPercent = 100.0 * (cpuSeconds() - cpu0) / (double(wall.nsecsElapsed()) / 1e9);
    if (element)
        element->unload();
    player.close();
    return run;
}

#ifdef VX_HAVE_MPV
// The same playback by libmpv, rendering in software into an RGB buffer.
Run playMpv(Stream s)
{
    Run run;
    const QString address = addressOf(s);
    if (address.isEmpty())
        return run;
    mpv_handle* mpv = mpv_create();
    mpv_set_option_string(mpv, "vo", "libmpv");
    mpv_set_option_string(mpv, "ao", "null");
    mpv_set_option_string(mpv, "hwdec", "no");
    mpv_set_option_string(mpv, "terminal", "no");
    mpv_request_log_messages(mpv, qEnvironmentVariableIsSet("VX_MPV_LOG") ? "v" : "warn");
    if (mpv_initialize(mpv) < 0) {
        mpv_terminate_destroy(mpv);
        return run;
    }
    mpv_render_param create[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context* ctx = nullptr;
    if (mpv_render_context_create(&ctx, mpv, create) < 0) {
        mpv_terminate_destroy(mpv);
        return run;
    }
    struct Wake {
        std::mutex m;
        std::condition_variable cv;
        bool pending = false;
    } wake;
    mpv_render_context_set_update_callback(
        ctx,
        [](void* p) {
            auto* w = static_cast<Wake*>(p);
            std::lock_guard lock(w->m);
            w->pending = true;
            w->cv.notify_one();
        },
        &wake);
    QByteArray buffer(640 * 360 * 4, '\0');
    int size[2] = {640, 360};
    size_t stride = 640 * 4;
    char format[] = "rgb0";
    mpv_render_param render[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                 {MPV_RENDER_PARAM_SW_FORMAT, format},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                 {MPV_RENDER_PARAM_SW_POINTER, buffer.data()},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    int frames = 0;
    auto pump = [&](int waitMs) {
        std::unique_lock lock(wake.m);
        wake.cv.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return wake.pending; });
        const bool pending = std::exchange(wake.pending, false);
        lock.unlock();
        if (pending && (mpv_render_context_update(ctx) & MPV_RENDER_UPDATE_FRAME)) {
            mpv_render_context_render(ctx, render);
            ++frames;
        }
        // The loopback web server answers on this thread.
        QCoreApplication::processEvents();
        while (mpv_event* e = mpv_wait_event(mpv, 0)) {
            if (e->event_id == MPV_EVENT_NONE)
                break;
            if (e->event_id == MPV_EVENT_LOG_MESSAGE) {
                const auto* m = static_cast<mpv_event_log_message*>(e->data);
                std::fprintf(stderr, "mpv: %s: %s", m->prefix, m->text);
            }
        }
    };
    const QByteArray url = address.toUtf8();
    const char* load[] = {"loadfile", url.constData(), nullptr};
    QElapsedTimer t;
    t.start();
    mpv_command(mpv, load);
    while (frames == 0 && t.elapsed() < kBoundMs)
        pump(2);
    if (frames > 0) {
        run.firstFrameMs = double(t.nsecsElapsed()) / 1e6;
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        while (wall.elapsed() < (kPlaySeconds - 1) * 1000)
            pump(2);
        run.cpuPercent = 100.0 * (cpuSeconds() - cpu0) / (double(wall.nsecsElapsed()) / 1e9);
    }
    mpv_render_context_free(ctx);
    mpv_terminate_destroy(mpv);
    return run;
}
#endif

void report(benchmark::State& state, const std::function<Run()>& play)
{
    double cpu = 0;
    int n = 0;
    for (auto _ : state) {
        const Run run = play();
        if (run.firstFrameMs < 0) {
            state.SkipWithError("no picture (is the peer or ffmpeg missing?)");
            return;
        }
        state.SetIterationTime(run.firstFrameMs / 1000.0);
        cpu += run.cpuPercent;
        ++n;
    }
    state.counters["cpu_percent"] = n ? cpu / n : 0;
}

void BM_Ours(benchmark::State& state, Stream s) { report(state, [s] { return playOurs(s); }); }
#ifdef VX_HAVE_MPV
void BM_Mpv(benchmark::State& state, Stream s) { report(state, [s] { return playMpv(s); }); }
#endif

} // namespace

#define VX_PLAYBACK_BENCH(fn, stream)                                                                                  \
    BENCHMARK_CAPTURE(fn, stream, Stream::stream)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond)

VX_PLAYBACK_BENCH(BM_Ours, NginxLive);
VX_PLAYBACK_BENCH(BM_Ours, Mp4);
VX_PLAYBACK_BENCH(BM_Ours, Hls);
#ifdef VX_HAVE_MPV
VX_PLAYBACK_BENCH(BM_Mpv, NginxLive);
VX_PLAYBACK_BENCH(BM_Mpv, Mp4);
VX_PLAYBACK_BENCH(BM_Mpv, Hls);
#endif

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete nginx();
    return 0;
}
