#include "mobile/infra/view/components/AboutWindow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vx::mobile {

AboutWindow::AboutWindow(QWidget* parent) : AboutWindowBase(true, parent) {}

AboutWindow::~AboutWindow() = default;

void AboutWindow::createChildren()
{
    // The row that holds the column centres it both ways.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    _column = new QWidget(this);
    _column->setObjectName(QStringLiteral("textColumn"));
    _column->setFixedSize(COLUMN_WIDTH, COLUMN_HEIGHT);
    row->addWidget(_column, 0, Qt::AlignCenter);
    auto* column = new QVBoxLayout(_column);
    column->setContentsMargins(0, TOP_SPACE, 0, 0);
    column->setSpacing(GAP);
    addElements(column);
    column->addStretch(1);
    fillVersionElements();
}

QSize AboutWindow::sizeHint() const
{
    return QSize(COLUMN_WIDTH, COLUMN_HEIGHT);
}

} // namespace vx::mobile
