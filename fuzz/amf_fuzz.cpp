// libFuzzer target for the decoders that read network bytes: the AMF3 value
// reader, the AMF0 remoting packet reader and the AMF0 value reader. The first
// input byte picks the reader. Beyond "no crash", whatever decodes must
// re-encode, and re-encoding is stable after one round.
#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/Packet.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace vx::platform::amf;

namespace {

template <class Decode, class Encode> void checkStable(QByteArrayView input, Decode decode, Encode encode)
{
    QByteArray once;
    try {
        once = encode(decode(input));
    } catch (const DecodeError&) {
        return; // hostile or broken input: a clean error is the expected outcome
    }
    const QByteArray twice = encode(decode(once));
    if (once != twice) {
        std::fprintf(stderr, "re-encoding is not stable:\n%s\n%s\n", once.toHex().constData(), twice.toHex().constData());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView input(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    switch (data[0] % 3) {
    case 0:
        checkStable(input, [](QByteArrayView b) { return decodeAmf3(b); }, [](const Value& v) { return encodeAmf3(v); });
        break;
    case 1:
        checkStable(input, [](QByteArrayView b) { return decodePacket(b); }, [](const Packet& p) { return encodePacket(p); });
        break;
    default:
        checkStable(input, [](QByteArrayView b) { return decodeAmf0(b); }, [](const Value& v) { return encodeAmf0(v); });
        break;
    }
    return 0;
}
