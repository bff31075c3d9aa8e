#pragma once

#include "platform/mvc/Command.h"

namespace vx::attendee {

// The feature commands of the libraries the client is built with, by
// qualified name. Each feature library's registration function declares its
// own; the init-all command runs those its order names, so a name nobody
// declared is a feature that is not built.
class FeatureCommands {
public:
    // A second declaration of the same name replaces the first.
    static void declare(const platform::mvc::CommandClass& command);
    // Takes a declaration back, for a case that builds a feature in for itself.
    static void withdraw(const QString& qualifiedName);
    // The declared command of that name; a null class when none is.
    static platform::mvc::CommandClass find(const QString& qualifiedName);
};

} // namespace vx::attendee
