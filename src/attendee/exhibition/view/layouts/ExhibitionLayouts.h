#pragma once

#include <QList>
#include <QPointF>

namespace vx::attendee::exhibition {

// Where the strip puts one element: its top left in the strip's content,
// its drawing depth (1 in front) and its scale.
struct ElementPlacement {
    QPointF position;
    int depth = 1;
    qreal scale = 1.0;
};

// A layout pass: the content's width and each element's place, in order.
struct StripArrangement {
    qreal contentWidth = 0;
    QList<ElementPlacement> elements;
};

// What the hall asks of the booth strip's layout.
class ExhibitionLayoutI {
public:
    virtual ~ExhibitionLayoutI() = default;
    // The horizontal gap between elements.
    virtual int gap() const = 0;
    // The scroll distance of one page.
    virtual qreal customPageSize() const = 0;
    // The layout recomputes at once.
    virtual void setIsLowResolution(bool lowResolution) = 0;
    virtual bool isHorizontal() const = 0;
    // Places count elements of the first element's width elementWidth (0
    // for none) in a strip stripWidth wide.
    virtual StripArrangement arrange(int count, qreal elementWidth, qreal stripWidth) = 0;
};

// The elements side by side, two to a page.
class ExhibitionHorizontalLayout : public ExhibitionLayoutI {
public:
    static constexpr int GAP = 40;
    // Before the first pass.
    static constexpr qreal INITIAL_PAGE_SIZE = 1040;

    int gap() const override { return GAP; }
    qreal customPageSize() const override { return _pageSize; }
    void setCustomPageSize(qreal size) { _pageSize = size; }
    void setIsLowResolution(bool lowResolution) override;
    bool isHorizontal() const override { return true; }
    StripArrangement arrange(int count, qreal elementWidth, qreal stripWidth) override;

    // Left and right: negative in low resolution.
    int padding() const { return _lowResolution ? -30 : 100; }

private:
    bool _lowResolution = false;
    qreal _elementWidth = 0;
    qreal _pageSize = INITIAL_PAGE_SIZE;
};

// Two staggered lines like a honeycomb: few elements take fixed slots
// around the centre, more zigzag from the left, the back line drawn behind
// at 0.9. It places nothing until it has been told the resolution once.
class BeehiveLayout : public ExhibitionLayoutI {
public:
    static constexpr qreal BACK_SCALE = 0.9;

    explicit BeehiveLayout(int gap = 30, qreal yFirstLine = 5, qreal ySecondLine = 110, bool isUniqueBeehive = false);

    int gap() const override { return _gap; }
    void setGap(int gap);
    qreal customPageSize() const override;
    void setIsLowResolution(bool lowResolution) override;
    bool isHorizontal() const override { return false; }
    StripArrangement arrange(int count, qreal elementWidth, qreal stripWidth) override;

    bool isReady() const { return _ready; }
    qreal jump() const { return _elementWidth / 2 + _gap / 2.0; }
    qreal paddingLeft() const { return _paddingLeft; }
    // Above this many elements the zigzag takes over from the slot table.
    int threshold() const;
    qreal yFirstLine() const { return _yFirstLine; }
    qreal ySecondLine() const { return _ySecondLine; }

private:
    int _gap;
    qreal _yFirstLine;
    qreal _ySecondLine;
    bool _isUniqueBeehive;
    bool _lowResolution = false;
    bool _ready = false;
    qreal _elementWidth = 0;
    qreal _paddingLeft = 20;
};

// The strip's page arithmetic; the last page's index N (N + 1 pages, 0:
// no paging).
struct ExhibitionPaging {
    // Narrower applications are in low resolution.
    static constexpr int LOW_RESOLUTION_BELOW = 1260;
    // Fewer pages than this get a dot each; more get arrows only.
    static constexpr int MAX_DOTS = 40;

    static bool isLowResolution(int applicationWidth) { return applicationWidth < LOW_RESOLUTION_BELOW; }
    static int lastPage(bool horizontal, int count, int applicationWidth, qreal contentWidth);
    // The dots' page numbers, 1 to N + 1, or none.
    static QList<int> dots(int lastPage);
    static bool nextEnabled(int currentPage, int lastPage) { return currentPage < lastPage && currentPage >= 0; }
    static bool previousEnabled(int currentPage) { return currentPage > 0; }
};

} // namespace vx::attendee::exhibition
