#pragma once

#include "platform/ui/Event.h"

#include <QString>
#include <memory>

namespace vx::flashproxy::location {
struct SponsorFDTO;
}

namespace vx::attendee {

// A tap on a sponsor that has a link. It bubbles up to the screen that owns
// the sponsor, which opens the link.
class SponsorClickedEvent : public platform::ui::Event {
public:
    static inline const QString SPONSOR_CLICKED = QStringLiteral("SPONSOR_CLICKED");

    explicit SponsorClickedEvent(std::shared_ptr<flashproxy::location::SponsorFDTO> sponsor, bool bubbles = true)
        : Event(SPONSOR_CLICKED, bubbles), sponsor(std::move(sponsor))
    {
    }

    std::shared_ptr<flashproxy::location::SponsorFDTO> sponsor;
};

} // namespace vx::attendee
