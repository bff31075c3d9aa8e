#pragma once

#include "common/whiteBoard/model/DrawAction.h"
#include "common/whiteBoard/view/WhiteBoardShapes.h"
#include "platform/logging/Log.h"
#include "platform/ui/Component.h"
#include "platform/ui/AlphaPart.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSet>
#include <optional>

namespace vx::common::whiteBoard {


// A pointer event on the board, at a position in board units.
class BoardPointerEvent : public platform::ui::Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* MOUSE_OVER = "mouseOver";

    BoardPointerEvent(const QString& type, QPointF position, bool buttonDown)
        : Event(type), position(position), buttonDown(buttonDown)
    {
    }

    QPointF position;
    bool buttonDown = false;
};

// The white rectangle that hides the slide beneath the drawings.
class WhiteScreen : public platform::ui::AlphaPart {
    Q_OBJECT
public:
    explicit WhiteScreen(QObject* parent = nullptr) : AlphaPart(0, parent) {}
};

// The layer that takes pointer input on the board and reports it in board
// units.
class ShapeContainer : public platform::ui::Component {
    Q_OBJECT
public:
    using Component::Component;
    // Board units per widget pixel.
    void setUnitsPerPixel(qreal units) { _units = units; }
    QPointF lastPosition() const { return _last; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void report(const char* type, QPointF widgetPosition, bool buttonDown);

    qreal _units = 1;
    QPointF _last;
};

// The transparent drawing layer over the slide. Everything on it is drawn in
// the coordinates of the presenter's board (initialWidth by initialHeight),
// and one uniform scale fits that board into the parent without stretching
// it, centred horizontally. Shapes and labels are children of the canvas,
// named by their action's shape id; the action stack keeps their order for
// undoing and tells whether anything is drawn.
// What is drawn is kept in a picture at the view's size: every shape but the
// newest is drawn into it once, the newest over a copy of it, and a paint
// shows the copy. A paint draws a bounded number of points into the picture
// and leaves the rest to the next ones. A board holds a bounded number of shapes and points, far
// more than a presenter draws on one slide; what comes past them is dropped.
class WhiteBoardView : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr int INITIAL_WIDTH = 800;
    static constexpr int INITIAL_HEIGHT = 450;
    static constexpr double RATIO = double(INITIAL_WIDTH) / INITIAL_HEIGHT;
    // Actions one board holds until it is cleared.
    static constexpr int MAX_SHAPES = 1000;
    // Points of one received stroke kept (a drawing tool cuts its strokes at
    // 200 commands).
    static constexpr int MAX_POINTS_PER_SHAPE = 500;
    // Points of received strokes one board holds until it is cleared.
    static constexpr int MAX_POINTS = 20000;
    // Points one paint draws into the picture (at least one shape).
    static constexpr int POINTS_PER_PAINT = 1000;
    // Characters of a received text kept: about three times what a board of
    // the initial size shows at the smallest text size.
    static constexpr int MAX_TEXT_LENGTH = 10000;

    explicit WhiteBoardView(QWidget* parent = nullptr);
    ~WhiteBoardView() override;

    ShapeContainer* shapeContainer() const { return _shapeContainer; }
    WhiteScreen* whiteScreen() const { return _whiteScreen; }
    QObject* canvas() const { return _canvas; }

    double initialWidth() const { return _initialWidth; }
    double initialHeight() const { return _initialHeight; }
    double sessionSuffix() const { return _sessionSuffix; }
    void setSessionSuffix(double suffix) { _sessionSuffix = suffix; }
    DisplayObject* lastShapeGenerated() const { return _lastShapeGenerated; }
    const QList<DrawAction>& actions() const { return _actions; }
    // The scale the last fit gave the board.
    qreal boardScale() const { return _scale; }
    // The pointer's last position on the board, in board units.
    qreal mouseX() const;
    qreal mouseY() const;

    // Whether the board takes one more shape of that many points; past a
    // bound it says so once in the log, and the caller drops the shape.
    bool takesShape(int points = 0);
    // The points of a received stroke the board keeps of `points`.
    int pointsKept(int points);
    // What the board keeps of a received text: its first MAX_TEXT_LENGTH
    // characters; the first text cut says so in the log.
    QString textKept(const QString& text);
    QString pushAction(const QString& type, const QString& shapeId = {});
    std::optional<DrawAction> undoLastAction();
    std::optional<DrawAction> undoSpecificAction(const QString& shapeId);
    bool isShapeExists(const QString& shapeId) const;
    DisplayObject* getShape(const QString& shapeId) const;
    VectorShape* generateShape(const QString& name);
    TextLabel* generateLabel(const QString& name);
    bool isDirty() const { return !_actions.isEmpty(); }
    void clear();
    // The presenter's board size; a size of 0 is refused.
    void setSlideMeasurements(double width, double height);
    // Takes the last shape off the canvas without touching the stack.
    DisplayObject* scrapLastShape();
    // Raises a plain event of that type on the board.
    void changeDrawType(const QString& type);

    // Whether the board and everything on it takes pointer input.
    void setPointerInput(bool enabled);
    bool takesPointerInput() const;

    // Scales the board to fit its parent, keeping the board's proportions.
    void fit();

protected:
    void createChildren() override;
    bool componentEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QObject* makeCanvas();
    void adopt(DisplayObject* shape);
    void watchParent();
    void forget(DisplayObject* shape);
    void shapeChanged(DisplayObject* shape);
    void invalidatePicture();
    // Brings the pictures up to what the canvas shows at the view's size.
    void updatePicture();
    QImage blankPicture() const;
    void paintShapes(QImage& image, const QList<DisplayObject*>& shapes) const;

    ShapeContainer* _shapeContainer = nullptr;
    WhiteScreen* _whiteScreen = nullptr;
    QObject* _canvas = nullptr;
    QPointer<QWidget> _watchedParent;
    QPointer<DisplayObject> _lastShapeGenerated;
    QList<DrawAction> _actions;
    double _initialWidth = INITIAL_WIDTH;
    double _initialHeight = INITIAL_HEIGHT;
    double _sessionSuffix = -1;
    qreal _scale = 1;
    // The first shape of each name, as getShape finds it.
    QHash<QString, DisplayObject*> _byId;
    int _pointsHeld = 0;
    bool _toldFull = false;
    bool _toldLongStroke = false;
    bool _toldLongText = false;
    // Every shape but the newest, drawn in canvas order; `_under` holds the
    // first `_underShapes.size()` of them.
    QImage _under;
    QSet<const DisplayObject*> _underShapes;
    bool _underValid = false;
    // `_under` with the newest shape over it, as a paint shows it.
    QImage _picture;
    bool _pictureValid = false;
    platform::logging::Logger _logger;
};

// A module that hosts a whiteboard.
class WhiteBoardEnabledApplicationI {
public:
    virtual ~WhiteBoardEnabledApplicationI() = default;
    virtual WhiteBoardView* whiteBoardView() const = 0;
};

} // namespace vx::common::whiteBoard
