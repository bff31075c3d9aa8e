#include "attendee/infra/features/FeatureCommands.h"

namespace vx::attendee {

using platform::mvc::CommandClass;

void FeatureCommands::declare(const CommandClass& command)
{
    if (!command.isNull())
        _declared.insert(command.name(), command);
}

CommandClass FeatureCommands::find(const QString& qualifiedName) const
{
    return _declared.value(qualifiedName);
}

} // namespace vx::attendee
