#include "platform/ui/PopupContent.h"

#include <QWidget>

namespace vx::platform::ui {

PopupContent::PopupContent(QWidget* host, const Box& box, int width)
    : _column(Stack::column(host, box)), _spacing(box.spacing)
{
    if (width > 0)
        host->setFixedWidth(width);
}

PopupContent& PopupContent::add(QWidget* widget, Qt::Alignment align)
{
    _column.add(widget, align);
    return *this;
}

PopupContent& PopupContent::fill(QWidget* widget)
{
    _column.fill(widget);
    return *this;
}

Stack PopupContent::row()
{
    return _column.row({.spacing = _spacing});
}

Stack PopupContent::foot()
{
    Stack foot = row();
    foot.rest();
    return foot;
}

void PopupContent::buttons(std::initializer_list<QWidget*> buttons)
{
    Stack row = foot();
    for (QWidget* button : buttons)
        row.add(button);
}

void PopupContent::centredButtons(std::initializer_list<QWidget*> buttons)
{
    Stack row = foot();
    for (QWidget* button : buttons)
        row.add(button);
    row.rest();
}

} // namespace vx::platform::ui
