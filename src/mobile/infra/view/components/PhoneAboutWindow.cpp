#include "mobile/infra/view/components/PhoneAboutWindow.h"

#include "platform/ui/Layout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QBoxLayout>

namespace vx::mobile {

PhoneAboutWindow::PhoneAboutWindow(QWidget* parent) : AboutWindowBase(false, parent) {}

PhoneAboutWindow::~PhoneAboutWindow() = default;

void PhoneAboutWindow::createChildren()
{
    QBoxLayout* column = platform::ui::Stack::column(this, _st.phoneColumn).layout();
    column->addStretch(1);
    addElements(column);
    column->addStretch(2);
    fillVersionElements();
}

void PhoneAboutWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, _st.phoneTop);
    fill.setColorAt(1, _st.phoneBottom);
    p.fillRect(rect(), fill);
}

} // namespace vx::mobile
