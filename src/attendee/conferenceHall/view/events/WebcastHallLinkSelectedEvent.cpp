#include "attendee/conferenceHall/view/events/WebcastHallLinkSelectedEvent.h"

#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"

namespace vx::attendee::conferenceHall {

WebcastHallLinkSelectedEvent::WebcastHallLinkSelectedEvent(
    const QString& type, std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO> selectedHallLink,
    bool bubbles)
    : Event(type, bubbles), _selectedHallLink(std::move(selectedHallLink))
{
}

std::unique_ptr<WebcastHallLinkSelectedEvent> WebcastHallLinkSelectedEvent::clone() const
{
    return std::make_unique<WebcastHallLinkSelectedEvent>(type(), _selectedHallLink, bubbles());
}

QString WebcastHallLinkSelectedEvent::toString() const
{
    return QStringLiteral("[WebcastHallLinkSelectedEvent selectedHallLink=%1]")
        .arg(_selectedHallLink ? _selectedHallLink->webcastPK : QStringLiteral("null"));
}

} // namespace vx::attendee::conferenceHall
