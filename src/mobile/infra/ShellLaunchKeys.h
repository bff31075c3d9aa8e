#pragma once

#include "mobile/infra/LaunchLink.h"

#include <QHash>
#include <optional>

namespace vx::mobile {

// The launch keys of the loaded event; none while no event runs. The
// client context holds the running client's.
class ShellLaunchKeys {
public:
    const LaunchKeysPtr& invokationParams() const { return _invokationParams; }
    void setInvokationParams(LaunchKeysPtr params);
    void setInvokationParams(std::optional<LaunchKeys> params);
    bool isStandaloneLocation() const { return _isStandaloneLocation; }
    // The launch keys' "ticket"; null while no launch keys are held.
    QString currentTicket() const;
    void reset();

    // A client that restarts itself has no event page that starts it again
    // after a logout: the tickets a logout blanks stay here for the run (in
    // no file and no store), each for its event at its remote-call address.
    void keepLoggedOutTicket(const LaunchKeys& keys);
    // The ticket kept for this event at this address; empty when none.
    QString loggedOutTicket(const LaunchKeys& keys) const;

private:
    static QString ticketKey(const LaunchKeys& keys);

    LaunchKeysPtr _invokationParams;
    QHash<QString, QString> _loggedOutTickets;
    bool _isStandaloneLocation = false;
};

} // namespace vx::mobile
