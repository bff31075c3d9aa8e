#include "platform/mvc/Command.h"

#include "platform/mvc/Facade.h"

namespace vx::platform::mvc {

CommandClass::CommandClass(QString qualifiedName, std::function<CommandPtr()> factory)
    : _name(std::move(qualifiedName)), _factory(std::move(factory))
{
}

CommandPtr CommandClass::create() const
{
    return _factory ? _factory() : nullptr;
}

void MacroCommand::addSubCommand(const CommandClass& commandClass)
{
    _subCommands.append(commandClass);
}

void MacroCommand::execute(const Notification& notification)
{
    _subCommands.clear();
    initializeMacroCommand();
    const auto own = facade();
    const auto subCommands = _subCommands;
    for (const CommandClass& commandClass : subCommands) {
        CommandPtr command = commandClass.create();
        command->initializeNotifier(own);
        command->execute(notification);
    }
}

} // namespace vx::platform::mvc
