/*
 * Lays out booth thumbnails in a content widget that is moved sideways under the strip. New
 * entries, a new layout and a resize all lead to invalidateLayout, which asks the layout for
 * places, applies them, resizes the content, clamps the scroll and then announces the pass. The
 * layout is never null, so the pass uses it unchecked.
 */
#include "attendee/exhibition/view/components/BoothStrip.h"

#include "attendee/exhibition/view/renderers/BoothThumbItemRenderer.h"

#include <algorithm>
#include <cmath>

namespace vx::attendee::exhibition {

BoothStrip::BoothStrip(QWidget* parent)
    : Component(parent), _content(new QWidget(this)), _layout(std::make_unique<BeehiveLayout>())
{
    _content->setObjectName(QStringLiteral("stripContent"));
}

BoothStrip::~BoothStrip() = default;

void BoothStrip::setLayout(std::unique_ptr<ExhibitionLayoutI> layout)
{
    // A null layout keeps the current one; the pass runs either way.
    if (layout)
        _layout = std::move(layout);
    invalidateLayout();
}

void BoothStrip::setDataProvider(const HallLinks& entries)
{
    // Deleted at once, so pointers taken earlier from thumbnails() dangle after this call.
    qDeleteAll(_thumbs);
    _thumbs.clear();
    for (const HallLink& entry : entries) {
        auto* thumb = new BoothThumbItemRenderer(_content);
        thumb->setData(entry);
        thumb->initialize();
        // Hands on a host set earlier, so setPopupHost and setDataProvider may come in either
        // order.
        thumb->setPopupHost(_popupHost);
        thumb->show();
        _thumbs << thumb;
    }
    _scroll = 0;
    invalidateLayout();
}

void BoothStrip::setPopupHost(QWidget* host)
{
    _popupHost = host;
    for (auto* thumb : _thumbs)
        thumb->setPopupHost(host);
}

void BoothStrip::invalidateLayout()
{
    // The first thumbnail's width stands for all of them.
    const qreal w = _thumbs.isEmpty() ? 0 : _thumbs.first()->baseSize().width();
    const StripArrangement arranged = _layout->arrange(int(_thumbs.size()), w, width());
    _contentWidth = arranged.contentWidth;
    // A beehive that has not been told its resolution returns no elements, and the thumbnails then
    // stay where they are.
    for (int i = 0; i < _thumbs.size() && i < arranged.elements.size(); ++i) {
        const ElementPlacement& place = arranged.elements[i];
        _thumbs[i]->setScale(place.scale);
        _thumbs[i]->move(qRound(place.position.x()), qRound(place.position.y()));
    }
    // The back line first, so that the front line is drawn over it.
    for (int depth : {0, 1})
        for (int i = 0; i < _thumbs.size() && i < arranged.elements.size(); ++i)
            if (arranged.elements[i].depth == depth)
                _thumbs[i]->raise();
    _content->resize(int(std::ceil(std::max<qreal>(_contentWidth, width()))), height());
    // Clamps the old scroll again: content 2000 wide, scrolled by 900, allows only 500 once the
    // strip is 1500 wide.
    setHorizontalScrollPosition(_scroll);
    dispatchEvent(QString::fromLatin1(UPDATE_COMPLETE));
}

qreal BoothStrip::maxHorizontalScrollPosition() const { return std::max<qreal>(0, _contentWidth - width()); }

void BoothStrip::setHorizontalScrollPosition(qreal position)
{
    _scroll = std::clamp<qreal>(position, 0, maxHorizontalScrollPosition());
    _content->move(-qRound(_scroll), 0);
}

void BoothStrip::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    invalidateLayout();
}

} // namespace vx::attendee::exhibition
