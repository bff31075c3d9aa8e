#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

class QTextDocument;

namespace vx::infra {

// Text helpers shared by the whole client.
class StringUtils {
public:
    StringUtils() = delete;

    // 'a, b and c': the last comma of the joined text becomes the conjunction.
    static QString formElementsSentence(const QStringList& items, const QString& conjunction = QStringLiteral("and"));
    // Case-insensitive; false for an empty text, true for an empty prefix.
    static bool beginsWith(const QString& text, const QString& prefix);
    // beginsWith for the whole text or any of its blank-separated words.
    static bool anyWordBeginsWith(const QString& text, const QString& prefix);
    // The value after the first "name=" of the address, case-insensitive, up
    // to "&", "#" or the end; not percent-decoded. The name is matched
    // literally and may be the end of a longer parameter name.
    static QString getParamValue(const QString& url, const QString& name);
    // Case-insensitive; the pattern is matched literally.
    static bool contains(const QString& text, const QString& pattern);
    // Literal, left to right, without overlap; an empty search changes nothing.
    static QString replace(const QString& text, const QString& search, const QString& replacement);
    // One "Readable Name: value" line per property, in the given order.
    static QString dataObjectToString(const QList<std::pair<QString, QVariant>>& properties);
    // 'camelCaseName' gives 'Camel Case Name'.
    static QString variableNameToReadableString(const QString& name);
    // Wraps web and mail addresses in links, unless the text has links already.
    static QString convertUrlsToLinks(const QString& text, bool openInNewWindow = false);
    // '2 minutes', '1:05 hours'; durations under two minutes read as one minute.
    static QString calculateDurationString(double seconds);
    // The flow as the HTML subset of plain text fields, with line breaks as
    // line feeds and two-character size attributes dropped.
    static QString extractTextFlow(const QTextDocument& flow);
    // The plain text of that HTML subset.
    static QString extractTextFromHTML(const QString& html);
};

} // namespace vx::infra
