#pragma once

#include "platform/mvc/Command.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace vx::attendee {

// How a feature command joins the attendee's init-all order: on which
// devices and launches it runs, which commands it must run after and, for a
// phone location's command, the location type whose screen it makes.
struct FeatureCommand {
    enum Only : unsigned { EVERYWHERE = 0, ON_PHONES = 1, NOT_STANDALONE = 2 };

    platform::mvc::CommandClass command;
    unsigned only = EVERYWHERE;
    // The qualified names of the commands it must follow. Each must be
    // declared or be one of the base's own: any other is a fault.
    QStringList follows = {};
    // On phones, the location type whose screen the command puts in the
    // frame: it runs in the place the base keeps for that screen, where a
    // plain screen stands while no feature declares it.
    QString screenOf = {};
};

// The feature commands of the libraries the client is built with, by
// qualified name: a slot of the client's context. Each feature library's
// registration function declares its own into the context it is handed; the
// attendee's init-all command orders those of its order from what they
// declare, so a command nobody declared is a feature that is not built.
class FeatureCommands {
public:
    // A command that others find by name and run themselves (the booths'
    // kiosk); it is in no init-all order. A second declaration of the same
    // name, of either kind, replaces the first.
    void declare(const platform::mvc::CommandClass& command);
    // A command of the attendee's init-all order. Commands free to run at
    // the same point of the order run in the order they were declared.
    void declare(FeatureCommand command);
    // The declared command of that name; a null class when none is.
    platform::mvc::CommandClass find(const QString& qualifiedName) const;
    // The commands of the init-all order, as they were declared.
    const QList<FeatureCommand>& ordered() const { return _ordered; }

private:
    void forget(const QString& qualifiedName);

    QHash<QString, platform::mvc::CommandClass> _declared;
    QList<FeatureCommand> _ordered;
};

} // namespace vx::attendee
