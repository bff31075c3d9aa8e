// A network access manager's HTTP thread must stop while the application
// object still exists: one that finds the application gone mid-lookup takes
// the process down on its way out. The managers that live for the process
// go through here before main() returns.
#pragma once

QT_BEGIN_NAMESPACE
class QNetworkAccessManager;
QT_END_NAMESPACE

namespace vx::platform::net {

// Aborts and deletes the manager's outstanding replies. Aborting tells their
// owners that they failed; deleting them releases the HTTP thread should it
// be waiting for the event thread on their behalf. An owner told of a failure
// may send again at once: a few rounds take those.
void dropReplies(QNetworkAccessManager& access);

} // namespace vx::platform::net
