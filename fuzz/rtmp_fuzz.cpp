// libFuzzer target for the RTMP chunk stream as a client meets it: the bytes
// after a handshake go through the session, which applies the peer's control
// messages (chunk size, abort, windows, pings) as it reads, and each message
// is read as the connection would (commands, data, aggregates). Beyond "no
// crash", a message never exceeds what its header can say.
//
// Built twice: rtmp_fuzz behind a plain handshake, answered with zeros, and
// rtmpe_fuzz (VX_RTMP_FUZZ_ENCRYPTED) behind the encrypted one. Each encrypted
// input costs both sides' Diffie-Hellman work, ten times a plain one, so it
// runs in a target of its own and the chunk stream keeps its rate.
//
// The first input byte picks how the bytes are sliced into reads (its low six
// bits; the top bit is left free, so seeds read the same in both targets).
// The encrypted handshake is answered by a server made here from the input:
//   flags byte: bit 0 the schema of S1; bit 1 keeps the public key the input
//     put in S1 instead of this server's; bit 2 leaves S1's digest as the
//     input has it; bit 3 spoils S2's digest; bit 4 answers with the plain
//     version in S0;
//   one byte n, then n bytes laid over the start of S1 (the rest is zeros);
//   the chunk stream, RC4-encrypted as the server would send it.
// The server signs what the input gave it, so fuzzed blocks get past the
// digest checks to the key and stream code behind them.
#include "platform/rtmp/Command.h"
#include "platform/rtmp/FlvTag.h"
#include "platform/rtmp/Rtmpe.h"
#include "platform/rtmp/Session.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace vx::platform::rtmp;

namespace {

#ifndef VX_RTMP_FUZZ_ENCRYPTED
#define VX_RTMP_FUZZ_ENCRYPTED 0
#endif
constexpr bool ENCRYPTED = VX_RTMP_FUZZ_ENCRYPTED;
constexpr int SCHEMA_1 = 1, FUZZED_KEY = 2, FUZZED_DIGEST = 4, SPOILED_ANSWER = 8, PLAIN_VERSION = 16;

// The server's side of the encrypted handshake for the client's C0 and C1,
// then the stream under the server's RC4: what reaches the client. Empty when
// the client's own C1 is not what it should be.
QByteArray encryptedServerAnswer(const QByteArray& c0c1, QByteArrayView input)
{
    if (c0c1.size() != 1 + HANDSHAKE_SIZE || quint8(c0c1[0]) != rtmpe::VERSION)
        std::abort();
    const QByteArray c1 = c0c1.mid(1);
    // The client lays its block out by schema 0.
    if (rtmpe::findSchema(c1, rtmpe::playerKey(false)) != 0)
        std::abort();

    const int flags = input.isEmpty() ? 0 : quint8(input[0]);
    input = input.sliced(std::min<qsizetype>(1, input.size()));
    const qsizetype overlay = input.isEmpty() ? 0 : std::min<qsizetype>(quint8(input[0]), input.size() - 1);
    QByteArray s1(HANDSHAKE_SIZE, '\0');
    if (overlay > 0)
        std::copy_n(input.data() + 1, overlay, s1.data());
    input = input.sliced(std::min<qsizetype>(1 + overlay, input.size()));

    const int schema = flags & SCHEMA_1 ? 1 : 0;
    const rtmpe::DiffieHellman dh;
    if (!(flags & FUZZED_KEY)) {
        const QByteArray own = dh.publicKey();
        std::copy(own.begin(), own.end(), s1.begin() + rtmpe::publicKeyOffset(s1, schema));
    }
    if (!(flags & FUZZED_DIGEST)) {
        const int at = rtmpe::digestOffset(s1, schema);
        QByteArray signedPart = s1.left(at) + s1.mid(at + rtmpe::DIGEST_SIZE);
        const QByteArray digest = rtmpe::hmacSha256(rtmpe::serverKey(false), signedPart);
        std::copy(digest.begin(), digest.end(), s1.begin() + at);
    }
    QByteArray s2 = rtmpe::makeAnswer(rtmpe::digestOf(c1, 0), rtmpe::serverKey(true));
    if (flags & SPOILED_ANSWER)
        s2[s2.size() - 1] = char(~s2[s2.size() - 1]);

    QByteArray out;
    out.append(char(flags & PLAIN_VERSION ? RTMP_VERSION : rtmpe::VERSION));
    out.append(s1);
    out.append(s2);
    QByteArray stream = input.toByteArray();
    if (!(flags & FUZZED_KEY)) {
        // The key the client derives for what it receives.
        const QByteArray clientPublic = rtmpe::publicKeyOf(c1, 0);
        rtmpe::Rc4 rc4(rtmpe::streamKey(dh.sharedSecret(clientPublic), clientPublic));
        QByteArray skip(HANDSHAKE_SIZE, '\0');
        rc4.apply(skip.data(), skip.size());
        rc4.apply(stream.data(), stream.size());
    }
    out.append(stream);
    return out;
}

void readMessage(Message&& m)
{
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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype step = 1 + data[0] % 64;
    const QByteArrayView input(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));

    QByteArray sent;
    Session session(Session::Role::Client,
                    Session::Callbacks{[&sent](const QByteArray& bytes) { sent += bytes; }, {}, readMessage, {}},
                    ENCRYPTED);
    session.start();
    QByteArray incoming;
    if (ENCRYPTED) {
        incoming = encryptedServerAnswer(sent, input);
    } else {
        incoming = QByteArray(1 + 2 * HANDSHAKE_SIZE, '\0');
        incoming[0] = char(RTMP_VERSION);
        incoming += input.toByteArray();
    }
    try {
        for (qsizetype at = 0; at < incoming.size(); at += step)
            session.receive(QByteArrayView(incoming).sliced(at, std::min(step, incoming.size() - at)));
    } catch (const ProtocolError&) {
        // hostile or broken input: a clean error is the expected outcome
    }
    return 0;
}
