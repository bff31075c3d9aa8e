// vx-amf: decodes AMF bytes to the canonical JSON form and encodes that form
// back to bytes, for looking at what travels on the wire.
//
//   vx-amf decode --amf3|--amf0 [--binary] INPUT   prints the value (an AMF0 remoting packet too)
//   vx-amf encode --amf3|--amf0 INPUT              prints the bytes as lowercase hex
//
// INPUT is the hex or JSON text itself, "-" for standard input or @FILE; a
// large body does not fit in one argument. With --binary, standard input or
// the file holds the raw bytes (a captured body) instead of hex.
#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/CanonicalJson.h"

#include <QtCore/QFile>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace vx::platform::amf;

namespace {

constexpr const char* USAGE =
    "usage: vx-amf decode --amf3|--amf0 [--binary] HEX|-|@FILE, or vx-amf encode --amf3|--amf0 JSON|-|@FILE";

int failWith(const std::string& message)
{
    std::fprintf(stderr, "vx-amf: %s\n", message.c_str());
    return 1;
}

// The argument itself, or what standard input ("-") or the file ("@FILE") holds.
bool readInput(const char* argument, QByteArray& out, std::string& error)
{
    const QByteArray arg(argument);
    if (arg != "-" && !arg.startsWith('@')) {
        out = arg;
        return true;
    }
    QFile f;
    bool opened = false;
    if (arg == "-") {
        opened = f.open(stdin, QIODevice::ReadOnly);
    } else {
        f.setFileName(QString::fromLocal8Bit(arg.mid(1)));
        opened = f.open(QIODevice::ReadOnly);
    }
    if (!opened) {
        error = "cannot read " + (arg == "-" ? std::string("standard input") : arg.mid(1).toStdString()) + ": "
              + f.errorString().toStdString();
        return false;
    }
    out = f.readAll();
    return true;
}

// Hex digits, with white space (line breaks of a pasted dump) ignored.
bool parseHex(const QByteArray& text, QByteArray& out)
{
    QByteArray digits;
    digits.reserve(text.size());
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
        digits.append(c);
    }
    if (digits.isEmpty() || digits.size() % 2 != 0)
        return false;
    out = QByteArray::fromHex(digits);
    return true;
}

int decode(bool amf3, const QByteArray& input, bool binary)
{
    QByteArray bytes = input;
    if (!binary && !parseHex(input, bytes))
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

int encode(bool amf3, const QByteArray& text)
{
    const Json json = Json::parse(text);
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
    std::vector<std::string> args(argv + 1, argv + argc);
    bool binary = false;
    if (args.size() == 4 && args[2] == "--binary") {
        binary = true;
        args.erase(args.begin() + 2);
    }
    if (args.size() != 3)
        return failWith(USAGE);
    const std::string& command = args[0];
    const std::string& format = args[1];
    if (format != "--amf3" && format != "--amf0")
        return failWith("unknown flag '" + format + "'; " + USAGE);
    if (command != "decode" && command != "encode")
        return failWith("unknown command '" + command + "'; " + USAGE);
    if (binary && command != "decode")
        return failWith("--binary is for decode only; " + std::string(USAGE));
    const bool amf3 = format == "--amf3";
    QByteArray input;
    std::string error;
    if (!readInput(args[2].c_str(), input, error))
        return failWith(error);
    try {
        if (command == "decode")
            return decode(amf3, input, binary);
        return encode(amf3, input);
    } catch (const DecodeError& e) {
        return failWith(std::string("cannot decode: ") + e.what());
    } catch (const EncodeError& e) {
        return failWith(std::string("cannot encode: ") + e.what());
    } catch (const JsonError& e) {
        return failWith(std::string("bad JSON: ") + e.what());
    }
}
