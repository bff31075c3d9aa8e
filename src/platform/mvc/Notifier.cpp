/*
 * Sends through the facade handed in, or through the default one when that was never set or is
 * already destroyed.
 */
#include "platform/mvc/Notifier.h"

#include "platform/mvc/Facade.h"

namespace vx::platform::mvc {

Notifier::~Notifier() = default;

void Notifier::initializeNotifier(const std::weak_ptr<Facade>& facade)
{
    // Held weakly, so a notifier does not keep its facade alive.
    _facade = facade;
}

std::shared_ptr<Facade> Notifier::facade() const
{
    if (auto own = _facade.lock())
        return own;
    if (auto fallback = Facade::defaultInstance())
        return fallback;
    throw std::logic_error("no facade for " + qualifiedClassName().toStdString());
}

void Notifier::sendNotification(const QString& name, std::any body, const QString& type)
{
    facade()->sendNotification(name, std::move(body), type);
}

} // namespace vx::platform::mvc
