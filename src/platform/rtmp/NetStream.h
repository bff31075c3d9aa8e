// A media stream on a NetConnection: play, switching play, pause, seek,
// receiveVideo; status events with code and level; data messages such as
// onMetaData and onCuePoint handed intact to its client object; audio and
// video handed on as FLV tags.
#pragma once

#include "platform/rtmp/FlvTag.h"
#include "platform/rtmp/NetConnection.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>
#include <memory>

namespace vx::platform::rtmp {

// The switching play's options; each field goes to the server by this name.
struct NetStreamPlayOptions {
    QString streamName;
    QString oldStreamName;
    double start = -2;
    double len = -1;
    QString transition = QStringLiteral("switch");
};

class NetStream : public QObject {
    Q_OBJECT

public:
    // Asks the connection for a stream at once; commands given before the
    // server answers are sent when it has.
    explicit NetStream(NetConnection* connection, QObject* parent = nullptr);
    ~NetStream() override;

    // start: seconds, -2 live or recorded, -1 live only; len: seconds, -1 to the end.
    void play(const QString& name, double start = -2, double len = -1, bool reset = true);
    void play2(const NetStreamPlayOptions& options);
    void pause();
    void resume();
    void togglePause();
    void seek(double seconds);
    void receiveVideo(bool flag);
    void receiveAudio(bool flag);
    // Stops playing and gives the stream back to the server.
    void close();

    // Seconds of media wanted before NetStream.Buffer.Full; told to the server too.
    double bufferTime() const { return _bufferTime; }
    void setBufferTime(double seconds);
    double bufferTimeMax() const { return _bufferTimeMax; }
    void setBufferTimeMax(double seconds) { _bufferTimeMax = seconds; }
    // The time of the last media message, in seconds.
    double time() const { return _lastMediaMs / 1000.0; }
    bool paused() const { return _paused; }

    void setClient(std::shared_ptr<Client> client) { _client = std::move(client); }
    std::shared_ptr<Client> client() const { return _client; }

signals:
    void netStatus(const vx::platform::rtmp::NetStatusEvent& event);
    void flvTag(const vx::platform::rtmp::FlvTag& tag);
    // Each data message as an FLV script tag with its time, for a player
    // that times cue points on its own clock; the client object hears it too.
    void scriptTag(const vx::platform::rtmp::FlvTag& tag);

private:
    friend class NetConnection;

    void attach(quint32 streamId);
    void detach();
    void failed(const QString& description);
    void onMessage(Message&& message);
    void onUserControl(quint16 event);
    void onMedia(const Message& message);
    void onData(const Message& message);
    void onStatus(const NetStatusEvent& event);
    void send(const QString& command, const QList<amf::Value>& args);
    void status(const char* level, const char* code);

    QPointer<NetConnection> _connection;
    quint32 _streamId = 0;
    bool _closed = false;
    QList<Command> _queued;
    std::shared_ptr<Client> _client;
    double _bufferTime = 0.1;
    double _bufferTimeMax = 0;
    qint64 _lastMediaMs = 0;
    qint64 _bufferStartMs = -1; // time of the first media message since playback (re)started
    bool _bufferFull = false;
    bool _paused = false;
    bool _receiveVideo = true;
    bool _receiveAudio = true;
};

} // namespace vx::platform::rtmp
