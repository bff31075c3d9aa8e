#include "attendee/infra/features/FeatureCommands.h"

namespace vx::attendee {

using platform::mvc::CommandClass;

void FeatureCommands::forget(const QString& qualifiedName)
{
    _declared.remove(qualifiedName);
    _ordered.removeIf([&](const FeatureCommand& c) { return c.command.name() == qualifiedName; });
}

void FeatureCommands::declare(const CommandClass& command)
{
    if (command.isNull())
        return;
    forget(command.name());
    _declared.insert(command.name(), command);
}

void FeatureCommands::declare(FeatureCommand command)
{
    if (command.command.isNull())
        return;
    const QString name = command.command.name();
    const auto same = [&](const FeatureCommand& c) { return c.command.name() == name; };
    _declared.insert(name, command.command);
    if (const auto it = std::find_if(_ordered.begin(), _ordered.end(), same); it != _ordered.end())
        *it = std::move(command);
    else
        _ordered << std::move(command);
}

CommandClass FeatureCommands::find(const QString& qualifiedName) const
{
    return _declared.value(qualifiedName);
}

} // namespace vx::attendee
