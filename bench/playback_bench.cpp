// Playback of the 640x360 test stream in real time, by our player and, when
// libmpv is there, by libmpv in the same run, side by side: the time to the
// first picture and the process CPU per second of playback, for live RTMP
// from nginx fed by ffmpeg encoding without look-ahead (cold: the publisher
// starts just before the player; warm: it has been running long enough that
// its first GOP has gone out), and MP4 and HLS from a loopback web server.
//
// libmpv plays with its own default pipeline (video output "libmpv" rendering
// in software into an RGB buffer of the picture's size, as our player
// converts each picture; audio output "null"), woken by its callbacks like
// any Qt embedder. Both players are driven by one event loop that sleeps
// until something happens, so that the waiting costs neither anything.
//
// Every case runs a few times, the players taking turns (the order swaps each
// repetition); the table gives medians and ranges, and the load of the
// machine before and after. Flags: --reps=N (3), --only=REGEX (on the case),
// --player=REGEX (ours, libmpv).
#include "platform/media/AudioOutput.h"
#include "platform/media/MediaElement.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/MediaTestSupport.h"
#include "platform/rtmp/NetStream.h"
#include "platform/rtmp/testsupport/NginxPeer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#ifdef VX_HAVE_MPV
#include <mpv/client.h>
#include <mpv/render.h>
#endif

using namespace vx::platform;

namespace {

// CPU is counted over this much playback after the first picture.
constexpr int kMeasureMs = 6000;
constexpr qint64 kBoundMs = 60'000;
// A publisher this long at work has had its first GOP through the encoder's
// look-ahead and out to nginx: a player that starts then joins a running stream.
constexpr qint64 kWarmMs = 4000;

double cpuSeconds(int who = RUSAGE_SELF)
{
    rusage u{};
    getrusage(who, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs events until the condition holds or the bound passes. It sleeps until
// an event comes: every change the condition looks at comes with one, and a
// timer ends the wait at the bound.
bool spin(const std::function<bool()>& done, qint64 boundMs = kBoundMs)
{
    bool late = false;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [&] { late = true; });
    bound.start(int(boundMs));
    while (!done()) {
        if (late)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void runFor(qint64 ms)
{
    bool over = false;
    QTimer::singleShot(int(ms), [&] { over = true; });
    spin([&] { return over; }, ms + 1000);
}

// The clips, made once per run in one directory, served on loopback.
struct Clips {
    QTemporaryDir dir;
    std::unique_ptr<media::test::FileServer> server;
    bool ok = false;

    Clips()
    {
        const QStringList input{"-f", "lavfi", "-i", QStringLiteral("testsrc=size=640x360:rate=25"), "-f", "lavfi",
                                "-i", QStringLiteral("sine=frequency=440"), "-t", QString::number(kMeasureMs / 1000 + 4),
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

// nginx and its publisher, which a cold case starts again and a warm case
// leaves running (started long enough ago).
struct Live {
    std::unique_ptr<rtmp::test::NginxPeer> peer;
    QElapsedTimer publishing;
    bool ok = false;

    Live()
        : peer(std::make_unique<rtmp::test::NginxPeer>())
    {
        ok = peer->start();
        if (!ok)
            std::fprintf(stderr, "nginx peer: %s\n", qPrintable(peer->error()));
    }
    bool restartPublisher()
    {
        // Without the encoder's look-ahead: the first picture is then the
        // players' own work, not the publisher's wait for frames ahead.
        if (!ok || !peer->startPublisher(QStringLiteral("test"), rtmp::test::NginxPeer::Delay::Low)) {
            std::fprintf(stderr, "publisher: %s\n", qPrintable(peer->error()));
            return false;
        }
        publishing.start();
        return true;
    }
    bool warm()
    {
        if (!publishing.isValid() && !restartPublisher())
            return false;
        if (publishing.elapsed() < kWarmMs)
            runFor(kWarmMs - publishing.elapsed());
        return true;
    }
    QString address() const { return peer->url("live") + "/test"; }
};

std::unique_ptr<Live>& liveSlot()
{
    static std::unique_ptr<Live> l;
    return l;
}

Live& live()
{
    if (!liveSlot())
        liveSlot() = std::make_unique<Live>();
    return *liveSlot();
}

enum class Stream { LiveCold, LiveWarm, Mp4, Hls };

struct Case {
    const char* name;
    Stream stream;
};
constexpr Case kCases[] = {{"live cold", Stream::LiveCold},
                           {"live warm", Stream::LiveWarm},
                           {"MP4", Stream::Mp4},
                           {"HLS", Stream::Hls}};

// Readies the stream as the case wants it and gives its address; empty when
// it cannot be played here.
QString prepare(Stream s)
{
    switch (s) {
    case Stream::LiveCold:
        return live().restartPublisher() ? live().address() : QString();
    case Stream::LiveWarm:
        return live().warm() ? live().address() : QString();
    case Stream::Mp4:
        return clips().ok ? clips().url("clip.mp4").toString() : QString();
    case Stream::Hls:
        return clips().ok ? clips().url("clip.m3u8").toString() : QString();
    }
    return {};
}

bool isLive(Stream s)
{
    return s == Stream::LiveCold || s == Stream::LiveWarm;
}

// One playback: the first picture's delay, then CPU while playing.
struct Run {
    double firstFrameMs = -1;
    double cpuPercent = -1;
    double mainPercent = -1; // of it, the thread that runs the event loop
    // Live, ours: when the first video tag came, the part of the first
    // picture's delay that is the publisher's and the network's.
    double firstTagMs = -1;
};

// CPU over the measured window, events running: the process's and the event loop's.
void measureCpu(Run& run, const std::function<void(qint64)>& runEvents)
{
    const double cpu0 = cpuSeconds();
    const double main0 = cpuSeconds(RUSAGE_THREAD);
    QElapsedTimer wall;
    wall.start();
    runEvents(kMeasureMs);
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    run.cpuPercent = 100.0 * (cpuSeconds() - cpu0) / seconds;
    run.mainPercent = 100.0 * (cpuSeconds(RUSAGE_THREAD) - main0) / seconds;
}

Run playOurs(Stream s)
{
    Run run;
    const QString address = prepare(s);
    if (address.isEmpty())
        return run;
    media::MediaPlayer player;
    player.setAudioOutput(std::make_unique<media::SilentAudioOutput>());
    int frames = 0;
    QObject::connect(&player, &media::MediaPlayer::videoFrame, [&](const QImage&, qint64) { ++frames; });
    std::unique_ptr<media::MediaElement> element;
    QElapsedTimer t;
    t.start();
    if (isLive(s)) {
        element = std::make_unique<media::RtmpStreamElement>(address, true, false);
        element->load(player);
    } else {
        player.openAddress(QUrl(address));
    }
    bool watching = false;
    const auto watchTags = [&] {
        if (watching || !element || !element->netStream())
            return;
        watching = true;
        QObject::connect(element->netStream(), &rtmp::NetStream::flvTag, [&](const rtmp::FlvTag& tag) {
            if (run.firstTagMs < 0 && tag.type == rtmp::FlvTagType::Video)
                run.firstTagMs = double(t.nsecsElapsed()) / 1e6;
        });
    };
    if (spin([&] {
            watchTags();
            return frames > 0;
        })) {
        run.firstFrameMs = double(t.nsecsElapsed()) / 1e6;
        const int before = frames;
        measureCpu(run, runFor);
        if (frames - before < kMeasureMs / 1000 * 20)
            std::fprintf(stderr, "ours: only %d pictures in %d ms\n", frames - before, kMeasureMs);
    }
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
    const QString address = prepare(s);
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
    // Its callbacks come on its threads: each wakes the event loop, which
    // renders and reads its events (the loopback web server answers there too).
    QObject receiver;
    std::atomic<bool> update{false};
    std::atomic<bool> events{false};
    struct Wake {
        QObject* receiver;
        std::atomic<bool>* flag;
    };
    Wake onUpdate{&receiver, &update};
    Wake onEvents{&receiver, &events};
    const auto wake = [](void* p) {
        auto* w = static_cast<Wake*>(p);
        if (!w->flag->exchange(true))
            QMetaObject::invokeMethod(w->receiver, [] {}, Qt::QueuedConnection);
    };
    mpv_render_context_set_update_callback(ctx, wake, &onUpdate);
    mpv_set_wakeup_callback(mpv, wake, &onEvents);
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
    const auto serve = [&] {
        if (update.exchange(false) && (mpv_render_context_update(ctx) & MPV_RENDER_UPDATE_FRAME)) {
            mpv_render_context_render(ctx, render);
            ++frames;
        }
        if (!events.exchange(false))
            return;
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
    if (spin([&] {
            serve();
            return frames > 0;
        })) {
        run.firstFrameMs = double(t.nsecsElapsed()) / 1e6;
        const int before = frames;
        measureCpu(run, [&](qint64 ms) {
            bool over = false;
            QTimer::singleShot(int(ms), [&] { over = true; });
            spin([&] {
                serve();
                return over;
            });
        });
        if (frames - before < kMeasureMs / 1000 * 20)
            std::fprintf(stderr, "mpv: only %d pictures in %d ms\n", frames - before, kMeasureMs);
    }
    mpv_render_context_free(ctx);
    mpv_terminate_destroy(mpv);
    // Wake-ups it posted before it ended go with the receiver.
    return run;
}
#endif

struct Player {
    const char* name;
    std::function<Run(Stream)> play;
};

std::vector<Player> players()
{
    std::vector<Player> p{{"ours", playOurs}};
#ifdef VX_HAVE_MPV
    p.push_back({"libmpv", playMpv});
#endif
    return p;
}

QString loadAverage()
{
    QFile f("/proc/loadavg");
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QStringLiteral("?");
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QString spread(const std::vector<double>& v, int decimals)
{
    if (v.empty())
        return QStringLiteral("-");
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return QStringLiteral("%1 [%2-%3]")
        .arg(median(v), 0, 'f', decimals)
        .arg(*lo, 0, 'f', decimals)
        .arg(*hi, 0, 'f', decimals);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int reps = 3;
    QRegularExpression only(".");
    QRegularExpression player(".");
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith("--reps="))
            reps = std::max(1, a.mid(7).toInt());
        else if (a.startsWith("--only="))
            only = QRegularExpression(a.mid(7), QRegularExpression::CaseInsensitiveOption);
        else if (a.startsWith("--player="))
            player = QRegularExpression(a.mid(9), QRegularExpression::CaseInsensitiveOption);
        else {
            std::fprintf(stderr, "usage: %s [--reps=N] [--only=REGEX] [--player=REGEX]\n", argv[0]);
            return 2;
        }
    }
    std::printf("load before: %s\n", qPrintable(loadAverage()));
    std::printf("libmpv: %s\n",
#ifdef VX_HAVE_MPV
                "vo=libmpv (software render API, rgb0 640x360), ao=null, hwdec=no"
#else
                "not built in (install libmpv-dev)"
#endif
    );
    std::fflush(stdout);
    const std::vector<Player> ps = players();
    // [case][player] -> runs
    std::map<int, std::map<int, std::vector<Run>>> runs;
    for (int rep = 0; rep < reps; ++rep) {
        for (int c = 0; c < int(std::size(kCases)); ++c) {
            if (!only.match(QString::fromLatin1(kCases[c].name)).hasMatch())
                continue;
            for (int k = 0; k < int(ps.size()); ++k) {
                const int p = rep % 2 ? int(ps.size()) - 1 - k : k;
                if (!player.match(QString::fromLatin1(ps[size_t(p)].name)).hasMatch())
                    continue;
                const Run r = ps[size_t(p)].play(kCases[c].stream);
                std::printf("  rep %d %-9s %-6s first picture %7.1f ms  cpu %5.2f %% (event loop %4.2f %%)", rep + 1,
                            kCases[c].name, ps[size_t(p)].name, r.firstFrameMs, r.cpuPercent, r.mainPercent);
                if (r.firstTagMs >= 0)
                    std::printf("  (first video tag at %.1f ms)", r.firstTagMs);
                std::printf("\n");
                std::fflush(stdout);
                if (r.firstFrameMs >= 0)
                    runs[c][p].push_back(r);
            }
        }
    }
    std::printf("load after: %s\n\n", qPrintable(loadAverage()));
    std::printf("%-9s  %-6s  %-26s  %-24s", "case", "player", "first picture ms, median [range]",
                "cpu % of a core, median [range]");
    std::printf("\n");
    for (auto& [c, byPlayer] : runs) {
        std::map<int, std::pair<double, double>> medians;
        for (auto& [p, rs] : byPlayer) {
            std::vector<double> first, cpu, tag;
            for (const Run& r : rs) {
                first.push_back(r.firstFrameMs);
                cpu.push_back(r.cpuPercent);
                if (r.firstTagMs >= 0)
                    tag.push_back(r.firstTagMs);
            }
            medians[p] = {median(first), median(cpu)};
            std::printf("%-9s  %-6s  %-32s  %-24s", kCases[c].name, ps[size_t(p)].name, qPrintable(spread(first, 0)),
                        qPrintable(spread(cpu, 2)));
            if (!tag.empty())
                std::printf("  first video tag %s ms", qPrintable(spread(tag, 0)));
            std::printf("\n");
        }
        if (medians.count(0) && medians.count(1) && medians[1].first > 0 && medians[1].second > 0)
            std::printf("%-9s  ratio   first picture %.2f, cpu %.2f (ours / libmpv, of medians)\n", kCases[c].name,
                        medians[0].first / medians[1].first, medians[0].second / medians[1].second);
    }
    liveSlot().reset();
    return 0;
}
