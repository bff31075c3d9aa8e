/*
 * Lays out the current slide's picture, a placeholder and the whiteboard layer in one pane, and
 * lets phones zoom and drag the slide. place() fits the content at zoom 1 and records that size in
 * _baseSize; setZoom and clampPosition scale and bound it from there. Pinch, Ctrl+wheel and double
 * tap all end in setZoom. Whatever moves the slide's group must give the whiteboard the same
 * geometry, or drawings drift off the slide.
 */
#include "attendee/webcast/slides/view/components/SlidesView.h"

#include "attendee/webcast/slides/view/components/SmartSlideImage.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Icon.h"
#include "platform/ui/PaintedWidget.h"
#include "platform/runtime/RunningDevice.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>
#include <QPainter>

namespace vx::attendee::webcast {

const SlidesViewStyle& SlidesViewStyle::standard()
{
    // Built on the first call and shared by all views, so the palette is read once.
    static const SlidesViewStyle style = [] {
        const auto& palette = infra::attendeePalette();
        return SlidesViewStyle{
            .noSlide = platform::ui::Icon({{QStringLiteral(":/assets/attendee/webcast/slides/no_slide_figure.svg"), palette.accentLight},
                                           {QStringLiteral(":/assets/attendee/webcast/slides/no_slide_desk.svg"), palette.accent}})};
    }();
    return style;
}

SlidesView::SlidesView(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("slides"));
}

SlidesView::~SlidesView() = default;

void SlidesView::createChildren()
{
    _mainGroup = new QWidget(this);
    _mainGroup->setObjectName(QStringLiteral("mainGroup"));
    // The group and the whiteboard layer let the mouse through, so presses, drags and double taps
    // reach this pane's own handlers.
    _mainGroup->setAttribute(Qt::WA_TransparentForMouseEvents);
    _image = new SmartSlideImage(_mainGroup);
    _whiteBoard = new QWidget(this);
    _whiteBoard->setObjectName(QStringLiteral("whiteBoard"));
    _whiteBoard->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The built-in picture of a webcast without decks: a speaker at a lectern.
    _slidesPlaceholder = new platform::ui::PaintedWidget(
        [](QPainter& p, const QRect& r) {
            p.setRenderHint(QPainter::Antialiasing);
            const auto& palette = infra::attendeePalette();
            p.fillRect(r, palette.titleBar);
            const qreal side = qMin(r.width(), r.height());
            SlidesViewStyle::standard().noSlide.paint(p, QRectF((r.width() - side) / 2, (r.height() - side) / 2, side, side));
        },
        this);
    _slidesPlaceholder->setObjectName(QStringLiteral("slidesPlaceholder"));
    _slidesPlaceholder->hide();
    const QPointer<SlidesView> self(this);
    const auto done = [self](platform::ui::Event&) {
        if (self)
            self->loaded();
    };
    // Success and failure take the same path, so a picture that fails to load also resets the zoom
    // and raises SLIDE_LOADED.
    _image->addEventListener(SmartSlideImage::COMPLETE, this, done);
    _image->addEventListener(SmartSlideImage::IO_ERROR, this, done);
    // Comes last, as place() uses the image and the placeholder without checking them once the
    // group exists.
    place();
}

void SlidesView::setCurrentSlide(const QString& address)
{
    if (!platform::runtime::RunningDevice::isPhone())
        show();
    if (_image)
        _image->setSource(address);
}

void SlidesView::loaded()
{
    // Every new slide starts unzoomed.
    _zoom = 1;
    // Runs after the zoom reset and reads the new picture's size, so listeners to SLIDE_LOADED
    // find the pane already laid out.
    place();
    dispatchEvent(SLIDE_LOADED);
}

int SlidesView::slideWidth() const
{
    return _image ? _image->internalWidth() : 0;
}

int SlidesView::slideHeight() const
{
    return _image ? _image->internalHeight() : 0;
}

void SlidesView::setIsVerticallyCentered(bool centred)
{
    _verticallyCentered = centred;
    place();
}

void SlidesView::setWhiteBoard(QWidget* board)
{
    // Only a layer that carries the built-in name and sits in this pane is deleted; another board
    // is merely let go. A board handed in becomes a child, so the pane deletes it at its own end
    // unless it is given another parent.
    if (_whiteBoard && _whiteBoard != board && _whiteBoard->objectName() == QLatin1String("whiteBoard")
        && _whiteBoard->parentWidget() == this)
        delete _whiteBoard.data();
    _whiteBoard = board;
    if (board) {
        board->setParent(this);
        // Needed because setParent hides a widget.
        board->show();
        board->raise();
    }
    place();
}

void SlidesView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    if (_zoom == 1)
        place();
    else // a turned phone: the zoomed content is kept inside the new bounds
        callLater([this] { clampPosition(); });
}

void SlidesView::place()
{
    if (!_mainGroup)
        return;
    // The slide keeps its aspect; centred vertically unless full screen.
    QSize area = size();
    // A 1600 by 900 slide in an 800 by 600 pane becomes 800 by 450, at y 75 when centred and 0
    // otherwise. While the picture has no size, the content fills the pane.
    if (slideWidth() > 0 && slideHeight() > 0)
        area = QSize(slideWidth(), slideHeight()).scaled(size(), Qt::KeepAspectRatio);
    _baseSize = area;
    const int x = (width() - area.width()) / 2;
    const int y = _verticallyCentered ? (height() - area.height()) / 2 : 0;
    _mainGroup->setGeometry(x, y, area.width(), area.height());
    _image->setGeometry(_mainGroup->rect());
    if (_whiteBoard)
        _whiteBoard->setGeometry(_mainGroup->geometry());
    _slidesPlaceholder->setGeometry(rect());
    if (_slidesPlaceholder->isVisible())
        _slidesPlaceholder->raise();
    // Raised after the placeholder, so the drawing layer ends on top in either case.
    if (_whiteBoard)
        _whiteBoard->raise();
}

void SlidesView::showPlaceholder()
{
    if (!_slidesPlaceholder)
        return;
    // Shown before place(), which raises the placeholder only when it is visible.
    _slidesPlaceholder->show();
    place();
}

void SlidesView::setZoom(double zoom, std::optional<QPointF> point)
{
    // A zoom above the limit is dropped, not cut down: at 3, a pinch of 1.5 asks for 4.5 and
    // leaves 3.
    if (zoom > MAX_ZOOM || !_mainGroup)
        return;
    const QSizeF base = _baseSize;
    QPointF at = _mainGroup->pos();
    if (point) {
        // Puts the point at the pane's middle. In a 400 by 300 pane filled by the slide, a tap at
        // (300, 100) with zoom 2 moves the content to (-400, -50), where the point, now at (600,
        // 200), shows at (200, 150).
        at = QPointF(width() / 2.0 - point->x() * zoom, height() / 2.0 - point->y() * zoom);
    } else {
        // The middle of the view stays in place.
        at -= QPointF((base.width() * zoom - base.width() * _zoom) / 2, (base.height() * zoom - base.height() * _zoom) / 2);
    }
    _zoom = zoom;
    _mainGroup->setGeometry(QRectF(at, base * zoom).toRect());
    _image->setGeometry(_mainGroup->rect());
    // Also brings the whiteboard to the new geometry, which is not set here.
    clampPosition();
}

void SlidesView::clampPosition()
{
    if (!_mainGroup)
        return;
    // In this order: the last two bounds win for content smaller than the pane.
    QPointF at = _mainGroup->pos();
    at.setX(qMin(at.x(), 0.0));
    at.setY(qMin(at.y(), 0.0));
    // For content 400 wide at zoom 2 in a 400 wide pane, x stays between -400 and 0, so no gap
    // opens at either side.
    at.setX(qMax(at.x(), width() - _baseSize.width() * _zoom));
    at.setY(qMax(at.y(), height() - _baseSize.height() * _zoom));
    _mainGroup->move(at.toPoint());
    if (_whiteBoard)
        _whiteBoard->setGeometry(_mainGroup->geometry());
}

void SlidesView::pinch(double scaleChange)
{
    if (!platform::runtime::RunningDevice::isPhone())
        return;
    const double candidate = _zoom * scaleChange;
    // Pinching in stops at the fitted size: 1.2 times 0.5 gives 0.6, which becomes 1.
    setZoom(candidate >= 1 ? candidate : 1);
}

void SlidesView::doubleTapAt(const QPointF& point)
{
    if (!platform::runtime::RunningDevice::isPhone() || !_mainGroup)
        return;
    if (_zoom != 1) {
        setZoom(1);
        return;
    }
    // The tap is in pane coordinates; taking off the group's position gives the point within the
    // unzoomed content that setZoom expects.
    setZoom(2, point - QPointF(_mainGroup->pos()));
}

void SlidesView::mouseDoubleClickEvent(QMouseEvent* event)
{
    Component::mouseDoubleClickEvent(event);
    doubleTapAt(event->position());
    // Raised on every device, although only phones zoom, and after the zoom has changed.
    dispatchEvent(DOUBLE_TAP_SLIDES, true);
}

void SlidesView::mousePressEvent(QMouseEvent* event)
{
    Component::mousePressEvent(event);
    if (platform::runtime::RunningDevice::isPhone() && event->button() == Qt::LeftButton) {
        _dragging = true;
        _lastPointer = event->position();
    }
}

void SlidesView::mouseMoveEvent(QMouseEvent* event)
{
    Component::mouseMoveEvent(event);
    // Unzoomed content does not move.
    if (!_dragging || !_mainGroup || _zoom == 1)
        return;
    const QPointF step = event->position() - _lastPointer;
    // Updated even when the clamp holds the content back, so dragging the other way moves it at
    // once.
    _lastPointer = event->position();
    _mainGroup->move((_mainGroup->pos() + step).toPoint());
    clampPosition();
}

void SlidesView::mouseReleaseEvent(QMouseEvent* event)
{
    Component::mouseReleaseEvent(event);
    _dragging = false;
}

void SlidesView::wheelEvent(QWheelEvent* event)
{
    // The desktop's pinch: the wheel with Ctrl held, a notch a tenth.
    if (platform::runtime::RunningDevice::isPhone() && event->modifiers().testFlag(Qt::ControlModifier)) {
        // One notch is 120 units: forward gives 1.1, two notches back about 0.83. As a power,
        // equal turns forward and back cancel out.
        pinch(std::pow(1.1, event->angleDelta().y() / 120.0));
        event->accept();
        return;
    }
    Component::wheelEvent(event);
}

} // namespace vx::attendee::webcast
