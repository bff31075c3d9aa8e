/*
 * Draws a media wall tile and turns a press and release on it into a click event. apply() takes
 * label, colour, picture and fold from the node; paintEvent() draws the shadow and the coloured
 * body, with the picture and title as child widgets on top. Hover and selection raise the same
 * highlight, which the two opacity methods read at each paint.
 */
#include "attendee/information/view/renderers/MediaWallItemRenderer.h"

#include "common/infra/utils/NumberUtils.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "platform/ui/Label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vx::attendee::information {

MediaWallItemRenderer::MediaWallItemRenderer(QWidget* parent, const MediaWallTileStyle& style)
    : MediaWallNodeRenderer(parent), _st(style)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    _colour = QColor::fromRgb(infra::NumberUtils::getColorFromString({}));
    resize(_st.size);
}

void MediaWallItemRenderer::createChildren()
{
    _picture = new infra::UserImageSmartLoader(this);
    _picture->setObjectName(QStringLiteral("pictureBox"));
    _picture->setStretch(false);
    // Lets presses on the picture reach the tile, whose own mouse handlers detect the tap.
    _picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    createTitle()->setStyle(_st.title);
    // Shows a node that was handed over before the children existed; setData() only stores it
    // until creation is complete.
    apply();
}

void MediaWallItemRenderer::apply()
{
    if (!_node || !_title)
        return;
    _title->setText(_node->label);
    // A colour text that does not read as hex is black.
    _colour = QColor::fromRgb(infra::NumberUtils::getColorFromString(_node->color) & 0xFFFFFF);
    _picture->setSource(_node->image);
    // One child opens directly, so only a further wall gets the mark.
    _folded = _node->childCount() > 1;
    update();
}

void MediaWallItemRenderer::resizeEvent(QResizeEvent* event)
{
    MediaWallNodeRenderer::resizeEvent(event);
    // The right and bottom edges are left to the shadow: a tile of 200 by 150 with a shadow of 4
    // has 196 by 146 for its content. paintEvent() makes the same cut.
    const QRect inner = rect().adjusted(0, 0, -_st.shadow, -_st.shadow);
    _picture->setGeometry(inner.x(), inner.y(), inner.width(), std::min(_st.pictureHeight, inner.height()));
    _title->setGeometry(inner.marginsRemoved(_st.titlePadding));
}

qreal MediaWallItemRenderer::backgroundOpacity() const
{
    return isHovered() || _selected ? _st.activeOpacity : _st.opacity;
}

qreal MediaWallItemRenderer::shadowOpacity() const
{
    return isHovered() || _selected ? _st.activeShadowOpacity : _st.shadowOpacity;
}

void MediaWallItemRenderer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(rect()).adjusted(0, 0, -_st.shadow, -_st.shadow);
    QPainterPath body;
    if (_folded) {
        // The mask cuts the corner away; the mark stands in its place.
        body.moveTo(tile.topLeft());
        body.lineTo(tile.right() - _st.fold, tile.top());
        body.lineTo(tile.right(), tile.top() + _st.fold);
        body.lineTo(tile.bottomRight());
        body.lineTo(tile.bottomLeft());
        body.closeSubpath();
    } else {
        body.addRect(tile);
    }
    // The shadow goes first, shifted right and down, so that the body covers all but its edge.
    p.setOpacity(shadowOpacity());
    p.fillPath(body.translated(_st.shadow, _st.shadow), _st.shadowColour);
    p.setOpacity(backgroundOpacity());
    p.fillPath(body, _colour);
    if (_folded) {
        // The triangle fills the inner half of the cut corner, in a darker shade of the tile's
        // colour, and looks like paper folded over.
        QPainterPath fold;
        fold.moveTo(tile.right() - _st.fold, tile.top());
        fold.lineTo(tile.right() - _st.fold, tile.top() + _st.fold);
        fold.lineTo(tile.right(), tile.top() + _st.fold);
        fold.closeSubpath();
        p.fillPath(fold, _colour.darker(130));
    }
}

void MediaWallItemRenderer::setSelected(bool selected)
{
    if (_selected == selected)
        return;
    _selected = selected;
    update();
}

void MediaWallItemRenderer::hoverChanged()
{
    // Losing the pointer also drops a pending press, so a later release does not count as a tap.
    if (!isHovered()) {
        _pressed = false;
        setSelected(false);
    }
    update();
}

void MediaWallItemRenderer::mousePressEvent(QMouseEvent* event)
{
    // Another button clears the flag, so only a left press can start a tap.
    _pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void MediaWallItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tapped = _pressed && rect().contains(event->position().toPoint());
    // Cleared before tap() runs, so one press gives at most one click.
    _pressed = false;
    event->accept();
    if (tapped)
        tap();
}

void MediaWallItemRenderer::tap()
{
    // Selected before the event goes out, so listeners already find the tile highlighted.
    setSelected(true);
    dispatchEvent(ITEM_CLICK_EVENT, true);
}

} // namespace vx::attendee::information
