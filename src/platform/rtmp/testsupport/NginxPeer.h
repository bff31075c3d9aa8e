// nginx with its RTMP module as a test peer, on loopback and free ports,
// with everything it writes in a temporary directory: an application "live"
// that ffmpeg feeds with a test pattern and a 440 Hz tone (and tells its
// players of publishers coming and going), one "vod" serving a short clip
// that ffmpeg makes first, and the control page that drops subscribers.
// Every process is stopped by its pid when the peer goes.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <memory>

namespace vx::platform::rtmp::test {

class NginxPeer {
public:
    static constexpr auto MODULE_PATH = "/usr/lib/nginx/modules/ngx_rtmp_module.so";
    static constexpr auto VOD_CLIP = "clip.flv";
    static constexpr int VOD_SECONDS = 4;

    NginxPeer() = default;
    ~NginxPeer();
    NginxPeer(const NginxPeer&) = delete;
    NginxPeer& operator=(const NginxPeer&) = delete;

    // Makes the clip, starts nginx and waits until it accepts connections.
    // On failure `error()` says why (a missing program names its package).
    bool start();
    // Starts ffmpeg publishing "live/<name>"; stops it again. A low-delay
    // publisher encodes without look-ahead, so that its first picture goes out
    // at once rather than after the encoder's look-ahead of frames.
    enum class Delay { EncoderDefault, Low };
    bool startPublisher(const QString& name = QStringLiteral("test"), Delay delay = Delay::EncoderDefault);
    void stopPublisher(const QString& name);
    // Drops the players of "live/<name>" through the control page.
    bool dropSubscribers(const QString& name);
    // An outage: nginx and every publisher stop; restart() brings nginx back
    // on the same ports (publishers are started again by the test).
    void stopServer();
    bool restart();

    quint16 port() const { return _port; }
    QString url(const QString& app) const;
    QString error() const { return _error; }
    QString log() const; // nginx's error log, for failure messages

private:
    bool fail(const QString& why);
    bool startNginx(const QString& nginx, bool freshPorts = true);
    static void stop(QProcess* process);

    QTemporaryDir _dir;
    quint16 _port = 0;
    quint16 _controlPort = 0;
    std::unique_ptr<QProcess> _nginx;
    QHash<QString, std::shared_ptr<QProcess>> _publishers;
    QString _error;
};

} // namespace vx::platform::rtmp::test
