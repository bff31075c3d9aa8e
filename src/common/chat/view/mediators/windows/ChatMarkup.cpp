#include "common/chat/view/mediators/windows/ChatMarkup.h"

#include "common/infra/model/CaptionDictionary.h"

namespace vx::common::chat {

QString boldNotice(const QString& text, const QColor& colour)
{
    return QStringLiteral("<FONT COLOR='%1'><B>%2</B></FONT>").arg(colour.name(), text.toHtmlEscaped());
}

QString captionWithEscaped(const char* key, const char* text, const QString& argument)
{
    // Put in after the dictionary's own rewriting, which would undo an escaped "&".
    return infra::CaptionDictionary::instance()
        .translate(QString::fromLatin1(key), QString::fromLatin1(text))
        .replace(QStringLiteral("{0}"), argument.toHtmlEscaped());
}

} // namespace vx::common::chat
