/*
 * Keeps the webcast's start-up commands and their names in arrays indexed by the Slot value, so
 * the name table must follow the order of the enum and SlotCount is never a valid argument.
 */
#include "attendee/webcast/bootstrap/WebcastSubCommands.h"

namespace vx::attendee::webcast {

void WebcastSubCommands::set(Slot slot, platform::mvc::CommandClass commandClass)
{
    _commands[slot] = std::move(commandClass);
}

QString WebcastSubCommands::slotName(Slot slot)
{
    static const std::array<const char*, SlotCount> names{"LuckyDrawPresentation", "Slides", "Polls", "Speaker",
                                                          "QandA", "Office", "OperatorAssist", "ControlsBar",
                                                          "OLVDesktopShare", "WhiteBoardAttendee"};
    return QString::fromLatin1(names[slot]);
}

} // namespace vx::attendee::webcast
