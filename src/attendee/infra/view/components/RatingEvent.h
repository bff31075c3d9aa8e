#pragma once

#include "platform/ui/Event.h"

#include <QString>
#include <QtNumeric>
#include <memory>

namespace vx::attendee {

// A vote of one to five stars. The widget's own event names no item and
// stays on the widget; a row re-dispatches it naming its item, and then it
// bubbles up to the list's owner.
class RatingEvent : public platform::ui::Event {
public:
    static inline const QString RATING_EVENT = QStringLiteral("ratingEvent");

    RatingEvent(const QString& type, int rating, double targetId = qQNaN(), const QString& targetPK = {},
                const QString& targetType = {}, const QString& targetHolderPk = {}, bool isVideoFile = false);

    int rating;
    double targetId;
    QString targetPK;       // null when the item is named by its id
    QString targetType;     // a booth label type, or null
    QString targetHolderPk; // the booth holding the item, or null
    bool isVideoFile;

    std::unique_ptr<RatingEvent> clone() const;
};

} // namespace vx::attendee
