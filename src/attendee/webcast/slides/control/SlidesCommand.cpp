/*
 * Keeps a webcast's decks current from server messages and plugs the slides' proxies, commands and
 * mediators into the module's start-up and unregister. A pushed deck is merged into the model's
 * list, while a forbidden slide makes the command fetch the whole list again. Both paths lead to
 * prepare, which hands the decks to the deck service with this command as its handler. The service
 * answers through slidesLoaded, which uses _reload and _replacedDeck to decide whether the slide
 * on screen is requested again, so both fields must be settled before prepare runs.
 */
#include "attendee/webcast/slides/control/SlidesCommand.h"

#include "attendee/infra/view/BaseModule.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "attendee/webcast/bootstrap/WebcastSubCommands.h"
#include "attendee/webcast/bootstrap/WebcastViewFactories.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/slides/model/proxies/WebcastSlidesProxy.h"
#include "attendee/webcast/slides/view/components/SlidesView.h"
#include "attendee/webcast/slides/view/mediators/SlidesMediator.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/utils/slidesGenerator/ThumbsGenerator.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/slideshow/impl/SlideshowServiceProxy.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "standaloneWebcast/model/interfaces/KestrovaWebcastApplicationProxyInterface.h"

namespace vx::attendee::webcast {

using flashproxy::slideshow::SlideshowServiceInterfaceConstants;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;

namespace {

// A missing deck or id reads as NaN, which equals nothing, not even another NaN. Two decks without
// ids therefore never match, and a pushed one is appended instead of replacing a held one.
double deckIdOf(const Slideshow& deck)
{
    return deck && deck->id ? deck->id->id : qQNaN();
}

} // namespace

void registerSlides(platform::mvc::ClientContext& context)
{
    context.get<WebcastSubCommands>().set(WebcastSubCommands::Slides, platform::mvc::CommandClass::of<SlidesCommand>());
}

SlidesCommand::SlidesCommand()
    : ModuleCommand(KestrovaWebcastNotificationNames::START_UP, KestrovaWebcastNotificationNames::UNREGISTER)
{
}

void SlidesCommand::execute(const Notification& notification)
{
    using Self = SlidesCommand;
    // Built once and shared by all instances, so the handlers capture nothing and receive the
    // running command as self. Notifications without an entry here, such as the start-up and
    // unregister names given to the constructor, fall through to ModuleCommand.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(SlideshowServiceInterfaceConstants::AddSlideshowNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    // A null message, or one whose body is another kind of record, gives a null
                    // deck and is dropped before it can touch the held list.
                    if (const auto deck = message ? std::dynamic_pointer_cast<flashproxy::slideshow::SlideshowFDTO>(
                                                        message->flashDTO.record())
                                                  : nullptr)
                        self.handleAddSlideshowMessage(deck);
                })
            .on(WebcastSlidesNotificationNames::WEBCAST_SLIDE_FORBIDDEN, [](Self& self) { self.slideForbidden(); })
            .otherwise([](Self& self, const Notification& n) { self.ModuleCommand::execute(n); });
    table.dispatch(*this, notification);
}

void SlidesCommand::registerCommands()
{
    // One class answers both notifications, and execute tells them apart by name. Whatever is
    // registered in this method is taken back in unregister, so a new entry needs a line in both.
    const auto self = platform::mvc::CommandClass::of<SlidesCommand>();
    facade()->registerCommand(WebcastSlidesNotificationNames::WEBCAST_SLIDE_FORBIDDEN, self);
    facade()->registerCommand(SlideshowServiceInterfaceConstants::AddSlideshowNotification, self);
    // The pane's mediator, made by the webcast's start-up once its files are
    // in, on every device; on tablets registerMediators has made it already.
    facade()->registerProvider(KestrovaWebcastMediatorNames::SLIDES_MEDIATOR,
                               WebcastViewFactories::MediatorFactory([](const infra::EntityPK& key, KestrovaWebcastMainI& main) {
                                   // The cast gives null when the webcast has no slides component
                                   // or one of another type, and the maker then returns no
                                   // mediator.
                                   auto* pane = qobject_cast<SlidesView*>(main.slides());
                                   return pane ? std::shared_ptr<platform::mvc::Mediator>(
                                                     SlidesMediator::createUsingComponent(key, pane))
                                               : nullptr;
                               }));
}

void SlidesCommand::registerProxies()
{
    registerProxyWhenAbsent<flashproxy::slideshow::SlideshowServiceProxy>(InfraModelProxiesNames::SLIDESSHOW_PROXY);
    // One deck service serves every webcast; the start-up hands it the
    // lecture's decks once they are known. Older decks play in the
    // thumbnail loader movie.
    if (!facade()->hasProxy(InfraModelProxiesNames::WEBCAST_SLIDES_GENERATOR_PROXY))
        facade()->registerProxy(std::make_shared<WebcastSlidesProxy>(std::make_unique<infra::ThumbsGenerator>()));
}

void SlidesCommand::registerMediators(QWidget* moduleView)
{
    // On phones the webcast's start-up makes the mediator once the files are in.
    if (platform::runtime::RunningDevice::isPhone() || !moduleView)
        return;
    auto* module = dynamic_cast<KestrovaWebcastInterface*>(moduleView);
    KestrovaWebcastMainI* main = module ? module->mainUiComponent() : nullptr;
    // A module that yields a main component is asked for its slides directly. Any other widget,
    // including a webcast module whose main component is null, is searched for a SlidesView among
    // its children.
    auto* pane = main ? qobject_cast<SlidesView*>(main->slides()) : moduleView->findChild<SlidesView*>();
    const auto app = facade()->retrieveProxyAs<standaloneWebcast::KestrovaWebcastApplicationProxyInterface>(
        InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    if (!pane || !app)
        return;
    // Keyed by the webcast the module was made for, the current location for a module made outside the navigation.
    const auto* made = dynamic_cast<const BaseModule*>(moduleView);
    const auto webcast = made ? made->location() : nullptr;
    SlidesMediator::createUsingComponent(infra::EntityPK(webcast ? webcast->locationPK : app->locationPK()), pane);
}

void SlidesCommand::unregister()
{
    facade()->removeCommand(WebcastSlidesNotificationNames::WEBCAST_SLIDE_FORBIDDEN);
    facade()->removeCommand(SlideshowServiceInterfaceConstants::AddSlideshowNotification);
    facade()->removeProvider(KestrovaWebcastMediatorNames::SLIDES_MEDIATOR);
    const auto app = facade()->retrieveProxyAs<standaloneWebcast::KestrovaWebcastApplicationProxyInterface>(
        InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    // The name is the constant followed by the application's location key, or the bare constant
    // when no application proxy is registered.
    facade()->removeMediator(KestrovaWebcastMediatorNames::SLIDES_MEDIATOR + (app ? app->locationPK() : QString()));
}

void SlidesCommand::handleAddSlideshowMessage(const Slideshow& deck)
{
    const auto model = facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
    if (!model)
        return;
    // The merge works on its own copy of the list, and the model sees the result only through
    // setSlideshow below.
    QList<Slideshow> decks = model->slideshow();
    // Cleared first, so a deck remembered from an earlier push cannot cause a reload when this one
    // turns out to be new.
    _replacedDeck = nullptr;
    bool replaced = false;
    for (Slideshow& held : decks) {
        if (deckIdOf(held) == deckIdOf(deck)) {
            held = deck;
            _replacedDeck = deck;
            replaced = true;
            // Only the first match is replaced: with held ids 5 and 5, a pushed 5 takes the first
            // place and the second stays as it was.
            break;
        }
    }
    if (!replaced)
        decks.append(deck);
    model->setSlideshow(decks);
    // A push reloads only through _replacedDeck. This has to stand before prepare, because the
    // service can call slidesLoaded before that call returns.
    _reload = false;
    prepare(decks);
}

void SlidesCommand::prepare(const QList<Slideshow>& decks)
{
    const auto service =
        facade()->retrieveProxyAs<WebcastSlidesServiceInterface>(InfraModelProxiesNames::WEBCAST_SLIDES_GENERATOR_PROXY);
    // The command passes itself as a shared pointer, so it must already be owned by one when this
    // runs. Without the service nothing is loaded and slidesLoaded does not follow.
    if (service)
        service->loadSlidhow(std::dynamic_pointer_cast<SlidesLoadedHandlerInterface>(shared_from_this()), decks);
}

void SlidesCommand::slidesLoaded()
{
    const auto model = facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
    const auto current = model ? model->currentSlide() : nullptr;
    if (!current || !current->currentSlide)
        return;
    const double currentDeck = current->currentSlide->id ? current->currentSlide->id->id : qQNaN();
    // With deck 5 on screen, a push that replaces deck 7 stops here and one that replaces deck 5
    // goes on. After a forbidden slide _reload is set and the ids are not compared.
    if (!_reload && !(_replacedDeck && deckIdOf(_replacedDeck) == currentDeck))
        return;
    auto request = std::make_shared<SlideLoadRequest>();
    // Fixed notation without decimals keeps long ids whole: 1234567 becomes "1234567", where the
    // default format would give "1.23457e+06".
    request->deckID = QString::number(currentDeck, 'f', 0);
    request->slideID = QString::number(current->currentSlide->slideIndex, 'f', 0);
    // The step comes from the current-slide record, not from the step stored in the slide itself.
    request->step = current->currentStep;
    request->forceUpdate = true;
    sendNotification(WebcastSlidesNotificationNames::LOAD_SLIDE, request);
}

void SlidesCommand::errorLoadingSlides()
{
    logger().error("Error loading slides");
}

void SlidesCommand::slideForbidden()
{
    // Set before the request goes out, since the reply runs through getSlideshowListHandleReturn
    // and prepare to slidesLoaded, which reads it there.
    _reload = true;
    const auto app = facade()->retrieveProxyAs<standaloneWebcast::KestrovaWebcastApplicationProxyInterface>(
        InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    if (const auto slideshows = facade()->retrieveProxyAs<flashproxy::slideshow::SlideshowServiceInterface>(
            InfraModelProxiesNames::SLIDESSHOW_PROXY))
        slideshows->getSlideshowList(infra::handlerOf<flashproxy::slideshow::GetSlideshowListHandlerInterface>(this),
                                     app ? app->locationPK() : QString());
}

void SlidesCommand::getSlideshowListHandleReturn(const QList<Slideshow>& decks)
{
    const auto model = facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
    // An empty reply leaves the held decks alone and triggers no reload.
    if (decks.isEmpty() || !model)
        return;
    // The fetched list replaces the held one as a whole, unlike a pushed deck, which is merged in
    // by id.
    model->setSlideshow(decks);
    prepare(decks);
}

} // namespace vx::attendee::webcast
