/*
 * Takes the attendee into a lounge in stages, each started by the answer to the one before.
 * enterLocation() sends the request, its reply is kept in _loungeInitData and starts the
 * template's load, the loaded template fills the list and prunes the tabs, and the end of the
 * location effect opens the chat and the media. A refusal or a failed load ends the switch with
 * LOCATION_ERROR instead. The stages after the request run once, held by _loungeInitData,
 * _complete, _effectEnded and _media, and list clicks and social tabs do nothing until _isInitDone
 * is set.
 */
#include "attendee/lounge/view/mediators/LoungeModuleMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/mobileNotificationNames/MobileSponsorsNotificationNames.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/infra/view/setup/VirtualHostJumbotronSetup.h"
#include "attendee/infra/view/templates/TemplateLayer.h"
#include "attendee/infra/view/templates/XMLTemplateLoader.h"
#include "attendee/lounge/view/LoungeModule.h"
#include "attendee/lounge/view/adapters/LoungeAdapter.h"
#include "attendee/lounge/view/components/LoungeForumsAndChatsList.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/chat/view/components/ChatView.h"
#include "common/forum/ForumNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "common/twitter/TwitterNotificationNames.h"
#include "attendee/yammer/YammerNotificationNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/ImageView.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/features/lounge/pub/LoungeRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::lounge {

using platform::mvc::Notification;
using platform::ui::Event;
using platform::ui::ImageView;
using Names = AttendeeNotificationNames;

LoungeModuleMediator::~LoungeModuleMediator() = default;

LoungeModule* LoungeModuleMediator::loungeModule() const
{
    return module();
}

QWidget* LoungeModuleMediator::chatView() const
{
    LoungeModule* module = loungeModule();
    return module ? module->chatView() : nullptr;
}

QString LoungeModuleMediator::locationPK() const
{
    // The conditional makes a temporary, which the const reference keeps alive to the end of the
    // function. Before the reply has come the key is an empty string.
    const auto& details = _loungeInitData ? _loungeInitData->locationDetails : nullptr;
    return details ? details->localtionPK : QString();
}

const platform::mvc::NotificationTable<LoungeModuleMediator>& LoungeModuleMediator::notifications()
{
    using Self = LoungeModuleMediator;
    // Built once and shared by all instances: the lambda captures nothing and is handed the
    // mediator at dispatch.
    static const auto table = platform::mvc::NotificationTable<Self>().on(
        Names::CHANGE_LOCATION_EFFECT_ENDED, [](Self& self) { self.effectEnded(); });
    return table;
}

QStringList LoungeModuleMediator::listNotificationInterests() const
{
    // The media's names are listed here although _media is made only in the last stage; execute()
    // can pass on only what this mediator is itself notified of.
    return LocationModuleMediator::listNotificationInterests() << notifications().names(*this)
                                                              << VirtualHostJumbotronSetup::listNotificationInterests();
}

void LoungeModuleMediator::execute(const Notification& notification)
{
    // The lounge's own handler runs first. On CHANGE_LOCATION_EFFECT_ENDED it may create _media,
    // which then receives that same notification below; in the reverse order the new media would
    // miss it.
    notifications().dispatch(*this, notification);
    // The lounge's media hear every name too, the lounge's own among them.
    if (_media)
        _media->execute(notification);
}

void LoungeModuleMediator::enterLocation(flashproxy::location::LocationServiceInterface& service,
                                         const infra::ChangeLocationPayload& pending)
{
    // The listeners are in place before the request goes out. Until the lounge is set up they
    // return at once, so an early tap does no harm.
    listenToTabs();
    service.goToLounge(infra::handlerOf<flashproxy::location::GoToLoungeHandlerInterface>(this), pending.locationPK,
                       pending.nodeId);
}

void LoungeModuleMediator::goToLoungeHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception)
{
    // The alert, and the switch ends instead of waiting for an arrival.
    sendNotification(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, exception);
    sendNotification(Names::LOCATION_ERROR);
}

void LoungeModuleMediator::goToLoungeHandleReturn(const std::shared_ptr<flashproxy::location::LoungeInitDataFDTO>& result)
{
    LoungeModule* module = loungeModule();
    // Only the first reply counts. A second one would add the loader's listeners again and replace
    // the data that later stages read.
    if (!module || !result || _loungeInitData)
        return;
    _loungeInitData = result;
    infra::SmartMovieClipLoader* loader = module->loungeLoader();
    const std::weak_ptr<void> owner = weak_from_this();
    // Both listeners are added before setSource(), so a load that finishes or fails at once is
    // still heard.
    loader->addEventListener(QString::fromLatin1(ImageView::COMPLETE), owner,
                             guarded([this](Event&) { templateComplete(); }));
    loader->addEventListener(QString::fromLatin1(ImageView::IO_ERROR), owner,
                             guarded([this](Event&) { templateError(); }));
    // This is shared state of the template loader, not of this lounge, and is set before the load
    // that it describes.
    XMLTemplateLoader::setNewLocationType(flashproxy::LocationTypeConstants::LOUNGE);
    const auto& design = result->loungeDesign;
    const auto vars = infra::sessionVariables(*facade());
    // A missing base or template address counts as an empty string, while the slash is always put
    // in: "base" and "a/b.xml" give "base/a/b.xml".
    loader->setSource((vars ? vars->kestrovaStaticURL() : QString()) + QLatin1Char('/')
                      + (design && design->boothTemplate ? design->boothTemplate->mobileTemplateUrl : QString()));
}

void LoungeModuleMediator::templateComplete()
{
    LoungeModule* module = loungeModule();
    // A repeated COMPLETE is ignored; otherwise the adapter would be replaced while _media may
    // still have been given the old one.
    if (!module || _complete)
        return;
    _complete = true;
    module->backgroundLoader()->show();
    // qobject_cast yields null when the loaded clip is not a TemplateLayer, and the adapter is
    // then built on null.
    _adapter = std::make_unique<LoungeAdapter>(qobject_cast<TemplateLayer*>(module->loungeLoader()->movieClip()));
    sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    const auto& design = _loungeInitData->loungeDesign;
    _adapter->setBrandingColors(design ? design->primaryColor : QString(), design ? design->secondaryColor : QString());
    LoungeForumsAndChatsList* list = module->forumsAndChatsList();
    list->setChatsArray(_loungeInitData->chats);
    list->setForumsArray(_loungeInitData->forums);
    // With neither forums nor chats there is nothing to tap, so the whole list is hidden and not
    // just its rows.
    if (_loungeInitData->chats.isEmpty() && _loungeInitData->forums.isEmpty())
        list->hide();
    const auto& details = _loungeInitData->locationDetails;
    // Either the details or their design may be null; the tests below treat both cases as a lounge
    // without jumbotron, greeting or sponsors.
    const auto& locationDesign = details ? details->locationDesign : nullptr;
    _adapter->setHasJumbotron(locationDesign && locationDesign->jumbotron);
    _adapter->setHasGreeting(locationDesign && locationDesign->locationGreeting);
    pruneSocialTabs();
    if (locationDesign)
        sendNotification(MobileSponsorsNotificationNames::SHOW_SPONSORS, locationDesign->sponsors);
    _adapter->setJumbotronMeasurements(module->jumbotronPlayer());
    // Over the template's place, shown only for a lounge with a jumbotron.
    module->jumbotronPlayer()->setVisible(locationDesign && locationDesign->jumbotron);
    // Comes last, after the list, tabs and adapter have been filled, because the click and tab
    // handlers wait for _isInitDone.
    initDone();
}

// An error that comes after the template has completed is ignored, since LOCATION_CHANGED has been
// sent by then.
void LoungeModuleMediator::templateError()
{
    // The switch ends as for a refused lounge: no arrival will come.
    if (!_complete)
        sendNotification(Names::LOCATION_ERROR);
}

void LoungeModuleMediator::pruneSocialTabs()
{
    LoungeModule* module = loungeModule();
    const auto& details = _loungeInitData->locationDetails;
    // The common switch outranks the feeds' own ones. With it on, an enabled Twitter roll and no
    // Yammer record, only the Yammer tab goes. The public chat's tab is never removed here.
    if (!details || !details->socialFeedEnabled) {
        module->removeTab(LoungeModule::TWITTER_TAB);
        module->removeTab(LoungeModule::YAMMER_TAB);
        return;
    }
    if (!details->twitterRollInfo || !details->twitterRollInfo->enabled)
        module->removeTab(LoungeModule::TWITTER_TAB);
    if (!details->yammerRollInfo || !details->yammerRollInfo->enabled)
        module->removeTab(LoungeModule::YAMMER_TAB);
}

// Both are empty: the lounge asks isPrivileged() itself, in effectEnded() and on each click.
void LoungeModuleMediator::setupPrivileged() {}
void LoungeModuleMediator::setupUnprivileged() {}

void LoungeModuleMediator::listenToTabs()
{
    LoungeModule* module = loungeModule();
    const std::weak_ptr<void> owner = weak_from_this();
    module->addEventListener(LoungeModule::TWITTER_SELECTED, owner, guarded([this](Event&) {
                                 // Read again at each selection, because the data may not have
                                 // arrived when the listener is added.
                                 const auto& details = _loungeInitData ? _loungeInitData->locationDetails : nullptr;
                                 if (!_isInitDone || !details || !details->twitterRollInfo)
                                     return;
                                 // Sent at every selection of the tab, with no flag here to hold
                                 // it to one time.
                                 sendNotification(common::twitter::TwitterNotificationNames::CREATE_TWITTER,
                                                  std::make_shared<common::twitter::CreateTwitterPayload>(
                                                      common::twitter::CreateTwitterPayload{
                                                          loungeModule()->twitterView(),
                                                          details->twitterRollInfo->hashtag}));
                             }));
    module->addEventListener(LoungeModule::YAMMER_SELECTED, owner, guarded([this](Event&) {
                                 const auto& details = _loungeInitData ? _loungeInitData->locationDetails : nullptr;
                                 if (!_isInitDone || !details || !details->yammerRollInfo)
                                     return;
                                 // The record is passed by dereferencing it, which the null test
                                 // above makes possible.
                                 sendNotification(attendee::yammer::YammerNotificationNames::CREATE_YAMMER,
                                                  std::make_shared<attendee::yammer::CreateYammerPayload>(
                                                      loungeModule()->yammerView(), *details->yammerRollInfo));
                             }));
    // shared_from_this() needs a shared_ptr that already owns the mediator, so this can't run in a
    // constructor. The connections end with the module, their context object, and the weak pointer
    // covers a mediator that goes first.
    const std::weak_ptr<LoungeModuleMediator> self =
        std::dynamic_pointer_cast<LoungeModuleMediator>(shared_from_this());
    LoungeForumsAndChatsList* list = module->forumsAndChatsList();
    QObject::connect(list, &LoungeForumsAndChatsList::forumClicked, module,
                     [self](const std::shared_ptr<flashproxy::forum::ForumFDTO>& forum) {
                         if (const auto m = self.lock())
                             m->forumClicked(forum);
                     });
    QObject::connect(list, &LoungeForumsAndChatsList::chatClicked, module,
                     [self](const std::shared_ptr<flashproxy::chat::ChatFDTO>& chat) {
                         if (const auto m = self.lock())
                             m->chatClicked(chat);
                     });
}

void LoungeModuleMediator::forumClicked(const std::shared_ptr<flashproxy::forum::ForumFDTO>& forum)
{
    if (!_isInitDone || !forum)
        return;
    // Without privileges the tap is answered by the not-authorized notification, whose body is a
    // typed null, and no forum opens.
    if (!isPrivileged()) {
        sendNotification(infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR, std::shared_ptr<flashproxy::OperationNotAuthorizedException>());
        return;
    }
    // A forum without a name still opens, with an empty title in the payload.
    sendNotification(common::forum::ForumNotificationNames::SHOW_FORUM,
                     std::make_shared<common::forum::ForumPreloadingPayload>(common::forum::ForumPreloadingPayload{
                         forum->forumPk, forum->forumName ? forum->forumName->displayName : QString()}));
}

void LoungeModuleMediator::chatClicked(const std::shared_ptr<flashproxy::chat::ChatFDTO>& chat)
{
    if (!_isInitDone || !chat)
        return;
    if (!isPrivileged()) {
        sendNotification(infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR, std::shared_ptr<flashproxy::OperationNotAuthorizedException>());
        return;
    }
    // Opens the chat as a popup and leaves chatView unset, unlike effectEnded(), which puts the
    // local chat into the module's own view.
    auto payload = std::make_shared<common::chat::CreateChatPayload>();
    payload->chatFDTO = chat;
    payload->isPopup = true;
    payload->showCloseButton = true;
    payload->isPublic = true;
    sendNotification(common::chat::ChatNotificationNames::CREATE_CHAT, payload);
}

void LoungeModuleMediator::effectEnded()
{
    LoungeModule* module = loungeModule();
    // The flag is set only after these tests, so a notification that comes before the lounge's
    // data does not use up the single run.
    if (!module || !_loungeInitData || _effectEnded)
        return;
    _effectEnded = true;
    // The positions are worked out before the state that brings up the list and chat window is
    // set, so they appear with current values.
    module->calculateWindowsPositions();
    module->setCurrentState(LoungeModule::STATE_FORUMS_AND_CHATS);
    const auto& details = _loungeInitData->locationDetails;
    if (isPrivileged()) {
        // A lounge without a local chat sends nothing here and leaves the chat view as it is.
        if (details && details->localChat) {
            auto payload = std::make_shared<common::chat::CreateChatPayload>();
            payload->chatFDTO = details->localChat;
            payload->chatView = module->chatView();
            payload->isPopup = false;
            payload->showCloseButton = true;
            payload->isPublic = true;
            sendNotification(common::chat::ChatNotificationNames::CREATE_CHAT, payload);
        }
    } else {
        // An unprivileged attendee still sees the chat window, but its view is disabled and no
        // chat is created for it.
        module->chatView()->setCurrentState(common::chat::ChatView::READY_WITHOUT_PARTICIPANTS_STATE);
        module->chatView()->setEnabled(false);
        sendNotification(infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR, std::shared_ptr<flashproxy::OperationNotAuthorizedException>());
    }
    // Reached with and without privileges: the greeting and jumbotron do not depend on them.
    setGreetingJumbotronAndVirtualHost();
}

void LoungeModuleMediator::setGreetingJumbotronAndVirtualHost()
{
    LoungeModule* module = loungeModule();
    // The media are made once for the life of this mediator; a later call changes nothing.
    if (_media || !module || !_loungeInitData)
        return;
    const auto& details = _loungeInitData->locationDetails;
    const auto main = mainApplicationProxy();
    const auto init = main ? main->trovInitData() : nullptr;
    // Missing details, main proxy or init data reach the setup as nulls or an empty key. The
    // adapter is lent as a raw pointer and stays owned by this mediator.
    _media = std::make_unique<VirtualHostJumbotronSetup>(
        facade(), details ? details->locationDesign : nullptr, module, module->jumbotron(),
        details ? details->localtionPK : QString(), _adapter.get(), nullptr, init ? init->cdnConfiguration : nullptr);
    _media->setGreetingJumbotronAndVirtualHost();
}

} // namespace vx::attendee::lounge

namespace vx::attendee {
// Explicit instantiation emits the base template's member code for the lounge in this source file.
// It stands in vx::attendee because it must be written in a namespace that encloses the template.
template class LocationModuleMediator<lounge::LoungeModuleMediator, lounge::LoungeModule>;
}
