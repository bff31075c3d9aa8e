#include "attendee/infra/view/mediators/PhoneLocationPlaceholderMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/infra/view/LocationPlaceholderModule.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/BusyIndicator.h"
#include "platform/ui/Component.h"

namespace vx::attendee {

using Names = AttendeeNotificationNames;

PhoneLocationPlaceholderMediator::PhoneLocationPlaceholderMediator(infra::EntityPK pk, QString locationType,
                                                                   platform::ui::Component* view,
                                                                   AttendeeInterface* frame)
    : BaseMediator(std::move(pk), nameFor(locationType), view), _locationType(std::move(locationType)), _frame(frame),
      _frameView(frame ? frame->applicationUI() : nullptr), _host(view)
{
}

PhoneLocationPlaceholderMediator::~PhoneLocationPlaceholderMediator()
{
    delete _host.data();
}

QString PhoneLocationPlaceholderMediator::nameFor(const QString& locationType)
{
    return QString::fromLatin1(QUALIFIED_NAME) + u'.' + locationType;
}

std::shared_ptr<PhoneLocationPlaceholderMediator> PhoneLocationPlaceholderMediator::createUsingComponent(
    const infra::EntityPK& pk, const QString& locationType, AttendeeInterface* frame)
{
    // Beside the location area, in the main area that slides aside for the
    // side menu, so that the screen moves with it.
    QWidget* area = frame ? frame->locationLoader() : nullptr;
    QWidget* parent = area && area->parentWidget() ? area->parentWidget() : frame ? frame->applicationUI() : nullptr;
    auto* host = new platform::ui::Component(parent);
    host->setObjectName(nameFor(locationType));
    host->hide();
    host->initialize();
    return registered(construct<PhoneLocationPlaceholderMediator>(pk, locationType, host, frame));
}

const platform::mvc::NotificationTable<PhoneLocationPlaceholderMediator>&
PhoneLocationPlaceholderMediator::notifications()
{
    using Self = PhoneLocationPlaceholderMediator;
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Names::LOCATION_CHANGE_PENDING,
                                      [](Self& self) {
                                          if (self.pendingLocationType() == self._locationType)
                                              self.showPending();
                                      })
                                  .on(Names::LOCATION_CHANGED, [](Self& self) {
                                      if (self._host && self.currentLocationType() != self._locationType)
                                          self._host->hide();
                                  });
    return table;
}

QStringList PhoneLocationPlaceholderMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

void PhoneLocationPlaceholderMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void PhoneLocationPlaceholderMediator::onRemove()
{
    BaseMediator::onRemove();
    delete _host.data();
}

void PhoneLocationPlaceholderMediator::init(platform::ui::Event*)
{
    initDone();
}

void PhoneLocationPlaceholderMediator::showPending()
{
    if (!_host || !_frameView)
        return;
    // Over the frame's location area, where the location's own screen goes.
    QWidget* area = _frame ? _frame->locationLoader() : nullptr;
    QWidget* parent = _host->parentWidget();
    QRect place = parent ? parent->rect() : _frameView->rect();
    if (area && parent && area->parentWidget())
        place = QRect(area->parentWidget()->mapTo(parent, area->geometry().topLeft()), area->size());
    if (place.isEmpty() && parent)
        place = parent->rect();
    delete _screen.data();
    _host->setGeometry(place);
    // The screen announces the location shown once it is on screen.
    _screen = new LocationPlaceholderModule(_host);
    _screen->setGeometry(_host->rect());
    _screen->initialize();
    _screen->show();
    _host->show();
    _host->raise();
    platform::runtime::BusyIndicator::instance().removeBusyCursor(true);
    sendNotification(Names::HIDE_MENU);
    sendNotification(Names::PHONE_HIDE_BACKGROUND_SHADOW);
}

QString PhoneLocationPlaceholderMediator::currentLocationType() const
{
    const auto main = facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    return main ? main->locationType() : QString();
}

QString PhoneLocationPlaceholderMediator::pendingLocationType() const
{
    const auto main = facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto pending = main ? main->pendingChangeLocation() : nullptr;
    return pending ? pending->locationType : QString();
}

} // namespace vx::attendee
