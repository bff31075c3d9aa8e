#pragma once

#include "platform/ui/Event.h"

#include <QString>

namespace vx::attendee::webcast {

// The phone's screen orientation as the webcast sees it. On a desktop the
// orientation follows what the screen is told (or the window's aspect, told
// by the shell); the lock asked for is recorded.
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

    const QString& orientation() const { return _orientation; }
    bool isLandscape() const { return _orientation == LANDSCAPE; }
    bool locked() const { return _locked; }
    // Turns the screen; raises CONTROLLED_ORIENTATION_EVENT when it changed.
    void setOrientation(const QString& aspect, bool lock)
    {
        _locked = lock;
        if (aspect == _orientation) return;
        _orientation = aspect;
        dispatchEvent(CONTROLLED_ORIENTATION_EVENT);
    }
    // Back to a portrait, unlocked screen (tests, a new session).
    void reset()
    {
        _orientation = PORTRAIT;
        _locked = false;
    }

private:
    RotationManager() = default;
    QString _orientation = PORTRAIT;
    bool _locked = false;
};

} // namespace vx::attendee::webcast
