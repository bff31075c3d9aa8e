#include "mobile/infra/view/components/PhoneAboutWindow.h"

#include "platform/ui/Scale.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace vx::mobile {

PhoneAboutWindow::PhoneAboutWindow(QWidget* parent) : AboutWindowBase(false, parent) {}

PhoneAboutWindow::~PhoneAboutWindow() = default;

void PhoneAboutWindow::createChildren()
{
    auto* column = new QVBoxLayout(this);
    const int margin = platform::ui::scaled(20);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(platform::ui::scaled(10));
    column->addStretch(1);
    addElements(column);
    column->addStretch(2);
    fillVersionElements();
}

void PhoneAboutWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, QColor(0xfd, 0xfd, 0xfd));
    fill.setColorAt(1, QColor(0xd9, 0xe2, 0xec));
    p.fillRect(rect(), fill);
}

} // namespace vx::mobile
