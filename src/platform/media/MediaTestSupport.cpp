/*
 * Makes test clips by running ffmpeg into one temporary directory, steps a player along a virtual
 * clock, and serves media over loopback HTTP with failures a test can switch on. Clips are cached
 * by file name, so repeated requests in one process reuse the file. A request to the server goes
 * from its socket through answer(), which may park it until release(), to reply(), which picks the
 * body, applies the range and then any cut or stall. The public fields are read as each connection
 * or request is handled, so a test sets them beforehand.
 */
#include "platform/media/MediaTestSupport.h"

#include "testsupport/SpinUntil.h"

#include "platform/media/MediaPlayer.h"
#include "platform/runtime/VirtualClock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QDir>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace vx::platform::media::test {

namespace {

// Created on first use and shared by every clip; the directory is removed when the static is
// destroyed at process exit.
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
    // Merged so that the readAll() in the failure message also carries what ffmpeg wrote to
    // stderr.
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

// Compares channel by channel and ignores alpha; a difference equal to the tolerance still passes.
bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QString clipDirectory()
{
    return directory().path();
}

QString makeClip(const QString& name, const QStringList& outputArgs)
{
    // The name alone is the cache key: a second call with the same name and other outputArgs gets
    // the first clip, so each encoding needs its own name.
    const QString path = directory().filePath(name);
    if (QFile::exists(path))
        return path;
    // Both lavfi sources are endless, so "-t 2" is what ends the clip. It stands after the inputs
    // because ffmpeg applies options to the next file named, here the output.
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

bool playUntil(runtime::VirtualClock& clock, MediaPlayer& player, const std::function<bool()>& until, qint64 maxMs,
               const std::function<bool()>& timeBound)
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
        // Time may pass without decoded data only while timeBound() holds and the decoder is idle;
        // a decoder still at work is waited for.
        const auto onlyTime = [&] { return timeBound && timeBound() && !player.isDecoding(); };
        if (waiting() && !vx::test::spinUntil([&] { return !waiting() || until() || onlyTime(); }))
            return false;
        // Real decoding is far slower than this clock: wait until the next
        // step is decoded, so that the clock never outruns the decoder.
        if (player.state() == MediaPlayerState::Playing
            && !vx::test::spinUntil([&] { return player.decodedAhead() * 1000 >= kStepMs || until() || onlyTime(); }))
            return false;
        clock.advance(kStepMs);
    }
    // Asked once more because the last advance may have fulfilled the condition.
    return until();
}

FileServer::FileServer(const QString& root)
    : _root(root)
{
    connect(this, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal can stand for several pending connections, so the queue is
        // drained.
        while (QTcpSocket* socket = nextPendingConnection()) {
            if (gone) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        }
    });
    // Port 0 lets the system choose a free port, which url() reads back through serverPort().
    if (!listen(QHostAddress::LocalHost, 0))
        ADD_FAILURE() << "cannot listen on loopback";
}

QUrl FileServer::url(const QString& name) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(name));
}

void FileServer::answer(QTcpSocket* socket)
{
    // A request head may arrive in pieces; the part read so far is kept as a property on the
    // socket until the blank line comes.
    const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    const qsizetype end = request.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("request", request);
        return;
    }
    socket->setProperty("request", QByteArray());
    const QString head = QString::fromLatin1(request.left(end));
    ++requests;
    // "GET /a.flv?x=1 HTTP/1.1" gives "/a.flv" here, and "a.flv" once the slash is dropped and
    // percent escapes are decoded.
    const QString path = head.section(' ', 1, 1).section('?', 0, 0);
    const QString name = QUrl::fromPercentEncoding(path.mid(1).toLatin1());
    if (!holdName.isEmpty() && name == holdName) {
        _held.append({socket, head});
        return;
    }
    reply(socket, name, head);
}

void FileServer::release()
{
    // Cleared first, so later requests for the name are answered at once. A held socket whose
    // client has left deletes itself, which leaves its QPointer null.
    holdName.clear();
    for (const auto& [socket, head] : std::exchange(_held, {}))
        if (socket)
            reply(socket, QUrl::fromPercentEncoding(head.section(' ', 1, 1).section('?', 0, 0).mid(1).toLatin1()), head);
}

void FileServer::dropCuts()
{
    for (const QPointer<QTcpSocket>& socket : std::exchange(_cutOpen, {}))
        if (socket)
            socket->disconnectFromHost();
}

QList<qint64> FileServer::askedFor(const QString& name) const
{
    QList<qint64> from;
    for (const auto& [n, first] : asked)
        if (n == name)
            from << first;
    return from;
}

void FileServer::reply(QTcpSocket* socket, const QString& name, const QString& head)
{
    QByteArray body;
    bool found = false;
    if (!overrideName.isEmpty() && name == overrideName) {
        body = overrideBody;
        found = true;
    } else if (!name.contains(QLatin1String("..")) && !name.isEmpty()) {
        QFile f(QDir(_root).filePath(name));
        if (f.open(QIODevice::ReadOnly)) {
            body = f.readAll();
            found = true;
        }
    }
    QByteArray status = "200 OK";
    QByteArray extra = "Accept-Ranges: bytes\r\n";
    // Needs a first byte: "bytes=200-" and "bytes=200-299" match, while a suffix range such as
    // "bytes=-500" does not and gets the whole body.
    const auto range = QRegularExpression(QStringLiteral("\r\nRange: *bytes=(\\d+)-(\\d*)"),
                                          QRegularExpression::CaseInsensitiveOption).match(head);
    // Recorded at reply time, so a held request counts in requests at once but appears here only
    // after release(). Missing files and ignored ranges are recorded too.
    asked.append({name, range.hasMatch() ? range.captured(1).toLongLong() : 0});
    qint64 first = 0; // the file's byte the body starts at
    if (!found) {
        status = "404 Not Found";
        body.clear();
    } else if (range.hasMatch() && !rangesIgnored) {
        const qint64 total = body.size();
        const qint64 from = range.captured(1).toLongLong();
        // Both ends are inclusive: for 1000 bytes, "bytes=200-" gives to = 999 and a body of 800
        // bytes.
        const qint64 to = range.captured(2).isEmpty() ? total - 1 : std::min(total - 1, range.captured(2).toLongLong());
        if (from >= total) {
            status = "416 Range Not Satisfiable";
            body.clear();
        } else {
            status = "206 Partial Content";
            extra += QStringLiteral("Content-Range: bytes %1-%2/%3\r\n").arg(from).arg(to).arg(total).toLatin1();
            body = body.mid(from, to - from + 1);
            first = from;
        }
    }
    // Taken before any cut, so Content-Length still promises the full answer.
    const qsizetype length = body.size();
    bool cut = false;
    bool stalled = false;
    // The cut must fall strictly inside this answer. With first = 200, length = 800 and cutAt =
    // 500, 300 bytes go out of the 800 promised; a resume from 500 is not cut again and can stall
    // below instead.
    if (found && name == cutName && cuts > 0 && cutAt > first && cutAt < first + length) {
        --cuts;
        body.truncate(cutAt - first);
        cut = true;
    } else if (found && name == cutName && resumesStall && cutAt >= 0 && first == cutAt && length > 0) {
        body.clear();
        stalled = true;
    }
    socket->write("HTTP/1.1 " + status + "\r\n" + extra + "Content-Length: " + QByteArray::number(length)
                  + "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n" + body);
    // A stalled answer stays open whatever cutsHeld says, and dropCuts() closes it too. Otherwise
    // disconnectFromHost() closes only after the pending bytes are written.
    if ((cut && cutsHeld) || stalled)
        _cutOpen.append(socket);
    else
        socket->disconnectFromHost();
}

} // namespace vx::platform::media::test
