/*
 * Computes where the booth strip puts its elements and how many pages it has, with numbers only
 * and no widgets. The arrange methods store the element width, and the page sizes and the
 * beehive's jump are derived from it, so they follow the last pass. The beehive also needs one
 * setIsLowResolution call before arrange returns anything. ExhibitionPaging keeps no state and
 * works from the count and widths it is given.
 */
#include "attendee/exhibition/view/layouts/ExhibitionLayouts.h"

#include <algorithm>
#include <cmath>

namespace vx::attendee::exhibition {

void ExhibitionHorizontalLayout::setIsLowResolution(bool lowResolution)
{
    _lowResolution = lowResolution;
    _pageSize = 2 * _elementWidth + 2 * GAP;
}

StripArrangement ExhibitionHorizontalLayout::arrange(int count, qreal elementWidth, qreal stripWidth)
{
    _elementWidth = count > 0 ? elementWidth : 0;
    _pageSize = 2 * _elementWidth + 2 * GAP;
    StripArrangement out;
    const qreal left = padding();
    for (int i = 0; i < count; ++i)
        out.elements << ElementPlacement{QPointF(left + i * (_elementWidth + GAP), 0), 1, 1.0};
    // Three elements of 200 in normal resolution use 100 + 600 + 80 + 100 = 880.
    const qreal used = count > 0 ? left + count * _elementWidth + (count - 1) * GAP + padding() : 0;
    out.contentWidth = std::max(used, stripWidth);
    return out;
}

BeehiveLayout::BeehiveLayout(int gap, qreal yFirstLine, qreal ySecondLine, bool isUniqueBeehive)
    : _gap(gap), _yFirstLine(yFirstLine), _ySecondLine(ySecondLine), _isUniqueBeehive(isUniqueBeehive)
{
}

void BeehiveLayout::setGap(int gap) { _gap = gap; }

qreal BeehiveLayout::customPageSize() const
{
    if (_elementWidth <= 0)
        return 4.0 * _gap;
    return (_elementWidth + _gap) * (_lowResolution ? 3 : 4);
}

void BeehiveLayout::setIsLowResolution(bool lowResolution)
{
    _lowResolution = lowResolution;
    _ready = true;
}

// Must not exceed 7, the length of the slot tables, because arrange indexes them with every
// element up to this count.
int BeehiveLayout::threshold() const
{
    if (_isUniqueBeehive)
        return 7;
    return _lowResolution ? 5 : 7;
}

namespace {

// The slots of up to seven elements: the line (true: the back line) and x
// in jumps.
struct Slot {
    bool back;
    int jumps;
};
// Indexed by element order: the first element sits in front at four jumps, the next two behind it
// at three and five.
constexpr Slot STANDARD_SLOTS[7] = {{false, 4}, {true, 3}, {true, 5}, {false, 2}, {false, 6}, {true, 1}, {true, 7}};
constexpr Slot UNIQUE_SLOTS[7] = {{false, 2}, {false, 6}, {true, 3}, {true, 5}, {true, 1}, {true, 7}, {false, 0}};

} // namespace

StripArrangement BeehiveLayout::arrange(int count, qreal elementWidth, qreal stripWidth)
{
    StripArrangement out;
    if (!_ready)
        return out;
    const int n = std::max(count, 0);
    const qreal w = n > 0 ? std::max<qreal>(elementWidth, 0) : 0;
    // An empty pass keeps the last measured width, so jump and page size stay usable.
    if (w > 0)
        _elementWidth = w;
    const qreal J = jump();
    const qreal page = customPageSize();
    const qreal W = std::max<qreal>(stripWidth, 0);
    qreal C = w + J * (n - 1);
    // Twelve elements of 200 with a gap of 30 span 200 + 11 * 115 = 1465; a page is 920, so the
    // rest is 545. In a strip of 1000 that adds 1000 - 545 and gives 1920. The added amount is
    // negative when the rest exceeds the strip.
    const qreal rest = page > 0 ? std::fmod(C, page) : 0;
    if (C <= W)
        C = W;
    else if (_lowResolution && _isUniqueBeehive && n < 10)
        C = W;
    else if (rest == w)
        C += _gap;
    else if (rest > w)
        C += W - rest;
    else
        C += w;
    _paddingLeft = W < 1024 ? 7 : 20;
    const qreal P = _paddingLeft;
    out.contentWidth = C;
    if (n > threshold()) {
        for (int i = 0; i < n; ++i) {
            const bool back = i % 2 == 1;
            qreal x = P + i * J;
            if (_lowResolution && _isUniqueBeehive)
                x -= J;
            out.elements << ElementPlacement{QPointF(x, back ? _yFirstLine : _ySecondLine), back ? 0 : 1,
                                             back ? BACK_SCALE : 1.0};
        }
        return out;
    }
    const Slot* table = _isUniqueBeehive ? UNIQUE_SLOTS : STANDARD_SLOTS;
    for (int i = 0; i < n; ++i) {
        const Slot& slot = table[i];
        qreal x = slot.jumps * J + P;
        // Slot 4 lands at three jumps here instead of four; the back line also moves half a margin
        // right.
        if (_lowResolution) {
            x -= J;
            if (slot.back)
                x += P / 2;
        }
        out.elements << ElementPlacement{QPointF(x, slot.back ? _yFirstLine : _ySecondLine), slot.back ? 0 : 1,
                                         slot.back ? BACK_SCALE : 1.0};
    }
    return out;
}

int ExhibitionPaging::lastPage(bool horizontal, int count, int applicationWidth, qreal contentWidth)
{
    if (horizontal)
        return count > 3 ? count / 2 - 1 : 0;
    // Counts a booth per 150 of width: 2048 gives 13 a page, so 30 booths give 28 / 13 = 2 as the
    // last index.
    const int perPage = applicationWidth / 150;
    if (perPage <= 0 || contentWidth <= applicationWidth)
        return 0;
    return std::max(0, (count - 2) / perPage);
}

QList<int> ExhibitionPaging::dots(int lastPage)
{
    QList<int> pages;
    // A last index of 39 gives dots 1 to 40; from 40 on there are none.
    if (lastPage <= 0 || lastPage >= MAX_DOTS)
        return pages;
    for (int page = 1; page <= lastPage + 1; ++page)
        pages << page;
    return pages;
}

} // namespace vx::attendee::exhibition
