/*
 * Makes a bare mediator for a view and registers it with the default facade under the given name
 * followed by the key's text, so the same name can be used once per key.
 */
#include "attendee/webcast/bootstrap/WebcastViewFactories.h"

#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"

namespace vx::attendee::webcast {

namespace {

// Stands in for a mediator whose library has not registered its factory.
class PlaceholderMediator : public platform::mvc::Mediator {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.bootstrap.PlaceholderMediator")
public:
    using Mediator::Mediator;
};

} // namespace

WebcastViewFactories& WebcastViewFactories::instance()
{
    // Built on the first call and shared by later ones; C++ makes this initialisation happen once
    // even when threads meet here.
    static WebcastViewFactories factories;
    return factories;
}

std::shared_ptr<platform::mvc::Mediator> WebcastViewFactories::registerPlaceholder(const QString& name,
                                                                                  const infra::EntityPK& key,
                                                                                  QObject* view)
{
    auto mediator = std::make_shared<PlaceholderMediator>(name + key.toString(), view);
    // Registration comes before the return, so the caller receives a mediator the facade already
    // knows.
    platform::mvc::Facade::defaultInstance()->registerMediator(mediator);
    return mediator;
}

} // namespace vx::attendee::webcast
