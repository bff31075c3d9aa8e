// The walk's eye, usable on any top-level widget: what a press there did
// (a change of the screen, a window opened, a signal from outside such as a
// remote call), and what is wrong with what the window shows (a popup with
// nothing in it, text in nearly its background's colour, text cut by its
// box, a control outside the window, a video that is covered, black or
// still). The walk uses it on the client's window; its own test uses it on
// small screens with faults put in on purpose.
#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace vx::walk {

// A top-level window as the user sees it: how its widgets map onto it, what
// a press at a point reaches, and its picture.
class Surface {
public:
    explicit Surface(QWidget* window) : _window(window) {}
    virtual ~Surface() = default;

    QWidget* window() const { return _window; }
    // A widget's rectangle in the window's coordinates.
    virtual QRectF toWindow(const QWidget* widget, const QRectF& local) const;
    // The widget a press at the point goes to.
    virtual QWidget* widgetAt(QPointF windowPoint) const;
    // The window as the screen shows it now, other windows over it included,
    // read from the display server where there is one; else as it draws itself.
    QImage picture() const;
    // A window's own picture the same way (a drop-down list's).
    static QImage pictureOf(const QWidget* window);
    // Whether a press at the point reaches the widget or one inside it.
    bool reaches(const QWidget* widget, QPointF windowPoint) const;
    // Whether nothing else lies over the widget at the point: a press there
    // reaches it, one inside it, or an ancestor it lets presses through to.
    bool shows(const QWidget* widget, QPointF windowPoint) const;

private:
    QWidget* _window;
};

// Pixel thresholds of the eye: a pixel has changed when a channel moved by
// more than this.
constexpr int CHANGE_TOLERANCE = 24;

// The points of the rectangle (window coordinates) where two pictures differ.
int changedPixels(const QImage& before, const QImage& after, const QRect& area, const QImage* ignore = nullptr);

// The visible windows of the application besides the given one: drop-down
// lists, menus and dialogs that open as windows of their own.
QList<QWidget*> otherWindows(const QWidget* besides);

// What a press did, watched from just before it (the pointer already over
// the control, so that its hover look is no effect) to just after.
class PressWatch {
public:
    explicit PressWatch(const Surface& surface) : _surface(surface) {}

    // A state outside the screen whose change is an effect of its own: the
    // remote calls sent, the location, the addresses handed to the gate.
    void addSignal(const QString& name, std::function<QString()> state);
    // Forget what moves on its own: the screen changed.
    void resetNoise();
    // Learns what moves on its own (videos, tickers, caret) over a while,
    // pumping the event loop: a picture every tenth of a second.
    void learnNoise(int ms);
    // What shows there moves on its own (a video).
    void ignore(const QRect& area);

    // Just before the press on `control`, which lies at `area` of the
    // window: what changes inside it alone (a focus frame, a pressed look)
    // is no effect, unless the control is one that turns on and off.
    void before(const QWidget* control, const QRectF& area);
    // The effect seen since `before`, named; empty when there was none.
    QString after();
    // The window that opened since `before`, or none.
    QList<QWidget*> opened() const { return _opened; }
    // The last picture taken.
    const QImage& lastPicture() const { return _after; }

    // What the watch looks for, for the failure of a press without any.
    static QString expected();

private:
    struct Signal {
        QString name;
        std::function<QString()> state;
        QString before;
    };
    void addNoise(const QImage& a, const QImage& b);

    const Surface& _surface;
    QList<Signal> _signals;
    QImage _noise; // 8-bit mask, window-sized: 255 where the screen moves on its own
    QImage _before;
    QImage _after;
    QList<QPointer<QWidget>> _windowsBefore;
    QList<QWidget*> _opened;
    QPointer<const QWidget> _control;
    QRect _area;
    bool _disabled = false;
    int _turned = -1; // a toggle's state before, or -1
};

// A popup's content: something drawn in its rectangle, outside the given
// rectangles (its closing controls, its title), other than its own
// background. False for a popup with nothing to show.
bool hasContent(const QImage& picture, const QRect& area, const QList<QRect>& besides = {});
// A window's own title and header bars, the parts of it that are no content:
// its visible widgets named as a title or a header, except those that scroll
// with its content (a forum message's header is what the forum shows).
QList<const QWidget*> titleBars(const QWidget* window);
// Whether a popup tells where it stands in a status line of its own
// ("Searching...", "No results found"): a window that says it found
// nothing shows what it has to show.
bool saysWhereItStands(const QWidget* popup);

// The contrast ratio (1 to 21) between two colours, as for readable text.
double contrast(QRgb a, QRgb b);
// Text whose contrast to its background is below this is unreadable.
constexpr double LEAST_TEXT_CONTRAST = 1.8;

struct TextFault {
    QPointer<QWidget> widget;
    QString text;
    QString what;
};
// The texts the window shows that a user cannot read: drawn in nearly the
// colour of what lies behind them, or cut by their box.
QList<TextFault> unreadableTexts(const Surface& surface, const QImage& picture, const QWidget* within = nullptr);

// Whether a shown widget under the root is drawn partly or wholly
// transparent by an opacity effect: a fade not yet ended (or one about to
// begin), whose texts read pale or not at all until it has.
bool fadingPart(const QWidget* root);

// What the widget and its children draw, on nothing, each at its place in
// the widget. A widget with an effect (a drop-down list's shadow) renders
// nothing at all through the toolkit's render: its effects are off while it
// is drawn, but for a fade that has left it unseen.
QImage ownPicture(QWidget* widget);

// Where a rectangle lies with respect to the window: empty when inside.
QString outsideWindow(const Surface& surface, const QRectF& shown);

// A video's area as the user sees it: the points of the view that nothing
// covers (on a grid), in window coordinates.
QList<QPointF> uncoveredPoints(const Surface& surface, const QWidget* video, int step = 8);
// What is wrong with a video that should play, from two pictures taken
// some time apart: covered, black, or still; empty when it plays.
QString videoFault(const Surface& surface, const QWidget* video, const QImage& first, const QImage& second);

} // namespace vx::walk
