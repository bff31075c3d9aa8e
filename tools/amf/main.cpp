// vx-amf: decodes AMF bytes to the canonical JSON form and encodes that form
// back to bytes, for looking at what travels on the wire.
//
//   vx-amf decode --amf3|--amf0 HEX    prints the value (an AMF0 remoting packet too)
//   vx-amf encode --amf3|--amf0 JSON   prints the bytes as lowercase hex
#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/CanonicalJson.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace vx::platform::amf;

namespace {

constexpr const char* USAGE = "usage: vx-amf decode|encode --amf3|--amf0 HEX|JSON";

int failWith(const std::string& message)
{
    std::fprintf(stderr, "vx-amf: %s\n", message.c_str());
    return 1;
}

bool parseHex(const char* text, QByteArray& out)
{
    const std::size_t n = std::strlen(text);
    if (n == 0 || n % 2 != 0)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    out = QByteArray::fromHex(QByteArray(text, static_cast<qsizetype>(n)));
    return true;
}

int decode(bool amf3, const char* hex)
{
    QByteArray bytes;
    if (!parseHex(hex, bytes))
        return failWith("bad hex: expected an even number of hex digits");
    // No record classes: typed objects print as they travel.
    const Registry generic;
    Json json;
    if (amf3) {
        json = toCanonicalJson(decodeAmf3(bytes, generic));
    } else {
        try {
            json = toCanonicalJson(decodeAmf0(bytes, generic));
        } catch (const DecodeError& valueError) {
            // Not one AMF0 value: perhaps a whole remoting packet.
            try {
                json = toCanonicalJson(decodePacket(bytes, generic));
            } catch (const DecodeError&) {
                throw valueError;
            }
        }
    }
    std::printf("%s\n", json.serialize().constData());
    return 0;
}

int encode(bool amf3, const char* text)
{
    const Json json = Json::parse(QByteArrayView(text, static_cast<qsizetype>(std::strlen(text))));
    QByteArray bytes;
    if (isPacketJson(json)) {
        if (amf3)
            return failWith("a remoting packet is AMF0: use --amf0");
        bytes = encodePacket(packetFromCanonicalJson(json));
    } else {
        const Value v = valueFromCanonicalJson(json);
        bytes = amf3 ? encodeAmf3(v) : encodeAmf0(v);
    }
    std::printf("%s\n", bytes.toHex().constData());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return failWith(USAGE);
    const std::string command = argv[1];
    const std::string format = argv[2];
    if (format != "--amf3" && format != "--amf0")
        return failWith("unknown flag '" + format + "'; " + USAGE);
    const bool amf3 = format == "--amf3";
    try {
        if (command == "decode")
            return decode(amf3, argv[3]);
        if (command == "encode")
            return encode(amf3, argv[3]);
        return failWith("unknown command '" + command + "'; " + USAGE);
    } catch (const DecodeError& e) {
        return failWith(std::string("cannot decode: ") + e.what());
    } catch (const EncodeError& e) {
        return failWith(std::string("cannot encode: ") + e.what());
    } catch (const JsonError& e) {
        return failWith(std::string("bad JSON: ") + e.what());
    }
}
