#pragma once

#include "platform/ui/Layout.h"

#include <initializer_list>

namespace vx::platform::ui {

// Lays out the content of a popup in declarative lines: a column of the
// box's padding and spacing, its parts from the top, and a foot of buttons
// side by side, at the end or in the middle:
//   PopupContent(this, st.body, st.width)
//       .add(heading)
//       .add(options)
//       .buttons({cancel, confirm});
class PopupContent {
public:
    // The column is the host's layout; a width above 0 fixes the host's.
    PopupContent(QWidget* host, const Box& box, int width = 0);

    PopupContent& add(QWidget* widget, Qt::Alignment align = {});
    // Takes the room that the other parts leave.
    PopupContent& fill(QWidget* widget);
    // A row of parts, apart by the box's spacing.
    Stack row();

    // The foot: the buttons at the end, apart by the box's spacing.
    void buttons(std::initializer_list<QWidget*> buttons);
    // The foot with its buttons in the middle.
    void centredButtons(std::initializer_list<QWidget*> buttons);

    Stack& column() { return _column; }

private:
    Stack foot();

    Stack _column;
    int _spacing;
};

} // namespace vx::platform::ui
