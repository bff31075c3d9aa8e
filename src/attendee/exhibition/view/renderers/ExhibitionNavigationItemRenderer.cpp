/*
 * Draws a row of numbered page dots and keeps at most one of them selected. The list creates its
 * dots from page numbers, lays them out left to right and owns the selection, which it passes down
 * to each dot. A tap travels the other way: the dot emits its signal, the list finds the dot's
 * position, selects it and then dispatches CHANGE. Filling the list again discards the dots and
 * the selection, so an index is to be set after the pages.
 */
#include "attendee/exhibition/view/renderers/ExhibitionNavigationItemRenderer.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::exhibition {

ExhibitionNavigationItemRenderer::ExhibitionNavigationItemRenderer(QWidget* parent, const PageDotStyle& style)
    : TapArea(parent), _st(style)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void ExhibitionNavigationItemRenderer::setData(int page)
{
    _page = page;
    setToolTip(QString::number(page));
    update();
}

// The hand cursor goes away while the dot is selected, since tapping it again changes nothing in
// the list.
void ExhibitionNavigationItemRenderer::setSelected(bool selected)
{
    _selected = selected;
    if (selected)
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
    update();
}

// The size is the hovered one even at rest, so the dot can grow under the pointer without moving
// its neighbours.
QSize ExhibitionNavigationItemRenderer::sizeHint() const { return _st.hovered; }

void ExhibitionNavigationItemRenderer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QSize dot = isHovered() ? _st.hovered : _st.normal;
    QRectF box{QPointF(), QSizeF(dot)};
    box.moveCenter(QRectF(rect()).center());
    QColor fill = _selected ? _st.selectedFill : _st.fill;
    // The resting alpha multiplies the fill's own: a fill at 0.8 with a factor of 0.5 is drawn at
    // 0.4. Selected and hovered dots keep their full fill.
    if (!_selected && !isHovered())
        fill.setAlphaF(float(fill.alphaF() * _st.normalAlpha));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(box);
    if (isHovered()) {
        p.setFont(_st.number.font);
        p.setPen(_st.number.color);
        // Padding narrows the box from the left only, so the centred number moves right by half of
        // it: a padding of 1 shifts it by 0.5.
        p.drawText(box.adjusted(labelPaddingLeft(), 0, 0, 0), Qt::AlignCenter, QString::number(_page));
    }
}

void ExhibitionNavigationItemRenderer::tap()
{
    dispatchEvent(NAVIGATE_EVENT, true);
    emit tapped();
}

ExhibitionNavigationList::ExhibitionNavigationList(QWidget* parent, int spacing) : Component(parent), _spacing(spacing)
{
}

void ExhibitionNavigationList::setDataProvider(const QList<int>& pages)
{
    qDeleteAll(_dots);
    _dots.clear();
    _selected = -1;
    for (int page : pages) {
        auto* dot = new ExhibitionNavigationItemRenderer(this);
        dot->setObjectName(QStringLiteral("pageDot%1").arg(page));
        dot->setData(page);
        // The position is looked up at the tap. The selection is set before CHANGE goes out, so a
        // listener already reads the new index; tapping the selected dot dispatches nothing.
        connect(dot, &ExhibitionNavigationItemRenderer::tapped, this, [this, dot] {
            const int index = int(_dots.indexOf(dot));
            if (index < 0 || index == _selected)
                return;
            setSelectedIndex(index);
            dispatchEvent(CHANGE);
        });
        // Qt keeps a child added to an already visible parent hidden until it is shown.
        dot->show();
        _dots << dot;
    }
    place();
    updateGeometry();
}

QList<int> ExhibitionNavigationList::dataProvider() const
{
    QList<int> pages;
    for (const auto* dot : _dots)
        pages << dot->data();
    return pages;
}

// An index outside the list clears the selection. Every dot is told its state, so the old one is
// switched off in the same pass.
void ExhibitionNavigationList::setSelectedIndex(int index)
{
    _selected = index >= 0 && index < _dots.size() ? index : -1;
    for (int i = 0; i < _dots.size(); ++i)
        _dots[i]->setSelected(i == _selected);
}

QSize ExhibitionNavigationList::sizeHint() const
{
    const QSize dot = PageDotStyle::standard().hovered;
    const int count = int(_dots.size());
    // Gaps lie only between dots: three dots 20 wide with a spacing of 5 need 70. An empty list
    // has no width but keeps its height.
    return QSize(count > 0 ? count * dot.width() + (count - 1) * _spacing : 0, dot.height());
}

void ExhibitionNavigationList::resizeEvent(QResizeEvent* event)
{
    place();
    Component::resizeEvent(event);
}

void ExhibitionNavigationList::place()
{
    const QSize dot = PageDotStyle::standard().hovered;
    int x = 0;
    for (auto* d : _dots) {
        d->setGeometry(x, (height() - dot.height()) / 2, dot.width(), dot.height());
        x += dot.width() + _spacing;
    }
}

} // namespace vx::attendee::exhibition
