#pragma once

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"

#include <QColor>
#include <QPointer>

namespace vx::platform::ui {
class List;
}

namespace vx::mobile {

struct PagedListSkinStyle {
    QColor selectionColor = infra::attendeePalette().pagedListDotSelected; // the dot of the page in view
    QColor dot = infra::attendeePalette().pagedListDot;                    // the other dots
    platform::ui::Icon dotIcon{QStringLiteral(":/assets/mobile/infra/page_dot.svg")}; // half its cell wide
    int indicatorSize = 64;          // the square cell of one dot at the DPI class of 320; a dot's radius is a quarter

    static const PagedListSkinStyle& standard();
};

// The page dots of a list whose items are pages as large as its visible
// area: one dot per item, the page in view marked, in a row along the bottom
// when the list pages sideways, else in a column along the right edge. The
// list shows no scroll bars under it. It lies over the list as its last
// child and follows the list's scroll position, items and size.
class PagedListSkin : public platform::ui::Component {
    Q_OBJECT
public:
    enum class ScrollPolicy { Auto, On, Off };

    explicit PagedListSkin(platform::ui::List* list, const PagedListSkinStyle& style = PagedListSkinStyle::standard());
    ~PagedListSkin() override;

    // Sideways when only the horizontal policy is on; downwards otherwise.
    void setScrollPolicies(ScrollPolicy horizontal, ScrollPolicy vertical);
    bool isHorizontal() const { return _isHorizontal; }

    // The page in view: position / viewport to the nearest whole number, halves up; 0 when
    // that is not a number (no viewport yet). May lie outside the pages.
    static int currentPage(qreal position, qreal viewport);
    // The top-left corner of the dots of n pages in a skin of the given size, rounded down.
    static QPoint indicatorPlace(QSize skin, int pages, int cell, bool horizontal);

    QWidget* pageIndicator() const { return _pageIndicator; }
    int pageInView() const;
    int pageCount() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitProperties();
    void redraw();
    void paintIndicator(QPainter& painter) const;

    const PagedListSkinStyle _st;
    QPointer<platform::ui::List> _list;
    QWidget* _pageIndicator;
    ScrollPolicy _horizontal = ScrollPolicy::Auto;
    ScrollPolicy _vertical = ScrollPolicy::Auto;
    bool _isHorizontal = false;
    int _drawnPages = -1;
    int _drawnPage = -1;
};

} // namespace vx::mobile
