#include "common/chat/view/mediators/windows/ChatMarkup.h"

#include "common/infra/model/CaptionDictionary.h"

namespace vx::common::chat {

QString boldNotice(const QString& text, const QColor& colour)
{
    return QStringLiteral("<FONT COLOR='%1'><B>%2</B></FONT>").arg(colour.name(), text.toHtmlEscaped());
}

QString captionWithEscaped(const char* key, const char* text, const QString& argument)
{
    return infra::CaptionDictionary::instance().translate(QString::fromLatin1(key), QString::fromLatin1(text),
                                                          {argument.toHtmlEscaped()});
}

} // namespace vx::common::chat
