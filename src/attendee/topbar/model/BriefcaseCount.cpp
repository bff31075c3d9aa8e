#include "attendee/topbar/model/BriefcaseCount.h"

namespace vx::attendee::topbar {

void BriefcaseCount::setUnread(int unread)
{
    _counted.clear();
    _unnamed = std::max(0, unread);
}

bool BriefcaseCount::added(qint64 conversationId, bool read, const QString& type)
{
    if (read || type != NOTE || _counted.contains(conversationId))
        return false;
    _counted.insert(conversationId);
    return true;
}

void BriefcaseCount::removed(qint64 conversationId, bool read, const QString& type)
{
    if (!read && type == NOTE)
        forget(conversationId);
}

void BriefcaseCount::viewed(qint64 conversationId, const QString& type)
{
    if (type == NOTE)
        forget(conversationId);
}

// A note the pushes never counted may be one of the first answer's.
void BriefcaseCount::forget(qint64 conversationId)
{
    if (_counted.remove(conversationId))
        return;
    if (_unnamed > 0)
        --_unnamed;
}

} // namespace vx::attendee::topbar
