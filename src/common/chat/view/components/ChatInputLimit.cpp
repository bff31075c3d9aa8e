#include "common/chat/view/components/ChatInputLimit.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace vx::common::chat {

void ChatInputLimit::apply(QPlainTextEdit* input)
{
    QObject::connect(input, &QPlainTextEdit::textChanged, input, [input] {
        // The document counts one paragraph separator more than the text holds.
        const int excess = input->document()->characterCount() - 1 - MAX_CHARS;
        if (excess <= 0)
            return;
        // What was just typed or pasted ends at the cursor; without room
        // before it, the end goes.
        QTextCursor cursor = input->textCursor();
        if (cursor.position() >= excess) {
            cursor.clearSelection();
            cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
        } else {
            cursor.setPosition(MAX_CHARS);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        }
        cursor.removeSelectedText();
    });
}

} // namespace vx::common::chat
