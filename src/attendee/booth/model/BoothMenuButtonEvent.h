#pragma once

#include "platform/ui/Event.h"

#include <QString>
#include <any>

namespace vx::attendee::booth {

// A tapped entry of a booth menu or a row of the booth's information menu:
// its text, what it means (a stand code or a label type) and its value (a
// forum's key, or the row's label record).
class BoothMenuButtonEvent : public platform::ui::Event {
public:
    static inline const QString CLICKED = QStringLiteral("clicked_com.kestrova.attendee.booth.model.BoothMenuButtonEvent");

    BoothMenuButtonEvent(const QString& type, QString label, QString eventName, bool bubbles = false,
                         bool cancelable = false, std::any dataId = {})
        : Event(type, bubbles), label(std::move(label)), eventName(std::move(eventName)), dataId(std::move(dataId)),
          _cancelable(cancelable)
    {
    }

    // A copy for sending on: the same type, texts, value and flags.
    BoothMenuButtonEvent clone() const
    {
        return BoothMenuButtonEvent(type(), label, eventName, bubbles(), _cancelable, dataId);
    }

    bool cancelable() const { return _cancelable; }
    // The value as exactly T (a forum's key as QString, a row's label
    // record); null for a value of another kind, or none.
    template <typename T>
    const T* dataIdAs() const
    {
        return std::any_cast<T>(&dataId);
    }
    // The value as text (a forum's key); empty for any other kind of value.
    QString dataIdText() const
    {
        const auto* text = dataIdAs<QString>();
        return text ? *text : QString();
    }

    QString label;
    QString eventName;
    std::any dataId;

private:
    bool _cancelable = false;
};

} // namespace vx::attendee::booth
