#include "common/infra/utils/StringUtils.h"

#include "common/infra/model/CaptionDictionary.h"
#include "platform/ui/style/Palette.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <cmath>

namespace vx::infra {

namespace {

using vx::infra::caption;

QString escapeMarkup(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case QChar::LineSeparator: out += QLatin1String("<BR>"); break;
        default: out += c;
        }
    }
    return out;
}

QString alignmentName(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("CENTER");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("JUSTIFY");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("RIGHT");
    return QStringLiteral("LEFT");
}

QString fragmentMarkup(const QTextFragment& fragment, const QFont& defaultFont)
{
    const QTextCharFormat format = fragment.charFormat();
    const QFont font = format.font().resolve(defaultFont);
    const int size = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF());
    const QColor color = format.foreground().style() == Qt::NoBrush ? platform::ui::toolkitPalette().markupText
                                                                      : format.foreground().color();

    QString open = QStringLiteral("<FONT FACE=\"%1\" SIZE=\"%2\" COLOR=\"%3\">")
                       .arg(escapeMarkup(font.family()), QString::number(size), color.name());
    QString close = QStringLiteral("</FONT>");
    if (format.isAnchor() && !format.anchorHref().isEmpty()) {
        open += QStringLiteral("<A HREF=\"%1\">").arg(escapeMarkup(format.anchorHref()));
        close.prepend(QStringLiteral("</A>"));
    }
    const std::pair<bool, const char*> styles[] = {{font.bold(), "B"}, {font.italic(), "I"}, {font.underline(), "U"}};
    for (const auto& [on, tag] : styles) {
        if (!on)
            continue;
        open += QStringLiteral("<%1>").arg(QLatin1String(tag));
        close.prepend(QStringLiteral("</%1>").arg(QLatin1String(tag)));
    }
    return open + escapeMarkup(fragment.text()) + close;
}

} // namespace

QString StringUtils::formElementsSentence(const QStringList& items, const QString& conjunction)
{
    QString sentence = items.join(QStringLiteral(", "));
    if (items.size() >= 2) {
        const qsizetype comma = sentence.lastIndexOf(QLatin1Char(','));
        if (comma >= 0)
            sentence.replace(comma, 1, QLatin1Char(' ') + conjunction);
    }
    return sentence;
}

bool StringUtils::beginsWith(const QString& text, const QString& prefix)
{
    if (text.isEmpty())
        return false;
    return text.toLower().left(prefix.size()) == prefix.toLower();
}

bool StringUtils::anyWordBeginsWith(const QString& text, const QString& prefix)
{
    if (text.isEmpty())
        return false;
    if (beginsWith(text, prefix))
        return true;
    const QStringList words = text.split(QLatin1Char(' '));
    return std::any_of(words.cbegin(), words.cend(), [&](const QString& word) { return beginsWith(word, prefix); });
}

QString StringUtils::getParamValue(const QString& url, const QString& name)
{
    if (url.isNull())
        return {};
    const QRegularExpression pattern(QStringLiteral("[/?&]*") + QRegularExpression::escape(name)
                                         + QStringLiteral("=([^&#]*)"),
                                     QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(url);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool StringUtils::contains(const QString& text, const QString& pattern)
{
    const QRegularExpression expression(QRegularExpression::escape(pattern), QRegularExpression::CaseInsensitiveOption);
    return expression.match(text).hasMatch();
}

QString StringUtils::replace(const QString& text, const QString& search, const QString& replacement)
{
    if (search.isEmpty())
        return text;
    QString result = text;
    return result.replace(search, replacement, Qt::CaseSensitive);
}

QString StringUtils::dataObjectToString(const QList<std::pair<QString, QVariant>>& properties)
{
    QString out;
    for (const auto& [name, value] : properties)
        out += variableNameToReadableString(name) + QStringLiteral(": ") + value.toString() + QLatin1Char('\n');
    return out;
}

QString StringUtils::variableNameToReadableString(const QString& name)
{
    if (name.isEmpty())
        return {};
    QString out = name.left(1).toUpper();
    for (qsizetype i = 1; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            out += QLatin1Char(' ');
        out += c;
    }
    return out;
}

QString StringUtils::convertUrlsToLinks(const QString& text, bool openInNewWindow)
{
    if (text.toLower().contains(QLatin1String("href=")))
        return text;

    static const QRegularExpression address(
        QStringLiteral("(?:(?:https?|ftp|file)://|www\\.)[-A-Z0-9+&@#/%?=~_|!:,.;]*[-A-Z0-9+&@#/%=~_|]"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression mail(QStringLiteral("[A-Z0-9._%+-]+@(?:[A-Z0-9-]+\\.)+[A-Z]{2,4}"),
                                         QRegularExpression::CaseInsensitiveOption);

    auto wrapAll = [](const QString& in, const QRegularExpression& expression, auto wrap) {
        QString out;
        qsizetype last = 0;
        for (auto it = expression.globalMatch(in); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            out += in.mid(last, match.capturedStart() - last);
            out += wrap(match.captured());
            last = match.capturedEnd();
        }
        return out + in.mid(last);
    };

    const QString target = openInNewWindow ? QStringLiteral("target='_new'") : QString();
    QString linked = wrapAll(text, address, [&](const QString& a) {
        return QStringLiteral("<a href='") + a + QStringLiteral("' ") + target + QStringLiteral(">") + a
            + QStringLiteral("</a>");
    });
    linked = replace(linked, QStringLiteral("<a href='www."), QStringLiteral("<a href='http://www."));
    return wrapAll(linked, mail, [](const QString& a) {
        return QStringLiteral("<a href='mailto:") + a + QStringLiteral("'>") + a + QStringLiteral("</a>");
    });
}

QString StringUtils::calculateDurationString(double seconds)
{
    const double minutes = std::floor(std::fmod(seconds, 3600) / 60);
    const double hours = std::floor(seconds / 3600);
    if (hours > 0) {
        const QString unit = (hours > 1 || minutes > 0) ? caption("common.infra.duration.hours", "hours")
                                                        : caption("common.infra.duration.hour", "hour");
        return QString::number(hours, 'f', 0) + QLatin1Char(':')
            + QString::number(minutes, 'f', 0).rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ') + unit;
    }
    if (minutes > 0) {
        const QString unit = minutes > 1 ? caption("common.infra.duration.minutes", "minutes")
                                         : caption("common.infra.duration.minute", "minute");
        return QString::number(minutes, 'f', 0) + QLatin1Char(' ') + unit;
    }
    return QStringLiteral("1 ") + caption("common.infra.duration.minute", "minute");
}

QString StringUtils::extractTextFlow(const QTextDocument& flow)
{
    QString html;
    for (QTextBlock block = flow.begin(); block.isValid(); block = block.next()) {
        html += QStringLiteral("<P ALIGN=\"%1\">").arg(alignmentName(block.blockFormat().alignment()));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().isValid())
                html += fragmentMarkup(it.fragment(), flow.defaultFont());
        }
        html += QStringLiteral("</P>");
    }
    static const QRegularExpression lineBreak(QStringLiteral("<br>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression twoCharacterSize(QStringLiteral("SIZE=\"..\""),
                                                     QRegularExpression::CaseInsensitiveOption);
    html.replace(lineBreak, QStringLiteral("\n"));
    html.replace(twoCharacterSize, QString());
    return html;
}

QString StringUtils::extractTextFromHTML(const QString& html)
{
    QTextDocument flow;
    flow.setHtml(html);
    return flow.toPlainText();
}

} // namespace vx::infra
