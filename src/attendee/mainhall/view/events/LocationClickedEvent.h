#pragma once

#include "attendee/mainhall/view/events/LocationButtonData.h"
#include "platform/ui/Event.h"

#include <memory>

namespace vx::attendee::mainhall {

// A pressed hall link. Whoever raises it chooses whether it bubbles.
class LocationClickedEvent : public platform::ui::Event {
public:
    static inline const QString LOCATION_CLICKED =
        QStringLiteral("location_clicked_com.kestrova.attendee.mainhall.view.events.LocationClickedEvent");

    explicit LocationClickedEvent(std::shared_ptr<const LocationButtonData> item, bool bubbles = false,
                                  bool cancelable = false);

    bool cancelable() const { return _cancelable; }
    std::unique_ptr<LocationClickedEvent> clone() const;

    std::shared_ptr<const LocationButtonData> locationButtonData;

private:
    bool _cancelable;
};

} // namespace vx::attendee::mainhall
