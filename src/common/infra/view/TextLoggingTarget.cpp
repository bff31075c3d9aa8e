/*
 * Appends log lines to the end of a text area it does not own, first cutting the area's text down
 * once it has grown past MAX_CHARS.
 */
#include "common/infra/view/TextLoggingTarget.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace vx::infra {

TextLoggingTarget::TextLoggingTarget(QPlainTextEdit* textArea) : _textArea(textArea)
{
    setFilters({QStringLiteral("com.kestrova.*")});
    includeTime = true;
    includeLevel = true;
    includeCategory = true;
}

TextLoggingTarget::~TextLoggingTarget() = default;

void TextLoggingTarget::internalLog(const QString& line, const platform::logging::LogEvent&)
{
    // A QPointer turns null once the area is deleted, so later lines are dropped here.
    if (!_textArea)
        return;
    // The document counts one paragraph separator more than its plain text.
    if (_textArea->document()->characterCount() - 1 > MAX_CHARS) {
        const QString old = _textArea->toPlainText();
        // With 80,000 characters, those at 25,000 to 49,999 stay, behind the marker.
        _textArea->setPlainText(SLICED_MARKER + QLatin1Char('\n') + old.mid(MAX_CHARS / 2, MAX_CHARS - MAX_CHARS / 2));
    }
    QTextCursor cursor(_textArea->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(line + QLatin1Char('\n'));
}

} // namespace vx::infra
