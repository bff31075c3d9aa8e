/*
 * Lays out the shared About elements in one fixed-size column centred in the window and fills the
 * version lines; the name and logo wait for showEdition().
 */
#include "mobile/infra/view/components/AboutWindow.h"

#include "platform/ui/Layout.h"

namespace vx::mobile {

AboutWindow::AboutWindow(QWidget* parent) : AboutWindowBase(true, parent) {}

AboutWindow::~AboutWindow() = default;

void AboutWindow::createChildren()
{
    _column = new QWidget(this);
    _column->setObjectName(QStringLiteral("textColumn"));
    _column->setFixedSize(_st.tabletColumn);
    // The row that holds the column centres it both ways.
    platform::ui::Stack::row(this).add(_column, Qt::AlignCenter);
    platform::ui::Stack column = platform::ui::Stack::column(_column, _st.tabletColumnBody);
    // The base made the elements as children of this window; adding them to the column's layout
    // moves them under _column.
    addElements(column.layout());
    column.rest();
    fillVersionElements();
}

QSize AboutWindow::sizeHint() const
{
    return _st.tabletColumn;
}

} // namespace vx::mobile
