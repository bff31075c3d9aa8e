/*
 * Draws the board from cached images and reports the pointer in board units, while a stack of
 * actions and a canvas of shapes record what was drawn. An action is pushed first, then its shape
 * is generated under the id that came back; adopt() hangs the shape on the canvas and listens for
 * its changes and its end. Those signals, like a new fit, mark the images stale, and the next
 * paint brings them up to date. The scale from fit() ties it together: painting multiplies by it,
 * the pointer layer by its inverse.
 */
#include "common/whiteBoard/view/WhiteBoardView.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "common/whiteBoard/view/WhiteBoardShapes.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace vx::common::whiteBoard {

// _units is the inverse of the view's scale: at scale 2 a press at pixel (300, 100) is reported as
// (150, 50). The position is stored before the event goes out, so a listener that reads mouseX()
// or mouseY() sees the same point.
void ShapeContainer::report(const char* type, QPointF widgetPosition, bool buttonDown)
{
    _last = widgetPosition * _units;
    BoardPointerEvent event(QString::fromLatin1(type), _last, buttonDown);
    dispatchEvent(event);
}

void ShapeContainer::mousePressEvent(QMouseEvent* event)
{
    report(BoardPointerEvent::MOUSE_DOWN, event->position(), true);
}

void ShapeContainer::mouseMoveEvent(QMouseEvent* event)
{
    report(BoardPointerEvent::MOUSE_MOVE, event->position(), event->buttons() & Qt::LeftButton);
}

void ShapeContainer::mouseReleaseEvent(QMouseEvent* event)
{
    report(BoardPointerEvent::MOUSE_UP, event->position(), false);
}

void ShapeContainer::enterEvent(QEnterEvent* event)
{
    report(BoardPointerEvent::MOUSE_OVER, event->position(), QGuiApplication::mouseButtons() & Qt::LeftButton);
}

void ShapeContainer::leaveEvent(QEvent*)
{
    // A leave event carries no position, so the cursor's own is mapped into the widget; it may lie
    // outside the board.
    report(BoardPointerEvent::MOUSE_OUT, mapFromGlobal(QCursor::pos()), QGuiApplication::mouseButtons() & Qt::LeftButton);
}

WhiteBoardView::WhiteBoardView(QWidget* parent)
    : Component(parent), _logger(platform::logging::Log::getLogger(
                             QStringLiteral("com.kestrova.common.whiteBoard.view.WhiteBoardView")))
{
    _whiteScreen = new WhiteScreen(this);
    connect(_whiteScreen, &WhiteScreen::changed, this, qOverload<>(&QWidget::update));
    _shapeContainer = new ShapeContainer(this);
    // Without tracking, Qt sends moves only while a button is held, and lastPosition() would go
    // stale between strokes.
    _shapeContainer->setMouseTracking(true);
    // Closed to the pointer until the mediator opens it.
    setPointerInput(false);
}

WhiteBoardView::~WhiteBoardView()
{
    // The shapes go before the members that track them.
    QObject* canvas = _canvas;
    // Set to null first, so that the destroyed handlers from adopt() find a parent other than
    // _canvas and skip forget(), which would walk a canvas being torn down.
    _canvas = nullptr;
    delete canvas;
}

void WhiteBoardView::createChildren()
{
    _canvas = makeCanvas();
    watchParent();
    fit();
}

QObject* WhiteBoardView::makeCanvas()
{
    auto* canvas = new QObject(_shapeContainer);
    canvas->setObjectName(QStringLiteral("canvas"));
    return canvas;
}

// Moves the event filter along when the parent changes. _watchedParent is a QPointer, so a parent
// deleted meanwhile reads as null and is not touched.
void WhiteBoardView::watchParent()
{
    if (_watchedParent == parentWidget())
        return;
    if (_watchedParent)
        _watchedParent->removeEventFilter(this);
    _watchedParent = parentWidget();
    if (_watchedParent)
        _watchedParent->installEventFilter(this);
}

bool WhiteBoardView::componentEvent(QEvent* event)
{
    if (event->type() == QEvent::ParentChange && isCreationComplete()) {
        watchParent();
        fit();
    }
    return Component::componentEvent(event);
}

bool WhiteBoardView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _watchedParent && event->type() == QEvent::Resize)
        fit();
    return Component::eventFilter(watched, event);
}

void WhiteBoardView::fit()
{
    if (_initialWidth <= 0 || _initialHeight <= 0)
        return;
    const QWidget* parent = parentWidget();
    if (parent)
        _scale = std::min(parent->width() / _initialWidth, parent->height() / _initialHeight);
    const int width = int(std::lround(_initialWidth * _scale));
    const int height = int(std::lround(_initialHeight * _scale));
    // Centred across; the slides pane places it down its height.
    const int x = parent ? (parent->width() - width) / 2 : this->x();
    setGeometry(x, this->y(), width, height);
    // A parent without width or height gives scale 0, which has no inverse; 1 stands in for it.
    _shapeContainer->setUnitsPerPixel(_scale > 0 ? 1 / _scale : 1);
    invalidatePicture();
}

void WhiteBoardView::resizeEvent(QResizeEvent* event)
{
    // The container covers the view exactly, so a position in one is the same in the other and a
    // single factor turns it into board units.
    _shapeContainer->setGeometry(rect());
    Component::resizeEvent(event);
}

qreal WhiteBoardView::mouseX() const
{
    return _shapeContainer->lastPosition().x();
}

qreal WhiteBoardView::mouseY() const
{
    return _shapeContainer->lastPosition().y();
}

// A true answer books the points at once, while the shape count grows only through pushAction().
// With 19,900 points held, a shape of 200 is refused but one of 100 still fits, as the bound
// itself is allowed. Undoing gives no points back; clear() does.
bool WhiteBoardView::takesShape(int points)
{
    if (_actions.size() < MAX_SHAPES && _pointsHeld + points <= MAX_POINTS) {
        _pointsHeld += points;
        return true;
    }
    if (!_toldFull) {
        _toldFull = true;
        _logger.warn(QStringLiteral("the board holds {0} shapes of {1} points: shapes past {2} shapes or {3} points "
                                    "are dropped until it is cleared"),
                     _actions.size(), _pointsHeld, MAX_SHAPES, MAX_POINTS);
    }
    return false;
}

int WhiteBoardView::pointsKept(int points)
{
    if (points <= MAX_POINTS_PER_SHAPE)
        return points;
    if (!_toldLongStroke) {
        _toldLongStroke = true;
        _logger.warn(QStringLiteral("a stroke of {0} points is cut to its first {1}"), points, MAX_POINTS_PER_SHAPE);
    }
    return MAX_POINTS_PER_SHAPE;
}

QString WhiteBoardView::textKept(const QString& text)
{
    if (text.size() <= MAX_TEXT_LENGTH)
        return text;
    if (!_toldLongText) {
        _toldLongText = true;
        _logger.warn(QStringLiteral("a text of {0} characters is cut to its first {1}"), text.size(), MAX_TEXT_LENGTH);
    }
    // A pair of surrogates stays whole.
    const qsizetype end = text.at(MAX_TEXT_LENGTH - 1).isHighSurrogate() ? MAX_TEXT_LENGTH - 1 : MAX_TEXT_LENGTH;
    return text.left(end);
}

QString WhiteBoardView::pushAction(const QString& type, const QString& shapeId)
{
    _actions.append(DrawAction(type, _sessionSuffix, shapeId));
    // Read back from the stack because DrawAction makes up an id when it is given none, and the
    // caller needs that id to name the shape.
    return _actions.last().shapeId;
}

std::optional<DrawAction> WhiteBoardView::undoLastAction()
{
    if (_actions.isEmpty())
        return std::nullopt;
    DrawAction action = _actions.takeLast();
    // An action need not have a shape on the canvas: getShape() then gives null, and deleting null
    // does nothing.
    delete getShape(action.shapeId);
    update();
    return action;
}

// Deletes the shape but leaves its action on the stack, so isDirty() stays true and
// undoLastAction() can still return that action later. A repeated call finds the action again even
// though its shape has gone.
std::optional<DrawAction> WhiteBoardView::undoSpecificAction(const QString& shapeId)
{
    for (const DrawAction& action : std::as_const(_actions)) {
        if (action.shapeId != shapeId)
            continue;
        delete getShape(shapeId);
        update();
        return action;
    }
    return std::nullopt;
}

bool WhiteBoardView::isShapeExists(const QString& shapeId) const
{
    return !shapeId.isEmpty() && getShape(shapeId);
}

DisplayObject* WhiteBoardView::getShape(const QString& shapeId) const
{
    if (!_canvas || shapeId.isEmpty())
        return nullptr;
    return _byId.value(shapeId);
}

void WhiteBoardView::adopt(DisplayObject* shape)
{
    if (!_canvas)
        _canvas = makeCanvas();
    shape->setParent(_canvas);
    const QString name = shape->objectName();
    // The first holder of a name keeps it. A later namesake is still painted, but look-ups do not
    // reach it until the first one goes.
    if (!name.isEmpty() && !_byId.contains(name))
        _byId.insert(name, shape);
    connect(shape, &DisplayObject::changed, this, [this, shape] { shapeChanged(shape); });
    connect(shape, &QObject::destroyed, this, [this, shape] {
        // A canvas given up by clear() takes its shapes with it.
        if (shape->parent() == _canvas)
            forget(shape);
    });
    _lastShapeGenerated = shape;
    update();
}

// The shape is still a child of the canvas here, whether its destroyed signal or scrapLastShape()
// led to the call, so the search for a successor has to skip it. After destroyed only its QObject
// part is left: call nothing of DisplayObject on it.
void WhiteBoardView::forget(DisplayObject* shape)
{
    invalidatePicture();
    const QString name = shape->objectName();
    const auto found = _byId.constFind(name);
    if (found == _byId.constEnd() || *found != shape)
        return;
    _byId.erase(found);
    // A later shape of the same name is found in its place.
    for (QObject* child : _canvas->children()) {
        auto* other = qobject_cast<DisplayObject*>(child);
        if (other && other != shape && child->objectName() == name) {
            _byId.insert(name, other);
            return;
        }
    }
}

// A change to the newest shape spoils only the final picture, which needs just a fresh copy of
// _under and that shape. A change to a shape already in _under has that image redrawn from blank.
void WhiteBoardView::shapeChanged(DisplayObject* shape)
{
    if (_underShapes.contains(shape))
        _underValid = false;
    _pictureValid = false;
    update();
}

void WhiteBoardView::invalidatePicture()
{
    _underValid = false;
    _pictureValid = false;
    update();
}

VectorShape* WhiteBoardView::generateShape(const QString& name)
{
    auto* shape = new VectorShape;
    shape->setObjectName(name);
    adopt(shape);
    return shape;
}

TextLabel* WhiteBoardView::generateLabel(const QString& name)
{
    auto* label = new TextLabel;
    label->setObjectName(name);
    adopt(label);
    return label;
}

void WhiteBoardView::clear()
{
    _actions.clear();
    _lastShapeGenerated = nullptr;
    _byId.clear();
    _pointsHeld = 0;
    _toldFull = false;
    _toldLongStroke = false;
    // One new canvas instead of removing the shapes one by one.
    QObject* old = _canvas;
    // Made while the old canvas still lives, so the two addresses differ and the handlers of the
    // old shapes skip forget(); that is why _byId is emptied by hand above. _underShapes keeps
    // pointers to the deleted shapes until the next paint, but they are only compared, never
    // followed.
    _canvas = makeCanvas();
    delete old;
    invalidatePicture();
}

void WhiteBoardView::setSlideMeasurements(double width, double height)
{
    if (width == _initialWidth && height == _initialHeight)
        return;
    // Past the largest widget (or infinite) the size cannot be laid out,
    // and rounding it to whole pixels would overflow.
    const auto usable = [](double side) { return side > 0 && side <= QWIDGETSIZE_MAX; };
    // Not a number fails both comparisons, so it is refused here too.
    if (!usable(width) || !usable(height)) {
        _logger.warn(QStringLiteral("board size {0} by {1} ignored"), width, height);
        return;
    }
    // The board stands at scale 1 in its own size until the deferred fit() below adapts it to the
    // parent.
    _scale = 1;
    _initialWidth = width;
    _initialHeight = height;
    invalidatePicture();
    resize(int(std::lround(width)), int(std::lround(height)));
    callLater([this] { fit(); });
}

// The shape comes back without a parent, so the canvas no longer deletes it and that falls to the
// caller. The result is null when the last shape has already been deleted, as _lastShapeGenerated
// is a QPointer.
DisplayObject* WhiteBoardView::scrapLastShape()
{
    DisplayObject* shape = _lastShapeGenerated;
    if (shape && shape->parent() == _canvas) {
        forget(shape);
        shape->setParent(nullptr);
    }
    return shape;
}

void WhiteBoardView::changeDrawType(const QString& type)
{
    dispatchEvent(type);
}

void WhiteBoardView::setPointerInput(bool enabled)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
    _shapeContainer->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

bool WhiteBoardView::takesPointerInput() const
{
    return !testAttribute(Qt::WA_TransparentForMouseEvents);
}

QImage WhiteBoardView::blankPicture() const
{
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

void WhiteBoardView::paintShapes(QImage& image, const QList<DisplayObject*>& shapes) const
{
    if (image.isNull() || shapes.isEmpty())
        return;
    QPainter painter(&image);
    // The image carries its device pixel ratio, so only the board's scale is applied here: at
    // scale 1.25 and ratio 2, board x 100 falls on image pixel 250.
    painter.scale(_scale, _scale);
    painter.setClipRect(QRectF(0, 0, _initialWidth, _initialHeight));
    for (const DisplayObject* shape : shapes)
        shape->paint(painter);
}

void WhiteBoardView::updatePicture()
{
    QList<DisplayObject*> shapes;
    if (_canvas)
        for (QObject* child : _canvas->children())
            if (auto* shape = qobject_cast<DisplayObject*>(child))
                shapes.append(shape);
    DisplayObject* newest = shapes.isEmpty() ? nullptr : shapes.takeLast();
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    const qsizetype baked = _underShapes.size();
    // Shapes can be added to _under but not taken out, so it starts again when its pixel size is
    // wrong or its shapes no longer lead the list. Say A and B are in it and C is the newest: once
    // C goes, B becomes the newest and must leave the image.
    if (_under.size() != pixels || baked > shapes.size() || (baked > 0 && !_underShapes.contains(shapes[baked - 1]))
        || _underShapes.contains(newest))
        _underValid = false;
    if (!_underValid) {
        _under = blankPicture();
        _underShapes.clear();
        _underValid = true;
        _pictureValid = false;
    }
    if (_underShapes.size() < shapes.size()) {
        QList<DisplayObject*> fresh;
        int points = 0;
        // The budget is tested before a shape is added, so the last one may overrun it: of shapes
        // with 400 points each, one paint takes three (1,200 points) and leaves the fourth.
        for (qsizetype i = _underShapes.size(); i < shapes.size() && (fresh.isEmpty() || points < POINTS_PER_PAINT);
             ++i) {
            fresh.append(shapes[i]);
            points += shapes[i]->pointCount();
        }
        paintShapes(_under, fresh);
        for (const DisplayObject* shape : std::as_const(fresh))
            _underShapes.insert(shape);
        _pictureValid = false;
        // Each paint asks for the next until the older shapes are all in; meanwhile the newest
        // shows over those done so far.
        if (_underShapes.size() < shapes.size())
            callLater([this] { update(); });
    }
    if (!_pictureValid) {
        // Painting on a copy keeps the newest shape out of _under, so it can change without the
        // others being redrawn.
        _picture = _under.copy();
        if (newest)
            paintShapes(_picture, {newest});
        _pictureValid = true;
    }
}

void WhiteBoardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (_whiteScreen->alpha() > 0) {
        // Scale, clip and opacity are meant for the paper alone. _picture is already at the view's
        // size and would be scaled twice without the restore().
        painter.save();
        painter.scale(_scale, _scale);
        const QRectF board(0, 0, _initialWidth, _initialHeight);
        painter.setClipRect(board);
        painter.setOpacity(_whiteScreen->alpha());
        painter.fillRect(board, infra::attendeePalette().whiteBoardPaper);
        painter.restore();
    }
    if (!_canvas)
        return;
    updatePicture();
    painter.drawImage(QPointF(0, 0), _picture);
}

} // namespace vx::common::whiteBoard
