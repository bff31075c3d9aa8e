// Values built as the client sends them: a typed record and a plain list.
#pragma once

#include "platform/amf/Value.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <utility>

namespace vx::sampleserver {

platform::amf::Value listOf(QList<platform::amf::Value> items);
platform::amf::Value record(const QString& alias, const QList<std::pair<QString, platform::amf::Value>>& members);

} // namespace vx::sampleserver
