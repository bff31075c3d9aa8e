// AMF0 commands and data messages: what NetConnection and NetStream say on
// the chunk stream. A command is its name, a transaction id, a command
// object and its arguments; a data message is a handler name and arguments.
#pragma once

#include "platform/amf/Value.h"
#include "platform/rtmp/Message.h"

#include <initializer_list>
#include <utility>

namespace vx::platform::rtmp {

struct Command {
    QString name;
    double transactionId = 0;
    amf::Value commandObject; // null for most commands
    QList<amf::Value> args;
};

struct DataMessage {
    QString handler;
    QList<amf::Value> args;
};

// Type 20 on the given message stream.
Message commandMessage(const Command& command, quint32 streamId);
// Types 20 and 17 (an AMF3 command is AMF0 behind one format byte).
Command readCommand(const Message& message);
// Type 18 on the given message stream.
Message dataMessage(const DataMessage& data, quint32 streamId, quint32 timestamp = 0);
// Types 18 and 15. "@setDataFrame" is unwrapped to the data it sets.
DataMessage readData(const Message& message);

// An anonymous AMF0 object (numbers given as double stay AMF0 numbers).
amf::Value object(std::initializer_list<std::pair<QString, amf::Value>> members);
// A status information object: level, code and description.
amf::Value statusInfo(const QString& level, const QString& code, const QString& description = {});

} // namespace vx::platform::rtmp
