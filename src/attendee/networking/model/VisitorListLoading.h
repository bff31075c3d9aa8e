#pragma once

#include <QString>

#include <memory>

namespace vx::flashproxy::visit {
class GetOfflineVisitorsHandlerInterface;
struct RuntimeVisitorListFDTO;
} // namespace vx::flashproxy::visit
namespace vx::infra {
class CheckArrayCollection;
struct SoftErrorPayload;
}

namespace vx::attendee::networking {

class NetworkingVisitorRepositoryProxy;

// Loads the venue's and the location's lists: the reset that the first user
// starts (both first chunks, then the sort and the registration for pushes),
// the next chunks, and the clear when the last user leaves. A reset whose
// list call fails is given up; a clear drops the cleared lists' answers still
// out.
class VisitorListLoading {
public:
    explicit VisitorListLoading(NetworkingVisitorRepositoryProxy& owner) : _owner(owner) { }

    // The handler of one list call: hands the answer on unless the lists
    // were cleared after the call went out.
    class ListAnswer;

    std::shared_ptr<ListAnswer> answerHandler();
    // The same, for the offline people of the top-up.
    std::shared_ptr<flashproxy::visit::GetOfflineVisitorsHandlerInterface> offlinesHandler();
    void reset();
    void clear();
    void getNextChunk();
    void venueListAnswered(const std::shared_ptr<flashproxy::visit::RuntimeVisitorListFDTO>& result);
    void locationListAnswered(const std::shared_ptr<flashproxy::visit::RuntimeVisitorListFDTO>& result);
    // A list call that failed on the way, from the soft-error notification.
    void onSoftError(const std::shared_ptr<infra::SoftErrorPayload>& failed);

private:
    void requestVenueList(int first, int end);
    void requestLocationList(int first, int end);
    void listCallEnded();
    void checkResetTask(const QString& task);
    void finishReset();
    void abandonReset();
    void addOnlineVisitors(const flashproxy::visit::RuntimeVisitorListFDTO& result, infra::CheckArrayCollection& list);

    NetworkingVisitorRepositoryProxy& _owner;
};

} // namespace vx::attendee::networking
