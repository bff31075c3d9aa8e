#include "attendee/mainhall/view/mediators/MainHallMediatorA.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/mobileNotificationNames/MobileSponsorsNotificationNames.h"
#include "attendee/infra/view/components/player/Greeting.h"
#include "attendee/infra/view/setup/VirtualHostJumbotronSetup.h"
#include "attendee/mainhall/view/events/LocationButtonData.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::mainhall {

using Names = AttendeeNotificationNames;

MainHallMediatorA::MainHallMediatorA(infra::EntityPK pk, const QString& name, QWidget* view, QWidget* container,
                                     bool isPopup)
    : LocationTakingMediator(std::move(pk), name, view, container, isPopup)
{
}

MainHallMediatorA::~MainHallMediatorA() = default;

const platform::mvc::NotificationTable<MainHallMediatorA>& MainHallMediatorA::notifications()
{
    using Self = MainHallMediatorA;
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Names::CHANGE_LOCATION_EFFECT_ENDED, &Self::effectEnded)
                                  .on(Names::PLAY_INTROE, &Self::playIntro);
    return table;
}

QStringList MainHallMediatorA::listNotificationInterests() const
{
    return LocationTakingMediator::listNotificationInterests() << notifications().names(*this)
                                                               << VirtualHostJumbotronSetup::listNotificationInterests();
}

void MainHallMediatorA::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
    // The hall's media hear every name too, the hall's own among them.
    if (_media)
        _media->execute(notification);
}

void MainHallMediatorA::startLocationMedia(QWidget* module, PlayerComponentI* jumbotron, BaseAdapter* adapter,
                                           QObject* otherControls)
{
    if (_media || !module || !_initData)
        return;
    const auto& details = _initData->locationDetails;
    const auto main = mainApplicationProxy();
    const auto init = main ? main->trovInitData() : nullptr;
    _media = std::make_unique<VirtualHostJumbotronSetup>(
        facade(), details ? details->locationDesign : nullptr, module, jumbotron,
        details ? details->localtionPK : QString(), adapter, otherControls, init ? init->cdnConfiguration : nullptr);
    // The header follows the greeting panel's slides; the event goes no further.
    if (auto* source = dynamic_cast<platform::ui::EventDispatcher*>(module))
        source->addEventListener(QString::fromLatin1(GreetingEvent::GREETING_EVENT), weak_from_this(),
                                 guarded([this](platform::ui::Event& event) {
                                     auto* greeting = dynamic_cast<GreetingEvent*>(&event);
                                     if (!greeting)
                                         return;
                                     event.stopPropagation();
                                     sendNotification(greeting->isStart ? Names::GREETING_EFFECT_START
                                                                        : Names::GREETING_EFFECT_END,
                                                      greeting->isOpen);
                                 }));
    _media->setGreetingJumbotronAndVirtualHost();
}

MainHallMediatorA::Buttons
MainHallMediatorA::buildButtons(const QList<std::shared_ptr<flashproxy::location::HallLinkFDTO>>& links) const
{
    Buttons buttons;
    for (const auto& hallLink : links) {
        if (!hallLink)
            continue;
        const auto& link = hallLink->link;
        buttons << std::make_shared<const LocationButtonData>(
            hallLink->title ? hallLink->title->displayName : QString(), link ? link->locationPK : QString(),
            link ? link->nodeId : qQNaN(), link ? link->locationType : QString(), link,
            hallLink->image.isEmpty() ? QString() : addStaticUrl(hallLink->image));
    }
    return buttons;
}

void MainHallMediatorA::init(platform::ui::Event*)
{
    _initialized = true;
    enterWhenReady();
}

void MainHallMediatorA::locationTaken()
{
    enterWhenReady();
}

void MainHallMediatorA::enterWhenReady()
{
    if (!_asked && _initialized && location())
        _asked = askForHall(*location());
}

void MainHallMediatorA::linkPressed(const LocationButtonData& button)
{
    if (button.link)
        followLink(*button.link, std::make_shared<infra::ChangeLocationPayload>(button.locationPK, button.locationType,
                                                                              button.nodeId));
}

void MainHallMediatorA::sendShowSponsors()
{
    const auto& details = _initData ? _initData->locationDetails : nullptr;
    const auto& design = details ? details->locationDesign : nullptr;
    if (design && !design->sponsors.isEmpty())
        sendNotification(MobileSponsorsNotificationNames::SHOW_SPONSORS, design->sponsors);
}

bool MainHallMediatorA::hasGreeting() const
{
    const auto& details = _initData ? _initData->locationDetails : nullptr;
    const auto& design = details ? details->locationDesign : nullptr;
    return design && design->locationGreeting
           && design->locationGreeting->type != flashproxy::MediaTypeConstants::VIRTUAL_HOST;
}

} // namespace vx::attendee::mainhall
