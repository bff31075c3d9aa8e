/*
 * Hands the chat style's translate button entry to the general button skin and adds nothing else.
 */
#include "common/chat/view/skins/TranslateButtonSkin.h"

#include "common/chat/view/components/ChatViewStyle.h"

namespace vx::common::chat {

TranslateButtonSkin::TranslateButtonSkin(QWidget* parent)
    : ButtonSkin(ChatViewStyle::standard().translateButton, parent)
{
}

} // namespace vx::common::chat
