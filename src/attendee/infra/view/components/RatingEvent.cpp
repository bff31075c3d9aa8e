#include "attendee/infra/view/components/RatingEvent.h"

#include <cmath>

namespace vx::attendee {

RatingEvent::RatingEvent(const QString& type, int rating, double targetId, const QString& targetPK,
                         const QString& targetType, const QString& targetHolderPk, bool isVideoFile)
    : Event(type, !std::isnan(targetId) || !targetPK.isNull()),
      rating(rating),
      targetId(targetId),
      targetPK(targetPK),
      targetType(targetType),
      targetHolderPk(targetHolderPk),
      isVideoFile(isVideoFile)
{
}

std::unique_ptr<RatingEvent> RatingEvent::clone() const
{
    return std::make_unique<RatingEvent>(type(), rating, targetId, targetPK, targetType, targetHolderPk, isVideoFile);
}

} // namespace vx::attendee
