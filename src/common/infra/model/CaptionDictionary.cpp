/*
 * Holds one process-wide table of captions and turns a key into visible text. A lookup falls back
 * to the default, then fills the numbered placeholders and last decodes ampersands. The free
 * functions use the one instance and pass no arguments, so placeholders stay in their result.
 */
#include "common/infra/model/CaptionDictionary.h"

#include "common/infra/utils/StringUtils.h"

namespace vx::infra {

class InternalCaptionDictionary {};

CaptionDictionary::CaptionDictionary(const InternalCaptionDictionary&) {}

CaptionDictionary& CaptionDictionary::instance()
{
    static CaptionDictionary dictionary{InternalCaptionDictionary()};
    return dictionary;
}

void CaptionDictionary::loadDictionary(const QList<CaptionEntry>& entries)
{
    for (const CaptionEntry& entry : entries)
        _captions.insert(entry.key, entry.value);
}

void CaptionDictionary::clear()
{
    _captions.clear();
}

QString CaptionDictionary::translate(const QString& key, const QString& defaultText, const QVariantList& params) const
{
    const auto found = _captions.constFind(key);
    // Trimming only decides whether the text is blank; a stored " Hi " is returned with its
    // blanks.
    QString text = (found == _captions.cend() || found->trimmed().isEmpty()) ? defaultText : *found;
    // Each argument works on the result of the one before, so a placeholder
    // that an argument brings in is filled by a later argument.
    for (int i = 0; i < params.size(); ++i)
        text = StringUtils::replace(text, QLatin1Char('{') + QString::number(i) + QLatin1Char('}'), params.at(i).toString());
    // Done last, so an "&amp;" inside an argument is decoded too.
    return StringUtils::replace(text, QStringLiteral("&amp;"), QStringLiteral("&"));
}

QString caption(const char* key, const char* defaultText)
{
    return caption(key, QString::fromUtf8(defaultText));
}

QString caption(const char* key, const QString& defaultText)
{
    return CaptionDictionary::instance().translate(QString::fromLatin1(key), defaultText);
}

} // namespace vx::infra
