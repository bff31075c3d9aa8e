#include "attendee/mainhall/view/events/LocationClickedEvent.h"

namespace vx::attendee::mainhall {

LocationClickedEvent::LocationClickedEvent(std::shared_ptr<const LocationButtonData> item, bool bubbles,
                                           bool cancelable)
    : Event(LOCATION_CLICKED, bubbles), locationButtonData(std::move(item)), _cancelable(cancelable)
{
}

std::unique_ptr<LocationClickedEvent> LocationClickedEvent::clone() const
{
    return std::make_unique<LocationClickedEvent>(locationButtonData, bubbles(), _cancelable);
}

} // namespace vx::attendee::mainhall
