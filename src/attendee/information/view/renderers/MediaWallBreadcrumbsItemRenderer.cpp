/*
 * Shows one level of the media wall's path as a label with a separator mark after it. Selection
 * and hover both lead to restyle(), which sets the look and the cursor, while sizeHint() and
 * paintEvent() have to agree on the room the mark takes.
 */
#include "attendee/information/view/renderers/MediaWallBreadcrumbsItemRenderer.h"

#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::information {

MediaWallBreadcrumbsItemRenderer::MediaWallBreadcrumbsItemRenderer(QWidget* parent, const MediaWallCrumbStyle& style)
    : MediaWallNodeRenderer(parent), _st(style)
{
    setAttribute(Qt::WA_Hover);
}

void MediaWallBreadcrumbsItemRenderer::createChildren()
{
    // The title comes first, because restyle() and apply() return at once without it.
    createTitle();
    restyle();
    apply();
}

void MediaWallBreadcrumbsItemRenderer::apply()
{
    if (!_node || !_title)
        return;
    _title->setText(_node->label);
    updateGeometry();
}

void MediaWallBreadcrumbsItemRenderer::setSelected(bool selected)
{
    _selected = selected;
    restyle();
}

void MediaWallBreadcrumbsItemRenderer::restyle()
{
    if (!_title)
        return;
    platform::ui::LabelStyle look = _selected ? _st.current : _st.title;
    // The underline marks a crumb that can be tapped, so the selected one does not get it even
    // under the pointer.
    look.font.setUnderline(isHovered() && !_selected);
    _title->setStyle(look);
    setCursor(_selected ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // Selecting a crumb drops its mark and may change its font, so the layout has to ask for the
    // size again.
    updateGeometry();
    update();
}

QSize MediaWallBreadcrumbsItemRenderer::sizeHint() const
{
    const QSize text = _title ? _title->sizeHint() : QSize();
    // The selected crumb's mark takes no room.
    const int mark = _selected ? 0 : _st.spacing * 2 + _st.separator;
    return {text.width() + mark, std::max(text.height(), _st.separator)};
}

void MediaWallBreadcrumbsItemRenderer::resizeEvent(QResizeEvent* event)
{
    MediaWallNodeRenderer::resizeEvent(event);
    if (_title)
        _title->setGeometry(0, 0, _title->sizeHint().width(), height());
}

void MediaWallBreadcrumbsItemRenderer::paintEvent(QPaintEvent*)
{
    if (_selected || !_title)
        return;
    QPainter p(this);
    const QRectF mark(_title->sizeHint().width() + _st.spacing, (height() - _st.separator) / 2.0, _st.separator,
                      _st.separator);
    _st.separatorMark.tinted(_st.separatorColour).paint(p, mark);
}

void MediaWallBreadcrumbsItemRenderer::hoverChanged() { restyle(); }

void MediaWallBreadcrumbsItemRenderer::tap()
{
    if (_selected)
        return;
    dispatchEvent(ITEM_CLICK_EVENT, true);
}

} // namespace vx::attendee::information
