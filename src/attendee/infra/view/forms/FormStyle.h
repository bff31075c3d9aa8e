#pragma once

#include "platform/ui/Icon.h"

#include <QFont>
#include <QMargins>
#include <QSize>

namespace vx::attendee {

// The sizes of the registration and quiz forms and their option controls; already scaled.
struct FormStyle {
    // A form item: its label in a right-aligned column.
    // The items' texts: labels, numbers, marks, descriptions and errors.
    QFont labelFont;
    QMargins itemPadding;
    int labelColumn = 0;
    QMargins quizItemPadding;
    int quizSignWidth = 0; // the answer's mark beside a quiz item
    int formSignWidth = 0; // the same column on a registration form
    // The answer's mark: a badge with a tick or a cross.
    platform::ui::Icon correctSign;
    platform::ui::Icon wrongSign;
    QSize signSize;
    int textAreaHeight = 0;
    QMargins loadingPadding; // the loading notice before the form is built
    // The option controls.
    int otherTextHeight = 0; // the text field of an "other" answer
    int optionRowHeight = 0;
    QMargins optionRowPadding;
    int listMinimumWidth = 0; // the closed check box list
    int listNarrower = 0; // how much narrower than its field the open list is
    int listFreeBelow = 0; // the room the open list leaves under it in the window

    static const FormStyle& standard();
};

} // namespace vx::attendee
