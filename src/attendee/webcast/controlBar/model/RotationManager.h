#pragma once

#include "platform/runtime/DeviceKeys.h"
#include "platform/ui/Event.h"

#include <QString>

#include <optional>

namespace vx::attendee::webcast {

// The phone's screen orientation as the webcast sees it, over the runtime's
// orientation watch (on a desktop the window's shape, with the lock only
// recorded). Turning the screen without a lock holds the asked orientation
// until the device turns again (the window's shape changes); a lock holds
// it until released.
class RotationManager : public platform::ui::EventDispatcher {
public:
    static inline const QString CONTROLLED_ORIENTATION_EVENT = QStringLiteral("CONTROLLED_ORIENTATION_EVENT");
    static inline const QString PORTRAIT = QStringLiteral("portrait");
    static inline const QString LANDSCAPE = QStringLiteral("landscape");

    static RotationManager& instance()
    {
        static RotationManager manager;
        return manager;
    }

    QString orientation() const { return nameOf(current()); }
    bool isLandscape() const { return current() == platform::runtime::Orientation::Landscape; }
    bool locked() const { return watch().lock().has_value(); }
    // Turns the screen; raises CONTROLLED_ORIENTATION_EVENT when it changed.
    void setOrientation(const QString& orientationName, bool lock)
    {
        const auto asked = orientationName == LANDSCAPE ? platform::runtime::Orientation::Landscape
                                               : platform::runtime::Orientation::Portrait;
        _applying = true;
        if (lock) {
            watch().lockTo(asked);
            _turned.reset();
        } else {
            watch().unlock();
            if (asked != watch().aspectOrientation())
                _turned = asked;
            else
                _turned.reset();
        }
        _applying = false;
        report();
    }
    // Back to a portrait, unlocked screen (tests, a new session).
    void reset()
    {
        watch().reset();
        _turned.reset();
        _reported = current();
    }

private:
    RotationManager()
    {
        QObject::connect(&watch(), &platform::runtime::OrientationWatch::orientationChanged, [this] {
            if (_applying) return;
            // The device turned: an unlocked turn made from code gives way.
            _turned.reset();
            report();
        });
    }
    static platform::runtime::OrientationWatch& watch() { return platform::runtime::OrientationWatch::instance(); }
    static QString nameOf(platform::runtime::Orientation o)
    {
        return o == platform::runtime::Orientation::Landscape ? LANDSCAPE : PORTRAIT;
    }
    platform::runtime::Orientation current() const
    {
        if (const auto lock = watch().lock()) return *lock;
        return _turned.value_or(watch().orientation());
    }

    // Tells the listeners when the orientation they last heard of changed.
    void report()
    {
        if (current() == _reported) return;
        _reported = current();
        dispatchEvent(CONTROLLED_ORIENTATION_EVENT);
    }

    std::optional<platform::runtime::Orientation> _turned;
    platform::runtime::Orientation _reported = platform::runtime::Orientation::Portrait;
    bool _applying = false;
};

} // namespace vx::attendee::webcast
