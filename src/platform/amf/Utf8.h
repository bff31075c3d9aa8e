// UTF-16 to UTF-8 straight into an output buffer, without a temporary QByteArray.
#pragma once

#include <QtCore/QString>

namespace vx::platform::amf {

// True when every code unit is below 0x80 (UTF-8 is then the narrowed units).
bool isAscii(QStringView s);
// Byte length of the UTF-8 form; an unpaired surrogate counts as U+FFFD.
qsizetype utf8Length(QStringView s);
// Writes exactly utf8Length(s) bytes to `out`.
void writeUtf8(QStringView s, char* out);

} // namespace vx::platform::amf
