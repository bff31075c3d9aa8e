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
    report(BoardPointerEvent::MOUSE_OUT, mapFromGlobal(QCursor::pos()), QGuiApplication::mouseButtons() & Qt::LeftButton);
}

WhiteBoardView::WhiteBoardView(QWidget* parent)
    : Component(parent), _logger(platform::logging::Log::getLogger(
                             QStringLiteral("com.kestrova.common.whiteBoard.view.WhiteBoardView")))
{
    _whiteScreen = new WhiteScreen(this);
    connect(_whiteScreen, &WhiteScreen::changed, this, qOverload<>(&QWidget::update));
    _shapeContainer = new ShapeContainer(this);
    _shapeContainer->setMouseTracking(true);
    // Closed to the pointer until the mediator opens it.
    setPointerInput(false);
}

WhiteBoardView::~WhiteBoardView() = default;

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
    _shapeContainer->setUnitsPerPixel(_scale > 0 ? 1 / _scale : 1);
    update();
}

void WhiteBoardView::resizeEvent(QResizeEvent* event)
{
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

QString WhiteBoardView::pushAction(const QString& type, const QString& shapeId)
{
    _actions.append(DrawAction(type, _sessionSuffix, shapeId));
    return _actions.last().shapeId;
}

std::optional<DrawAction> WhiteBoardView::undoLastAction()
{
    if (_actions.isEmpty())
        return std::nullopt;
    DrawAction action = _actions.takeLast();
    delete getShape(action.shapeId);
    update();
    return action;
}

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
    for (QObject* child : _canvas->children())
        if (child->objectName() == shapeId)
            return qobject_cast<DisplayObject*>(child);
    return nullptr;
}

void WhiteBoardView::adopt(DisplayObject* shape)
{
    if (!_canvas)
        _canvas = makeCanvas();
    shape->setParent(_canvas);
    connect(shape, &DisplayObject::changed, this, qOverload<>(&QWidget::update));
    connect(shape, &QObject::destroyed, this, qOverload<>(&QWidget::update));
    _lastShapeGenerated = shape;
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
    // One new canvas instead of removing the shapes one by one.
    delete _canvas;
    _canvas = makeCanvas();
    update();
}

void WhiteBoardView::setSlideMeasurements(double width, double height)
{
    if (width == _initialWidth && height == _initialHeight)
        return;
    if (!(width > 0) || !(height > 0)) {
        _logger.warn(QStringLiteral("board size {0} by {1} ignored"), width, height);
        return;
    }
    _scale = 1;
    _initialWidth = width;
    _initialHeight = height;
    resize(int(std::lround(width)), int(std::lround(height)));
    callLater([this] { fit(); });
}

DisplayObject* WhiteBoardView::scrapLastShape()
{
    DisplayObject* shape = _lastShapeGenerated;
    if (shape) {
        shape->setParent(nullptr);
        update();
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

void WhiteBoardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.scale(_scale, _scale);
    const QRectF board(0, 0, _initialWidth, _initialHeight);
    painter.setClipRect(board);
    if (_whiteScreen->alpha() > 0) {
        painter.setOpacity(_whiteScreen->alpha());
        painter.fillRect(board, infra::attendeePalette().whiteBoardPaper);
        painter.setOpacity(1);
    }
    if (!_canvas)
        return;
    for (QObject* child : _canvas->children())
        if (auto* shape = qobject_cast<DisplayObject*>(child))
            shape->paint(painter);
}

} // namespace vx::common::whiteBoard
