#include "platform/rtmp/testsupport/NginxPeer.h"

#include "testsupport/SpinUntil.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <csignal>
#include <sys/prctl.h>

namespace vx::platform::rtmp::test {

namespace {

// How long a started nginx must keep running to count as ours.
constexpr int SETTLE_MS = 200;

QString findProgram(const QString& name)
{
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    return path;
}

// A peer ends with the test that started it, also one stopped by a signal
// or by its bound, which runs no destructor to stop it.
void endsWithParent(QProcess& process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// One connection attempt, answered by the peer either way.
bool accepts(quint16 port)
{
    QTcpSocket s;
    bool done = false;
    QObject::connect(&s, &QTcpSocket::connected, [&] { done = true; });
    QObject::connect(&s, &QTcpSocket::errorOccurred, [&] { done = true; });
    s.connectToHost(QHostAddress::LocalHost, port);
    vx::test::spinUntil([&] { return done; });
    return s.state() == QAbstractSocket::ConnectedState;
}

} // namespace

NginxPeer::~NginxPeer()
{
    for (const auto& p : std::as_const(_publishers))
        stop(p.get());
    stop(_nginx.get());
}

void NginxPeer::stop(QProcess* process)
{
    if (process && process->state() != QProcess::NotRunning) {
        process->kill(); // by its pid
        process->waitForFinished(vx::test::HANG_MS);
    }
}

void NginxPeer::stopPublisher(const QString& name)
{
    if (auto p = _publishers.take(name))
        stop(p.get());
}

bool NginxPeer::dropSubscribers(const QString& name)
{
    QNetworkAccessManager http;
    QNetworkReply* reply = http.get(QNetworkRequest(
        QUrl(QStringLiteral("http://127.0.0.1:%1/control/drop/subscriber?app=live&name=%2").arg(_controlPort).arg(name))));
    vx::test::spinUntil([&] { return reply->isFinished(); });
    const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError;
    if (!ok)
        _error = QStringLiteral("control page: ") + reply->errorString();
    reply->deleteLater();
    return ok;
}

bool NginxPeer::fail(const QString& why)
{
    _error = why;
    return false;
}

QString NginxPeer::log() const
{
    QFile f(_dir.filePath(QStringLiteral("error.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString NginxPeer::url(const QString& app) const
{
    return QStringLiteral("rtmp://127.0.0.1:%1/%2").arg(_port).arg(app);
}

bool NginxPeer::start()
{
    const QString nginx = findProgram(QStringLiteral("nginx"));
    const QString ffmpeg = findProgram(QStringLiteral("ffmpeg"));
    if (nginx.isEmpty())
        return fail(QStringLiteral("nginx is not installed (Debian package nginx; scripts/install-deps installs it)"));
    if (!QFile::exists(QString::fromLatin1(MODULE_PATH)))
        return fail(QStringLiteral("the nginx RTMP module is not installed (Debian package libnginx-mod-rtmp; "
                                   "scripts/install-deps installs it)"));
    if (ffmpeg.isEmpty())
        return fail(QStringLiteral("ffmpeg is not installed (Debian package ffmpeg; scripts/install-deps installs it)"));
    if (!_dir.isValid())
        return fail(QStringLiteral("no temporary directory"));

    // The on-demand clip.
    QDir(_dir.path()).mkpath(QStringLiteral("vod"));
    QProcess make;
    make.setProcessChannelMode(QProcess::MergedChannels);
    make.start(ffmpeg, {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=640x360:rate=25"),
                        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440"),
                        QStringLiteral("-t"), QString::number(VOD_SECONDS), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                        QStringLiteral("-g"), QStringLiteral("25"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                        QStringLiteral("-f"), QStringLiteral("flv"), _dir.filePath(QStringLiteral("vod/") + QLatin1String(VOD_CLIP))});
    if (!make.waitForFinished(vx::test::HANG_MS) || make.exitCode() != 0)
        return fail(QStringLiteral("ffmpeg could not make the clip: ") + QString::fromUtf8(make.readAll()));

    // A free port can be taken by another process before nginx binds it
    // (tests start their peers side by side): then nginx exits, and another
    // pair of ports is tried.
    for (int attempt = 0;; ++attempt) {
        if (startNginx(nginx))
            return true;
        const bool taken = log().contains(QLatin1String("Address already in use"));
        if (!taken || attempt == 4)
            return false;
        QFile::remove(_dir.filePath(QStringLiteral("error.log")));
    }
}

void NginxPeer::stopServer()
{
    for (const auto& p : std::as_const(_publishers))
        stop(p.get());
    _publishers.clear();
    stop(_nginx.get());
}

bool NginxPeer::restart()
{
    const QString nginx = findProgram(QStringLiteral("nginx"));
    if (nginx.isEmpty() || _port == 0)
        return fail(QStringLiteral("nginx was never started"));
    QFile::remove(_dir.filePath(QStringLiteral("error.log")));
    return startNginx(nginx, false);
}

bool NginxPeer::startNginx(const QString& nginx, bool freshPorts)
{
    if (freshPorts) {
        _port = freePort();
        _controlPort = freePort();
    }
    if (_port == 0 || _controlPort == 0 || _port == _controlPort)
        return fail(QStringLiteral("no free port"));
    const QString conf = QStringLiteral(
        "load_module %1;\n"
        "daemon off;\n"
        "master_process off;\n"
        "pid %2/nginx.pid;\n"
        "error_log %2/error.log info;\n"
        "events { worker_connections 64; }\n"
        "rtmp {\n"
        "  server {\n"
        "    listen 127.0.0.1:%3;\n"
        "    chunk_size 4096;\n"
        "    application live { live on; publish_notify on; }\n"
        "    application vod { play %2/vod; }\n"
        "  }\n"
        "}\n"
        "http {\n"
        "  access_log %2/access.log;\n"
        "  client_body_temp_path %2/body;\n"
        "  proxy_temp_path %2/proxy;\n"
        "  fastcgi_temp_path %2/fastcgi;\n"
        "  uwsgi_temp_path %2/uwsgi;\n"
        "  scgi_temp_path %2/scgi;\n"
        "  server {\n"
        "    listen 127.0.0.1:%4;\n"
        "    location /control { rtmp_control all; }\n"
        "  }\n"
        "}\n").arg(QString::fromLatin1(MODULE_PATH), _dir.path()).arg(_port).arg(_controlPort);
    QFile f(_dir.filePath(QStringLiteral("nginx.conf")));
    if (!f.open(QIODevice::WriteOnly) || f.write(conf.toUtf8()) < 0)
        return fail(QStringLiteral("cannot write nginx.conf"));
    f.close();

    _nginx = std::make_unique<QProcess>();
    _nginx->setProcessChannelMode(QProcess::MergedChannels);
    endsWithParent(*_nginx);
    _nginx->start(nginx, {QStringLiteral("-p"), _dir.path(), QStringLiteral("-e"), _dir.filePath(QStringLiteral("error.log")),
                          QStringLiteral("-c"), _dir.filePath(QStringLiteral("nginx.conf"))});
    if (!_nginx->waitForStarted(vx::test::HANG_MS))
        return fail(QStringLiteral("nginx did not start"));
    // Ready once both ports accept and it is still ours that runs (a port
    // that accepts may belong to another process), or failed once it has
    // exited.
    vx::test::spinUntil([&] { return _nginx->state() == QProcess::NotRunning || (accepts(_port) && accepts(_controlPort)); });
    if (_nginx->state() != QProcess::NotRunning)
        _nginx->waitForFinished(SETTLE_MS);
    if (_nginx->state() == QProcess::NotRunning)
        return fail(QStringLiteral("nginx exited: ") + QString::fromUtf8(_nginx->readAll()) + log());
    return true;
}

bool NginxPeer::startPublisher(const QString& name, Delay delay)
{
    const QString ffmpeg = findProgram(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return fail(QStringLiteral("ffmpeg is not installed (Debian package ffmpeg; scripts/install-deps installs it)"));
    stopPublisher(name);
    auto process = std::make_shared<QProcess>();
    _publishers.insert(name, process);
    process->setProcessChannelMode(QProcess::MergedChannels);
    endsWithParent(*process);
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-re"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=640x360:rate=25"),
                     QStringLiteral("-re"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440"),
                     QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-g"), QStringLiteral("25")};
    if (delay == Delay::Low)
        args << QStringLiteral("-tune") << QStringLiteral("zerolatency");
    args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-f") << QStringLiteral("flv")
         << url(QStringLiteral("live")) + QLatin1Char('/') + name;
    process->start(ffmpeg, args);
    if (!process->waitForStarted(vx::test::HANG_MS))
        return fail(QStringLiteral("ffmpeg did not start"));
    return true;
}

} // namespace vx::platform::rtmp::test
