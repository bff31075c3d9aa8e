#include "common/moderatedChat/view/components/QuestionToTextFlow.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/utils/StringUtils.h"
#include "platform/ui/RichTextSanitizer.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <QTextDocument>

namespace vx::common::moderatedChat {

namespace {

using vx::infra::caption;

QString font(int size, const QString& colour, const QString& content, bool plainSpacing = false)
{
    const QString spacing = plainSpacing ? QStringLiteral(" letterspacing=\"0\" kerning=\"0\"") : QString();
    return QStringLiteral("<font size=\"%1\" color=\"%2\"%3>%4</font>").arg(size).arg(colour, spacing, content);
}

QString namePart(bool show, const QString& name)
{
    if (!show || name.isEmpty())
        return {};
    return font(QuestionToTextFlow::titleFontSize, QuestionToTextFlow::nameColor,
                QStringLiteral(" - ") + name.toHtmlEscaped(), true);
}

QString block(int indent, const QString& content)
{
    return QStringLiteral("<textformat blockindent=\"%1\">%2</textformat>").arg(indent).arg(content);
}

QString heading(const QString& title, const QString& colour, const QString& name, bool plainSpacing)
{
    return QStringLiteral("<p>") + font(QuestionToTextFlow::titleFontSize, colour, QStringLiteral("<b>") + title.toHtmlEscaped() + QStringLiteral("</b>"), plainSpacing)
           + name + QStringLiteral("</p>");
}

QString body(const QString& text)
{
    return QStringLiteral("<p>") + font(QuestionToTextFlow::bodyFontSize, QuestionToTextFlow::textColor,
                                        QuestionToTextFlow::prepareText(text))
           + QStringLiteral("</p>");
}

} // namespace

QString QuestionToTextFlow::prepareText(const QString& text)
{
    // The allow-list first, so that the reader never sees what it would load.
    // Text fields keep the line feeds of their markup as line breaks.
    QString markup = text;
    markup.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    QTextDocument flow;
    flow.setHtml(platform::ui::RichTextSanitizer::sanitize(markup));
    QString plain = flow.toPlainText();
    if (plain.trimmed().isEmpty())
        plain = text;
    plain.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    plain.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return plain.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br/>"));
}

QString QuestionToTextFlow::getStyledQuestionAnswer(const flashproxy::questions::QuestionAnswerFDTO& item, int width)
{
    const bool narrow = width < NARROW_WIDTH;
    const int postIndent = narrow ? postBlockIndent : 2 * postBlockIndent;
    const int answerIndent = narrow ? answerBlockIndent : 2 * answerBlockIndent;
    const QString asker = namePart(item.showQueriedByDisplayName, item.queriedByDisplayName);
    QString markup;
    if (item.tag == flashproxy::QuestionTagConstants::POST) {
        markup = block(postIndent, heading(caption("common.moderatedChat.post", "Post"), postTitleColor, asker, false)
                                       + body(item.editedQuestion))
                 + QStringLiteral("<br/>");
    } else {
        markup = block(postIndent, heading(caption("common.moderatedChat.question", "Question"), questionTitleColor,
                                           asker, false)
                                       + body(item.editedQuestion));
        if (!item.text.trimmed().isEmpty()) {
            const QString answerer = namePart(item.showAnsweredByDisplayName, item.answeredByDisplayName);
            markup += block(answerIndent, heading(caption("common.moderatedChat.answer", "Answer"), answerTitleColor,
                                                  answerer, true)
                                              + body(item.text))
                      + QStringLiteral("<br/>");
        }
    }
    // Addresses in the escaped texts become links; the view keeps only
    // http, https and mailto ones.
    return infra::StringUtils::convertUrlsToLinks(markup);
}

} // namespace vx::common::moderatedChat
