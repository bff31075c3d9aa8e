#include "platform/media/MediaTestSupport.h"

#include "platform/media/MediaPlayer.h"
#include "platform/runtime/VirtualClock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace vx::platform::media::test {

namespace {

QTemporaryDir& directory()
{
    static QTemporaryDir dir;
    return dir;
}

bool runFfmpeg(const QStringList& args)
{
    const QString ffmpeg = QStringLiteral(VX_FFMPEG);
    if (ffmpeg.isEmpty() || !QFileInfo(ffmpeg).isExecutable()) {
        ADD_FAILURE() << "ffmpeg is missing: the media tests make their clips with it (scripts/install-deps installs it)";
        return false;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(ffmpeg, QStringList{"-hide_banner", "-loglevel", "error", "-y"} + args);
    // A bound that only a hung encoder reaches.
    if (!p.waitForFinished(120'000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "ffmpeg failed: " << args.join(' ').toStdString() << "\n" << p.readAll().toStdString();
        return false;
    }
    return true;
}

} // namespace

QString clipDirectory()
{
    return directory().path();
}

QString makeClip(const QString& name, const QStringList& outputArgs)
{
    const QString path = directory().filePath(name);
    if (QFile::exists(path))
        return path;
    const QStringList args = QStringList{
        "-f", "lavfi", "-i", QStringLiteral("testsrc=size=%1x%2:rate=25").arg(kWidth).arg(kHeight),
        "-f", "lavfi", "-i", QStringLiteral("sine=frequency=%1:sample_rate=44100").arg(kToneHz),
        "-t", "2"} + outputArgs + QStringList{path};
    return runFfmpeg(args) ? path : QString();
}

QString referencePicture()
{
    const QString path = directory().filePath(QStringLiteral("reference.png"));
    if (QFile::exists(path))
        return path;
    const QStringList args{"-f", "lavfi", "-i", QStringLiteral("testsrc=size=%1x%2:rate=25").arg(kWidth).arg(kHeight),
                           "-frames:v", "1", path};
    return runFfmpeg(args) ? path : QString();
}

QList<FlvTag> readFlvTags(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    QList<FlvTag> tags;
    FlvDemuxer demuxer;
    demuxer.onTag = [&](FlvTag t) { tags.append(std::move(t)); };
    EXPECT_TRUE(demuxer.feed(f.readAll())) << demuxer.error().toStdString();
    return tags;
}

bool waitFor(const std::function<bool()>& condition, int boundMs)
{
    QDeadlineTimer deadline(boundMs);
    QTimer heartbeat;
    heartbeat.start(5);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

bool playUntil(runtime::VirtualClock& clock, MediaPlayer& player, const std::function<bool()>& until, qint64 maxMs)
{
    constexpr qint64 kStepMs = 20;
    for (qint64 t = 0; t < maxMs; t += kStepMs) {
        if (until())
            return true;
        QCoreApplication::processEvents();
        const auto waiting = [&] {
            const auto s = player.state();
            return s == MediaPlayerState::Loading || s == MediaPlayerState::Buffering;
        };
        if (waiting() && !waitFor([&] { return !waiting() || until(); }))
            return false;
        // Real decoding is far slower than this clock: wait until the next
        // step is decoded, so that the clock never outruns the decoder.
        if (player.state() == MediaPlayerState::Playing
            && !waitFor([&] { return player.decodedAhead() * 1000 >= kStepMs || until(); }))
            return false;
        clock.advance(kStepMs);
    }
    return until();
}

} // namespace vx::platform::media::test
