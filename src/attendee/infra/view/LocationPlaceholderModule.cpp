#include "attendee/infra/view/LocationPlaceholderModule.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "platform/ui/Label.h"

#include <QResizeEvent>

namespace vx::attendee {

LocationPlaceholderModule::LocationPlaceholderModule(QWidget* parent) : Component(parent)
{
    const auto main = infra::ApplicationFacade::getInstance()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto pending = main ? main->pendingChangeLocation() : nullptr;
    const QString location = pending ? pending->locationType + QLatin1Char(' ') + pending->locationPK : QString();
    _text = infra::CaptionDictionary::instance().translate(
        QStringLiteral("mobile.vx.location.not.available"),
        QStringLiteral("This location is not available in this version: {0}"), {location});
    // Shown as soon as it is on screen: nothing is loaded for it.
    callLater([] {
        infra::ApplicationFacade::getInstance()->sendNotification(AttendeeNotificationNames::LOCATION_CHANGED);
    });
}

LocationPlaceholderModule::~LocationPlaceholderModule() = default;

void LocationPlaceholderModule::createChildren()
{
    _label = new platform::ui::Label(_text, this);
    _label->setGeometry(rect());
}

void LocationPlaceholderModule::resizeEvent(QResizeEvent* event)
{
    if (_label)
        _label->setGeometry(QRect(QPoint(), event->size()));
    Component::resizeEvent(event);
}

} // namespace vx::attendee
