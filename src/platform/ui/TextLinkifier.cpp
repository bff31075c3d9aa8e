/*
 * Builds rich text from plain text in two passes. linkify() first decodes entities, then lets each
 * kind of link claim character ranges in the decoded text, and finally walks those ranges in text
 * order, escaping both the text between them and the links themselves. Positions in a span refer
 * to the decoded text, not to the caller's input.
 */
#include "platform/ui/TextLinkifier.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace vx::platform::ui {

namespace {

struct Span {
    qsizetype start;
    qsizetype end;
    QString target;
};

// Ranges are half-open, so spans that only touch, such as 0 to 5 and 5 to 8, do not overlap.
bool overlaps(const QList<Span>& taken, qsizetype start, qsizetype end)
{
    return std::any_of(taken.begin(), taken.end(),
                       [&](const Span& s) { return start < s.end && s.start < end; });
}

// An address ends before trailing punctuation that belongs to the sentence.
qsizetype trimmedEnd(const QString& text, qsizetype start, qsizetype end)
{
    static const QString trailing = QStringLiteral(".,;:!?)]}'\"");
    while (end > start && trailing.contains(text.at(end - 1)))
        --end;
    return end;
}

// The span covers the whole match, while `group` selects what the target function receives: for
// "#tag" with group 1 the link shows "#tag" but the function gets "tag". A kind without a function
// claims nothing, leaving its characters to later kinds.
void collect(const QString& text, const QRegularExpression& pattern, int group, bool trim,
             const std::function<QString(const QString&)>& target, QList<Span>& spans)
{
    if (!target)
        return;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        const qsizetype start = match.capturedStart(0);
        qsizetype end = match.capturedEnd(0);
        if (trim)
            end = trimmedEnd(text, start, end);
        if (end <= start || overlaps(spans, start, end))
            continue;
        QString part = text.mid(match.capturedStart(group), end - match.capturedStart(group));
        spans << Span{start, end, target(part)};
    }
}

} // namespace

QString TextLinkifier::decodeEntities(const QString& text)
{
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,8});"));
    static const QHash<QString, QString> named{{"amp", "&"},   {"lt", "<"},    {"gt", ">"},
                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", QString(QChar(0xA0))}};
    QString out;
    qsizetype last = 0;
    // One pass over the input only: "&amp;lt;" becomes "&lt;" and is not decoded again.
    auto it = entity.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        out += QStringView(text).mid(last, match.capturedStart() - last);
        const QString body = match.captured(1);
        // Unknown names and rejected codes fall back to the entity as written.
        QString replacement = match.captured(0);
        if (body.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = body.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? body.mid(2).toUInt(&ok, 16)
                                                                                         : body.mid(1).toUInt(&ok, 10);
            // Seven decimal digits can exceed the last Unicode code point, 0x10FFFF, so the range
            // is checked before converting.
            if (ok && code > 0 && code <= 0x10FFFF) {
                const char32_t c = code;
                replacement = QString::fromUcs4(&c, 1);
            }
        } else {
            replacement = named.value(body.toLower(), replacement);
        }
        out += replacement;
        last = match.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

QString TextLinkifier::linkify(const QString& input, const Targets& targets)
{
    const QString text = decodeEntities(input);
    static const QRegularExpression web(
        QStringLiteral("\\b(?:https?://|www\\.)[^\\s<>\"]+"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression email(QStringLiteral("[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}"));
    static const QRegularExpression mention(QStringLiteral("(?<!\\S)@([A-Za-z0-9_]{1,15})"));
    static const QRegularExpression hashtag(
        QStringLiteral("(?<!\\S)#([\\w]+)"), QRegularExpression::UseUnicodePropertiesOption);

    // The kinds in order: an earlier kind keeps the characters it matched.
    QList<Span> spans;
    collect(text, web, 0, true, targets.web, spans);
    collect(text, email, 0, false, targets.email, spans);
    collect(text, mention, 1, false, targets.mention, spans);
    collect(text, hashtag, 1, false, targets.hashtag, spans);
    // Spans were gathered kind by kind, but the loop below only moves forward through the text.
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.start < b.start; });

    QString out;
    qsizetype last = 0;
    for (const Span& span : spans) {
        out += text.mid(last, span.start - last).toHtmlEscaped();
        // Escaped after joining, so a quote in the prefix or target cannot end the attribute.
        out += QStringLiteral("<a href=\"") + (targets.prefix + span.target).toHtmlEscaped() + QStringLiteral("\">")
            + text.mid(span.start, span.end - span.start).toHtmlEscaped() + QStringLiteral("</a>");
        last = span.end;
    }
    out += text.mid(last).toHtmlEscaped();
    return out;
}

} // namespace vx::platform::ui
