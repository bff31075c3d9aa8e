// libFuzzer target for the RTMP chunk stream as a client meets it: the bytes
// after a plain handshake go through the session, which applies the peer's
// control messages (chunk size, abort, windows, pings) as it reads, and each
// message is read as the connection would (commands, data, aggregates). The
// first input byte picks how the rest is sliced into reads. Beyond "no
// crash", a message never exceeds what its header can say.
#include "platform/rtmp/Command.h"
#include "platform/rtmp/FlvTag.h"
#include "platform/rtmp/Session.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace vx::platform::rtmp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype step = 1 + data[0] % 64;
    const QByteArrayView input(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));

    Session session(Session::Role::Client,
                    Session::Callbacks{[](const QByteArray&) {}, {},
                                       [](Message&& m) {
                                           if (m.payload.size() > 0xFFFFFF)
                                               std::abort();
                                           switch (m.type) {
                                           case MessageType::CommandAmf0:
                                           case MessageType::CommandAmf3:
                                               readCommand(m);
                                               break;
                                           case MessageType::DataAmf0:
                                           case MessageType::DataAmf3:
                                               readData(m);
                                               break;
                                           case MessageType::Aggregate:
                                               for (const Message& part : splitAggregate(m))
                                                   if (part.payload.size() > m.payload.size())
                                                       std::abort();
                                               break;
                                           default:
                                               break;
                                           }
                                       },
                                       {}});
    session.start();
    QByteArray handshake(1 + 2 * HANDSHAKE_SIZE, '\0');
    handshake[0] = char(RTMP_VERSION);
    session.receive(handshake);
    try {
        for (qsizetype at = 0; at < input.size(); at += step)
            session.receive(input.sliced(at, std::min(step, input.size() - at)));
    } catch (const ProtocolError&) {
        // hostile or broken input: a clean error is the expected outcome
    }
    return 0;
}
