/*
 * Takes launch links apart into key and value texts. Parsing checks the start of the link, undoes
 * the legacy escapes, splits at the delimiter and pairs up the pieces, then reads the event name a
 * second time from the raw link as UTF-8. The delimiter spelling is found from the link itself,
 * both for that second reading and for cutting out a pair.
 */
#include "mobile/infra/LaunchLink.h"

#include <QByteArray>
#include <QStringList>

namespace vx::mobile {

namespace {

const QString EVENT_NAME = QStringLiteral("eventName");
const QString Y_TOKEN = QStringLiteral("yToken");

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The value of `digits` hex digits at `from`, or -1.
int hexAt(const QString& text, qsizetype from, int digits)
{
    // Keeps the loop inside the text when an escape is cut off at the end, such as "%4".
    if (from + digits > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        const int d = hexValue(text.at(from + i));
        if (d < 0)
            return -1;
        // Each digit shifts the earlier ones up by one hex place: "41" gives 4, then 4 * 16 + 1 =
        // 65.
        value = value * 16 + d;
    }
    return value;
}

} // namespace

QString LaunchLink::legacyUnescape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%')) {
            // The long form is tried first. If its four digits are broken, the two-digit test
            // below fails on the "u", and the percent sign is kept as it stands.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('u')) {
                const int code = hexAt(text, i + 2, 4);
                if (code >= 0) {
                    out.append(QChar(char16_t(code)));
                    // Five here and one from the loop pass over the six characters of "%u00e9";
                    // the short form adds two for its three.
                    i += 5;
                    continue;
                }
            }
            const int code = hexAt(text, i + 1, 2);
            if (code >= 0) {
                out.append(QChar(char16_t(code)));
                i += 2;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

QString LaunchLink::delimiterOf(const QString& link)
{
    // A single encoded delimiter anywhere in the link makes the encoded spelling count for the
    // whole link.
    return link.contains(ENCODED_DELIMITER) ? ENCODED_DELIMITER : DELIMITER;
}

LaunchKeysPtr LaunchLink::parse(const QString& link)
{
    if (link.isEmpty())
        return nullptr;
    // The scheme as the platform writes it, then the pairs: the desktop hands
    // the client any address of its scheme ("vx-app:[Delimiter]...",
    // "vx-app:%2F%2F..."), and one spelled otherwise is no link of the platform.
    const QStringView rest = QStringView(link).mid(SCHEME.size());
    if (!link.startsWith(SCHEME, Qt::CaseInsensitive)
        || !(rest.isEmpty() || rest.startsWith(DELIMITER) || rest.startsWith(ENCODED_DELIMITER)))
        return nullptr;
    // Unescaping before the split brings both delimiter spellings to the plain one. An encoded
    // delimiter inside a value therefore splits that value as well.
    const QStringList pieces = legacyUnescape(link).split(DELIMITER);
    auto keys = std::make_shared<LaunchKeys>();
    // Piece 0 is the scheme, so keys sit at the odd places. A repeated key keeps its last value.
    for (qsizetype i = 1; i < pieces.size(); i += 2)
        keys->insert(pieces.at(i), i + 1 < pieces.size() ? pieces.at(i + 1) : QString());

    if (link.contains(EVENT_NAME)) {
        // The legacy decoding reads UTF-8 bytes as single characters: the
        // name is decoded again from the link as received.
        const QString after = link.mid(link.indexOf(EVENT_NAME) + EVENT_NAME.size());
        // The text after the name begins with the delimiter, so part 0 is empty and part 1 is the
        // value. For "Caf%C3%A9" the two bytes become one "é" here, where the legacy decoding made
        // two characters of them.
        const QStringList parts = after.split(delimiterOf(link));
        if (parts.size() > 1)
            keys->insert(EVENT_NAME, QString::fromUtf8(QByteArray::fromPercentEncoding(parts.at(1).toUtf8())));
        keys->insert(QStringLiteral("rawEvent"), link);
        return keys;
    }
    if (link.contains(Y_TOKEN))
        return keys;
    return nullptr;
}

QString LaunchLink::withoutWhatsNew(const QString& link)
{
    const QString delimiter = delimiterOf(link);
    QString result = link;
    // The pair includes the delimiter before it but not the one after it, so what follows still
    // joins on correctly.
    const QString pair = delimiter + QStringLiteral("code") + delimiter + QStringLiteral("whatsNew");
    const qsizetype at = result.indexOf(pair);
    if (at >= 0)
        result.remove(at, pair.size());
    return result;
}

} // namespace vx::mobile
