#pragma once

#include <QList>

#include <memory>

namespace vx::flashproxy::visit {
struct RuntimeOnlineVisitorFDTO;
}

namespace vx::attendee::networking {

class NetworkingVisitorRepositoryProxy;

// Keeps the list of all people full enough for the people grid: it tops it
// up with offline people up to MIN_VISITORS_ON_ALL_VISITORS_LIST, asking the
// server for them once the offline list is empty, flushes them on request,
// and puts the location's people first.
class VisitorTopUp {
public:
    explicit VisitorTopUp(NetworkingVisitorRepositoryProxy& owner) : _owner(owner) { }

    void topUp();
    void offlinesAnswered(const QList<std::shared_ptr<flashproxy::visit::RuntimeOnlineVisitorFDTO>>& result);
    void flushOfflines();
    void putAllOnLocationFirst();

private:
    NetworkingVisitorRepositoryProxy& _owner;
};

} // namespace vx::attendee::networking
