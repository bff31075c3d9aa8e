/*
 * Turns the booth's answer into calls on the module and notifications to the rest of the client.
 * boothAnswered fills the widgets, asks for the welcome message if there is one, announces the
 * location and then ends the initialisation. wire() connects the module's kiosk and stand events
 * to the shared booth handling. The representative's state, set from the answer, is used again by
 * setRepStatus, and the greeting and jumbotron setup is made once from the stored answer.
 */
#include "attendee/booth/fullyCustomized/view/mediators/BoothFullyCustomizedModuleMediator.h"

#include "attendee/booth/BoothNotificationNames.h"
#include "attendee/booth/fullyCustomized/view/BoothFullyCustomizedModule.h"
#include "attendee/booth/fullyCustomized/view/BoothFullyCustomizedStyle.h"
#include "attendee/booth/view/components/BoothTicker.h"
#include "attendee/booth/view/events/BoothEvent.h"
#include "attendee/booth/view/components/BoothWelcomeMessageWindowView.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/MobileLocationChangedPayload.h"
#include "attendee/infra/view/components/CommunicationPanel.h"
#include "attendee/infra/view/components/player/Greeting.h"
#include "attendee/infra/view/components/player/PlayerControls.h"
#include "attendee/infra/view/setup/VirtualHostJumbotronSetup.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::booth {

using Names = AttendeeNotificationNames;
using flashproxy::MediaTypeConstants;
using flashproxy::RepOnlineStatusConstants;

namespace {

// A missing record and an empty display name both count as no text, so callers leave the widget or
// message alone in either case.
bool hasText(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    return text && !text->displayName.isEmpty();
}

} // namespace

BoothFullyCustomizedModuleMediator::~BoothFullyCustomizedModuleMediator() = default;

BoothFullyCustomizedModule* BoothFullyCustomizedModuleMediator::boothModule() const
{
    return module();
}

void BoothFullyCustomizedModuleMediator::boothAnswered(BoothFullyCustomizedModule* module,
                                                       const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result)
{
    // Comes first because the flags for the representative are read further down, for the
    // availability and for the welcome message's chat.
    setRepAvailabilityAndStatus(result->repOnlineStatus);
    // Must precede setRepOnline, which passes the stored availability to the panel.
    module->changeRepAvailability(_isRepEnabled);

    const auto& design = result->boothDesign;
    const auto& data = result->boothData;
    const auto& details = result->locationDetails;
    // Design, data, details and the location's design may each be null. Every use below checks for
    // that, and a missing part leaves the widget as it is.
    const auto locationDesign = details ? details->locationDesign : nullptr;
    // Without a mobile template the module keeps its present themeUrl, and loadTheme below sets
    // that address again.
    if (design && design->boothTemplate && !design->boothTemplate->mobileTemplateUrl.isEmpty())
        module->themeUrl = addStaticUrl(design->boothTemplate->mobileTemplateUrl);

    if (!result->messages.isEmpty()) {
        const auto& st = BoothFullyCustomizedStyle::standard();
        BoothTicker* ticker = module->ticker();
        ticker->setMessages(result->messages);
        ticker->setColor(infra::attendeePalette().boothTickerText.name());
        // The same centring as the module's placeCentred, done here because the ticker gets its
        // size and place together. With a module 1024 wide and sizes at a scale of one, the left
        // edge is 512 + 80 - 273 = 319.
        ticker->setGeometry(module->width() / 2 + st.ticker.centreOffset - st.tickerWidth / 2, st.ticker.y,
                            st.tickerWidth, st.tickerHeight);
        ticker->start();
    }
    module->setRepOnline(result->repOnlineStatus == RepOnlineStatusConstants::ONLINE);
    if (data && hasText(data->companySlogan))
        module->sloganLabel()->setText(data->companySlogan->displayName);
    if (design && design->companyLogo && !design->companyLogo->url.isEmpty())
        module->companyLogo()->setSource(addStaticUrl(design->companyLogo->url));
    module->informationButton()->setLabel(infra::CaptionDictionary::instance().translate(
        QStringLiteral("booth.informationStand.title"), QStringLiteral("Information")));
    module->setInformationMenuLabels(filterInformationPanelLabels());
    module->loadTheme();
    module->setComStandEntries(generateComStand());
    if (design && design->repImage && !design->repImage->url.isEmpty()) {
        QString address = design->repImage->url;
        // The old design path is replaced before addStaticUrl completes the address. Without
        // session variables the address is used as it came.
        if (const auto vars = infra::sessionVariables(*facade()))
            address.replace(vars->designOldPath(), vars->designNewPath());
        _repImageUrl = addStaticUrl(address);
        module->mobileCommunicationPanel()->repImage(_repImageUrl);
    }
    // Chat with the representative needs one who is both enabled and online; public chat depends
    // on the location's details alone. Without details it is off and the booth's key is empty.
    if (data && hasText(data->welcomeMessage))
        sendNotification(BoothNotificationNames::OPEN_BOOTH_WELCOME_MESSAGE,
                         std::make_shared<WelcomeMessagePayload>(WelcomeMessagePayload{
                             .message = data->welcomeMessage->displayName,
                             .isBoothChatEnabled = details && details->publicChat,
                             .isRepChatEnabled = _isRepEnabled && _isRepOnline,
                             .boothPK = details ? details->localtionPK : QString()}));
    if (locationDesign && locationDesign->jumbotron)
        module->addJumboTron();
    auto changed = std::make_shared<MobileLocationChangedPayload>();
    // A greeting of the virtual host type does not count here: a design with such a greeting
    // announces false, one with any other type true, and one with no greeting false.
    changed->hasGreeting = locationDesign && locationDesign->locationGreeting
        && locationDesign->locationGreeting->type != MediaTypeConstants::VIRTUAL_HOST;
    sendNotification(Names::LOCATION_CHANGED, changed);
    initDone();
}

void BoothFullyCustomizedModuleMediator::goToBoothHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception)
{
    // Nothing of the booth is shown. As at the other locations the attendee
    // is told, and the navigation ends its switch instead of waiting for a
    // booth that will not come.
    sendNotification(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, exception);
    sendNotification(Names::LOCATION_ERROR);
}

// Called by both the privileged and the unprivileged setup, so the two listen to the same events.
// The listeners are tied to weak_from_this, which needs the mediator to be held by a shared_ptr
// already.
void BoothFullyCustomizedModuleMediator::wire()
{
    BoothFullyCustomizedModule* module = boothModule();
    if (!module)
        return;
    module->addEventListener(BoothFullyCustomizedModule::OPEN_KIOSK, weak_from_this(),
                             guarded([this](platform::ui::Event&) { openInformationKiosk(); }));
    module->addEventListener(BoothEvent::CLICK, weak_from_this(), guarded([this](platform::ui::Event& event) {
                                 if (auto* click = dynamic_cast<BoothEvent*>(&event))
                                     comStandButtonClicked(*click);
                             }));
}

void BoothFullyCustomizedModuleMediator::playIntro()
{
    if (BoothFullyCustomizedModule* module = boothModule())
        module->playGreetingClicked();
}

void BoothFullyCustomizedModuleMediator::setGreetingJumbotronAndVirtualHost()
{
    BoothFullyCustomizedModule* module = boothModule();
    // An existing setup ends the call, so a repeated call neither replaces it nor adds a second
    // greeting listener. Without the module or the stored answer nothing is made, and a later call
    // can still do it.
    if (!module || !_boothInitDataFDTO || _virtualHostJumbotronAspect)
        return;
    const auto& details = _boothInitDataFDTO->locationDetails;
    const auto main = mainApplicationProxy();
    // Each step may give null; the setup then receives a null delivery configuration.
    const auto init = main ? main->trovInitData() : nullptr;
    _virtualHostJumbotronAspect = std::make_unique<VirtualHostJumbotronSetup>(
        facade(), details ? details->locationDesign : nullptr, module, module->jumboTron(),
        details ? details->localtionPK : QString(), nullptr, module->greetingPlayerControls(),
        init ? init->cdnConfiguration : nullptr);
    // Added before the setup runs, so a greeting event raised during it is already heard.
    module->addEventListener(QString::fromLatin1(GreetingEvent::GREETING_EVENT), weak_from_this(),
                             guarded([this](platform::ui::Event& event) { greetingEventHandler(event); }));
    _virtualHostJumbotronAspect->setGreetingJumbotronAndVirtualHost();
}

void BoothFullyCustomizedModuleMediator::setRepStatus()
{
    BoothFullyCustomizedModule* module = boothModule();
    if (!module)
        return;
    // A change of online state reaches the panel just for an enabled representative. The stand
    // entries are rebuilt in either case.
    if (_isRepEnabled)
        module->changeRepStatus(_isRepOnline);
    module->setComStandEntries(generateComStand());
}

} // namespace vx::attendee::booth

namespace vx::attendee {
// The header declares this instantiation extern, so users of the template rely on the code
// generated here. Removing it would leave them with unresolved symbols at link time.
template class LocationModuleMediator<booth::BoothFullyCustomizedModuleMediator, booth::BoothFullyCustomizedModule, booth::BoothMediatorA>;
}
