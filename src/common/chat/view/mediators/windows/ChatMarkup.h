#pragma once

#include <QColor>
#include <QString>

namespace vx::common::chat {

// The chat's notices as markup: the text escaped, bold, in the colour given.
QString boldNotice(const QString& text, const QColor& colour);
// A caption with its argument escaped before it goes in.
QString captionWithEscaped(const char* key, const char* text, const QString& argument);

} // namespace vx::common::chat
