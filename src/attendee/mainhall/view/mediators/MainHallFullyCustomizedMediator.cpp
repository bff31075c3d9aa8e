#include "attendee/mainhall/view/mediators/MainHallFullyCustomizedMediator.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/MobileLocationChangedPayload.h"
#include "attendee/mainhall/view/MainHallFullyCustomizedModule.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/infra/view/components/player/PlayerControls.h"
#include "attendee/mainhall/view/events/LocationClickedEvent.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::mainhall {

using platform::ui::Event;
using Names = AttendeeNotificationNames;

MainHallFullyCustomizedMediator::MainHallFullyCustomizedMediator(infra::EntityPK pk,
                                                                 MainHallFullyCustomizedModule* module,
                                                                 QWidget* container, bool isPopup)
    : MainHallMediatorA(std::move(pk), AttendeeMediatorNames::MAINHALL_FULLY_CUSTOMIZED_MODULE_MEDIATOR, module,
                        container, isPopup)
{
}

MainHallFullyCustomizedMediator::~MainHallFullyCustomizedMediator() = default;

std::shared_ptr<MainHallFullyCustomizedMediator>
MainHallFullyCustomizedMediator::createUsingComponent(const infra::EntityPK& pk, MainHallFullyCustomizedModule* module,
                                                      QWidget* container, bool isPopup)
{
    return registered(construct<MainHallFullyCustomizedMediator>(pk, module, container, isPopup));
}

MainHallFullyCustomizedModule* MainHallFullyCustomizedMediator::module() const
{
    return qobject_cast<MainHallFullyCustomizedModule*>(view());
}

void MainHallFullyCustomizedMediator::goToMainHallHandleReturn(
    const std::shared_ptr<flashproxy::location::MainHallInitDataFDTO>& result)
{
    MainHallFullyCustomizedModule* hall = module();
    if (!hall || !result || _isComplete)
        return;
    _initData = result;
    if (result->hallTemplate && !result->hallTemplate->mobileTemplateUrl.isEmpty())
        hall->themeUrl = addStaticUrl(result->hallTemplate->mobileTemplateUrl);
    hall->buttonsArray.clear();
    for (int i = 0; i < result->hallLinks.size(); ++i) {
        const auto& link = result->hallLinks.at(i);
        const QString id = QStringLiteral("main_hall_link") + QString::number(i);
        _links.insert(id, link);
        hall->buttonsArray.append({id, link && link->title ? link->title->displayName : QString()});
    }
    hall->greetingBtnLabel = infra::CaptionDictionary::instance().translate(
        QStringLiteral("attendee.mainhall.greeting.button.text"), QStringLiteral("Greeting"));
    hall->setGreetingVisible(hasGreeting());
    hall->setButtons(buildButtons(result->hallLinks));
    if (!hall->themeUrl.isEmpty())
        hall->loadTheme();
    // The jumbotron plays at twice its place's size.
    QWidget* player = hall->jumbotronPlayer();
    player->resize(player->width() * 2, player->height() * 2);
    const auto& details = result->locationDetails;
    player->setVisible(details && details->locationDesign && details->locationDesign->jumbotron);
    hall->sponsorsWrapper()->hide();
    sendShowSponsors();
    auto payload = std::make_shared<MobileLocationChangedPayload>();
    payload->hasGreeting = hasGreeting();
    sendNotification(Names::LOCATION_CHANGED, payload);
    _isComplete = true;
    initDone();
    hall->addEventListener(LocationClickedEvent::LOCATION_CLICKED, weak_from_this(), guarded([this](Event& event) {
                               if (auto* clicked = dynamic_cast<LocationClickedEvent*>(&event);
                                   clicked && clicked->locationButtonData)
                                   linkPressed(*clicked->locationButtonData);
                           }));
}

void MainHallFullyCustomizedMediator::effectEnded()
{
    MainHallFullyCustomizedModule* hall = module();
    if (hall)
        startLocationMedia(hall, hall->jumbotron(), nullptr, hall->greetingPlayerControls());
}

void MainHallFullyCustomizedMediator::playIntro()
{
    if (MainHallFullyCustomizedModule* hall = module())
        hall->playGreetingClicked();
}

} // namespace vx::attendee::mainhall
