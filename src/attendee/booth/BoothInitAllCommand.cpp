/*
 * Hands the non-null classes to addSubCommand() one by one, so they keep the list's order.
 */
#include "attendee/booth/BoothInitAllCommand.h"

namespace vx::attendee::booth {

void BoothInitAllCommand::addSubCommands(std::initializer_list<platform::mvc::CommandClass> commands)
{
    for (const platform::mvc::CommandClass& command : commands)
        if (!command.isNull())
            addSubCommand(command);
}

} // namespace vx::attendee::booth
