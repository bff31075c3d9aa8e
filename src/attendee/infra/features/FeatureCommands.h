#pragma once

#include "platform/mvc/Command.h"

#include <QHash>

namespace vx::attendee {

// The feature commands of the libraries the client is built with, by
// qualified name: a slot of the client's context. Each feature library's
// registration function declares its own into the context it is handed; the
// init-all commands run those their order names, so a name nobody declared
// is a feature that is not built.
class FeatureCommands {
public:
    // A second declaration of the same name replaces the first.
    void declare(const platform::mvc::CommandClass& command);
    // The declared command of that name; a null class when none is.
    platform::mvc::CommandClass find(const QString& qualifiedName) const;

private:
    QHash<QString, platform::mvc::CommandClass> _declared;
};

} // namespace vx::attendee
