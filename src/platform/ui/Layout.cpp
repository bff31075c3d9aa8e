#include "platform/ui/Layout.h"

#include <QBoxLayout>
#include <QWidget>

namespace vx::platform::ui {

void Stack::apply(QBoxLayout* layout, const Box& box)
{
    layout->setContentsMargins(box.padding);
    layout->setSpacing(box.spacing);
    if (box.align)
        layout->setAlignment(box.align);
}

Stack Stack::column(QWidget* host, const Box& box)
{
    auto* layout = new QVBoxLayout(host);
    apply(layout, box);
    return Stack(layout);
}

Stack Stack::row(QWidget* host, const Box& box)
{
    auto* layout = new QHBoxLayout(host);
    apply(layout, box);
    return Stack(layout);
}

Stack Stack::column(const Box& box)
{
    auto* layout = new QVBoxLayout;
    apply(layout, box);
    _layout->addLayout(layout);
    return Stack(layout);
}

Stack Stack::row(const Box& box)
{
    auto* layout = new QHBoxLayout;
    apply(layout, box);
    _layout->addLayout(layout);
    return Stack(layout);
}

Stack& Stack::add(QWidget* widget, Qt::Alignment align)
{
    _layout->addWidget(widget, 0, align);
    return *this;
}

Stack& Stack::centred(QWidget* widget)
{
    const bool vertical =
        _layout->direction() == QBoxLayout::TopToBottom || _layout->direction() == QBoxLayout::BottomToTop;
    _layout->addWidget(widget, 0, vertical ? Qt::AlignHCenter : Qt::AlignVCenter);
    return *this;
}

Stack& Stack::fill(QWidget* widget, Qt::Alignment align)
{
    _layout->addWidget(widget, 1, align);
    return *this;
}

Stack& Stack::gap(int pixels)
{
    _layout->addSpacing(pixels);
    return *this;
}

Stack& Stack::rest()
{
    _layout->addStretch(1);
    return *this;
}

QWidget* fixedWidth(QWidget* widget, int width)
{
    widget->setFixedWidth(width);
    return widget;
}

} // namespace vx::platform::ui
