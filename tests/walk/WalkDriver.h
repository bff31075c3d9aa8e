// The walk's hand and eye on the client's window: it finds the controls the
// window shows, points at and presses them with real pointer and key events
// sent to the top-level window, and looks at what the window shows (veils,
// alerts, controls out of the window, blank pictures), keeping a picture of
// every screen in the gallery.
#pragma once

#include "ScreenChecks.h"

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QAbstractScrollArea;
class QWindow;
QT_END_NAMESPACE

namespace vx::mobile {
class MobileAttendee;
}

namespace vx::platform::ui {
class StageHost;
}



namespace vx::walk {

class WalkReport;
class ReleaseWatch;
class DirectoryCloseWatch;

// A control on screen.
struct Control {
    QPointer<QWidget> widget; // what takes the press (a list's viewport for its rows)
    QRectF full;              // in window coordinates
    QRectF shown;             // the part its parents do not clip
    QPointF point;            // where it is pressed: a point of it nothing covers
    QString name;             // for messages: its kind and what it says
    QString key;              // this control, found again after the screen is rebuilt
    bool reachable = false;   // nothing covers it at `point`
    bool field = false;       // takes typed text
    bool chosen = false;      // an entry already chosen in its list
    bool passesPresses = false; // shows as a control, yet the mouse goes through it
    // The list it lies beyond the fold of: a person scrolls it into view first.
    QPointer<QAbstractScrollArea> fold;
    // The list whose edge cuts through it: a person scrolls it whole first.
    QPointer<QAbstractScrollArea> cut;
};

// The client's window as the walk's eye sees it: the stage drawn scaled in
// the window, the popups it opened drawn with it, and the views placed over it.
class StageSurface : public Surface {
public:
    StageSurface(platform::ui::StageHost& host, QWidget& stage);
    QRectF toWindow(const QWidget* widget, const QRectF& local) const override;
    QWidget* widgetAt(QPointF windowPoint) const override;

private:
    platform::ui::StageHost& _host;
    QWidget& _stage;
};

class WalkDriver {
public:
    // How long a veil or busy indicator may stay up.
    static constexpr int VEIL_BOUND_MS = 30'000;

    // The client is the host's stage.
    WalkDriver(mobile::MobileAttendee& client, platform::ui::StageHost& host, WalkReport& report,
               QString galleryDirectory);
    ~WalkDriver();

    // The top-level window the events go to.
    QWidget* window() const;
    // The one mapping from a widget's coordinates to the window's.
    QPointF toWindow(const QWidget* widget, QPointF local) const;
    QRectF toWindow(const QWidget* widget, const QRectF& local) const;
    // Window pixels per stage pixel.
    qreal scale() const;
    // The widget the window hands a press at the point to.
    QWidget* widgetAt(QPointF windowPoint) const;

    void hover(QPointF windowPoint);
    void press(QPointF windowPoint);
    void press(const Control& control);
    // The widget that took the last press's release, as the window handed
    // it on and up the parents; null when none took it or it has gone since.
    QWidget* releasedOn() const;
    // The widget that the last press went to first.
    QWidget* pressedOn() const;
    // What took the last press on a control, as it was then, when the window
    // handed it to anything but the control or a part of it; else empty.
    QString pressWentPast() const;
    // Whether `inner` is `outer` or lies in it, across windows: a control's
    // own popup (a combo box's list) is a window of its own, still its child.
    static bool within(const QWidget* inner, const QWidget* outer);
    // Presses, moves in steps and lets go.
    void drag(QPointF from, QPointF to);
    // Turns the wheel under the point, a notch a step: down for positive steps.
    void wheel(QPointF windowPoint, int steps);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // What has the keyboard: within the stage, the widget the scene gives it to.
    QWidget* focusWidget() const;
    // Types the text into what has the keyboard's focus.
    void type(const QString& text);
    // Runs the client for a while in real time.
    void pause(int ms);
    bool waitUntil(const std::function<bool()>& done, int ms);

    // The controls shown within the widget (the whole stage by default),
    // in the order of the widget tree; only reachable ones unless all, and
    // those beyond a list's fold too when folded.
    QList<Control> controls(const QWidget* within = nullptr, bool all = false, bool folded = false) const;
    // Scrolls the list the control lies folded in with the wheel, as a
    // person does, until it shows whole or the list goes no further; the
    // control found again within the widget, or nothing if it stays out of
    // view; ignored tells a list that the wheel did not move short of its end.
    std::optional<Control> scrollInto(const Control& control, const QWidget* within, bool& ignored);
    // The windows of their own open over the stage (drop-down lists, menus).
    QList<QWidget*> windows() const;
    const StageSurface& surface() const { return _surface; }
    // The first reachable control whose name matches.
    std::optional<Control> find(const QRegularExpression& name, const QWidget* within = nullptr) const;

    // The veil or busy indicator that shows now, or empty.
    QString veil() const;
    // Waits for the veil to go, and for the tablet's directory to close
    // where a move set that off; a failure after the veil's bound.
    bool settle(const QString& screen, const QString& control);
    // The tablet's directory closes itself a moment after a location change
    // (or a refused one) that found it open, even when opened again since:
    // waits until it has. True when a close was due, so that what was read
    // of the screen before may be gone.
    bool awaitDirectoryClose();
    // Fails on every error alert shown, and closes it as every information.
    void checkAlerts(const QString& screen, const QString& control);
    // An alert in a window that is not modal: an information (a success
    // told, a note), no error.
    static bool isInformation(const QWidget* alert);
    // Fails on controls out of the window or cut off by it.
    void checkBounds(const QString& screen, const QList<Control>& controls);
    // Fails on texts the screen shows that cannot be read: in nearly their
    // background's colour, or cut by their box.
    void checkTexts(const QString& screen, const QImage& picture, const QWidget* within = nullptr);
    // Waits out "Loading…" and "Buffering…" texts; fails on those that stay.
    void checkProgress(const QString& screen, const QString& control);
    // The window's picture; a failure when it is all one colour.
    QImage look(const QString& screen);
    // Saves the window's picture as the gallery's next screen.
    void shoot(const QString& screen);

    // The popups open now, bottom first.
    QList<QWidget*> popups() const;
    // Closes the popup through its own buttons, or Escape; false when it stays.
    bool closePopup(QWidget* popup, const QString& screen);
    static QString describe(const QWidget* widget);
    // The key the listing gives a widget as a control.
    static QString keyOf(const QWidget* widget);

    mobile::MobileAttendee& client() const { return _client; }
    // Widgets out of the window or under others by design: the phone's
    // main area slid aside by its open menu, the menu under the closed main area.
    bool exempt(const QWidget* widget) const;

private:
    // Presses at the point, meant for `aimed`: whether the press reached it is told then.
    void press(QPointF windowPoint, const QWidget* aimed);
    void addControl(QList<Control>& out, QWidget* widget, const QRectF& local, const QString& name,
                    const QString& key) const;
    QRectF clipped(const QWidget* widget, const QRectF& rect) const;

    mobile::MobileAttendee& _client;
    platform::ui::StageHost& _host;
    WalkReport& _report;
    QString _gallery;
    int _shots = 0;
    StageSurface _surface;
    std::unique_ptr<ReleaseWatch> _releases;
    std::unique_ptr<DirectoryCloseWatch> _directoryCloses;
};

} // namespace vx::walk
