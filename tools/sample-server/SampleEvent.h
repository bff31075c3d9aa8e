// Reading and changing the values the sample event answers with, shared by
// the event's reader and the state the server keeps for the run.
#pragma once

#include "platform/amf/Value.h"

#include <QtCore/QString>

namespace vx::sampleserver {

// A copy of the object with the member set (added when missing); any other
// value stays as it is. The event's records are shared by every answer.
platform::amf::Value withMember(const platform::amf::Value& value, const QString& name,
                                const platform::amf::Value& member);

// A member of a record argument, decoded generically or (in a process that
// registered the records) into its class; null when there is none.
platform::amf::Value memberOf(const platform::amf::Value& value, const QString& name);

} // namespace vx::sampleserver
