// The user walk over the running client: every location of the sample's
// venue tree entered from the directory, every control of every screen
// pointed at and pressed (the halls' links, the top bar's, side menu's and
// settings' entries with them), every popup opened and closed again, each
// webcast's video watched for frames, and a log-out at the end.
#pragma once

#include "WalkDriver.h"
#include "WalkPeers.h"

#include <QElapsedTimer>
#include <QSet>
#include <QStringList>

#include <memory>

namespace vx::platform::logging {
class LogTarget;
}

namespace vx::walk {

class WalkReport;

class Walk {
public:
    // Presses stop when this much of the walk has passed; what is left is
    // noted, not failed, so that a walk stays within its test's time.
    static constexpr int PRESS_BUDGET_MS = 200'000;
    // How long the client may take to enter the event or a location.
    static constexpr int LOCATION_BOUND_MS = 30'000;
    // How long a webcast's video may take to show its first frame.
    static constexpr int FIRST_FRAME_BOUND_MS = 20'000;

    Walk(WalkDriver& driver, WalkReport& report, const QList<VenueLocation>& venue, bool phone);
    ~Walk();

    void run();

private:
    // The screen's checks and picture, then each of its controls pressed.
    void visit(const QString& screen, const QString& locationPK, int depth);
    // The checks of a screen just reached, and its picture.
    void arrive(const QString& screen, const QString& control);
    void pressAll(const QString& screen, const QString& locationPK, const QWidget* within, int depth);
    bool enter(const VenueLocation& location, const QString& screen);
    bool fullScreen() const;
    // After a press that made the window full screen, leaves it as a user would.
    void leaveFullScreen(const QString& screen, const QString& name);
    bool enterPK(const QString& pk, const QString& screen);
    // Closes the in-app web view when it lies over the frame; true when it did.
    bool closeWebView(const QString& screen);
    void restore(const QString& screen, const QString& locationPK, const QList<QWidget*>& popupsBefore,
                 bool menuBefore);
    void watchVideo(const QString& screen);
    void logOut();
    void checkLog(const QString& screen, const QString& control);
    void checkPlaceholder(const QString& screen, const QString& control);

    QString currentLocation() const;
    // Whether the location open now is the one of the key.
    bool isAt(const QString& pk) const;
    bool menuOpen() const;
    QString nameOf(const QString& pk) const;
    bool skipped(const Control& control) const;

    WalkDriver& _driver;
    WalkReport& _report;
    QList<VenueLocation> _venue;
    bool _phone;
    QSet<QString> _pressed;
    QSet<QString> _reached;
    QSet<QString> _visited; // whose controls were pressed
    QSet<QString> _watched;
    QElapsedTimer _clock;
    int _unpressed = 0;
    std::shared_ptr<platform::logging::LogTarget> _log;
    QStringList _errors;
};

} // namespace vx::walk
