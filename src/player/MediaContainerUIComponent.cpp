#include "player/MediaContainerUIComponent.h"

#include "platform/media/VideoView.h"

#include <QResizeEvent>

namespace vx::player {

MediaContainerUIComponent::MediaContainerUIComponent(QWidget* parent) : Component(parent) {}

MediaContainerUIComponent::~MediaContainerUIComponent() = default;

void MediaContainerUIComponent::setContainer(platform::media::VideoView* container)
{
    if (_container == container)
        return;
    if (_container && _container->parentWidget() == this)
        _container->setParent(nullptr);
    _container = container;
    if (_container) {
        _container->setParent(this);
        _container->setGeometry(rect());
        _container->show();
    }
    updateGeometry();
}

QSize MediaContainerUIComponent::sizeHint() const
{
    const QSize s = _container ? _container->sizeHint() : QSize();
    if (s.width() <= 0 || s.height() <= 0)
        return {DEFAULT_WIDTH, DEFAULT_HEIGHT};
    return s;
}

void MediaContainerUIComponent::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    if (_container)
        _container->setGeometry(rect());
}

} // namespace vx::player
