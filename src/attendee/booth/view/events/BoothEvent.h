#pragma once

#include "attendee/infra/view/components/BoothMenuButtonData.h"
#include "platform/ui/Event.h"

#include <memory>

// The suffix names a class path that is not this event's own; it is kept as it travels.
#define VX_BOOTH_EVENT_POSTFIX "_com.kestrova.attendee.booth.view.events.BoothMouseEvent"

namespace vx::attendee::booth {

// A tap on (or the pointer over) one stand entry, carrying the entry.
class BoothEvent : public platform::ui::Event {
public:
    static inline const QString ROLL_OVER = QStringLiteral("roll_over" VX_BOOTH_EVENT_POSTFIX);
    static inline const QString ROLL_OUT = QStringLiteral("roll_out" VX_BOOTH_EVENT_POSTFIX);
    static inline const QString CLICK = QStringLiteral("click" VX_BOOTH_EVENT_POSTFIX);

    BoothEvent(const QString& type, std::shared_ptr<const BoothMenuButtonData> entry, bool bubbles = false,
               bool cancelable = false)
        : Event(type, bubbles), data(std::move(entry)), _cancelable(cancelable)
    {
    }

    bool cancelable() const { return _cancelable; }
    QString eventName() const { return data ? data->eventName : QString(); }
    QString dataId() const { return data ? data->dataId : QString(); }

    std::shared_ptr<const BoothMenuButtonData> data;

private:
    bool _cancelable = false;
};

} // namespace vx::attendee::booth
