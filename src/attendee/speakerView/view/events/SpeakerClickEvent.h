#pragma once

#include "platform/ui/Event.h"

#include <memory>

namespace vx::flashproxy::event {
struct SpeakerFDTO;
}

namespace vx::attendee::speakerView {

// A tap on a speaker card, tile or row; bubbles to the screen's mediator,
// which answers with CLOSE_SPEAKER and SHOW_SPEAKER.
class SpeakerClickEvent : public platform::ui::Event {
public:
    static inline const QString SPEAKER_CLICKED = QStringLiteral("SPEAKER_CLICKED");

    SpeakerClickEvent(const QString& type, std::shared_ptr<flashproxy::event::SpeakerFDTO> speaker, bool bubbles = true)
        : Event(type, bubbles, speaker), speaker(std::move(speaker))
    {
    }
    // The copy keeps type and speaker and bubbles.
    SpeakerClickEvent clone() const { return SpeakerClickEvent(type(), speaker); }

    std::shared_ptr<flashproxy::event::SpeakerFDTO> speaker;
};

} // namespace vx::attendee::speakerView
