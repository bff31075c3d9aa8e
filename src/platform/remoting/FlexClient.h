// What every channel of the process shares: the network access with its one
// cookie jar (the server's session cookie must reach every channel) and the
// id the server gave this client (sent as "DSId" on every message).
#pragma once

#include <QtCore/QString>

QT_BEGIN_NAMESPACE
class QNetworkAccessManager;
QT_END_NAMESPACE

namespace vx::platform::remoting {

class FlexClient {
public:
    // Made on first use; lives until shutdown().
    static QNetworkAccessManager& networkAccess();
    // Aborts the outstanding replies and deletes the network access, whose
    // HTTP thread must stop while the application object still exists: main()
    // calls it before the application goes. A later networkAccess() makes a
    // new one. Not to be called from a reply's handler.
    static void shutdown();

    // Empty until the first ping acknowledgement; kept for the process's life.
    static QString id();
    static void setId(const QString& id);

    // A new message id: an upper-case UUID without braces.
    static QString newMessageId();
};

} // namespace vx::platform::remoting
