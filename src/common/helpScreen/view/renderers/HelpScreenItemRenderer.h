#pragma once

#include "common/helpScreen/model/HelpScreenItemData.h"
#include "platform/ui/List.h"

#include <QColor>
#include <QFont>
#include <QRectF>

#include <functional>

namespace vx::common::helpScreen {

struct HelpScreenStyle {
    QFont font;            // the default text style, its pixel size in base units
    QColor text;           // the default text colour
    QColor background;     // behind a picture that does not cover its page
    QColor navigation;     // a navigation square's normal fill
    QColor navigationOver; // under the pointer
    QColor navigationSelected;
    int navigationSize = 0; // a square's side
    int navigationGap = 0;
    QSize tabletLabelLayer; // the label layer of a tablet page in base units

    static const HelpScreenStyle& standard();
};

// How one text of a page is set: its font and colour from its style names.
struct HelpScreenTextLook {
    QFont font;
    QColor color;
};
// The style names, separated by blanks: "webN" sets a size of N base units, "white" the colour
// white, "boldText" bold; other names keep the default.
HelpScreenTextLook lookOf(const QString& styleName, const HelpScreenStyle& style);

// Where a text stands in a label layer of the given size, in base units: its fixed width, else
// the width its side distances leave free, else its natural width; centred when neither side is
// set, at the top when neither top nor bottom is.
QRectF labelRect(const HelpScreenLabelData& label, QSizeF layer, const QFont& font);

// The label layer's size in base units, by device kind.
QSizeF labelLayerSize(bool phone);

// Paints a page: its picture over the page, the label layer scaled from base units to the
// page's size (the page fills the application), no selection background. A page whose
// picture is still being read is not painted yet.
class HelpScreenItemRenderer : public platform::ui::ItemRenderer {
public:
    HelpScreenItemRenderer(std::function<const HelpScreenPages*()> pages, std::function<int()> pageHeight,
                           const HelpScreenStyle& style = HelpScreenStyle::standard(),
                           std::function<bool(int page)> reading = {});

    void paint(QPainter& painter, const platform::ui::ItemState& state, const QModelIndex& index) const override;
    int heightForWidth(const QModelIndex& index, int width) const override;

    // The factors from base units to the page's pixels.
    static QPointF scaleFactors(QSize page, bool phone);

private:
    std::function<const HelpScreenPages*()> _pages;
    std::function<int()> _pageHeight;
    HelpScreenStyle _st;
    std::function<bool(int page)> _reading;
};

// One square of the navigation row: white while its page is selected, grey under the pointer.
class HelpScreenNavigationItemRenderer : public platform::ui::ItemRenderer {
public:
    explicit HelpScreenNavigationItemRenderer(const HelpScreenStyle& style = HelpScreenStyle::standard());
    void paint(QPainter& painter, const platform::ui::ItemState& state, const QModelIndex& index) const override;
    int heightForWidth(const QModelIndex& index, int width) const override;

private:
    HelpScreenStyle _st;
};

} // namespace vx::common::helpScreen
