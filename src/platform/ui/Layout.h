#pragma once

#include <QMargins>
#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QBoxLayout;
class QWidget;
QT_END_NAMESPACE

namespace vx::platform::ui {

// Padding, spacing and alignment of one stack; sizes as a style gives them
// (already scaled). Unset, both sizes are 0, never the Qt style's defaults.
struct Box {
    QMargins padding;
    int spacing = 0;
    Qt::Alignment align; // of the children within the stack; none: they fill it
};

// A vertical or horizontal stack over a Qt box layout, built in declarative
// lines:
//   Stack::column(this, st.body)
//       .gap(st.top)
//       .centred(picture)
//       .add(fixedWidth(text, st.textWidth))
//       .rest();
class Stack {
public:
    // The stack is the host's layout.
    static Stack column(QWidget* host, const Box& box = {});
    static Stack row(QWidget* host, const Box& box = {});
    // A stack nested in this one.
    Stack column(const Box& box = {});
    Stack row(const Box& box = {});

    Stack& add(QWidget* widget, Qt::Alignment align = {});
    // Centred across the stack's direction.
    Stack& centred(QWidget* widget);
    // Takes the room that the others leave.
    Stack& fill(QWidget* widget, Qt::Alignment align = {});
    // An empty room; the stack's spacing is added on one side of it only.
    Stack& gap(int pixels);
    // An empty room that takes what is left, pushing the rest together.
    Stack& rest();

    QBoxLayout* layout() const { return _layout; }

private:
    explicit Stack(QBoxLayout* layout) : _layout(layout) {}
    static void apply(QBoxLayout* layout, const Box& box);

    QBoxLayout* _layout;
};

// The widget, given a fixed width: a column of that width in a stack.
QWidget* fixedWidth(QWidget* widget, int width);
template <typename W>
W* fixedWidth(W* widget, int width)
{
    fixedWidth(static_cast<QWidget*>(widget), width);
    return widget;
}

} // namespace vx::platform::ui
