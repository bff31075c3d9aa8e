#pragma once

#include <QCborArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QLocalServer;
class QLocalSocket;
QT_END_NAMESPACE

namespace vx::platform::runtime {

// Local messaging between processes of this user: named one-way channels on
// which one side calls named methods of the other. A side listens on a name
// (listen) and hears the calls that others send to it; anyone may send to a
// name (send) and learns whether the call got through only from status().
// A call is its method name and its arguments, one framed CBOR array on a
// local socket that only this user may open.
class LocalConnection : public QObject {
    Q_OBJECT
public:
    // A call larger than this is refused on both sides; the receiver drops
    // the sender's connection.
    static constexpr qsizetype MAX_MESSAGE_BYTES = 64 * 1024;
    // Channel names are plain words, never paths.
    static constexpr qsizetype MAX_NAME_LENGTH = 100;
    // Status codes, as the platform reports them.
    static inline const QString STATUS = QStringLiteral("status");
    static inline const QString ERROR = QStringLiteral("error");

    using Client = std::function<void(const QString& method, const QCborArray& arguments)>;

    explicit LocalConnection(QObject* parent = nullptr);
    ~LocalConnection() override;

    // Where the calls heard on the listened name go.
    void setClient(Client client) { _client = std::move(client); }
    // Only calls from this process are heard (0, the default: any process of
    // this user).
    void allowSender(qint64 pid) { _allowedSender = pid; }

    // Starts hearing calls sent to the name. False for a name that is no
    // plain word, when already listening, or when the socket cannot be made.
    bool listen(const QString& name);
    bool isListening() const;
    // Sends one call to whoever listens on the name. Calls to one name leave
    // in order; each reports STATUS once written, ERROR when nobody listens
    // or the call is refused.
    void send(const QString& name, const QString& method, const QCborArray& arguments = {});
    // Stops listening and drops every outgoing channel; nothing more is heard.
    void close();

    static bool isValidName(const QString& name);
    // Whether someone listens on the local socket; waits at most the time.
    static bool isAnswered(const QString& socketPath, int timeoutMs);
    // The socket behind a channel name: in the user's runtime directory.
    static QString socketPath(const QString& name);

signals:
    void status(const QString& code);

private:
    struct Outgoing;
    void accept();
    void readFrom(QLocalSocket* socket);
    void flush(QString name);
    void fail(QString name);

    Client _client;
    qint64 _allowedSender = 0;
    QLocalServer* _server = nullptr;
    QHash<QString, Outgoing*> _outgoing;
    QList<QPointer<QLocalSocket>> _incoming;
};

} // namespace vx::platform::runtime
