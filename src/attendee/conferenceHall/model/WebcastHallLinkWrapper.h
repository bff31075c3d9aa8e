#pragma once

#include <memory>

namespace vx::flashproxy::webcastsummary {
struct WebcastHallLinkFDTO;
}

namespace vx::attendee::conferenceHall {

// One webcast of a list. The popups a row opens get this very webcast
// record and change it in place.
struct WebcastHallLinkWrapper {
    WebcastHallLinkWrapper(std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO> webcast,
                           bool isRatingEnabled, bool isRatingVisible)
        : webcast(std::move(webcast)), isRatingEnabled(isRatingEnabled), isRatingVisible(isRatingVisible)
    {
    }

    std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO> webcast;
    bool isRatingEnabled = false; // the attendee may vote
    bool isRatingVisible = false; // the venue shows ratings at all
};

} // namespace vx::attendee::conferenceHall
