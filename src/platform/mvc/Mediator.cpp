/*
 * Stores the mediator's name and a view pointer that nulls itself when the view is destroyed.
 */
#include "platform/mvc/Mediator.h"

namespace vx::platform::mvc {

Mediator::Mediator(QString mediatorName, QObject* viewComponent)
    : _mediatorName(std::move(mediatorName)), _viewComponent(viewComponent)
{
}

} // namespace vx::platform::mvc
