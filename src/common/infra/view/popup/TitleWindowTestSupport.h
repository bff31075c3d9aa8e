// Where a test finds the popup window that shows a view: to press the
// window's buttons, read its title or picture it whole.
#pragma once

#include "common/infra/view/popup/BaseTitleWindowI.h"

#include <QtWidgets/QWidget>

namespace vx::infra::test {

// The title window that holds the view (the view itself when it is one), or
// the view when no window holds it.
inline QWidget* windowOf(QWidget* view)
{
    for (QWidget* up = view; up; up = up->parentWidget())
        if (dynamic_cast<BaseTitleWindowI*>(up))
            return up;
    return view;
}

// The same window as a title window, or none when no window holds the view.
inline BaseTitleWindowI* titleWindowOf(QWidget* view) { return dynamic_cast<BaseTitleWindowI*>(windowOf(view)); }

// That window's title, or none.
inline QString windowTitleOf(QWidget* view)
{
    const BaseTitleWindowI* window = titleWindowOf(view);
    return window ? window->title() : QString();
}

} // namespace vx::infra::test
