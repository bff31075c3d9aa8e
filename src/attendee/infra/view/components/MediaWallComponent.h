#pragma once

#include "attendee/infra/view/components/AttendeeWidgetsStyle.h"
#include "attendee/infra/view/components/player/PlayerComponentEventNames.h"
#include "platform/ui/Component.h"

#include <QList>
#include <memory>
#include <optional>

namespace vx::platform::ui {
class Button;
}
namespace vx::attendee::mainhall {
struct LocationButtonData;
class MainHallMediaWallItemRenderer;
} // namespace vx::attendee::mainhall

namespace vx::attendee {

// A hall's links as pages of picture tiles, one to three rows of four (or
// three) tiles, turned with two arrows. Callers set isThreeColumns first,
// then rowsAmount, then forceRowsAtBottom, then dataProvider, once.
class MediaWallComponent : public platform::ui::Component {
    Q_OBJECT
public:
    using Item = std::shared_ptr<const mainhall::LocationButtonData>;
    using Items = QList<Item>; // null entries are empty places

    static inline const QString ONE_ROW_STATE = QStringLiteral("oneRow");
    static inline const QString TWO_ROWS_STATE = QStringLiteral("twoRows");
    static inline const QString THREE_ROWS_STATE = QStringLiteral("threeRows");
    // The greeting's play request, as the player controls name it.
    static inline const QString& PLAY = PlayerComponentEventNames::PLAY;

    explicit MediaWallComponent(QWidget* parent = nullptr, const MediaWallStyle& style = MediaWallStyle::standard());
    ~MediaWallComponent() override;

    void setRowsAmount(double rows);
    void setIsThreeColumns(bool on);
    void setDataProvider(const Items& items);
    void forceRowsAtBottom(bool atBottom, bool withSponsors = false);

    // Page by page, each page's runs of `columns` items go to their rows,
    // after filling up to whole pages; the rows then follow one another.
    static Items reorder(const Items& items, int columns, int rows);

    double AMOUNT_PER_ROW = 4;
    int amountOfColumns() const { return _amountOfColumns; }
    int currentPage() const { return _currentPage; }
    int totalPages() const { return _totalPages; }
    bool isScrolling() const { return _isScrolling; }
    // The items in grid order, after reordering.
    const Items& items() const { return _items; }
    // The vertical centre offset of the group, or none, and its bottom distance.
    std::optional<int> verticalCenter() const { return _verticalCenter; }
    std::optional<int> bottom() const { return _bottom; }

    void next();
    void previous();

    QWidget* mediaWallGroup() const { return _mediaWallGroup; }
    QWidget* hallList() const { return _hallList; }
    platform::ui::Button* prevBtn() const { return _prevBtn; }
    platform::ui::Button* nextBtn() const { return _nextBtn; }
    platform::ui::Button* playGreetingBtn() const { return _playGreetingBtn; }
    // The tile at a grid place, row by row.
    QList<mainhall::MainHallMediaWallItemRenderer*> tiles() const { return _tiles; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    double rowCount() const;
    double pageSize() const;
    void recount();
    void countPages();
    void setArrows();
    void turn(int step);
    void scrollTo(int page);
    void placeGroup();
    void buildTiles();

    const MediaWallStyle& _st;
    double _pageSizes[3] = {4, 8, 12}; // one, two, three rows
    int _givenCount = 0;
    int _amountOfColumns = 0;
    int _currentPage = 1;
    int _totalPages = 0;
    bool _isScrolling = false;
    Items _items;
    std::optional<int> _verticalCenter;
    std::optional<int> _bottom;
    QWidget* _mediaWallGroup;
    QWidget* _hallList;
    QWidget* _tileLayout;
    platform::ui::Button* _prevBtn;
    platform::ui::Button* _nextBtn;
    platform::ui::Button* _playGreetingBtn;
    QList<mainhall::MainHallMediaWallItemRenderer*> _tiles;
};

} // namespace vx::attendee
