/*
 * Draws the help pages and the squares of the navigation row. A page is painted as background,
 * picture and then labels, with each label's font and colour taken from its style names and its
 * rectangle worked out in a fixed label layer that the painter scales to the page. The renderers
 * hold no pages: the page renderer asks its callbacks for them, for the page height and for
 * whether a picture is still being read, at the time of each call.
 */
#include "common/helpScreen/view/renderers/HelpScreenItemRenderer.h"

#include "common/helpScreen/HelpScreenConstants.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace vx::common::helpScreen {

namespace {

bool isSet(double v)
{
    return !std::isnan(v);
}

// Shared by measuring and drawing, so that text wraps in paint exactly where labelRect measured
// it.
const int TEXT_FLAGS = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

} // namespace

const HelpScreenStyle& HelpScreenStyle::standard()
{
    // Built on the first call and kept, so palette and scale values are taken once.
    static const HelpScreenStyle style = [] {
        HelpScreenStyle st;
        st.font = platform::ui::textRamp().title();
        st.text = infra::attendeePalette().helpText;
        st.background = infra::attendeePalette().helpBackground;
        st.navigation = infra::attendeePalette().helpNavigation;
        st.navigationOver = infra::attendeePalette().helpNavigationOver;
        st.navigationSelected = infra::attendeePalette().helpNavigationSelected;
        st.navigationSize = platform::ui::scaled(8);
        st.navigationGap = platform::ui::scaled(4);
        st.tabletLabelLayer = platform::ui::scaled(QSize(1024, 768));
        return st;
    }();
    return style;
}

HelpScreenTextLook lookOf(const QString& styleName, const HelpScreenStyle& style)
{
    HelpScreenTextLook look{style.font, style.text};
    static const QRegularExpression size(QStringLiteral("^web(\\d+)$"));
    // Names apply from left to right and the last one of a kind wins: "web20 web14 boldText" gives
    // 14 pixels in bold. A null or empty string yields no names and leaves the defaults.
    for (const QString& name : styleName.split(u' ', Qt::SkipEmptyParts)) {
        if (const auto m = size.match(name); m.hasMatch())
            look.font.setPixelSize(m.captured(1).toInt());
        else if (name == QLatin1String("white"))
            look.color = infra::attendeePalette().helpNavigationSelected;
        else if (name == QLatin1String("helpText"))
            look.color = infra::attendeePalette().helpLabel;
        else if (name == QLatin1String("boldText"))
            look.font.setBold(true);
    }
    return look;
}

QRectF labelRect(const HelpScreenLabelData& label, QSizeF layer, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const double left = isSet(label.left) ? label.left : 0;
    const double right = isSet(label.right) ? label.right : 0;
    // In a layer 1000 wide, left 100 and right 200 leave a width of 700. The natural width is
    // measured without word wrap, so only line breaks in the text itself split it.
    double width;
    if (isSet(label.width))
        width = label.width;
    else if (label.setPercentWidth)
        width = layer.width() - left - right;
    else
        width = metrics.boundingRect(QRectF(0, 0, layer.width(), 1e6), TEXT_FLAGS & ~Qt::TextWordWrap, label.text)
                    .width();
    // Left wins when both sides are set along with a fixed width. With only right 200 and a width
    // of 300 in a layer of 1000, x is 1000 - 200 - 300 = 500.
    double x;
    if (!isSet(label.left) && !isSet(label.right))
        x = (layer.width() - width) / 2;
    else if (isSet(label.left))
        x = label.left;
    else
        x = layer.width() - label.right - width;
    // Measured after the width is settled, since wrapping decides the number of lines; the 1e6
    // merely leaves the height unbounded. A bottom distance needs this height to find y.
    const double height = metrics.boundingRect(QRectF(0, 0, width, 1e6), TEXT_FLAGS, label.text).height();
    double y = 0;
    if (isSet(label.top))
        y = label.top;
    else if (isSet(label.bottom))
        y = layer.height() - label.bottom - height;
    return QRectF(x, y, width, height);
}

QSizeF labelLayerSize(bool phone)
{
    return phone ? QSizeF(HelpScreenConstants::PHONE_WIDTH, HelpScreenConstants::PHONE_HEIGHT)
                 : QSizeF(HelpScreenStyle::standard().tabletLabelLayer);
}

HelpScreenItemRenderer::HelpScreenItemRenderer(std::function<const HelpScreenPages*()> pages,
                                               std::function<int()> pageHeight, const HelpScreenStyle& style,
                                               std::function<bool(int page)> reading)
    : _pages(std::move(pages)), _pageHeight(std::move(pageHeight)), _st(style), _reading(std::move(reading))
{
}

// Each axis has its own factor, so a page of other proportions stretches the text: 2000 by 900
// over a layer of 1000 by 600 gives 2 and 1.5.
QPointF HelpScreenItemRenderer::scaleFactors(QSize page, bool phone)
{
    const QSizeF layer = labelLayerSize(phone);
    return QPointF(page.width() / layer.width(), page.height() / layer.height());
}

void HelpScreenItemRenderer::paint(QPainter& painter, const platform::ui::ItemState& state,
                                   const QModelIndex& index) const
{
    const HelpScreenPages* pages = _pages();
    // The row is checked because the view replaces its pages before it resets the model's row
    // count. A page still being read gets not even its background, so what lies under the overlay
    // stays visible.
    if (!pages || index.row() < 0 || index.row() >= pages->size() || (_reading && _reading(index.row())))
        return;
    const HelpScreenItemData& page = pages->at(index.row());
    painter.save();
    painter.fillRect(state.rect, _st.background);
    // A picture that could not be read stays null; the background and labels are then drawn
    // without it.
    if (!page.imageSource.isNull())
        painter.drawImage(QRectF(state.rect), page.imageSource);
    if (page.labels) {
        const bool phone = platform::runtime::RunningDevice::isPhone();
        const QPointF factors = scaleFactors(state.rect.size(), phone);
        const QSizeF layer = labelLayerSize(phone);
        // Moved before scaling, because the item's corner is in page pixels and would otherwise be
        // multiplied by the factors too.
        painter.translate(state.rect.topLeft());
        painter.scale(factors.x(), factors.y());
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (const HelpScreenLabelData& label : *page.labels) {
            const HelpScreenTextLook look = lookOf(label.styleName, _st);
            painter.setFont(look.font);
            painter.setPen(look.color);
            painter.drawText(labelRect(label, layer, look.font), TEXT_FLAGS, label.text);
        }
    }
    painter.restore();
}

int HelpScreenItemRenderer::heightForWidth(const QModelIndex&, int) const
{
    // Each row is as tall as the callback reports, whatever the width, so one page fills the list;
    // a changed height takes effect at the next layout.
    return _pageHeight();
}

HelpScreenNavigationItemRenderer::HelpScreenNavigationItemRenderer(const HelpScreenStyle& style) : _st(style) {}

void HelpScreenNavigationItemRenderer::paint(QPainter& painter, const platform::ui::ItemState& state,
                                             const QModelIndex&) const
{
    // Selection takes precedence over hovering.
    const QColor fill = state.selected ? _st.navigationSelected : state.hovered ? _st.navigationOver : _st.navigation;
    const QRect square(state.rect.topLeft(), QSize(_st.navigationSize, _st.navigationSize));
    painter.fillRect(square, fill);
}

int HelpScreenNavigationItemRenderer::heightForWidth(const QModelIndex&, int) const
{
    // The square plus its gap, the same step per page that HelpScreenView::fixSize uses for the
    // row's width: with 8 and 4, five pages take 60.
    return _st.navigationSize + _st.navigationGap;
}

} // namespace vx::common::helpScreen
