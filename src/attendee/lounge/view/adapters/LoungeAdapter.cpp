/*
 * Reads the lounge's placeholders from the template record, which each getter fetches anew through
 * refData(), and answers with an empty list, a null point or NaN when there is no record of the
 * lounge's type.
 */
#include "attendee/lounge/view/adapters/LoungeAdapter.h"

#include "attendee/infra/view/templates/MovieClipBase.h"

namespace vx::attendee::lounge {

QStringList LoungeAdapter::brandingPrimaryColorObjects() const
{
    const auto record = refData();
    return record ? record->brandingPrimaryColorObjects : QStringList();
}

QStringList LoungeAdapter::brandingSecondaryColorObjects() const
{
    const auto record = refData();
    return record ? record->brandingSecondaryColorObjects : QStringList();
}

QPointF LoungeAdapter::sponsorsPH() const
{
    const auto record = refData();
    return record && record->sponsorsPH ? QPointF(record->sponsorsPH->pos()) : QPointF();
}

qreal LoungeAdapter::sponsorsWidth() const
{
    const auto record = refData();
    // NaN stands for "no width", so 0 stays a real value; test it with qIsNaN, as NaN equals
    // nothing.
    return record ? record->sponsorsWidth : qQNaN();
}

qreal LoungeAdapter::sponsorsHeight() const
{
    const auto record = refData();
    return record ? record->sponsorsHeight : qQNaN();
}

} // namespace vx::attendee::lounge
