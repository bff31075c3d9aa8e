// The canonical JSON form of AMF values and remoting packets: what the
// conformance vectors and the vx-amf tool speak. Object identity appears as
// {"t":"ref","path":...} pointing at the first position (in stream order)
// where the value was written.
#pragma once

#include "platform/amf/OrderedJson.h"
#include "platform/amf/Packet.h"
#include "platform/amf/Value.h"

namespace vx::platform::amf {

Json toCanonicalJson(const Value& v);
Json toCanonicalJson(const Packet& p);

// Records never come out of JSON: typed objects stay generic. Throws JsonError.
Value valueFromCanonicalJson(const Json& j);
Packet packetFromCanonicalJson(const Json& j);
bool isPacketJson(const Json& j);

} // namespace vx::platform::amf
