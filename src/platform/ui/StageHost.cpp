#include "platform/ui/StageHost.h"
#include "platform/ui/style/Palette.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsBlurEffect>
#include <QGraphicsColorizeEffect>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QResizeEvent>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

#include <algorithm>
#include <cmath>
#include <vector>

namespace vx::platform::ui {

namespace {

// An effect at rest (a fade at full opacity, a colouring of no strength, a
// blur or shadow of no size) draws its widget as it is. Drawn into a painter
// that is not the window's (as the stage is, into its picture), the toolkit
// then moves the widget by its offset in the stage a second time, so such a
// widget lands off its place (a hover fade at rest drew a wall tile's picture
// outside the tile).
bool drawsItsWidgetAsItIs(const QGraphicsEffect* effect)
{
    if (const auto* fade = qobject_cast<const QGraphicsOpacityEffect*>(effect))
        return qFuzzyIsNull(fade->opacity() - 1) && fade->opacityMask().style() == Qt::NoBrush;
    if (const auto* colour = qobject_cast<const QGraphicsColorizeEffect*>(effect))
        return qFuzzyIsNull(colour->strength());
    if (const auto* blur = qobject_cast<const QGraphicsBlurEffect*>(effect))
        return blur->blurRadius() < 1;
    if (const auto* shadow = qobject_cast<const QGraphicsDropShadowEffect*>(effect))
        return shadow->blurRadius() <= 0 && shadow->offset().isNull();
    return false;
}

// While the stage is drawn, the effects at rest are off: the widget is drawn
// the same, at its place. Switching an effect asks its widget and the parent
// to be drawn again; those asks are held, or every drawing would ask for the
// next one.
class RestingEffectsOff {
public:
    // Those of the widgets shown in `part` (the stage's coordinates).
    RestingEffectsOff(QWidget* stage, const QRect& part)
    {
        collect(stage, part);
        switchTo(false);
    }
    ~RestingEffectsOff() { switchTo(true); }
    RestingEffectsOff(const RestingEffectsOff&) = delete;
    RestingEffectsOff& operator=(const RestingEffectsOff&) = delete;

private:
    struct Off {
        QWidget* widget;
        QGraphicsEffect* effect;
    };
    // Only widgets that show in the part are drawn: the walk leaves out the
    // hidden ones and those outside it, with everything in them.
    void collect(QWidget* parent, const QRect& part)
    {
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || w->isHidden() || !w->geometry().intersects(part))
                continue;
            QGraphicsEffect* effect = w->graphicsEffect();
            if (effect && effect->isEnabled() && drawsItsWidgetAsItIs(effect))
                _off.push_back({w, effect});
            collect(w, part.translated(-w->pos()));
        }
    }
    void switchTo(bool enabled)
    {
        for (const Off& off : _off) {
            QWidget* held[2] = {};
            int count = 0;
            for (QWidget* w : {off.widget, off.widget->parentWidget()}) {
                if (w && !w->testAttribute(Qt::WA_UpdatesDisabled)) {
                    w->setAttribute(Qt::WA_UpdatesDisabled, true);
                    held[count++] = w;
                }
            }
            off.effect->setEnabled(enabled);
            for (int i = 0; i < count; ++i)
                held[i]->setAttribute(Qt::WA_UpdatesDisabled, false);
        }
    }

    std::vector<Off> _off;
};

// The widget marked as drawn in place that shows at the centre of the
// changed rectangle with nothing of the stage over it there, or none. The
// descent goes through the topmost widget at each level; a sibling drawn
// after it that reaches into the rectangle, a child of its own that shows
// there or an effect on the way rule it out, and so does a sibling drawn
// before it that lies wholly inside the rectangle: it may have changed with
// it (one reaching out of the rectangle would have widened it).
const DrawnInPlace* drawnInPlaceAt(QWidget* stage, const QRect& changed, QRect* own)
{
    const QPoint centre = changed.center();
    QWidget* at = stage;
    QPoint origin; // of `at` in the stage
    for (;;) {
        if (at->graphicsEffect() && at->graphicsEffect()->isEnabled())
            return nullptr;
        const QObjectList& children = at->children();
        QWidget* below = nullptr;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* child = qobject_cast<QWidget*>(*it);
            if (!child || child->isWindow() || !child->isVisible())
                continue;
            const QRect inStage = child->geometry().translated(origin);
            if (!below && inStage.contains(centre))
                below = child;
            else if (below ? changed.contains(inStage) : inStage.intersects(changed))
                return nullptr;
        }
        if (!below)
            break;
        origin += below->pos();
        at = below;
    }
    const auto* inPlace = at == stage ? nullptr : dynamic_cast<const DrawnInPlace*>(at);
    if (inPlace)
        *own = QRect(origin, at->size());
    return inPlace;
}

// A picture whose pixels are mapped from the system for as long as it lives
// and given back when it goes: a picture of a stage's size taken from the
// heap and freed would stay with the process. Fresh pages are transparent.
QImage transientPicture(QSize size)
{
#ifdef Q_OS_UNIX
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(size.height());
    // Small ones come and go through the heap as they are.
    if (bytes >= size_t(1) << 20) {
        void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (data != MAP_FAILED) {
            struct Mapping {
                void* data;
                size_t bytes;
            };
            return QImage(
                static_cast<uchar*>(data), size.width(), size.height(), bytesPerLine, QImage::Format_ARGB32_Premultiplied,
                [](void* info) {
                    auto* mapping = static_cast<Mapping*>(info);
                    munmap(mapping->data, mapping->bytes);
                    delete mapping;
                },
                new Mapping{data, bytes});
        }
    }
#endif
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

// The stage's proxy takes every press it is given, as a top-level window
// does: a press that no stage widget accepts still makes the proxy the
// scene's mouse grabber, so its release reaches the widget under the press
// and the proxy forgets that widget afterwards. Left to the scene, the
// release would be lost and the proxy would send the next press to the widget
// of the ignored one.
//
// It draws the stage unscaled into a picture of its own and shows that
// picture scaled: the toolkit draws a widget with a graphics effect (a drop
// shadow, a fade) at the wrong place and clip when the painter it is given
// is scaled, so the stage is never drawn through a scaled painter. Only the
// part that changed is drawn again; the picture has the window's density
// when the window shows the stage larger than its size.
class StageProxy : public QGraphicsProxyWidget {
public:
    StageProxy() { setFlag(QGraphicsItem::ItemUsesExtendedStyleOption); }

    // Takes the stage's new size as its bounds: the ones taken from the
    // stage at embedding would keep it at the old size.
    void refit(QSizeF size)
    {
        setMinimumSize(size);
        setMaximumSize(size);
        resize(size);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override
    {
        QWidget* stage = widget();
        if (!stage || !stage->isVisible())
            return;
        const QRect exposed = option->exposedRect.toAlignedRect() & stage->rect();
        if (exposed.isEmpty())
            return;
        const qreal scale = painter->worldTransform().m11();
        // A picture that changed alone (a video's next frame) is drawn
        // straight through the window's painter, scaled once; only the margin
        // the window adds around it is drawn the general way.
        QRegion rest(exposed);
        QRect whole; // the widget drawn in place, in the stage
        const DrawnInPlace* inPlace = scale > 0 ? drawnInPlaceAt(stage, exposed, &whole) : nullptr;
        QRect own;
        if (inPlace) {
            own = whole & exposed;
            // The window widens what it redraws by a few of its pixels.
            const int margin = int(std::ceil(4 / scale)) + 1;
            if (own.adjusted(-margin, -margin, margin, margin).contains(exposed))
                rest -= own;
            else
                inPlace = nullptr;
        }
        if (inPlace)
            drawMargin(painter, stage, rest, scale);
        else {
            // What was drawn around a picture drawn in place may change now.
            if (_margin.part.intersects(exposed))
                _margin = {};
            drawThroughPicture(painter, stage, rest, scale);
        }
        if (inPlace) {
            painter->save();
            painter->translate(whole.topLeft());
            const QRect part = own.translated(-whole.topLeft());
            painter->setClipRect(part, Qt::IntersectClip);
            inPlace->drawInPlace(*painter, part);
            painter->restore();
        }
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        QGraphicsProxyWidget::mousePressEvent(event);
        event->accept();
    }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override
    {
        QGraphicsProxyWidget::mouseDoubleClickEvent(event);
        event->accept();
    }

private:
    // The margin the window adds around a picture drawn in place shows the
    // widgets it lies in, which did not change with it: drawn once, it is
    // kept until something else is drawn there.
    void drawMargin(QPainter* painter, QWidget* stage, const QRegion& part, qreal scale)
    {
        if (part.isEmpty())
            return;
        const qreal density = std::max<qreal>(1.0, scale);
        if (_margin.part != part || !qFuzzyCompare(_margin.density, density)) {
            _margin = {part, density, {}};
            const QRect bounds = part.boundingRect();
            QImage picture(bounds.size() * density, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            picture.setDevicePixelRatio(density);
            {
                const RestingEffectsOff resting(stage, bounds);
                stage->render(&picture, QPoint(0, 0), part, QWidget::DrawWindowBackground | QWidget::DrawChildren);
            }
            for (const QRect& r : part) {
                QImage piece = picture.copy(QRect((r.topLeft() - bounds.topLeft()) * density, r.size() * density));
                piece.setDevicePixelRatio(density);
                _margin.pieces.push_back(std::move(piece));
            }
        }
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        int i = 0;
        for (const QRect& r : part)
            painter->drawImage(QRectF(r), _margin.pieces[i++]);
    }

    // Draws the part of the stage unscaled into a picture of the part's
    // size and shows it scaled. The picture goes once shown: kept for the
    // whole stage it would hold the stage at its full size (16 MB for a
    // tablet's) in a window that shows it smaller.
    static void drawThroughPicture(QPainter* painter, QWidget* stage, const QRegion& part, qreal scale)
    {
        const qreal density = std::max<qreal>(1.0, scale);
        const QRect bounds = part.boundingRect();
        QImage picture = transientPicture(bounds.size() * density);
        picture.setDevicePixelRatio(density);
        {
            const RestingEffectsOff resting(stage, bounds);
            stage->render(&picture, QPoint(0, 0), part, QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        for (const QRect& r : part)
            painter->drawImage(QRectF(r), picture,
                               QRectF(QPointF(r.topLeft() - bounds.topLeft()) * density, QSizeF(r.size()) * density));
    }

    struct Margin {
        QRegion part;
        qreal density = 0;
        std::vector<QImage> pieces;
    };
    Margin _margin;
};

// The window: it shows the scene and rescales it to its size.
class StageView : public QGraphicsView {
public:
    StageView(QGraphicsScene* scene, StageHost& host) : QGraphicsView(scene), _host(host)
    {
        setObjectName(QStringLiteral("stageHost"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAlignment(Qt::AlignCenter);
        setBackgroundBrush(toolkitPalette().stageBackdrop);
        setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        // Hover reaches the stage without a button held.
        viewport()->setMouseTracking(true);
    }

    StageHost& host() const { return _host; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QGraphicsView::resizeEvent(event);
        _host.rescale();
    }

private:
    StageHost& _host;
};

StageHost::StageHost(QWidget* stage, QSize stageSize)
    : _stage(stage), _stageSize(stageSize), _givenSize(stageSize), _scene(std::make_unique<QGraphicsScene>())
{
    _scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(stageSize)));
    _view = std::make_unique<StageView>(_scene.get(), *this);
    if (_stage) {
        // Laid out at the stage size, whatever asks it to change.
        _stage->setFixedSize(stageSize);
        _stage->move(0, 0);
        _proxy = new StageProxy;
        _proxy->setWidget(_stage);
        _scene->addItem(_proxy);
        _proxy->setPos(0, 0);
        _stage->installEventFilter(this);
    }
    rescale();
}

StageHost::~StageHost()
{
    // The proxy would delete the widget it embeds: it lets it go first.
    if (_proxy && _stage) {
        _stage->removeEventFilter(this);
        _stage->hide();
        _proxy->setWidget(nullptr);
    }
}

QWidget* StageHost::window() const
{
    return _view.get();
}

qreal StageHost::scale() const
{
    return _view->transform().m11();
}

void StageHost::setTurnsWithWindow(bool turns)
{
    _turns = turns;
    rescale();
}

void StageHost::turnToWindow(QSizeF room)
{
    QSize wanted = _givenSize;
    const bool givenWide = _givenSize.width() > _givenSize.height();
    if (_turns && room.width() != room.height() && (room.width() > room.height()) != givenWide)
        wanted.transpose();
    if (wanted == _stageSize)
        return;
    _stageSize = wanted;
    _scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(wanted)));
    if (_stage)
        _stage->setFixedSize(wanted);
    // The proxy keeps the old size's bounds until told: presses beyond the
    // old width would miss the stage.
    if (_proxy)
        _proxy->refit(QSizeF(wanted));
}

void StageHost::rescale()
{
    const QSizeF room = _view->viewport()->size();
    if (_stageSize.isEmpty() || room.isEmpty())
        return;
    turnToWindow(room);
    const qreal s = std::min(room.width() / _stageSize.width(), room.height() / _stageSize.height());
    _view->setTransform(QTransform::fromScale(s, s));
    placeOverlays();
}

QPointF StageHost::toWindow(const QWidget* w, QPointF local) const
{
    return toWindow(w, QRectF(local, QSizeF(0, 0))).topLeft();
}

QRectF StageHost::toWindow(const QWidget* w, const QRectF& local) const
{
    if (!w)
        return {};
    // Up to the embedded window that holds it: the stage or a popup.
    const QWidget* top = w->window();
    const QGraphicsProxyWidget* proxy = top->graphicsProxyWidget();
    if (!proxy || proxy->scene() != _scene.get())
        return {};
    const QRectF inTop = local.translated(QPointF(w->mapTo(top, QPoint(0, 0))));
    const QRectF inScene = proxy->sceneTransform().mapRect(inTop);
    return _view->viewportTransform().mapRect(inScene).translated(QPointF(_view->viewport()->pos()));
}

QWidget* StageHost::focusWidget()
{
    QWidget* focus = QApplication::focusWidget();
    if (!isHostSurface(focus))
        return focus;
    auto* view = dynamic_cast<StageView*>(focus);
    if (!view)
        view = dynamic_cast<StageView*>(focus->parent());
    auto* proxy = view && view->scene() ? dynamic_cast<QGraphicsProxyWidget*>(view->scene()->focusItem()) : nullptr;
    if (!proxy || !proxy->widget())
        return focus;
    return proxy->widget()->focusWidget() ? proxy->widget()->focusWidget() : proxy->widget();
}

bool StageHost::isHostSurface(const QObject* o)
{
    if (!o)
        return false;
    if (dynamic_cast<const StageView*>(o))
        return true;
    // Its viewport; the views placed over the window are not.
    const auto* view = dynamic_cast<const StageView*>(o->parent());
    return view && view->viewport() == o;
}

StageHost* StageHost::of(const QWidget* w)
{
    if (!w)
        return nullptr;
    const QGraphicsProxyWidget* proxy = w->window()->graphicsProxyWidget();
    if (!proxy || !proxy->scene())
        return nullptr;
    for (QGraphicsView* view : proxy->scene()->views())
        if (auto* stageView = dynamic_cast<StageView*>(view))
            return &stageView->host();
    return nullptr;
}

void StageHost::placeOver(QWidget* overlay, const QWidget* anchor, const QRect& rect, std::function<void(qreal)> zoom)
{
    if (!overlay)
        return;
    auto it = std::find_if(_overlays.begin(), _overlays.end(), [overlay](const Overlay& o) { return o.widget == overlay; });
    if (it == _overlays.end()) {
        _overlays.push_back({overlay, nullptr, {}, {}});
        it = std::prev(_overlays.end());
        overlay->setParent(_view.get());
    }
    if (it->anchor && it->anchor != anchor)
        const_cast<QWidget*>(it->anchor.data())->removeEventFilter(this);
    if (anchor && it->anchor != anchor)
        const_cast<QWidget*>(anchor)->installEventFilter(this);
    it->anchor = anchor;
    it->rect = rect;
    it->zoom = std::move(zoom);
    place(*it);
}

void StageHost::placeOverlays()
{
    std::erase_if(_overlays, [](const Overlay& o) { return !o.widget; });
    for (const Overlay& overlay : _overlays)
        place(overlay);
}

void StageHost::place(const Overlay& overlay)
{
    if (!overlay.widget)
        return;
    if (!overlay.anchor || overlay.rect.isEmpty() || !overlay.anchor->isVisible()) {
        overlay.widget->hide();
        return;
    }
    if (overlay.zoom)
        overlay.zoom(scale());
    overlay.widget->setGeometry(toWindow(overlay.anchor, QRectF(overlay.rect)).toAlignedRect());
    overlay.widget->show();
    overlay.widget->raise();
}

bool StageHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _stage && event->type() == QEvent::WindowStateChange) {
        // Full screen asked of the stage is the window's.
        const Qt::WindowStates wanted = _stage->windowState() & Qt::WindowFullScreen;
        _view->setWindowState((_view->windowState() & ~Qt::WindowFullScreen) | wanted);
    } else {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            // An anchor moved or turned: its overlays follow once it has.
            for (const Overlay& overlay : _overlays)
                if (overlay.anchor == watched)
                    place(overlay);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vx::platform::ui
