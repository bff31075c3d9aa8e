#pragma once

#include <QVariant>

namespace vx::common::networking {
class NetworkingVisitorRepositoryI;
}

namespace vx::attendee::networking {

// The order of the online list: visitors on the current location first, then
// the larger session suffix first; an empty slot (0) last.
class AttendeesSort {
public:
    explicit AttendeesSort(const common::networking::NetworkingVisitorRepositoryI& repository)
        : _repository(&repository)
    {
    }

    int compare(const QVariant& a, const QVariant& b) const;
    int operator()(const QVariant& a, const QVariant& b) const { return compare(a, b); }

private:
    const common::networking::NetworkingVisitorRepositoryI* _repository;
};

} // namespace vx::attendee::networking
