/*
 * Shows information labels as a column of tappable rows and turns a tap into an event that carries
 * the label. The list rebuilds its rows whenever it is given new labels and sizes itself to them.
 * Each row keeps its own record, paints it and sends the event itself, so the list takes no part
 * in a tap.
 */
#include "attendee/booth/view/components/BoothInformationMenu.h"

#include "attendee/booth/model/BoothMenuButtonEvent.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::booth {

BoothInformationMenuItemRenderer::BoothInformationMenuItemRenderer(QWidget* parent,
                                                                   const BoothInformationMenuStyle& style)
    : Component(parent), _st(style)
{
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("boothInformationMenuItemRenderer"));
}

void BoothInformationMenuItemRenderer::setData(const Label& label)
{
    _label = label;
    update();
}

QString BoothInformationMenuItemRenderer::text() const
{
    return _label ? _label->labelText : QString();
}

void BoothInformationMenuItemRenderer::tap()
{
    if (!_label)
        return;
    BoothMenuButtonEvent event(BoothMenuButtonEvent::CLICKED, _label->labelText, _label->labelType, true, true,
                               _label);
    dispatchEvent(event);
}

QSize BoothInformationMenuItemRenderer::sizeHint() const
{
    return _st.row;
}

void BoothInformationMenuItemRenderer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    _texts.begin();
    // A row's height includes the gap below it. Only the part above the gap is painted, which
    // keeps neighbouring rows apart although place() stacks them without space.
    const QRect all = rect().adjusted(0, 0, 0, -_st.rowGap);
    p.fillRect(all, _pressed ? _st.rowPressed : _st.rowBackground);
    p.fillRect(QRect(all.topLeft(), QSize(_st.text.padding.left() / 2, all.height())), _st.rowLine);
    p.setFont(_st.text.font);
    p.setPen(_st.text.color);
    const QRect textArea = all.marginsRemoved(_st.text.padding);
    _texts.draw(p, textArea, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter),
                p.fontMetrics().elidedText(text(), Qt::ElideRight, textArea.width()), text());
}

void BoothInformationMenuItemRenderer::mousePressEvent(QMouseEvent* event)
{
    // Pressing another mouse button while the left one is held cancels the tap.
    _pressed = event->button() == Qt::LeftButton;
    update();
}

void BoothInformationMenuItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    // The pressed state is cleared before tap() runs, so listeners find the row at rest. A release
    // outside the row only clears it.
    const bool wasPressed = _pressed;
    _pressed = false;
    update();
    if (wasPressed && rect().contains(event->position().toPoint()))
        tap();
}

BoothInformationMenu::BoothInformationMenu(QWidget* parent, const BoothInformationMenuStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("boothInformationMenu"));
}

void BoothInformationMenu::setDataProvider(const Labels& labels)
{
    // deleteLater lets a row that is still handling its own tap finish first. Clearing the list at
    // once keeps the old rows out of rows() and so out of the new height.
    for (const auto& row : std::as_const(_rows))
        if (row)
            row->deleteLater();
    _rows.clear();
    for (const auto& label : labels) {
        auto* row = new BoothInformationMenuItemRenderer(this, _st);
        row->setData(label);
        row->show();
        _rows << row;
    }
    resize(sizeHint());
    // A new list with as many rows as the old one leaves the size unchanged, so Qt sends no resize
    // event and the new rows would stay unplaced without this call.
    place();
}

QList<BoothInformationMenuItemRenderer*> BoothInformationMenu::rows() const
{
    QList<BoothInformationMenuItemRenderer*> out;
    for (const auto& row : _rows)
        if (row)
            out << row;
    return out;
}

QSize BoothInformationMenu::sizeHint() const
{
    return QSize(_st.row.width(), _st.row.height() * static_cast<int>(rows().size()));
}

void BoothInformationMenu::resizeEvent(QResizeEvent* event)
{
    place();
    Component::resizeEvent(event);
}

void BoothInformationMenu::place()
{
    int y = 0;
    for (auto* row : rows()) {
        row->setGeometry(0, y, _st.row.width(), _st.row.height());
        y += _st.row.height();
    }
}

} // namespace vx::attendee::booth
