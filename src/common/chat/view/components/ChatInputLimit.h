#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QPlainTextEdit;
QT_END_NAMESPACE

namespace vx::common::chat {

// How much an attendee may write into one chat message. Typing or pasting
// past the bound keeps the first characters of what came in.
class ChatInputLimit {
public:
    ChatInputLimit() = delete;

    static constexpr int MAX_CHARS = 2000;

    static void apply(QPlainTextEdit* input);
};

} // namespace vx::common::chat
