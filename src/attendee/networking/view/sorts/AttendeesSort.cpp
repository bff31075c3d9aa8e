#include "attendee/networking/view/sorts/AttendeesSort.h"

#include "common/networking/model/interfaces/NetworkingVisitorRepositoryI.h"

namespace vx::attendee::networking {

int AttendeesSort::compare(const QVariant& a, const QVariant& b) const
{
    const double first = a.toDouble();
    const double second = b.toDouble();
    if (first == 0 && second == 0)
        return 0;
    if (first == 0)
        return 1;
    if (second == 0)
        return -1;
    const int firstScore = _repository->isVisitorOnLocationBySessionSuffix(first) ? 10 : 0;
    const int secondScore = _repository->isVisitorOnLocationBySessionSuffix(second) ? 10 : 0;
    if (firstScore != secondScore)
        return firstScore > secondScore ? -1 : 1;
    if (first == second)
        return 0;
    return first > second ? -1 : 1;
}

} // namespace vx::attendee::networking
