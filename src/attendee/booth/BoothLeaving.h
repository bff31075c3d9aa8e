#pragma once

#include <QString>

namespace vx::platform::mvc {
class Facade;
}

namespace vx::attendee::booth {

// What either booth form's command takes down as its module leaves: the
// welcome message's command, the form's own mediator, and the kiosk's and the
// welcome window's mediators where they are, all under the booth's key.
void leaveBooth(platform::mvc::Facade& facade, const QString& moduleMediatorName, const QString& key);

} // namespace vx::attendee::booth
