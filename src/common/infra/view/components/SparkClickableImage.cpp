#include "common/infra/view/components/SparkClickableImage.h"

#include "platform/ui/Button.h"

#include <QMouseEvent>

namespace vx::infra {

SparkClickableImage::SparkClickableImage(QWidget* parent) : ImageView(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFillMode(FillMode::Fit);
}

SparkClickableImage::~SparkClickableImage() = default;

void SparkClickableImage::click()
{
    if (isEnabled())
        dispatchEvent(QString::fromLatin1(platform::ui::Button::CLICK), true);
}

void SparkClickableImage::mousePressEvent(QMouseEvent* event)
{
    _pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void SparkClickableImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    if (_pressed && event->button() == Qt::LeftButton && inside)
        click();
    _pressed = false;
    event->accept();
}

} // namespace vx::infra
