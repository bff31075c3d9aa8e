#pragma once

#include "platform/mvc/Command.h"

namespace vx::attendee::moderatedChat {

// The room's start-up and unregister: the room's own command, then the
// presenter-reply popups.
class ModeratedChatInitAllCommand : public platform::mvc::MacroCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.moderatedChat.control.ModeratedChatInitAllCommand")
protected:
    void initializeMacroCommand() override;
};

} // namespace vx::attendee::moderatedChat
