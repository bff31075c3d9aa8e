/*
 * Takes the server's answer about a booth to a booth on the screen. boothAnswered chooses between
 * loading a template and loading a background. Once the picture is in, either an adapter is made
 * and fill hands it the record, or finishPlain shows the background alone. Both endings set
 * _isComplete, so only one of them runs, and only once, and both send LOCATION_CHANGED before
 * initDone. Later calls depend on the adapter: without one, the wiring of taps, the rep status and
 * the intro do nothing.
 */
#include "attendee/booth/view/module/BoothModuleMediator.h"

#include "attendee/booth/BoothNotificationNames.h"
#include "attendee/booth/model/BoothMenuButtonEvent.h"
#include "attendee/booth/view/BoothAdapterI.h"
#include "attendee/booth/view/BoothParts.h"
#include "attendee/booth/view/InformationPanelWrapperI.h"
#include "attendee/booth/view/adapters/BoothAdapter.h"
#include "attendee/booth/view/components/BoothMenu.h"
#include "attendee/booth/view/components/BoothWelcomeMessageWindowView.h"
#include "attendee/booth/view/events/BoothEvent.h"
#include "attendee/booth/view/module/BoothModule.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/MobileLocationChangedPayload.h"
#include "attendee/infra/view/components/DottedLine.h"
#include "attendee/infra/view/components/player/Greeting.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/infra/view/setup/VirtualHostJumbotronSetup.h"
#include "attendee/infra/view/templates/TemplateLayer.h"
#include "attendee/infra/view/templates/TemplateRecords.h"
#include "attendee/infra/view/templates/XMLTemplateLoader.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/ui/ImageView.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <cmath>

namespace vx::attendee::booth {

using flashproxy::LocationDisplayTypeConstants;
using flashproxy::MediaTypeConstants;
using platform::ui::Event;
using platform::ui::ImageView;
using Names = AttendeeNotificationNames;

// Defined here because the header only forward-declares BoothAdapterI, and the unique_ptr needs
// the full type to delete it.
BoothModuleMediator::~BoothModuleMediator() = default;

BoothModule* BoothModuleMediator::boothModule() const
{
    return module();
}

void BoothModuleMediator::goToBoothHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>&)
{
    // The navigation refuses the booth before its module loads.
}

void BoothModuleMediator::boothAnswered(BoothModule*, const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result)
{
    // The loads started below read _boothInitDataFDTO and not this result, so that member must
    // already hold the answer when this runs.
    const auto& design = result->boothDesign;
    const auto& boothTemplate = design ? design->boothTemplate : nullptr;
    // The client's BoothParts decide by template id; a design without a template has no id to ask
    // about and counts as not customised.
    _isFullyCustomized =
        boothTemplate && facade()->context().get<BoothParts>().isBackgroundTemplate(boothTemplate->templateId);
    if (_isFullyCustomized)
        loadBackground();
    else
        loadTemplate();
}

void BoothModuleMediator::loadTemplate()
{
    BoothModule* module = boothModule();
    infra::SmartMovieClipLoader* holder = module->templateLoader();
    const std::weak_ptr<void> owner = weak_from_this();
    // The listeners go on before setSource, so that a load that ends quickly is still heard. The
    // owner is a weak pointer and does not keep the mediator alive.
    holder->addEventListener(QString::fromLatin1(ImageView::COMPLETE), owner,
                             guarded([this](Event&) { templateComplete(); }));
    holder->addEventListener(QString::fromLatin1(ImageView::IO_ERROR), owner,
                             guarded([this](Event&) { locationError(); }));
    XMLTemplateLoader::setNewLocationType(flashproxy::LocationTypeConstants::BOOTH);
    const auto vars = infra::sessionVariables(*facade());
    const auto& boothTemplate = _boothInitDataFDTO->boothDesign->boothTemplate;
    // The address is the static base, a slash and the template's mobile path: a base "S" and a
    // path "t/one.xml" give "S/t/one.xml". Without session variables the base is empty and the
    // address starts with the slash.
    holder->setSource((vars ? vars->kestrovaStaticURL() : QString()) + QLatin1Char('/')
                      + (boothTemplate ? boothTemplate->mobileTemplateUrl : QString()));
}

void BoothModuleMediator::loadBackground()
{
    BoothModule* module = boothModule();
    // Besides showing the stand menu, this state is what setComstandButtons checks later to decide
    // whether the menu is handed to the adapter.
    module->setCurrentState(BoothModule::FULLY_CUSTOMIZED);
    const std::weak_ptr<void> owner = weak_from_this();
    infra::BackgroundSwfLoader* background = module->backgroundImage();
    background->addEventListener(QString::fromLatin1(ImageView::COMPLETE), owner,
                                 guarded([this](Event&) { backgroundComplete(); }));
    background->addEventListener(QString::fromLatin1(ImageView::IO_ERROR), owner,
                                 guarded([this](Event&) { locationError(); }));
    // These two menus are listened to directly and only on this path. The listeners do not need an
    // adapter, unlike those added in setupUnprivileged.
    module->informationMenuGroup()->addEventListener(BoothMenuButtonEvent::CLICKED, owner,
                                                     guarded([this](Event& event) { informationPanelClicked(event); }));
    module->comStand()->addEventListener(BoothMenuButtonEvent::CLICKED, owner, guarded([this](Event& event) {
                                             // The handler needs the concrete event; one of
                                             // another class under the same name is dropped.
                                             if (auto* clicked = dynamic_cast<BoothMenuButtonEvent*>(&event))
                                                 comStandFullyCustomizedClicked(*clicked);
                                         }));
    // The background is loaded from the design's address; a design without
    // one has nothing to wait for and shows the booth as it is.
    const auto& details = _boothInitDataFDTO->locationDetails;
    const auto& design = details ? details->locationDesign : nullptr;
    const QString address = design && design->background ? design->background->backgroundUrl : QString();
    if (address.isEmpty()) {
        finishPlain();
        return;
    }
    // Hidden while it loads; fill and finishPlain both show it again.
    background->hide();
    // A scripted movie has no runtime here: the background shows the picture
    // of the same name, and the movie's record is read once the picture is in.
    const bool scripted = address.indexOf(SCRIPTED_EXTENSION, 0, Qt::CaseInsensitive) > 0;
    // The test ignores case and wants something before the extension: "hall.SWF" is found at 4 and
    // counts as scripted, while ".swf" alone is found at 0 and does not. The extension need not
    // stand at the end, so "hall.swf?v=2" counts too.
    background->setSource(updateDesignURL(scripted ? BoothAdapterI::scriptedPicture(address) : address));
}

void BoothModuleMediator::templateComplete()
{
    BoothModule* module = boothModule();
    // The event may come again, or after the module has gone. An adapter means that the booth has
    // already been through here.
    if (!module || _isComplete || _adapter)
        return;
    auto* layer = qobject_cast<TemplateLayer*>(module->templateLoader()->movieClip());
    // Must be set before fill, which returns at once without an adapter.
    _adapter = std::make_unique<BoothAdapter>(layer);
    fill();
}

void BoothModuleMediator::backgroundComplete()
{
    BoothModule* module = boothModule();
    if (!module || _isComplete || _adapter)
        return;
    const auto& details = _boothInitDataFDTO->locationDetails;
    const auto& design = details ? details->locationDesign : nullptr;
    const QString address = design && design->background ? design->background->backgroundUrl : QString();
    // The exact opposite of the test in loadBackground, so both agree on what is scripted. If one
    // changes, the other must follow, or a picture would be treated as a movie. A plain picture
    // needs nothing more and ends here.
    if (address.indexOf(SCRIPTED_EXTENSION, 0, Qt::CaseInsensitive) <= 0) {
        finishPlain();
        return;
    }
    // While the movie's record is loading, neither _isComplete nor _adapter is set, so the check
    // above would let a second COMPLETE start another load. The flag is not cleared again: one
    // attempt is made for each mediator.
    if (_scriptedLoading)
        return;
    _scriptedLoading = true;
    QWidget* background = module->backgroundImage();
    const BoothParts& parts = facade()->context().get<BoothParts>();
    parts.loadScripted(updateDesignURL(address), background, guarded([this] {
        BoothModule* loaded = boothModule();
        // Checked anew, because the module may have gone or the booth been finished between the
        // request and its answer.
        if (!loaded || _isComplete || _adapter)
            return;
        // No adapter from the client's BoothParts is not an error: the booth then shows its
        // background alone.
        _adapter = facade()->context().get<BoothParts>().createScripted(loaded->backgroundImage());
        if (_adapter)
            fill();
        else
            finishPlain();
    }));
}

void BoothModuleMediator::finishPlain()
{
    BoothModule* module = boothModule();
    if (!module || _isComplete)
        return;
    // Set before anything is sent, so that nothing set off by the notification can finish the
    // booth a second time.
    _isComplete = true;
    module->backgroundImage()->show();
    const auto& details = _boothInitDataFDTO->locationDetails;
    const auto& design = details ? details->locationDesign : nullptr;
    QWidget* player = module->jumbotronPlayer();
    // Without a jumbotron address the player is moved just past the left edge, keeping its height:
    // at a width of 320 it goes to x = -320, and its right side ends at 0.
    if (!design || !design->jumbotron || design->jumbotron->url.isEmpty())
        player->move(-player->width(), player->y());
    // The payload is null here, where fill sends a filled one, so whoever observes this message
    // has to accept both.
    sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    initDone();
}

// A virtual host does not count as a greeting: it gets no greeting button, and the payload of
// LOCATION_CHANGED says there is none. Missing details, a missing design or a missing greeting
// give false as well.
bool BoothModuleMediator::hasGreeting() const
{
    const auto& details = _boothInitDataFDTO ? _boothInitDataFDTO->locationDetails : nullptr;
    const auto& design = details ? details->locationDesign : nullptr;
    return design && design->locationGreeting && design->locationGreeting->type != MediaTypeConstants::VIRTUAL_HOST;
}

void BoothModuleMediator::fill()
{
    BoothModule* module = boothModule();
    if (!module || !_adapter || _isComplete)
        return;
    // Set first: from here on a repeated load event changes nothing, and a late load error is no
    // longer announced.
    _isComplete = true;
    const auto& record = *_boothInitDataFDTO;
    const auto& details = record.locationDetails;
    const auto& locationDesign = details ? details->locationDesign : nullptr;
    const auto& design = record.boothDesign;
    const auto& data = record.boothData;

    module->backgroundImage()->show();
    _adapter->setHasGreeting(hasGreeting());
    if (hasGreeting())
        _adapter->setGreetingButton(infra::caption("booth.greetingBtn.title", "View Greeting"));
    // A media wall counts as having no jumbotron even when the design carries one.
    // setGreetingJumbotronAndVirtualHost makes the same choice, and the two have to agree, since
    // the player is hidden here.
    const bool jumbotron = locationDesign && locationDesign->jumbotron
                           && locationDesign->locationDisplayType != LocationDisplayTypeConstants::MEDIA_WALL;
    _adapter->setHasJumbotron(jumbotron);
    if (jumbotron)
        _adapter->setJumbotronMeasurements(module->jumbotronPlayer());
    else
        module->jumbotronPlayer()->hide();
    _isInformationOnLeft = _adapter->isInformationOnLeft();
    _isWideMediaWall = _adapter->isWideMediaWall();
    // Has to come before the reads of _isRepEnabled and _isRepOnline below, which decide the rep's
    // image and the chat offered in the welcome window.
    setRepAvailabilityAndStatus(record.repOnlineStatus);
    _adapter->setIsRepEnabled(_isRepEnabled);
    _adapter->setIsRepOnline(_isRepOnline);
    if (data && data->companySlogan)
        _adapter->setSloganText(data->companySlogan->displayName);
    if (design && design->companyLogo)
        _adapter->setLogo(addStaticUrl(design->companyLogo->url), module->logo());
    if (design && design->repImage) {
        // An address that starts with "http" is complete and is used as it stands; another, such
        // as "rep/desk.png", goes through updateDesignURL. The result is kept even while the rep
        // is disabled, and only handing it to the adapter waits for _isRepEnabled.
        _repImageUrl = updateDesignURL(design->repImage->url);
        if (design->repImage->url.startsWith(QLatin1String("http")))
            _repImageUrl = design->repImage->url;
        if (_isRepEnabled)
            _adapter->repImage(_repImageUrl);
    }
    setComstandButtons();
    const double templateId = design && design->boothTemplate ? design->boothTemplate->templateId : 0;
    // The id comes as a double, and converting NaN or infinity to int is undefined in C++, so
    // those become 0, as does a missing template. A fraction is cut off: 12.7 gives 12.
    _adapter->setTemplateId(std::isfinite(templateId) ? static_cast<int>(templateId) : 0);
    _adapter->setInformationButtons(filterInformationPanelLabels(), module->informationMenuGroup());
    _adapter->setInformationBtn(infra::caption("booth.informationStand.title", "Information"));
    // The module makes the ticker hidden, and it is handed over only when there are messages to
    // run.
    if (!record.messages.isEmpty())
        _adapter->setTicker(record.messages, module->ticker());
    if (data && data->welcomeMessage && !data->welcomeMessage->displayName.isEmpty()) {
        auto welcome = std::make_shared<WelcomeMessagePayload>();
        welcome->message = data->welcomeMessage->displayName;
        welcome->isBoothChatEnabled = details && details->publicChat;
        // Both are needed: a rep who is enabled but offline gives no rep chat.
        welcome->isRepChatEnabled = _isRepEnabled && _isRepOnline;
        // The window sends this key back with the attendee's choice, which is how the choice finds
        // its booth.
        welcome->boothPK = boothPK();
        sendNotification(BoothNotificationNames::OPEN_BOOTH_WELCOME_MESSAGE, welcome);
    }
    auto payload = std::make_shared<MobileLocationChangedPayload>();
    // The record only when it is a booth's.
    if (const auto record = _adapter->refData(); std::dynamic_pointer_cast<BoothRefData>(record))
        payload->refData = record;
    payload->hasGreeting = hasGreeting();
    sendNotification(Names::LOCATION_CHANGED, payload);
    initDone();
}

void BoothModuleMediator::setupUnprivileged()
{
    // After finishPlain there is no adapter and so nothing to wire; the menu listeners from
    // loadBackground stay in place.
    if (!_adapter)
        return;
    const std::weak_ptr<void> owner = weak_from_this();
    platform::ui::EventDispatcher& events = _adapter->events();
    events.addEventListener(BoothEvent::CLICK, owner, guarded([this](Event& event) {
                                if (auto* click = dynamic_cast<BoothEvent*>(&event))
                                    comStandButtonClicked(*click);
                            }));
    listenToInformationPanelStand();
    const auto& design = _boothInitDataFDTO->boothDesign;
    // A label's type is also the name of the event its button sends. Each type is taken once, so
    // labels of types A, B and A give two listeners, not three, and a tap is not handled twice.
    // Null labels and empty types are passed over.
    QStringList types;
    if (design)
        for (const auto& label : design->labels)
            if (label && !label->labelType.isEmpty() && !types.contains(label->labelType))
                types << label->labelType;
    for (const QString& type : types)
        events.addEventListener(type, owner, guarded([this](Event& event) { informationPanelClicked(event); }));
    events.addEventListener(BoothAdapterI::OPEN_KIOSK, owner, guarded([this](Event&) { openInformationKiosk(); }));
}

void BoothModuleMediator::setComstandButtons()
{
    BoothModule* module = boothModule();
    if (!_adapter || !module)
        return;
    // In the regular state null goes in place of the menu, which is hidden there, and the adapter
    // gets the buttons alone.
    _adapter->setComStandButtons(generateComStand(), module->currentState() == BoothModule::FULLY_CUSTOMIZED
                                                         ? module->comStand()
                                                         : nullptr);
}

void BoothModuleMediator::setRepStatus()
{
    // A status that comes before the adapter needs no handling here, since fill passes both flags
    // on itself.
    if (!_adapter)
        return;
    _adapter->setIsRepEnabled(_isRepEnabled);
    // The online flag goes on only for an enabled rep; for a disabled one the adapter keeps the
    // value it was last given.
    if (_isRepEnabled)
        _adapter->setIsRepOnline(_isRepOnline);
    // Made again after the flags have been passed on, in the same order as in fill.
    setComstandButtons();
}

void BoothModuleMediator::playIntro()
{
    if (_adapter)
        _adapter->greetingPlayClickHandler();
}

void BoothModuleMediator::setGreetingJumbotronAndVirtualHost()
{
    BoothModule* module = boothModule();
    // The set-up object doubles as the mark that this has run: a second call would replace it and
    // add another greeting listener to the module. Without the booth's record nothing is marked,
    // so a later call can still do the work.
    if (!module || _virtualHostJumbotronAspect || !_boothInitDataFDTO)
        return;
    const auto& details = _boothInitDataFDTO->locationDetails;
    const auto& design = details ? details->locationDesign : nullptr;
    const auto main = mainApplicationProxy();
    const auto init = main ? main->trovInitData() : nullptr;
    PlayerComponentI* jumbotron =
        locationDisplayType() == LocationDisplayTypeConstants::MEDIA_WALL ? nullptr : module->jumboTron();
    // A booth without an adapter has no greeting controls to offer and passes null for them; the
    // CDN configuration is null too while the session's data is missing.
    _virtualHostJumbotronAspect = std::make_unique<VirtualHostJumbotronSetup>(
        facade(), design, module, jumbotron, boothPK(), _adapter ? _adapter->greetingControls() : nullptr, nullptr,
        init ? init->cdnConfiguration : nullptr);
    // Listening starts before the set-up below, so that a greeting event sent during it is heard.
    module->addEventListener(QString::fromLatin1(GreetingEvent::GREETING_EVENT), weak_from_this(),
                             guarded([this](Event& event) { greetingEventHandler(event); }));
    _virtualHostJumbotronAspect->setGreetingJumbotronAndVirtualHost();
}

void BoothModuleMediator::locationError()
{
    // A failed load matters only until the booth is shown; after fill or finishPlain it is
    // ignored.
    if (!_isComplete)
        sendNotification(Names::LOCATION_ERROR);
}

} // namespace vx::attendee::booth

namespace vx::attendee {
// The one place where this template is instantiated. The extern declaration in the header keeps
// other files from doing it again, and it stands here because BoothModule is a complete type at
// this point.
template class LocationModuleMediator<booth::BoothModuleMediator, booth::BoothModule, booth::BoothMediatorA>;
}
