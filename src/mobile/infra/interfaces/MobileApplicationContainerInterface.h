#pragma once

#include "mobile/infra/LaunchLink.h"

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::mobile {

class MobileApplicationInterface;

// The application object as the access layer reaches it: it makes device
// frames, starts an event, and offers the services that belong to the whole
// application (popups, orientation, the application-wide event source).
class MobileApplicationContainerInterface {
public:
    virtual ~MobileApplicationContainerInterface() = default;

    // A new phone or tablet frame, by isPhone of the access layer; the frame's
    // widget has no parent yet.
    virtual MobileApplicationInterface* createApplicationInstance() = 0;
    // Sends START_UP for the running frame with the launch keys.
    virtual void startup(const LaunchKeysPtr& keys) = 0;
    // Takes down what the application object added (a floated text box).
    virtual void clearApplication() = 0;
    // The edition's display name ("Halvoria") and path ("attendee").
    virtual QString appName() const = 0;
    virtual QString appPath() const = 0;

    // Closes every open popup window, the last opened first.
    virtual void removeAllPopups() = 0;
    // Turns a phone to portrait and locks it there.
    virtual void lockPortrait() = 0;
    // Hands a Yammer token to the feed waiting on the application's event source.
    virtual void dispatchYammerToken(const QString& token) = 0;
    // Shows the log view as a popup over the application (not modal, centred) or takes it down.
    virtual void showLoggerPopup(QWidget* loggingView) = 0;
    virtual void hideLoggerPopup(QWidget* loggingView) = 0;
};

} // namespace vx::mobile
