#include "platform/rtmp/Command.h"

#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/AmfError.h"

namespace vx::platform::rtmp {

namespace {

QList<amf::Value> readValues(QByteArrayView bytes)
{
    QList<amf::Value> values;
    try {
        amf::Amf0Reader reader(bytes);
        while (!reader.atEnd())
            values.append(reader.readValue());
    } catch (const amf::DecodeError& e) {
        throw ProtocolError(std::string("AMF0 body: ") + e.what());
    }
    return values;
}

QByteArrayView amf0Body(const Message& message, quint8 amf3Type)
{
    QByteArrayView body(message.payload);
    if (message.type == amf3Type) {
        // A format byte of 0 precedes the AMF0 values.
        if (body.isEmpty() || body.at(0) != 0)
            throw ProtocolError("AMF3 message without its format byte");
        body = body.sliced(1);
    }
    return body;
}

} // namespace

Message commandMessage(const Command& command, quint32 streamId)
{
    Message m{MessageType::CommandAmf0, streamId, 0, {}};
    amf::Amf0Writer w(m.payload);
    w.writeValue(amf::Value(command.name));
    w.writeValue(amf::Value(command.transactionId));
    w.writeValue(command.commandObject);
    for (const auto& a : command.args)
        w.writeValue(a);
    return m;
}

Command readCommand(const Message& message)
{
    QList<amf::Value> v = readValues(amf0Body(message, MessageType::CommandAmf3));
    if (v.size() < 2 || v[0].kind() != amf::Value::Kind::String || !v[1].isNumber())
        throw ProtocolError("command without a name and a transaction id");
    Command c;
    c.name = v[0].toString();
    c.transactionId = v[1].toDouble();
    if (v.size() > 2)
        c.commandObject = v[2];
    c.args = v.mid(3);
    return c;
}

Message dataMessage(const DataMessage& data, quint32 streamId, quint32 timestamp)
{
    Message m{MessageType::DataAmf0, streamId, timestamp, {}};
    amf::Amf0Writer w(m.payload);
    w.writeValue(amf::Value(data.handler));
    for (const auto& a : data.args)
        w.writeValue(a);
    return m;
}

DataMessage readData(const Message& message)
{
    QList<amf::Value> v = readValues(amf0Body(message, MessageType::DataAmf3));
    if (v.isEmpty() || v[0].kind() != amf::Value::Kind::String)
        throw ProtocolError("data message without a handler name");
    DataMessage d{v[0].toString(), v.mid(1)};
    if (d.handler == QLatin1String("@setDataFrame") && !d.args.isEmpty()
        && d.args[0].kind() == amf::Value::Kind::String) {
        d.handler = d.args[0].toString();
        d.args.removeFirst();
    }
    return d;
}

amf::Value object(std::initializer_list<std::pair<QString, amf::Value>> members)
{
    auto o = std::make_shared<amf::Object>();
    o->dynamic = true;
    for (const auto& [name, value] : members)
        o->members.append({name, value});
    return amf::Value(o);
}

amf::Value statusInfo(const QString& level, const QString& code, const QString& description)
{
    return object({{QStringLiteral("level"), level}, {QStringLiteral("code"), code},
                   {QStringLiteral("description"), description}});
}

} // namespace vx::platform::rtmp
