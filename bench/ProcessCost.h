// What the client benchmark measures in each of its processes: resident
// memory (whole and by mapping), CPU over a quiet window, the helper
// processes' share; printed as lines that client_bench reads.
#pragma once

#include "platform/media/VideoView.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <unistd.h>

namespace vx::bench {

// After the screen is up, time for late work (pictures, first layouts) to end.
inline constexpr int kSettleMs = 3000;
// The quiet window over which CPU is counted.
inline constexpr int kMeasureMs = 5000;
inline constexpr qint64 kBoundMs = 90'000;

// Runs events until the condition holds or the bound passes, sleeping
// between events so that the waiting costs no CPU worth counting.
inline bool spin(const std::function<bool()>& done, qint64 boundMs = kBoundMs)
{
    QElapsedTimer t;
    t.start();
    QTimer tick;
    tick.start(20);
    while (!done()) {
        if (t.elapsed() > boundMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

inline void idle(int ms)
{
    QElapsedTimer t;
    t.start();
    spin([&] { return t.elapsed() >= ms; });
}

// --- what a process holds ------------------------------------------------

// User and system time of a process, in seconds, from /proc/<pid>/stat.
inline double cpuSecondsOf(const QString& pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = f.readAll();
    // The command name may hold spaces: the fields start after its ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

inline qint64 rssKbOf(const QString& pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The processes this one started, and theirs (the web engine's helpers).
inline QStringList descendants(const QString& root)
{
    QMap<QString, QStringList> children;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid.isEmpty() || !pid.at(0).isDigit())
            continue;
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = f.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children[QString::fromLatin1(fields[1])] << pid;
    }
    QStringList out;
    QStringList todo{root};
    while (!todo.isEmpty()) {
        const QStringList next = children.value(todo.takeFirst());
        out << next;
        todo << next;
    }
    return out;
}

// Where resident memory goes, by mapping, in kB.
inline QMap<QString, qint64> residentByMapping()
{
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const auto kind = [&](const QString& path) -> QString {
        if (path.isEmpty())
            return QStringLiteral("anonymous (malloc arenas, large blocks: pictures, frames)");
        if (path == self)
            return QStringLiteral("binary");
        if (path.contains(QLatin1String("WebEngine")) || path.contains(QLatin1String("webengine"))
            || path.endsWith(QLatin1String(".pak")) || path.contains(QLatin1String("icudtl")))
            return QStringLiteral("web engine");
        if (path.contains(QLatin1String("libQt6")))
            return QStringLiteral("Qt libraries");
        if (path == QLatin1String("[heap]"))
            return QStringLiteral("heap");
        if (path.startsWith(QLatin1String("[stack")))
            return QStringLiteral("stacks");
        if (path.startsWith(QLatin1String("/SYSV")) || path.contains(QLatin1String("memfd:"))
            || path.startsWith(QLatin1String("/dev/shm")) || path.startsWith(QLatin1String("/dev/dri")))
            return QStringLiteral("pictures shared with the display");
        if (path.contains(QLatin1String(".so"))) {
            const QString file = path.section(u'/', -1);
            const auto any = [&](std::initializer_list<const char*> prefixes) {
                for (const char* p : prefixes)
                    if (file.startsWith(QLatin1String(p)))
                        return true;
                return false;
            };
            if (any({"libav", "libsw", "libpostproc", "libx26", "libvpx", "libdav1d", "libaom", "libSvt", "librav1e",
                     "libopus", "libmp3lame", "libvorbis", "libtheora", "libspeex", "libcodec2", "libgsm", "libshine",
                     "libsoxr", "libopenjp2", "libwebp", "libzvbi", "libva", "libvdpau", "libOpenCL", "libxvid",
                     "libtwolame", "libgme", "libopenmpt", "libchromaprint", "libbluray", "librabbitmq", "libsrt",
                     "libssh", "libzmq", "libass", "libvidstab", "libjxl", "liblilv", "libmfx", "libplacebo",
                     "libpulse", "libasound", "libsnappy"}))
                return QStringLiteral("media libraries (FFmpeg, codecs, sound)");
            if (path.contains(QLatin1String("/dri/"))
                || any({"libGL", "libEGL", "libgbm", "libdrm", "libLLVM", "libgallium", "libglapi", "libvulkan"}))
                return QStringLiteral("GL drivers (Mesa, LLVM)");
            if (any({"libX", "libxcb", "libxkb",
                     "libfreetype", "libfontconfig", "libharfbuzz", "libpng", "librsvg", "libcairo", "libpixman",
                     "libgdk", "libgtk", "libpango", "libjpeg", "libtiff", "libgraphite", "libwayland", "libSM",
                     "libICE"}))
                return QStringLiteral("graphics, X and fonts libraries");
            if (any({"libc.", "libstdc++", "libm.", "libgcc", "ld-linux", "libicu", "libglib", "libgobject",
                     "libgio", "libz.", "libzstd", "liblzma", "libbz2", "libpcre", "libsystemd", "libdbus"}))
                return QStringLiteral("C, C++, ICU and GLib runtime");
            if (any({"libcrypto", "libssl", "libgnutls", "libnettle", "libhogweed", "libgmp", "libp11", "libtasn1",
                     "libidn", "libunistring", "libgcrypt", "libsecret", "libkrb5", "libgssapi", "libk5crypto"}))
                return QStringLiteral("TLS and keychain libraries");
            return QStringLiteral("other libraries");
        }
        if (path.startsWith(u'['))
            return QStringLiteral("kernel ([vdso], [vvar])");
        return QStringLiteral("other files (fonts, caches)");
    };
    QMap<QString, qint64> out;
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QString current;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.value(0).isEmpty())
            continue;
        if (parts[0].endsWith(':')) {
            // A field of the mapping above: "Rss:  1234 kB".
            if (parts[0] == "Rss:")
                out[current] += parts.value(1).toLongLong();
        } else {
            // "start-end perms offset dev inode [path]".
            current = kind(QString::fromUtf8(parts.mid(5).join(' ')));
        }
    }
    return out;
}

// One quiet window: the figures this process prints for its phase.
inline void report(const QString& phase)
{
    const QString pid = QString::number(QCoreApplication::applicationPid());
    QStringList helpers = descendants(pid);
    double helpersCpu0 = 0;
    for (const QString& h : helpers)
        helpersCpu0 += cpuSecondsOf(h);
    const double cpu0 = cpuSecondsOf(pid);
    QElapsedTimer wall;
    wall.start();
    idle(kMeasureMs);
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    const double cpu = cpuSecondsOf(pid) - cpu0;
    double helpersCpu = 0;
    qint64 helpersRss = 0;
    for (const QString& h : helpers) {
        helpersCpu += cpuSecondsOf(h);
        helpersRss += rssKbOf(h);
    }
    helpersCpu -= helpersCpu0;
    std::printf("RESULT %s rss_kb=%lld cpu_pct=%.1f helpers=%lld helpers_rss_kb=%lld helpers_cpu_pct=%.1f\n",
                qPrintable(phase), rssKbOf(pid), 100.0 * cpu / seconds, qlonglong(helpers.size()), helpersRss,
                100.0 * helpersCpu / seconds);
    const auto maps = residentByMapping();
    for (auto it = maps.cbegin(); it != maps.cend(); ++it)
        std::printf("MAP %s %lld %s\n", qPrintable(phase), it.value(), qPrintable(it.key()));
    std::fflush(stdout);
}

// A video view under the root that is showing pictures and keeps getting new ones.
// Views for which `counts` says no (another player's) are passed over.
inline bool webcastPlays(QWidget* root, const std::function<bool(const QWidget*)>& counts = {})
{
    for (auto* v : root->findChildren<platform::media::VideoView*>()) {
        if (!v->isVisible() || v->frame().isNull() || v->width() < 100 || (counts && !counts(v)))
            continue;
        const qint64 first = v->frame().cacheKey();
        QElapsedTimer t;
        t.start();
        if (spin([&] { return v->frame().cacheKey() != first; }, 5000))
            return true;
    }
    return false;
}


} // namespace vx::bench
