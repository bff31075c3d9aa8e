#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace vx::infra {

// Opens addresses outside the client, through the outside browser.
class NavigateToURL {
public:
    NavigateToURL() = delete;

    // Where the launch ticket, the platform's own addresses and the content
    // base of relative addresses come from; wired once the session exists.
    // Either of the first two may be empty: then no ticket. Also sends the
    // address gate's refusals to the log, and the addresses that the outside
    // browser could not open to the log by their host and whole to
    // `unopened`, which tells the user.
    static void setContext(std::function<QString()> ticket, std::function<QStringList()> platformAddresses,
                           std::function<QString()> contentBase = {},
                           std::function<void(const QString& address)> unopened = {});

    // Cleans the address of its token, passes it through the address gate,
    // adds the ticket where it belongs and opens it; an empty window lets the
    // platform choose. False when the gate refused it or the outside browser
    // could not open it.
    static bool call(const QString& url, const QString& window = {});

    // Adds the launch ticket to a survey page ("surv.jsp") of the platform's
    // own origins (scheme, host and port; a platform address given as a bare
    // host is its https origin), percent-encoded; every other address is
    // returned unchanged.
    static QString addTicket(const QString& url);
};

} // namespace vx::infra
