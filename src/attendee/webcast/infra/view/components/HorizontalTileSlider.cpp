/*
 * Lays speaker cards out in one row and scrolls that row by whole pages. setSpeakers() takes the
 * cards in and speakersInit() works out how many fit and whether arrows are needed; layoutSlider()
 * and placeCards() then turn these numbers into geometry. The cards sit in _content, which is
 * wider than its parent _tileList when they overflow, so scrolling just moves _content to the left
 * by _scroll. _pageIndex and _scroll change together, one page per animation, and a new scroll is
 * refused while one is running.
 */
#include "attendee/webcast/infra/view/components/HorizontalTileSlider.h"

#include "platform/ui/Effect.h"
#include "platform/ui/Icon.h"
#include "platform/ui/IconButton.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <functional>

namespace vx::attendee::webcast {

namespace {

// An arrow that scrolls the row while it is enabled.
platform::ui::IconButton* arrow(const TileSliderStyle& st, bool forward, QWidget* parent)
{
    const platform::ui::IconLook live{st.arrowColour};
    return new platform::ui::IconButton(forward ? st.forward : st.back,
                                        {.size = st.arrow, .up = live, .over = live, .down = live, .disabled = {st.arrowDisabled}},
                                        parent);
}

} // namespace

HorizontalTileSlider::HorizontalTileSlider(QWidget* parent, const TileSliderStyle& style)
    : Component(parent), _st(style), _previousArrow(arrow(_st, false, this)),
      _tileList(new QWidget(this)), _content(new QWidget(_tileList)),
      _nextArrow(arrow(_st, true, this))
{
    setObjectName(QStringLiteral("horizontalTileSlider"));
    connect(_previousArrow, &platform::ui::IconButton::clicked, this, [this] { scrollPrevious(); });
    connect(_nextArrow, &platform::ui::IconButton::clicked, this, [this] { scrollNext(); });
    _previousArrow->setObjectName(QStringLiteral("previousArrow"));
    _nextArrow->setObjectName(QStringLiteral("nextArrow"));
    _tileList->setObjectName(QStringLiteral("tileList"));
    _previousArrow->hide();
    _nextArrow->hide();
    // Before the first scroll only the way forward is open.
    _previousArrow->setEnabled(false);
}

HorizontalTileSlider::~HorizontalTileSlider() = default;

void HorizontalTileSlider::setSpeakers(const QList<QWidget*>& cards)
{
    if (!isCreationComplete()) {
        // The list is captured by value, so the retry still has it after the caller's own list is
        // gone.
        callLater([this, cards] { setSpeakers(cards); });
        return;
    }
    if (cards.isEmpty()) {
        hide();
        return;
    }
    show();
    // The cards become children of _content, which from then on owns them.
    _cards += cards;
    for (QWidget* card : cards) {
        card->setParent(_content);
        card->setFixedWidth(WebcastSideStyle::standard().columnWidth);
        card->show();
    }
    // Read after setFixedWidth(), so it is the column width plus one gap: the distance from one
    // card's left edge to the next.
    _step = cards.first()->width() + _st.tileGap;
    speakersInit();
}

int HorizontalTileSlider::contentWidth() const
{
    // The last card has no gap after it. With a step of 210 and a gap of 10, four cards take 4 *
    // 210 - 10 = 830 pixels.
    return _cardCount == 0 ? 0 : _cardCount * _step - _st.tileGap;
}

void HorizontalTileSlider::speakersInit()
{
    _cardCount = int(_content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
    _pageIndex = 0;
    const int room = width() - _previousArrow->width() - _nextArrow->width();
    // Rounded down to whole cards, so no card is cut at the edge: room for 700 pixels at a step of
    // 210 gives 3 * 210 = 630.
    _visibleWidth = _step > 0 ? std::max(0, room / _step) * _step : 0;
    // The first pass gives _tileList the width that the overflow test compares against. The second
    // is needed because arrows that appear or vanish shift the row.
    layoutSlider();
    const bool overflow = contentWidth() > _tileList->width();
    _previousArrow->setVisible(overflow);
    _nextArrow->setVisible(overflow);
    layoutSlider();
}

void HorizontalTileSlider::resizeEvent(QResizeEvent* event)
{
    layoutSlider();
    Component::resizeEvent(event);
}

void HorizontalTileSlider::layoutSlider()
{
    // Arrows, row and spacer in a row from the left offset, centred vertically.
    const int rowWidth = std::max(0, _visibleWidth - _st.tileGap);
    int rowHeight = 0;
    for (QWidget* card : std::as_const(_cards))
        rowHeight = std::max(rowHeight, card->sizeHint().height());
    // At least one pixel, and no taller than the slider itself.
    rowHeight = std::min(std::max(rowHeight, 1), std::max(1, height()));
    int x = _st.leftOffset;
    const auto place = [&](QWidget* w, int width, int height) {
        // A hidden arrow takes no room, so without arrows the row starts right at the left offset.
        if (w->isHidden())
            return;
        w->setGeometry(x, (this->height() - height) / 2, width, height);
        x += width + _st.gap;
    };
    place(_previousArrow, _previousArrow->width(), _previousArrow->height());
    _tileList->setGeometry(x, (height() - rowHeight) / 2, rowWidth, rowHeight);
    x += rowWidth + _st.gap;
    place(_nextArrow, _nextArrow->width(), _nextArrow->height());
    _content->resize(std::max(contentWidth(), rowWidth), rowHeight);
    placeCards();
}

void HorizontalTileSlider::placeCards()
{
    int x = 0;
    for (QWidget* card : std::as_const(_cards)) {
        // A card that has since been given another parent is left alone and leaves no hole in the
        // row.
        if (card->parentWidget() != _content)
            continue;
        card->setGeometry(x, 0, WebcastSideStyle::standard().columnWidth, _content->height());
        x += _step;
    }
    _content->move(-_scroll, 0);
}

bool HorizontalTileSlider::isScrolling() const
{
    return _animation && _animation->isPlaying();
}

void HorizontalTileSlider::scrollNext()
{
    // The arrows are disabled during a scroll, but these methods are public. Without this check
    // _pageIndex would move on while the row is still under way.
    if (isScrolling())
        return;
    ++_pageIndex;
    scrollBy(_visibleWidth);
}

void HorizontalTileSlider::scrollPrevious()
{
    if (isScrolling())
        return;
    --_pageIndex;
    scrollBy(-_visibleWidth);
}

void HorizontalTileSlider::scrollBy(int delta)
{
    const int from = _scroll;
    // Both arrows stay closed until the finished handler decides which ways are open.
    _previousArrow->setEnabled(false);
    _nextArrow->setEnabled(false);
    delete _animation;
    _animation = platform::ui::Effect::value(from, from + delta, _st.scrollMs,
                                             [this](qreal v) { setScroll(int(std::lround(v))); }, this);
    connect(_animation, &platform::ui::Effect::finished, this, [this, to = from + delta] {
        // Ends on the exact target, whatever value the animation reported last.
        setScroll(to);
        // Forward stays open while content remains to the right of the row. With four cards of
        // step 210 and gap 10, three of them visible, the limit is 830 - 620 = 210: at 0 the arrow
        // is enabled, after one page at 630 it is not.
        _nextArrow->setEnabled(_scroll < contentWidth() - _tileList->width());
        _previousArrow->setEnabled(_pageIndex > 0);
    });
    _animation->play();
}

void HorizontalTileSlider::setScroll(int position)
{
    _scroll = position;
    _content->move(-_scroll, 0);
}

} // namespace vx::attendee::webcast
