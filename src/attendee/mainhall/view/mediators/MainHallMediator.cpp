#include "attendee/mainhall/view/mediators/MainHallMediator.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/MobileLocationChangedPayload.h"
#include "attendee/infra/view/components/MediaWallComponent.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/infra/view/templates/TemplateLayer.h"
#include "attendee/infra/view/templates/XMLTemplateLoader.h"
#include "attendee/mainhall/view/MainHallModule.h"
#include "attendee/mainhall/view/adapters/MainHallAdapter.h"
#include "attendee/mainhall/view/events/LocationClickedEvent.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "platform/ui/Button.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Scale.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::mainhall {

using flashproxy::LocationDisplayTypeConstants;
using platform::ui::Event;
using platform::ui::ImageView;
using Names = AttendeeNotificationNames;

MainHallMediator::MainHallMediator(infra::EntityPK pk, MainHallModule* module, QWidget* container, bool isPopup)
    : MainHallMediatorA(std::move(pk), AttendeeMediatorNames::MAINHALL_MEDIATOR, module, container, isPopup)
{
}

MainHallMediator::~MainHallMediator() = default;

std::shared_ptr<MainHallMediator> MainHallMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                         MainHallModule* module, QWidget* container,
                                                                         bool isPopup)
{
    return registered(construct<MainHallMediator>(pk, module, container, isPopup));
}

MainHallModule* MainHallMediator::mainHallModule() const
{
    return qobject_cast<MainHallModule*>(view());
}

void MainHallMediator::goToMainHallHandleReturn(const std::shared_ptr<flashproxy::location::MainHallInitDataFDTO>& result)
{
    MainHallModule* module = mainHallModule();
    if (!module || !result)
        return;
    _initData = result;
    _buttons = buildButtons(result->hallLinks);
    const auto& hallTemplate = result->hallTemplate;
    const auto& details = result->locationDetails;
    const auto& design = details ? details->locationDesign : nullptr;
    const std::weak_ptr<void> owner = weak_from_this();
    _isFullyCustomizedBackground = hallTemplate && hallTemplate->templateId == FULLY_CUSTOMIZED_TEMPLATE;
    if (_isFullyCustomizedBackground) {
        infra::BackgroundSwfLoader* background = module->backgroundLoader();
        background->addEventListener(QString::fromLatin1(ImageView::COMPLETE), owner,
                                     guarded([this](Event&) { backgroundComplete(); }));
        background->addEventListener(QString::fromLatin1(ImageView::IO_ERROR), owner,
                                     guarded([this](Event&) { locationError(); }));
    }
    const QString displayType = design ? design->locationDisplayType : QString();
    if (displayType == LocationDisplayTypeConstants::NORMAL) {
        module->setCurrentState(MainHallModule::MAIN_HALL);
        if (_isFullyCustomizedBackground) {
            module->backgroundLoader()->hide();
            module->backgroundLoader()->setSource(
                design->background ? updateDesignURL(design->background->backgroundUrl) : QString());
        } else {
            loadTemplate();
        }
    } else if (displayType == LocationDisplayTypeConstants::MEDIA_WALL) {
        buildMediaWall();
    }
}

void MainHallMediator::loadTemplate()
{
    MainHallModule* module = mainHallModule();
    infra::SmartMovieClipLoader* holder = module->hallLoader();
    const std::weak_ptr<void> owner = weak_from_this();
    holder->addEventListener(QString::fromLatin1(ImageView::COMPLETE), owner,
                             guarded([this](Event&) { templateComplete(); }));
    holder->addEventListener(QString::fromLatin1(ImageView::IO_ERROR), owner,
                             guarded([this](Event&) { locationError(); }));
    XMLTemplateLoader::setNewLocationType(flashproxy::LocationTypeConstants::MAIN_HALL);
    const auto& hallTemplate = _initData->hallTemplate;
    const auto vars = infra::sessionVariables(*facade());
    holder->setSource((vars ? vars->kestrovaStaticURL() : QString()) + QLatin1Char('/')
                      + (hallTemplate ? hallTemplate->mobileTemplateUrl : QString()));
}

void MainHallMediator::buildMediaWall()
{
    MainHallModule* module = mainHallModule();
    _isMediaWall = true;
    module->backgroundLoader()->show();
    module->setCurrentState(MainHallModule::MEDIA_WALL);
    module->sponsorsWrapper()->hide();
    sendShowSponsors();
    MediaWallComponent* wall = module->mediaWall();
    const double templateId = _initData->hallTemplate ? _initData->hallTemplate->templateId : qQNaN();
    // Tiles per row, rows per page and where the rows stand, by template.
    if (templateId == 2001) {
        wall->setRowsAmount(2);
        wall->forceRowsAtBottom(true);
    } else if (templateId == 2002) {
        wall->setIsThreeColumns(true);
        wall->setRowsAmount(3);
    } else if (templateId == 2003) {
        wall->setRowsAmount(1);
        wall->forceRowsAtBottom(true);
    } else {
        wall->setRowsAmount(3);
    }
    wall->setDataProvider(MediaWallComponent::Items(_buttons.cbegin(), _buttons.cend()));
    wall->playGreetingBtn()->setVisible(false);
    const auto& design = _initData->locationDetails ? _initData->locationDetails->locationDesign : nullptr;
    if (design && design->background && !design->background->backgroundUrl.isEmpty() && _initData->hallTemplate) {
        const auto vars = infra::sessionVariables(*facade());
        module->backgroundLoader()->setSource((vars ? vars->kestrovaStaticURL() : QString()) + QLatin1Char('/')
                                              + _initData->hallTemplate->mobileTemplateUrl);
    }
    auto payload = std::make_shared<MobileLocationChangedPayload>();
    payload->hasGreeting = hasGreeting();
    sendNotification(Names::LOCATION_CHANGED, payload);
    finish(*module);
}

void MainHallMediator::templateComplete()
{
    MainHallModule* module = mainHallModule();
    if (!module || _isComplete)
        return;
    auto* layer = qobject_cast<TemplateLayer*>(module->hallLoader()->movieClip());
    auto adapter = std::make_unique<MainHallAdapter>(layer);
    adapter->setMenuPH(module->mobileMenuPH());
    adapter->setButtons(_buttons);
    const auto& branding = _initData->branding;
    adapter->setBrandingColors(branding ? branding->primaryColor : QString(),
                               branding ? branding->secondaryColor : QString());
    const auto& design = _initData->locationDetails ? _initData->locationDetails->locationDesign : nullptr;
    adapter->setHasJumbotron(design && design->jumbotron);
    adapter->setHasGreeting(design && design->locationGreeting);
    module->sponsorsWrapper()->hide();
    sendShowSponsors();
    adapter->setJumbotronMeasurements(module->jumbotronPlayer());
    _adapter = std::move(adapter);
    auto payload = std::make_shared<MobileLocationChangedPayload>();
    payload->refData = _adapter->refData();
    payload->hasGreeting = hasGreeting();
    sendNotification(Names::LOCATION_CHANGED, payload);
    finish(_adapter->events());
}

void MainHallMediator::backgroundComplete()
{
    MainHallModule* module = mainHallModule();
    if (!module || _isComplete)
        return;
    // A picture (movies with a record of their own are not loaded by this
    // client): no link buttons, the jumbotron out of view without an address.
    const auto& design = _initData->locationDetails ? _initData->locationDetails->locationDesign : nullptr;
    QWidget* player = module->jumbotronPlayer();
    if (!design || !design->jumbotron || design->jumbotron->url.isEmpty())
        player->move(-player->width(), player->y());
    else
        player->show();
    module->backgroundLoader()->show();
    sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    finish(*module);
}

void MainHallMediator::finish(platform::ui::EventDispatcher& pressSource)
{
    if (_isComplete)
        return;
    _isComplete = true;
    initDone();
    pressSource.addEventListener(LocationClickedEvent::LOCATION_CLICKED, weak_from_this(), guarded([this](Event& event) {
                                     if (auto* clicked = dynamic_cast<LocationClickedEvent*>(&event);
                                         clicked && clicked->locationButtonData)
                                         linkPressed(*clicked->locationButtonData);
                                 }));
}

void MainHallMediator::effectEnded()
{
    MainHallModule* module = mainHallModule();
    if (!module)
        return;
    if (_isMediaWall)
        startLocationMedia(module, nullptr, nullptr, module->mediaWall());
    else
        startLocationMedia(module, module->jumbotron(), dynamic_cast<BaseAdapter*>(_adapter.get()), nullptr);
}

void MainHallMediator::playIntro()
{
    MainHallModule* module = mainHallModule();
    if (_adapter)
        _adapter->greetingPlayClickHandler();
    else if (module && _isMediaWall)
        module->mediaWall()->dispatchEvent(MediaWallComponent::PLAY);
}

void MainHallMediator::locationError()
{
    if (!_isComplete)
        sendNotification(Names::LOCATION_ERROR);
}

} // namespace vx::attendee::mainhall
