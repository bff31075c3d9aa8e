#include "common/infra/utils/URLTokenCleaner.h"

namespace vx::infra {

namespace {
const QString tokenParameter = QStringLiteral("__emyhszvtww__");
} // namespace

QString URLTokenCleaner::removeTokemFromURL(const QString& url)
{
    QString cleaned = url;
    const qsizetype token = cleaned.indexOf(tokenParameter);
    if (token >= 0) {
        const qsizetype ampersand = cleaned.indexOf(QLatin1Char('&'), token);
        cleaned.remove(token, ampersand < 0 ? cleaned.size() - token : ampersand + 1 - token);
    }
    if (cleaned.endsWith(QLatin1Char('&')))
        cleaned.chop(1);
    if (cleaned.endsWith(QLatin1Char('?')))
        cleaned.chop(1);
    return cleaned;
}

} // namespace vx::infra
