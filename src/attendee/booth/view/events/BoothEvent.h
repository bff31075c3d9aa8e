/*
 * Carries a stand entry with a pointer or click event, so that a listener can read the entry's
 * code and key without knowing the button. The entry is shared and const, so listeners cannot
 * change it.
 */
#pragma once

#include "attendee/infra/view/components/BoothMenuButtonData.h"
#include "platform/ui/Event.h"

#include <memory>

namespace vx::attendee::booth {

// A tap on (or the pointer over) one stand entry, carrying the entry.
class BoothEvent : public platform::ui::Event {
public:
    static inline const QString& ROLL_OVER = BoothMouseEventNames::ROLL_OVER;
    static inline const QString& ROLL_OUT = BoothMouseEventNames::ROLL_OUT;
    static inline const QString& CLICK = BoothMouseEventNames::CLICK;

    BoothEvent(const QString& type, std::shared_ptr<const BoothMenuButtonData> entry, bool bubbles = false,
               bool cancelable = false)
        : Event(type, bubbles), data(std::move(entry)), _cancelable(cancelable)
    {
    }

    bool cancelable() const { return _cancelable; }
    // An event without an entry reads as an empty code, which matches no stand action.
    QString eventName() const { return data ? data->eventName : QString(); }
    QString dataId() const { return data ? data->dataId : QString(); }

    std::shared_ptr<const BoothMenuButtonData> data;

private:
    bool _cancelable = false;
};

} // namespace vx::attendee::booth
