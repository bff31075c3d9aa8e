/*
 * Shows links as a grid of tiles seen through a window one page wide, and turns pages by sliding
 * the whole grid sideways behind it. The state set by setRowsAmount() fixes the window's height,
 * and setDataProvider() fixes its width and puts the items in grid order. Each change then runs
 * recount(), countPages(), setArrows() and buildTiles() in that order, because pages derive from
 * columns and arrows from pages. Rows and columns must be set before the data, since reordering
 * uses both.
 */
#include "attendee/infra/view/components/MediaWallComponent.h"

#include "attendee/mainhall/view/events/LocationButtonData.h"
#include "attendee/mainhall/view/renderers/MainHallMediaWallItemRenderer.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

#include <cmath>

#include <QLayout>

namespace vx::attendee {

using mainhall::MainHallMediaWallItemRenderer;
using platform::ui::Button;

namespace {

// A tile's size: every tile takes the standard look.
int tileWidth()
{
    return mainhall::MediaWallTileStyle::standard().size.width();
}

int tileHeight()
{
    return mainhall::MediaWallTileStyle::standard().size.height();
}

} // namespace

// The initialisers follow the header's declaration order, as each parent must exist before its
// child. _tileLayout gets no layout around it, so it can be moved freely, and Qt clips whatever
// lies outside _hallList.
MediaWallComponent::MediaWallComponent(QWidget* parent, const MediaWallStyle& style)
    : Component(parent),
      _st(style),
      _mediaWallGroup(new QWidget(this)),
      _hallList(new QWidget(_mediaWallGroup)),
      _tileLayout(new QWidget(_hallList)),
      _prevBtn(new Button(_mediaWallGroup)),
      _nextBtn(new Button(_mediaWallGroup)),
      _playGreetingBtn(new Button(this))
{
    _mediaWallGroup->setObjectName("mediaWallGroup");
    _hallList->setObjectName("hallList");
    _tileLayout->setObjectName("tileLayout");
    _prevBtn->setObjectName("prevBtn");
    _nextBtn->setObjectName("nextBtn");
    _playGreetingBtn->setObjectName("playGreetingBtn");
    _prevBtn->setLabel(QStringLiteral("\u2039"));
    _nextBtn->setLabel(QStringLiteral("\u203A"));
    _playGreetingBtn->setLabel(
        infra::CaptionDictionary::instance().translate("attendee.mainHall.playGreeting", "Play Greeting"));
    _prevBtn->setFixedSize(_st.arrow);
    _nextBtn->setFixedSize(_st.arrow);
    _playGreetingBtn->setFixedSize(_st.playGreeting);
    platform::ui::Stack::row(_mediaWallGroup, {.spacing = _st.arrowGap, .align = Qt::AlignVCenter})
        .add(_prevBtn)
        .add(_hallList)
        .add(_nextBtn);

    const int rows[] = {1, 2, 3};
    const QString names[] = {ONE_ROW_STATE, TWO_ROWS_STATE, THREE_ROWS_STATE};
    for (int i = 0; i < 3; ++i) {
        // Gaps lie only between rows: three rows take three tile heights and two gaps. Setting
        // minimum and maximum alike fixes the height.
        const int height = rows[i] * tileHeight() + (rows[i] - 1) * _st.rowGap;
        addState(std::move(platform::ui::State(names[i]).set(_hallList, "maximumHeight", height)
                               .set(_hallList, "minimumHeight", height)));
    }
    setCurrentState(THREE_ROWS_STATE);
    _hallList->setFixedWidth(0);

    _prevBtn->addEventListener(Button::CLICK, this, [this](platform::ui::Event& e) {
        e.stopPropagation();
        previous();
    });
    _nextBtn->addEventListener(Button::CLICK, this, [this](platform::ui::Event& e) {
        e.stopPropagation();
        next();
    });
    _playGreetingBtn->addEventListener(Button::CLICK, this, [this](platform::ui::Event& e) {
        e.stopPropagation();
        dispatchEvent(PLAY);
    });
    setArrows();
}

MediaWallComponent::~MediaWallComponent() = default;

// The current state is the only record of the row count; any state but the first two counts as
// three rows.
double MediaWallComponent::rowCount() const
{
    if (currentState() == ONE_ROW_STATE)
        return 1;
    return currentState() == TWO_ROWS_STATE ? 2 : 3;
}

double MediaWallComponent::pageSize() const
{
    return _pageSizes[static_cast<int>(rowCount()) - 1];
}

// Places items so that the next page lies to the right of the one before. Ten items in 4 columns
// and 2 rows are filled up to 16: the first row gets 1-4, 9, 10 and two empty places, the second
// 5-8 and four empty places. Laid out 8 columns wide, items 9 and 10 then open page two.
MediaWallComponent::Items MediaWallComponent::reorder(const Items& items, int columns, int rows)
{
    const int page = columns * rows;
    // Also keeps the modulo below from dividing by zero.
    if (page <= 0)
        return items;
    Items filled = items;
    while (filled.size() % page != 0)
        filled << nullptr;
    QList<Items> rowLists(rows);
    for (qsizetype start = 0; start < filled.size(); start += page)
        for (int j = 0; j < rows; ++j)
            for (int k = 0; k < columns; ++k) {
                const qsizetype at = start + j * columns + k;
                if (at >= filled.size())
                    return filled; // the page no longer matches the rows: keep the given order
                rowLists[j] << filled[at];
            }
    Items out;
    for (const Items& row : rowLists)
        out << row;
    return out;
}

void MediaWallComponent::setRowsAmount(double rows)
{
    // NaN equals nothing, so without this return it would select three rows.
    if (std::isnan(rows))
        return;
    setCurrentState(rows == 1 ? ONE_ROW_STATE : rows == 2 ? TWO_ROWS_STATE : THREE_ROWS_STATE);
    recount();
    countPages();
    setArrows();
    buildTiles();
}

// Works one way: passing false does not bring back four columns. The row length and the three page
// sizes must change together, as recount() combines them.
void MediaWallComponent::setIsThreeColumns(bool on)
{
    if (!on)
        return;
    AMOUNT_PER_ROW = 3;
    _pageSizes[0] = 3;
    _pageSizes[1] = 6;
    _pageSizes[2] = 9;
}

void MediaWallComponent::setDataProvider(const Items& items)
{
    const int perRow = static_cast<int>(AMOUNT_PER_ROW);
    // Fewer links than a full row narrow the list: two links make it two tiles wide, while ten at
    // four a row make it four.
    _hallList->setFixedWidth(tileWidth() * static_cast<int>(std::min<qsizetype>(items.size(), perRow)));
    // Links that fit in one row are neither filled up nor reordered, whatever the number of rows.
    _items = items.size() > perRow ? reorder(items, perRow, static_cast<int>(rowCount())) : items;
    // The count before filling; recount() does its own rounding up to whole pages.
    _givenCount = static_cast<int>(items.size());
    // Reset before buildTiles(), which shifts the new grid to the current page.
    _currentPage = 1;
    recount();
    countPages();
    setArrows();
    buildTiles();
    // A wall already laid out takes its new width now.
    placeGroup();
}

void MediaWallComponent::recount()
{
    const int perRow = static_cast<int>(AMOUNT_PER_ROW);
    const int page = static_cast<int>(pageSize());
    if (_givenCount > perRow) {
        // Integer division rounds up to whole pages. Seven links in two rows of three have pages
        // of 6, so (7 + 5) / 6 * 6 gives 12 places and 6 columns.
        const int filled = (_givenCount + page - 1) / page * page;
        _amountOfColumns = filled / static_cast<int>(rowCount());
    } else {
        _amountOfColumns = _givenCount;
    }
}

void MediaWallComponent::countPages()
{
    if (_givenCount == 0) {
        _totalPages = 0;
        return;
    }
    const int content = _amountOfColumns * tileWidth();
    // The maximum width is the one set by setFixedWidth(), so it holds before any layout has run.
    // Twelve columns over a list of four tiles make three pages.
    const int list = _hallList->maximumWidth();
    _totalPages = list > 0 && content > list ? content / list : 1;
}

// Switches both arrows off first and then turns on those that have a page to go to. During a turn
// both stay off, so scrollTo() has to call this again.
void MediaWallComponent::setArrows()
{
    for (Button* arrow : {_prevBtn, _nextBtn}) {
        arrow->setEnabled(false);
        arrow->setVisible(false);
        arrow->unsetCursor();
    }
    if (_isScrolling)
        return;
    if (_currentPage < _totalPages) {
        _nextBtn->setEnabled(true);
        _nextBtn->setVisible(true);
        _nextBtn->setCursor(Qt::PointingHandCursor);
    }
    if (_currentPage > 1) {
        _prevBtn->setEnabled(true);
        _prevBtn->setVisible(true);
        _prevBtn->setCursor(Qt::PointingHandCursor);
    }
}

void MediaWallComponent::next()
{
    // Repeats the arrows' limits because next() can also be called directly, even in the middle of
    // a turn.
    if (_currentPage >= _totalPages || _isScrolling)
        return;
    turn(1);
}

void MediaWallComponent::previous()
{
    if (_currentPage <= 1 || _isScrolling)
        return;
    turn(-1);
}

void MediaWallComponent::turn(int step)
{
    // Set before setArrows(), which hides both arrows while it is true. The page number changes at
    // once, but the grid moves only when the deferred call runs.
    _isScrolling = true;
    setArrows();
    _currentPage += step;
    // The turn lands on the next frame, on a whole page.
    callLater([this] { scrollTo(_currentPage); });
}

void MediaWallComponent::scrollTo(int page)
{
    // Page 3 puts the grid two list widths to the left, which brings its first column to the
    // list's left edge.
    _tileLayout->move(-(page - 1) * _hallList->maximumWidth(), 0);
    _isScrolling = false;
    setArrows();
}

void MediaWallComponent::buildTiles()
{
    qDeleteAll(_tiles);
    _tiles.clear();
    // At least one column, so the divisions below hold for an empty wall.
    const int columns = std::max(1, _amountOfColumns);
    for (qsizetype i = 0; i < _items.size(); ++i) {
        auto* tile = new MainHallMediaWallItemRenderer(_tileLayout);
        tile->setData(_items[i]);
        // The index runs row by row across all pages: with 8 columns, item 9 stands in column 1 of
        // the second row.
        tile->move(static_cast<int>(i % columns) * tileWidth(), static_cast<int>(i / columns) * (tileHeight() + _st.rowGap));
        // Children added to a parent that is already visible stay hidden until shown.
        tile->show();
        _tiles << tile;
    }
    const int rows = static_cast<int>((_items.size() + columns - 1) / columns);
    // Takes off the gap after the last row; the lower bound of zero covers an empty wall, where
    // that would go negative.
    _tileLayout->resize(columns * tileWidth(), std::max(0, rows * (tileHeight() + _st.rowGap) - _st.rowGap));
    _tileLayout->move(-(_currentPage - 1) * _hallList->maximumWidth(), 0);
}

void MediaWallComponent::forceRowsAtBottom(bool atBottom, bool withSponsors)
{
    // Uses the row count at the time of the call, so the rows must be set first. Three rows at the
    // bottom match no branch and keep the placement they had.
    const int rows = static_cast<int>(rowCount());
    if (!atBottom) {
        _verticalCenter = 0;
    } else if (rows == 2) {
        _verticalCenter = _st.twoRowsCentreOffset;
    } else if (rows == 1 && withSponsors) {
        _verticalCenter = _st.oneRowSponsorsCentreOffset;
    } else if (rows == 1) {
        // placeGroup() prefers the centre offset, so it must be cleared for the bottom distance to
        // count.
        _verticalCenter.reset();
        _bottom = _st.oneRowBottom;
    }
    placeGroup();
}

void MediaWallComponent::resizeEvent(QResizeEvent*)
{
    placeGroup();
}

void MediaWallComponent::placeGroup()
{
    // The list's new width reaches the group's size hint once its layout has run.
    if (QLayout* layout = _mediaWallGroup->layout())
        layout->activate();
    _mediaWallGroup->adjustSize();
    const QSize group = _mediaWallGroup->sizeHint().expandedTo(_mediaWallGroup->size());
    const int x = (width() - group.width()) / 2;
    // Starts from the centred position; a positive offset then moves the group down from there,
    // while a bottom distance replaces the position altogether.
    int y = (height() - group.height()) / 2;
    if (_verticalCenter)
        y += *_verticalCenter;
    else if (_bottom)
        y = height() - *_bottom - group.height();
    _mediaWallGroup->setGeometry(x, y, group.width(), group.height());
    _playGreetingBtn->move(width() - _playGreetingBtn->width(), height() - _playGreetingBtn->height());
}

} // namespace vx::attendee
