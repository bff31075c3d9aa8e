#pragma once

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QGraphicsScene;
class QPainter;
class QWidget;
QT_END_NAMESPACE

namespace vx::platform::ui {

class StageProxy;
class StageView;

// A widget that paints every pixel of its rectangle and changes often (a
// video's pictures) and is one of these: when only it changed and nothing of
// the stage lies over it, the host draws it straight into the window at the
// window's scale instead of through the stage's picture, so that its picture
// is scaled once and nothing around it is drawn again.
class DrawnInPlace {
public:
    virtual ~DrawnInPlace() = default;
    // Paints `part` (the widget's coordinates) through the painter given,
    // whose origin is the widget's and whose clip is the part.
    virtual void drawInPlace(QPainter& painter, const QRect& part) const = 0;

protected:
    DrawnInPlace() = default;
    DrawnInPlace(const DrawnInPlace&) = default;
    DrawnInPlace& operator=(const DrawnInPlace&) = default;
};

// The desktop window that shows a device's stage. The stage widget is laid
// out at the device's stage size and drawn as a whole, scaled to fit the
// window with its aspect kept (bars fill the rest) and rescaled whenever the
// window changes size; input is mapped to match. Popups that stage widgets
// open as windows of their own are drawn scaled in place with the stage.
// A widget that cannot be drawn into the scaled stage (a native view such as
// a browser) is placed over the window instead, at the place of its stage
// rectangle (placeOver).
//
// The host does not own the stage widget: it lends it back, unshown, when it
// goes, so the stage must outlive it or leave it first.
class StageHost : public QObject {
    Q_OBJECT
public:
    StageHost(QWidget* stage, QSize stageSize);
    ~StageHost() override;
    StageHost(const StageHost&) = delete;
    StageHost& operator=(const StageHost&) = delete;

    // The top-level window.
    QWidget* window() const;
    QWidget* stage() const { return _stage; }
    QSize stageSize() const { return _stageSize; }
    // Window pixels per stage pixel.
    qreal scale() const;

    // A device that turns (a phone): while the window is the other way round
    // from the stage given (wider than high for an upright stage), the stage
    // is laid out turned, its width and height swapped, so that it lays out
    // for the window's width instead of showing between bars; back the other
    // way it is laid out upright again. Off by default.
    void setTurnsWithWindow(bool turns);

    // A point or rectangle of any widget on the stage (the stage itself, its
    // children and the popups they opened) in the window's coordinates.
    QPointF toWindow(const QWidget* w, QPointF local) const;
    QRectF toWindow(const QWidget* w, const QRectF& local) const;

    // The host whose stage shows the widget, or none.
    static StageHost* of(const QWidget* w);
    // Whether the object is a host's window or its drawing surface: a press
    // there is passed on to the stage widget under it as a press of its own,
    // so filters that watch for presses outside a popup must let it by.
    static bool isHostSurface(const QObject* o);
    // The widget that has the keyboard: on a stage drawn in a host's window,
    // the stage's widget that the window hands its keys to, not the window.
    static QWidget* focusWidget();

    // Keeps `overlay` over the window at the place of `rect` (coordinates
    // of `anchor`, a widget on the stage), shown while the anchor shows;
    // `zoom` is told the scale at every placement, so that the overlay draws
    // its content at the stage's size. The overlay becomes a child of the
    // window; placing it again replaces its rectangle, an empty rectangle
    // hides it until the next placement.
    void placeOver(QWidget* overlay, const QWidget* anchor, const QRect& rect, std::function<void(qreal)> zoom = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window rescales the stage when it changes size.
    friend class StageView;
    struct Overlay {
        QPointer<QWidget> widget;
        QPointer<const QWidget> anchor;
        QRect rect;
        std::function<void(qreal)> zoom;
    };

    void rescale();
    void turnToWindow(QSizeF room);
    void placeOverlays();
    void place(const Overlay& overlay);

    QPointer<QWidget> _stage;
    QSize _stageSize;
    QSize _givenSize; // the stage's size as given, before any turn
    bool _turns = false;
    std::unique_ptr<QGraphicsScene> _scene;
    std::unique_ptr<StageView> _view;
    StageProxy* _proxy = nullptr;
    std::vector<Overlay> _overlays;
};

} // namespace vx::platform::ui
