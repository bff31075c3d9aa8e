/*
 * Defines the event that brings a cue point to its handler, holding the cue point by value so that
 * it stays readable without its sender.
 */
#pragma once

#include "platform/ui/Event.h"
#include "player/TimelineMetadata.h"

namespace vx::attendee::webcast {

// Carries one cue point from the video container to the cue-point dispatcher.
class OSMFCuePointEvent : public platform::ui::Event {
public:
    static inline const QString OSMF_CUE_POINT_EVENT = QStringLiteral("OSMF_CUE_POINT_EVENT");

    explicit OSMFCuePointEvent(QString type, player::CuePoint cuePoint = {},
                               QString typeName = QStringLiteral("cuePoint"))
        : Event(std::move(type)), cuePoint(std::move(cuePoint)), typeName(std::move(typeName))
    {
    }

    // Builds a new event from these three values; nothing else of this one is carried over.
    OSMFCuePointEvent clone() const { return OSMFCuePointEvent(type(), cuePoint, typeName); }

    player::CuePoint cuePoint;
    QString typeName;
};

} // namespace vx::attendee::webcast
