#pragma once

#include <memory>

namespace vx::flashproxy::visit {
struct RepFDTO;
struct RuntimeVisitorListFDTO;
} // namespace vx::flashproxy::visit
namespace vx::infra {
class QueueMessageEvent;
}

namespace vx::attendee::networking {

class NetworkingVisitorRepositoryProxy;

// Keeps the lists and maps in step with the visit service's pushes: people
// entering and leaving the venue and the location, updated people, and
// representatives entering and leaving the booth. Pushes count only once the
// repository is initialised.
class VisitorPushes {
public:
    explicit VisitorPushes(NetworkingVisitorRepositoryProxy& owner) : _owner(owner) { }

    // A push of the visit service's destination, from the message queue.
    void onPush(const infra::QueueMessageEvent& event);

    void userEnteredLocation(const std::shared_ptr<flashproxy::visit::RuntimeVisitorListFDTO>& data);
    void userLeftLocation(const std::shared_ptr<flashproxy::visit::RuntimeVisitorListFDTO>& data);
    void userEnteredVenue(const std::shared_ptr<flashproxy::visit::RuntimeVisitorListFDTO>& data);
    void userLeftVenue(const std::shared_ptr<flashproxy::visit::RuntimeVisitorListFDTO>& data);
    void userUpdated(const std::shared_ptr<flashproxy::visit::RuntimeVisitorListFDTO>& data);
    void repEnteredBooth(const std::shared_ptr<flashproxy::visit::RepFDTO>& data);
    void repLeftBooth(const std::shared_ptr<flashproxy::visit::RepFDTO>& data);

private:
    NetworkingVisitorRepositoryProxy& _owner;
};

} // namespace vx::attendee::networking
