#include "attendee/infra/features/FeatureCommands.h"

#include <QHash>

namespace vx::attendee {

using platform::mvc::CommandClass;

namespace {

QHash<QString, CommandClass>& declared()
{
    static QHash<QString, CommandClass> table;
    return table;
}

} // namespace

void FeatureCommands::declare(const CommandClass& command)
{
    if (!command.isNull())
        declared().insert(command.name(), command);
}

void FeatureCommands::withdraw(const QString& qualifiedName)
{
    declared().remove(qualifiedName);
}

CommandClass FeatureCommands::find(const QString& qualifiedName)
{
    return declared().value(qualifiedName);
}

} // namespace vx::attendee
