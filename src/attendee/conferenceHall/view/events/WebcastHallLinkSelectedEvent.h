#pragma once

#include "platform/ui/Event.h"

#include <memory>

namespace vx::flashproxy::webcastsummary {
struct WebcastHallLinkFDTO;
}

namespace vx::attendee::conferenceHall {

// What a webcast row raises besides its selection, on both devices' rows.
struct WebcastRowEvents {
    // A tap on the row's viewed indicator; bubbles.
    static inline const QString VISITED_CHECKBOX_CLICKED = QStringLiteral("VISITED_CHECKBOX_CLICKED");
};

// A row asks to open its webcast.
class WebcastHallLinkSelectedEvent : public platform::ui::Event {
public:
    static inline const QString EVENT_SELECTED = QStringLiteral("eventSelected");

    WebcastHallLinkSelectedEvent(const QString& type,
                                 std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO> selectedHallLink,
                                 bool bubbles = true);

    const std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO>& selectedHallLink() const
    {
        return _selectedHallLink;
    }
    std::unique_ptr<WebcastHallLinkSelectedEvent> clone() const;
    QString toString() const;

private:
    std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO> _selectedHallLink;
};

} // namespace vx::attendee::conferenceHall
