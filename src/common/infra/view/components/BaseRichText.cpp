/*
 * Turns flow markup or HTML into a rich text document and reports a height that can be limited to
 * a number of lines. Flow markup is rewritten as HTML element by element, and text that does not
 * read as XML, or leaves nothing to show, appears as it came. The HTML path instead ends up empty
 * when nothing is left. The line limit is read while HTML is being set, so it has to be set before
 * the text for formatting to be dropped.
 */
#include "common/infra/view/components/BaseRichText.h"

#include "common/infra/view/components/BaseHTMLText.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <memory>

namespace vx::infra {

namespace {

// Text attributes of the root that its paragraphs inherit.
const QStringList& inheritedAttributes()
{
    static const QStringList names{"fontSize", "fontWeight", "fontStyle", "fontFamily", "color", "textDecoration"};
    return names;
}

QString plainTextOf(const QTextDocument& document)
{
    QString text = document.toPlainText();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

BaseRichText::BaseRichText(QWidget* parent) : RichTextView(parent) {}

BaseRichText::~BaseRichText() = default;

// Text already shown is not rebuilt; only the height reported for it changes.
void BaseRichText::setMaxDisplayedLines(int lines)
{
    _maxDisplayedLines = lines;
    updateGeometry();
    update();
}

// Copies the markup without its root, whose text attributes move to the paragraphs directly below.
// Runs and bare text under the root share one added paragraph until a real one starts. Returns an
// empty string when the markup is not well formed.
QString BaseRichText::flowToHtml(const QString& markup)
{
    QXmlStreamReader reader(markup);
    QString out;
    QXmlStreamWriter writer(&out);
    QXmlStreamAttributes inherited;
    int depth = 0;
    bool synthetic = false; // a paragraph opened for runs written straight under the root
    const auto openSynthetic = [&] {
        if (synthetic)
            return;
        writer.writeStartElement(QStringLiteral("p"));
        writer.writeAttributes(inherited);
        synthetic = true;
    };
    const auto closeSynthetic = [&] {
        if (!synthetic)
            return;
        writer.writeEndElement();
        synthetic = false;
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            if (depth == 1) {
                for (const QXmlStreamAttribute& a : reader.attributes()) {
                    if (inheritedAttributes().contains(a.name().toString(), Qt::CaseInsensitive))
                        inherited.append(a.name().toString(), a.value().toString());
                }
                break;
            }
            const QString name = reader.name().toString();
            QXmlStreamAttributes attributes = reader.attributes();
            if (depth == 2) {
                if (name.compare(QLatin1String("p"), Qt::CaseInsensitive) == 0) {
                    // A real paragraph must not end up nested in the added one.
                    closeSynthetic();
                    // The paragraph's own value wins: with fontSize 30 on the root and 12 on the
                    // paragraph, 12 stays.
                    for (const QXmlStreamAttribute& a : std::as_const(inherited)) {
                        if (!attributes.hasAttribute(a.name().toString()))
                            attributes.append(a);
                    }
                } else {
                    openSynthetic();
                }
            }
            writer.writeStartElement(name);
            writer.writeAttributes(attributes);
            break;
        }
        case QXmlStreamReader::EndElement:
            // The root's start was never written, so its end must not be either.
            if (depth > 1)
                writer.writeEndElement();
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (depth == 1) {
                // Line breaks and indentation between paragraphs would otherwise open an empty
                // paragraph.
                if (reader.isWhitespace())
                    break;
                openSynthetic();
            }
            if (depth >= 1)
                writer.writeCharacters(reader.text().toString());
            break;
        default:
            break;
        }
    }
    // Plain text such as "a < b" ends here too; what was written so far is dropped so that setText
    // falls back to the raw text.
    if (reader.hasError())
        return {};
    closeSynthetic();
    return out;
}

void BaseRichText::setText(const QString& text)
{
    if (text.isEmpty()) {
        setPlainText({});
        return;
    }
    const QString html = flowToHtml(text);
    if (!html.isEmpty())
        setHtml(html);
    // Well-formed markup can still yield no visible text, so the document is checked after it is
    // set.
    if (html.isEmpty() || plainTextOf(*document()).isEmpty())
        setPlainText(text);
}

void BaseRichText::setStrippedHtmlText(const QString& html)
{
    if (html.isEmpty()) {
        setPlainText({});
        return;
    }
    setHtml(BaseHTMLText::rewriteSizes(html));
    const QString plain = plainTextOf(*document());
    if (plain.isEmpty()) {
        setPlainText({});
        return;
    }
    // Replacing the document with its plain text removes bold and font sizes, while paragraph
    // breaks stay as newlines.
    if (_maxDisplayedLines > 0)
        setText(plain);
}

// Lines are counted as wrapped at this width, across paragraphs: with a limit of 3 and a first
// paragraph wrapping to two lines, the height ends below the first line of the second.
int BaseRichText::heightForWidth(int width) const
{
    const int full = RichTextView::heightForWidth(width);
    if (_maxDisplayedLines <= 0)
        return full;
    // The bottom of the last line allowed, measured on a copy.
    std::unique_ptr<QTextDocument> copy(document()->clone());
    copy->setTextWidth(width);
    int lines = 0;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QRectF blockRect = copy->documentLayout()->blockBoundingRect(block);
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            // A line's rectangle is relative to its block, hence the block's top is added;
            // rounding up keeps a fraction of a pixel from being cut off.
            if (++lines == _maxDisplayedLines)
                return std::min(full, int(std::ceil(blockRect.top() + layout->lineAt(i).rect().bottom())));
        }
    }
    return full;
}

} // namespace vx::infra
