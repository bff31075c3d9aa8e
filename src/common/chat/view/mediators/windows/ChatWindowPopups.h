#pragma once

#include <QStringList>

namespace vx::infra {
class BaseMediator;
}

namespace vx::common::chat {

// What the chat window and the waiting chat window do alike as popups.

// The dominant popups going away minimise a chat window that is a popup
// instead of closing it.
void minimizeChatWindow(infra::BaseMediator& mediator);

// The base's interests and the window's own table's, each once: a popup hears
// the dominant popups through its base already.
QStringList chatWindowInterests(QStringList base, const QStringList& own);

} // namespace vx::common::chat
