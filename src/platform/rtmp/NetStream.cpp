#include "platform/rtmp/NetStream.h"

#include "platform/rtmp/Control.h"

#include <algorithm>

namespace vx::platform::rtmp {

NetStream::NetStream(NetConnection* connection, QObject* parent) : QObject(parent), _connection(connection)
{
    if (_connection && _connection->connected())
        _connection->createStream(this);
    else
        _closed = true;
}

NetStream::~NetStream()
{
    if (_connection && _streamId != 0)
        _connection->releaseStream(this, _streamId);
}

void NetStream::attach(quint32 streamId)
{
    _streamId = streamId;
    if (_bufferTime > 0)
        _connection->sendOnStream(setBufferLengthMessage(_streamId, quint32(_bufferTime * 1000)), ChunkStreamId::Control);
    const QList<Command> queued = std::exchange(_queued, {});
    for (const auto& c : queued)
        _connection->sendOnStream(commandMessage(c, _streamId), ChunkStreamId::StreamCommand);
}

void NetStream::detach()
{
    _streamId = 0;
    _closed = true;
    _queued.clear();
}

void NetStream::failed(const QString& description)
{
    _closed = true;
    _queued.clear();
    emit netStatus(NetStatusEvent::make(QStringLiteral("error"), QString::fromLatin1(NetStatusCode::StreamFailed), description));
}

void NetStream::status(const char* level, const char* code)
{
    emit netStatus(NetStatusEvent::make(QString::fromLatin1(level), QString::fromLatin1(code)));
}

void NetStream::send(const QString& command, const QList<amf::Value>& args)
{
    if (_closed || !_connection) {
        failed(QStringLiteral("the stream's connection is not open"));
        return;
    }
    Command c;
    c.name = command;
    c.args = args;
    if (_streamId == 0)
        _queued.append(c);
    else
        _connection->sendOnStream(commandMessage(c, _streamId), ChunkStreamId::StreamCommand);
}

void NetStream::play(const QString& name, double start, double len, bool reset)
{
    _paused = false;
    _bufferFull = false;
    _bufferStartMs = -1;
    // Times go as milliseconds; -2000 and -1000 are "live or recorded" and "live only".
    send(QStringLiteral("play"), {name, start * 1000, len * 1000, reset});
}

void NetStream::play2(const NetStreamPlayOptions& o)
{
    send(QStringLiteral("play2"), {object({{QStringLiteral("streamName"), o.streamName},
                                           {QStringLiteral("oldStreamName"), o.oldStreamName},
                                           {QStringLiteral("start"), o.start},
                                           {QStringLiteral("len"), o.len},
                                           {QStringLiteral("transition"), o.transition}})});
}

void NetStream::pause()
{
    _paused = true;
    send(QStringLiteral("pause"), {true, double(_lastMediaMs)});
}

void NetStream::resume()
{
    _paused = false;
    _bufferFull = false;
    _bufferStartMs = -1;
    send(QStringLiteral("pause"), {false, double(_lastMediaMs)});
}

void NetStream::togglePause()
{
    if (_paused)
        resume();
    else
        pause();
}

void NetStream::seek(double seconds)
{
    _bufferFull = false;
    _bufferStartMs = -1;
    send(QStringLiteral("seek"), {seconds * 1000});
}

void NetStream::receiveVideo(bool flag)
{
    _receiveVideo = flag;
    send(QStringLiteral("receiveVideo"), {flag});
}

void NetStream::receiveAudio(bool flag)
{
    _receiveAudio = flag;
    send(QStringLiteral("receiveAudio"), {flag});
}

void NetStream::setBufferTime(double seconds)
{
    _bufferTime = std::max(0.0, seconds);
    if (_connection && _streamId != 0)
        _connection->sendOnStream(setBufferLengthMessage(_streamId, quint32(_bufferTime * 1000)), ChunkStreamId::Control);
}

void NetStream::close()
{
    if (_closed)
        return;
    if (_streamId != 0 && _connection) {
        Command c;
        c.name = QStringLiteral("closeStream");
        _connection->sendOnStream(commandMessage(c, _streamId), ChunkStreamId::StreamCommand);
        _connection->releaseStream(this, _streamId);
    }
    detach();
}

void NetStream::onMessage(Message&& m)
{
    switch (m.type) {
    case MessageType::Audio:
    case MessageType::Video:
        onMedia(m);
        return;
    case MessageType::DataAmf0:
    case MessageType::DataAmf3:
        onData(m);
        return;
    case MessageType::Aggregate:
        for (const Message& part : splitAggregate(m)) {
            if (part.type == MessageType::Audio || part.type == MessageType::Video)
                onMedia(part);
            else if (part.type == MessageType::DataAmf0)
                onData(part);
            if (_closed)
                return;
        }
        return;
    case MessageType::CommandAmf0:
    case MessageType::CommandAmf3: {
        const Command c = readCommand(m);
        if (c.name == QLatin1String("onStatus"))
            onStatus(NetStatusEvent{c.args.value(0)});
        return;
    }
    default:
        return;
    }
}

void NetStream::onStatus(const NetStatusEvent& event)
{
    const QString code = event.code();
    if (code == QLatin1String("NetStream.Play.Start") || code == QLatin1String("NetStream.Seek.Notify")
        || code == QLatin1String("NetStream.Unpause.Notify") || code == QLatin1String("NetStream.Play.Reset")) {
        _bufferFull = false;
        _bufferStartMs = -1;
    }
    QPointer<NetStream> self(this);
    emit netStatus(event);
    if (self && code == QLatin1String(NetStatusCode::PlayStop) && _bufferFull) {
        _bufferFull = false;
        status("status", NetStatusCode::BufferFlush);
    }
}

void NetStream::onUserControl(quint16 event)
{
    // The server ran dry or reached the end: what was gathered is all there is.
    if ((event == UserControlEvent::StreamDry || event == UserControlEvent::StreamEof) && _bufferFull) {
        _bufferFull = false;
        _bufferStartMs = -1;
        status("status", NetStatusCode::BufferEmpty);
    }
}

void NetStream::onMedia(const Message& m)
{
    if ((m.type == MessageType::Video && !_receiveVideo) || (m.type == MessageType::Audio && !_receiveAudio))
        return;
    _lastMediaMs = m.timestamp;
    if (_bufferStartMs < 0)
        _bufferStartMs = m.timestamp;
    QPointer<NetStream> self(this);
    emit flvTag(FlvTag{m.type, m.timestamp, m.payload});
    if (!self || _bufferFull || _paused)
        return;
    if (qint64(m.timestamp) - _bufferStartMs >= qint64(_bufferTime * 1000)) {
        _bufferFull = true;
        status("status", NetStatusCode::BufferFull);
    }
}

void NetStream::onData(const Message& m)
{
    const DataMessage d = readData(m);
    QPointer<NetStream> self(this);
    // Written again in AMF0 so that a wrapped or AMF3 message reads as a plain script tag.
    emit scriptTag(FlvTag{FlvTagType::ScriptData, m.timestamp, dataMessage(d, 0).payload});
    if (!self || _closed)
        return;
    if (!_client || !_client->hasMethod(d.handler))
        return;
    try {
        _client->invoke(d.handler, d.args);
    } catch (const std::exception&) {
        // A failing handler is the client's own fault; the stream goes on.
    }
}

} // namespace vx::platform::rtmp
