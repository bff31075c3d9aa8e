#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

QT_BEGIN_NAMESPACE
class QLocalServer;
class QLocalSocket;
QT_END_NAMESPACE

namespace vx::platform::runtime {

// One launch of the client: its arguments, the first being the launch link.
struct LaunchEvent {
    QStringList arguments;
};

// The launch events of the running client: its own command line, and the
// arguments of every later start, which the second process forwards over a
// local socket and then exits. The socket lives in the user's runtime
// directory and accepts connections of the same user only.
class LaunchEvents : public QObject {
    Q_OBJECT
public:
    // A forwarded message larger than this is dropped.
    static constexpr qsizetype MAX_MESSAGE_BYTES = 64 * 1024;

    explicit LaunchEvents(QString serverName, QObject* parent = nullptr);
    ~LaunchEvents() override;

    // A per-user name for the application's socket.
    static QString defaultServerName(const QString& applicationId);

    // Makes this process the receiving end. False when a running client
    // already answers on the name (then forward to it and exit) or the socket
    // cannot be made. A socket left behind by a client that died is replaced.
    bool listen();
    bool isListening() const;
    const QString& serverName() const { return _serverName; }

    // What became of a second start's arguments.
    enum class Handover {
        Delivered, // the running client has them
        NoClient,  // nobody answers on the name: the start may run as the client
        Refused,   // a client answers but cannot take them (too long, cut off)
    };

    // Hands the arguments to the client listening on the name. Blocks: meant
    // for the second process.
    static Handover forward(const QString& serverName, const QStringList& arguments, int timeoutMs = 3000);

    // Delivers events in order of arrival. Events posted before a handler is
    // set wait for it.
    void setHandler(std::function<void(const LaunchEvent&)> handler);
    void post(const LaunchEvent& event);

    // The launch event of the process's own command line (program name dropped).
    static LaunchEvent fromCommandLine(const QStringList& arguments);

private:
    void accept();
    void received(QLocalSocket* socket, const QByteArray& message);

    QString _serverName;
    QLocalServer* _server = nullptr;
    std::function<void(const LaunchEvent&)> _handler;
    QList<LaunchEvent> _waiting;
};

} // namespace vx::platform::runtime
