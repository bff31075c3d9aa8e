/*
 * Runs a booth's stand, kiosk, media wall and chats from the one record in _boothInitDataFDTO,
 * which is null until the booth's answer has come. Notifications come in through a static table
 * and stand clicks through comStandButtonClicked, which checks the visitor's privilege before it
 * picks a handler. The handlers then send further notifications, open a page or ask the booth
 * service. Without the record they do nothing or work with empty values. The kiosk's opening on
 * entry rests on a flag set by filterInformationPanelLabels, so that has to run before the
 * location change ends.
 */
#include "attendee/booth/view/mediators/BoothMediatorA.h"

#include "attendee/booth/BoothNotificationNames.h"
#include "attendee/booth/model/BoothMenuButtonEvent.h"
#include "attendee/booth/view/BoothModuleI.h"
#include "attendee/booth/view/InformationPanelWrapperI.h"
#include "attendee/booth/view/components/BoothComstandTypeConstants.h"
#include "attendee/booth/view/components/BoothStyle.h"
#include "attendee/booth/view/components/BoothTicker.h"
#include "attendee/booth/view/events/BoothEvent.h"
#include "attendee/information/InformationPanelNotificationNames.h"
#include "attendee/information/control/payloads/ShowInformationPanelNotificationPayload.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/player/Greeting.h"
#include "attendee/infra/view/setup/VirtualHostJumbotronSetup.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/forum/ForumNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/view/popup/TitleWindowAttendeeSkin.h"
#include "common/twitter/TwitterNotificationNames.h"
#include "attendee/yammer/YammerNotificationNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "proxy/flashproxy/features/booth/pub/BoothServiceInterface.h"
#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/forum/pub/ForumRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QAbstractButton>

namespace vx::attendee::booth {

using flashproxy::BoothLabelTypeConstants;
using flashproxy::LocationDisplayTypeConstants;
using flashproxy::RepOnlineStatusConstants;
using flashproxy::SocialMediaTrackTypeConstants;
using information::InformationPanelNotificationNames;
using information::ShowInformationPanelNotificationPayload;
using infra::caption;
using Codes = BoothComstandTypeConstants;
using Exhibition = flashproxy::exhibition::ExhibitionServiceInterfaceConstants;
using Names = AttendeeNotificationNames;

namespace {

// Gives the live location inside a pushed message, or null when there is no message, no record or
// a record of another type. The pointer owns nothing, so the message has to be kept alive while it
// is used.
const flashproxy::exhibition::LiveLocationFDTO*
liveLocationOf(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    if (!message)
        return nullptr;
    const auto live = std::dynamic_pointer_cast<flashproxy::exhibition::LiveLocationFDTO>(message->flashDTO.record());
    return live.get();
}

// A missing text counts as empty, so callers can test or pass on the name without a null check of
// their own.
QString displayNameOf(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    return text ? text->displayName : QString();
}

} // namespace

BoothMediatorA::BoothMediatorA(infra::EntityPK pk, const QString& name, QWidget* view, QWidget* container,
                               bool isPopup)
    : MainApplicationProxyUsingMediator(std::move(pk), name, view, container, isPopup)
{
}

BoothMediatorA::~BoothMediatorA() = default;

// The module interface is not part of QWidget, so it is looked up by dynamic_cast. No view, or a
// view that is not a booth module, gives null, and callers have to test for it.
BoothModuleI* BoothMediatorA::boothModuleI() const
{
    return dynamic_cast<BoothModuleI*>(view());
}

QString BoothMediatorA::boothPK() const
{
    // The conditional yields a temporary, not a reference into the record; binding it to a const
    // reference keeps it alive to the end of the function. The same form is used throughout this
    // class.
    const auto& details = _boothInitDataFDTO ? _boothInitDataFDTO->locationDetails : nullptr;
    return details ? details->localtionPK : QString();
}

QString BoothMediatorA::locationDisplayType() const
{
    // Empty when the details or the design are missing. A comparison with MEDIA_WALL then fails,
    // and the booth is handled as one without a media wall.
    const auto& details = _boothInitDataFDTO ? _boothInitDataFDTO->locationDetails : nullptr;
    return details && details->locationDesign ? details->locationDesign->locationDisplayType : QString();
}

// --- Notifications --------------------------------------------------------

const platform::mvc::NotificationTable<BoothMediatorA>& BoothMediatorA::notifications()
{
    using Self = BoothMediatorA;
    // A pushed live location reaches its handler only with a message and its record.
    const auto live = [](void (Self::*handle)(const std::shared_ptr<flashproxy::ServerMessage>&,
                                              const flashproxy::exhibition::LiveLocationFDTO&)) {
        // Captures the member pointer but no mediator: the table is static and outlives each of
        // them, so the mediator comes in as self with every call.
        return [handle](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
            if (const auto* location = liveLocationOf(message))
                (self.*handle)(message, *location);
        };
    };
    // Built at the first call and shared by all booth mediators, so no entry may hold on to the
    // state of a single one.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::CHANGE_LOCATION_EFFECT_ENDED,
                [](Self& self) {
                    // Only a filled booth starts its media and its kiosk.
                    if (!self._boothInitDataFDTO)
                        return;
                    self.calculateNetworkingXPos();
                    // Comes before the kiosk on purpose: openInformationKiosk stops the greeting,
                    // and a greeting set up after it would play on behind the open kiosk.
                    self.setGreetingJumbotronAndVirtualHost();
                    self.openInformationKioskOrMediaWall();
                })
            .on(Exhibition::AddLiveLocationNotification, live(&Self::handleAddLiveLocationMessage))
            .on(Exhibition::RemoveLiveLocationNotification, live(&Self::handleRemoveLiveLocationMessage))
            .on(InformationPanelNotificationNames::INFORMATION_PANEL_READY,
                [](Self& self) {
                    if (BoothModuleI* module = self.boothModuleI(); module && module->informationPanel())
                        module->informationPanel()->showInformationPanelWindow();
                })
            .on(BoothNotificationNames::WELCOME_MESSAGE_BOOTH_CHAT,
                [](Self& self, const QString& boothKey) { self.welcomeChoice(boothKey, false); })
            .on(BoothNotificationNames::WELCOME_MESSAGE_CHAT_WITH_REP,
                [](Self& self, const QString& boothKey) { self.welcomeChoice(boothKey, true); })
            .on(InformationPanelNotificationNames::INVITE_REP_TO_CHAT,
                [](Self& self) {
                    // The record is tested before the privilege, so a visitor in a booth that is
                    // not filled yet is not told that he lacks the right.
                    if (!self._boothInitDataFDTO)
                        return;
                    if (self.isPrivileged())
                        self.repChatButtonClicked();
                    else
                        self.notAuthorizedHandler();
                })
            .on(Names::NETWORKING_POSITION_CHANGED,
                [](Self& self) {
                    // Recomputed first, because the position used below has to match the
                    // coordinates that have just changed.
                    self.calculateNetworkingXPos();
                    BoothModuleI* module = self.boothModuleI();
                    InformationPanelWrapperI* wrapper = module ? module->informationPanel() : nullptr;
                    // Converting NaN to int is undefined behaviour, so this test has to stay ahead
                    // of the casts below.
                    if (!wrapper || !wrapper->informationPanelWindow() || qIsNaN(self._networkingXPos))
                        return;
                    // With a position of 600 the window goes to 360. On a media wall it goes to
                    // 605 when the information is on the left and to 785 when it is on the right.
                    int x = static_cast<int>(self._networkingXPos) - 240;
                    if (self.locationDisplayType() == LocationDisplayTypeConstants::MEDIA_WALL)
                        x = static_cast<int>(self._networkingXPos) + (self._isInformationOnLeft ? 5 : 185);
                    wrapper->setWindowX(x);
                })
            .on(Names::PLAY_INTROE, &Self::playIntro);
    return table;
}

// The booth's own names are taken from the table itself, so a handler added there is announced
// without a second list to keep in step.
QStringList BoothMediatorA::listNotificationInterests() const
{
    // The base's interest stays: a module complete before the venue data
    // starts once the data is there.
    return MainApplicationProxyUsingMediator::listNotificationInterests()
           << notifications().names(*this) << VirtualHostJumbotronSetup::listNotificationInterests();
}

void BoothMediatorA::execute(const platform::mvc::Notification& notification)
{
    // The table goes first and the aspect is tested afterwards, so an aspect set up by one of the
    // handlers still hears this same notification.
    notifications().dispatch(*this, notification);
    // The booth's media hear every name too.
    if (_virtualHostJumbotronAspect)
        _virtualHostJumbotronAspect->execute(notification);
}

bool BoothMediatorA::isThisBooth(const QString& key) const
{
    // Without booth details boothPK() is empty too, and an empty key would then count as a match;
    // the first test rules that out.
    return !key.isEmpty() && key == boothPK();
}

void BoothMediatorA::welcomeChoice(const QString& boothKey, bool repChat)
{
    // A welcome window of another booth, or of a booth since left, does nothing here.
    if (!_boothInitDataFDTO || !isThisBooth(boothKey))
        return;
    // Tested after the booth's key, so that a choice made in another booth's window does not bring
    // up the refusal here.
    if (!isPrivileged()) {
        notAuthorizedHandler();
        return;
    }
    if (repChat)
        repChatButtonClicked();
    else
        boothChatButtonClicked();
}

// --- Representatives ------------------------------------------------------

void BoothMediatorA::setRepAvailabilityAndStatus(const QString& status)
{
    // Anything but NOT_AVAILABLE counts as enabled, and only ONLINE as online. ONLINE therefore
    // gives true and true, NOT_AVAILABLE false and false, and any other status, an empty one
    // included, enabled but offline.
    _isRepEnabled = status != RepOnlineStatusConstants::NOT_AVAILABLE;
    _isRepOnline = status == RepOnlineStatusConstants::ONLINE;
    // Passes on whether the booth has representatives at all, not whether one is online now.
    sendNotification(networking::NetworkingNotificationNames::REPS_ENABLED, _isRepEnabled);
}

void BoothMediatorA::handleAddLiveLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                  const flashproxy::exhibition::LiveLocationFDTO& live)
{
    liveLocationChanged(live, true);
}

void BoothMediatorA::handleRemoveLiveLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                     const flashproxy::exhibition::LiveLocationFDTO& live)
{
    liveLocationChanged(live, false);
}

// Both pushes, added and removed, end here and differ only in the flag. They may concern any
// location, so the link is compared with this booth before anything changes.
void BoothMediatorA::liveLocationChanged(const flashproxy::exhibition::LiveLocationFDTO& live, bool online)
{
    const auto& details = _boothInitDataFDTO ? _boothInitDataFDTO->locationDetails : nullptr;
    const auto& link = live.locationLink;
    if (!details || !link)
        return;
    // Key, type and node all have to agree; a push with the same key but another node is passed
    // over.
    if (link->locationPK != details->localtionPK || link->locationType != details->locationType
        || !(link->nodeId == details->nodeId))
        return;
    // Changes the online flag and leaves _isRepEnabled alone, so the stand can switch between the
    // invitation and the message. It has to be set before the two updates below, the second of
    // which passes it on.
    _isRepOnline = online;
    setRepStatus();
    if (BoothModuleI* module = boothModuleI(); module && module->informationPanel())
        module->informationPanel()->updateChatWithRepVisibility(_isRepOnline, _repImageUrl);
}

// --- Stand ----------------------------------------------------------------

BoothMediatorA::Entries BoothMediatorA::generateComStand() const
{
    // The entries come out in a fixed order: representative, chat, forums, social pages, feed.
    // Each one is left out when its data is missing, so the list may be empty.
    Entries entries;
    if (!_boothInitDataFDTO)
        return entries;
    const BoothMenuStyle& menu = BoothMenuStyle::standard();
    const auto& data = _boothInitDataFDTO->boothData;
    const auto& details = _boothInitDataFDTO->locationDetails;
    // At most one of the two representative entries appears. With a representative online but
    // invitations switched off there is none, because the message entry also asks for the
    // representative to be offline.
    if (data && _isRepEnabled && _isRepOnline && data->inviteRepToChatEnabled)
        entries << boothMenuEntry(caption("attendee.booth.invite.rep.to.chat", "Invite rep to chat"),
                                  Codes::INVITE_REP_TO_CHAT);
    else if (data && _isRepEnabled && !_isRepOnline && data->sendMessageEnabled)
        entries << boothMenuEntry(caption("booth.communicationStand.send.message", "Send a message"),
                                  Codes::SEND_MESSAGE);
    if (details && details->publicChat)
        entries << boothMenuEntry(caption("attendee.booth.booth.chat", "Booth Chat"), Codes::BOOTH_CHAT);
    if (!_boothInitDataFDTO->forums.isEmpty()) {
        Entries forums;
        // Each forum's key travels as the entry's data id, and forumButtonClicked reads it back
        // from the clicked entry. Null forums are skipped.
        for (const auto& forum : _boothInitDataFDTO->forums)
            if (forum)
                forums << boothMenuEntry(displayNameOf(forum->forumName), Codes::FORUM, std::nullopt, {},
                                         forum->forumPk);
        entries << boothMenuEntry(caption("attendee.booth.forums", "Forums"), Codes::FORUMS, forums);
    }
    if (data && !data->twitterURL.isEmpty())
        entries << boothMenuEntry(caption("attendee.booth.visit.us.on.twitter", "Visit us on Twitter"), Codes::TWITTER,
                                  std::nullopt, menu.twitterIcon);
    if (data && !data->facebookURL.isEmpty())
        entries << boothMenuEntry(caption("attendee.booth.visit.us.on.facebook", "Visit us on Facebook"),
                                  Codes::FACEBOOK, std::nullopt, menu.facebookIcon);
    if (data && !data->linkedinURL.isEmpty())
        entries << boothMenuEntry(caption("attendee.booth.visit.us.on.linkedin", "Visit us on LinkedIn"),
                                  Codes::LINKEDIN, std::nullopt, menu.linkedInIcon);
    // One feed entry at most: when both feeds are enabled the tweets win and the Yammer entry is
    // left out.
    if (details && details->socialFeedEnabled && details->twitterRollInfo && details->twitterRollInfo->enabled)
        entries << boothMenuEntry(caption("attendee.booth.tweets", "Tweets"), Codes::TWEETS, std::nullopt, menu.tweetsIcon);
    else if (details && details->socialFeedEnabled && details->yammerRollInfo && details->yammerRollInfo->enabled)
        entries << boothMenuEntry(caption("attendee.booth.yammer.posts", "Yammer"), Codes::YAMMER_POSTS, std::nullopt,
                                  menu.yammersIcon);
    return entries;
}

BoothMediatorA::Labels BoothMediatorA::filterInformationPanelLabels()
{
    // Has a second result besides the list: it sets _gotInformation, which later decides whether
    // the kiosk may open on entry.
    Labels passed;
    const auto& design = _boothInitDataFDTO ? _boothInitDataFDTO->boothDesign : nullptr;
    const auto& config = _boothInitDataFDTO ? _boothInitDataFDTO->boothResourcesConfiguration : nullptr;
    if (design && config) {
        using T = BoothLabelTypeConstants;
        // Pairs each label type with the flag that says whether the booth has content for it. A
        // label whose type is not in this table is dropped, so a new type needs a row here to be
        // let through.
        const QList<std::pair<QString, bool>> has = {
            {T::ABOUT_US, config->hasAboutUsText}, {T::CONTACT_INFORMATION, config->hasContactInfo},
            {T::JOBS, config->hasJobs},            {T::NEWSLETTER, config->hasNewsletter},
            {T::LITERATURE, config->hasFiles},     {T::PARTNERS, config->hasPartners},
            {T::PRESENTATIONS, config->hasWeblinks}, {T::PRIZE_GIVEAWAY, config->hasPrizeGiveaway},
            {T::PRODUCTS, config->hasProducts},    {T::VIDEOS, config->hasVideos},
        };
        // Goes through the design's labels, not through the table, so the result keeps the
        // design's order. With labels for jobs and videos and content for videos alone, only the
        // videos label passes.
        for (const auto& label : design->labels) {
            if (!label)
                continue;
            for (const auto& [type, present] : has)
                if (type == label->labelType && present)
                    passed << label;
        }
    }
    // Written on every call, so a call without a booth, a design or a configuration sets it back
    // to false.
    _gotInformation = !passed.isEmpty();
    return passed;
}

void BoothMediatorA::comStandButtonClicked(const BoothEvent& event)
{
    if (!_boothInitDataFDTO)
        return;
    const QString code = event.eventName();
    // These four actions need a privileged visitor. The social pages and feeds are not among them
    // and stay open to everyone.
    const bool registeredOnly = code == Codes::BOOTH_CHAT || code == Codes::FORUM || code == Codes::INVITE_REP_TO_CHAT
                                || code == Codes::SEND_MESSAGE;
    // Tested once ahead of the chain, because the handlers below do not check the privilege
    // themselves; a new restricted code has to be added to the condition above.
    if (registeredOnly && !isPrivileged()) {
        notAuthorizedHandler();
        return;
    }
    // A code without a branch does nothing. A tap on the parent entry FORUMS ends that way, as
    // only its sub-entries, with the code FORUM, lead somewhere.
    if (code == Codes::BOOTH_CHAT)
        boothChatButtonClicked();
    else if (code == Codes::FORUM)
        forumButtonClicked(event);
    else if (code == Codes::INVITE_REP_TO_CHAT)
        repChatButtonClicked();
    else if (code == Codes::SEND_MESSAGE)
        sendMessageButtonClicked();
    else if (code == Codes::FACEBOOK)
        facebookButtonClicked();
    else if (code == Codes::LINKEDIN)
        linkedinButtonClicked();
    else if (code == Codes::TWITTER)
        twitterButtonClicked();
    else if (code == Codes::TWEETS)
        tweetsClicked();
    else if (code == Codes::YAMMER_POSTS)
        yammerPostsClicked();
}

void BoothMediatorA::comStandFullyCustomizedClicked(const BoothMenuButtonEvent& event)
{
    // Wraps the menu's event in a stand entry with the same label, code and key, so that both
    // kinds of stand go through the same privilege check and the same handlers.
    const BoothEvent click(BoothEvent::CLICK,
                           boothMenuEntry(event.label, event.eventName, std::nullopt, {}, event.dataIdText()));
    comStandButtonClicked(click);
}

void BoothMediatorA::repChatButtonClicked()
{
    // Inviting and leaving a message share one window, so this only adds a condition: without a
    // booth key or a name to show, nothing is opened.
    const auto& details = _boothInitDataFDTO ? _boothInitDataFDTO->locationDetails : nullptr;
    if (!details || details->localtionPK.isEmpty() || displayNameOf(details->name).isEmpty())
        return;
    sendMessageButtonClicked();
}

void BoothMediatorA::sendMessageButtonClicked()
{
    // The last field of the payload is true while no representative is online, which is how the
    // window can tell a message from an invitation. Missing details leave the key and the name
    // empty.
    const auto& details = _boothInitDataFDTO ? _boothInitDataFDTO->locationDetails : nullptr;
    sendNotification(common::chat::ChatNotificationNames::SHOW_CHAT_INVITE_REP_WINDOW,
                     std::make_shared<common::chat::ShowChatInviteRepWindowPayload>(
                         common::chat::ShowChatInviteRepWindowPayload{details ? details->localtionPK : QString(),
                                                                      details ? displayNameOf(details->name) : QString(),
                                                                      !_isRepOnline}));
}

void BoothMediatorA::boothChatButtonClicked()
{
    const auto& details = _boothInitDataFDTO ? _boothInitDataFDTO->locationDetails : nullptr;
    // The public chat can be missing even when the click came from elsewhere than the stand, such
    // as the welcome window, so it is tested again here.
    if (!details || !details->publicChat)
        return;
    // The answer comes back through getBoothChatHandleReturn; without the proxy no request goes
    // out and nothing opens.
    if (const auto booths = facade()->retrieveProxyAs<flashproxy::booth::BoothServiceInterface>(
            infra::InfraModelProxiesNames::BOOTH_PROXY))
        booths->getBoothChat(infra::handlerOf<flashproxy::booth::GetBoothChatHandlerInterface>(this),
                             details->localtionPK);
}

void BoothMediatorA::getBoothChatHandleReturn(const std::shared_ptr<flashproxy::chat::ChatFDTO>& result)
{
    // An answer without a chat opens no window, since the payload would have nothing to show.
    if (!result)
        return;
    auto payload = std::make_shared<common::chat::CreateChatPayload>();
    payload->chatFDTO = result;
    payload->isPopup = true;
    payload->alternativeTitle = caption("attendee.booth.chat.title", "Booth Chat");
    payload->isBusinessCardHidden = true;
    payload->showCloseButton = true;
    payload->isPublic = true;
    payload->autoFocus = true;
    sendNotification(common::chat::ChatNotificationNames::CREATE_CHAT, payload);
}

// A refused request ends here: no CREATE_CHAT is sent, and the visitor stays in the booth as
// before.
void BoothMediatorA::getBoothChatHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>&)
{
}

void BoothMediatorA::forumButtonClicked(const BoothEvent& event)
{
    // The entry's label goes along with the key, so the forum has a title before its own data is
    // loaded.
    sendNotification(common::forum::ForumNotificationNames::SHOW_FORUM,
                     std::make_shared<common::forum::ForumPreloadingPayload>(common::forum::ForumPreloadingPayload{
                         event.dataId(), event.data ? event.data->label : QString()}));
}

// Shared by the three social buttons, which differ in the address and in the type recorded. An
// empty address stops the condition at once, so a booth without a record, for which the callers
// pass an empty text, opens nothing.
void BoothMediatorA::openSocialPage(const QString& address, const QString& trackType)
{
    // The exhibitor's address goes through the one gate; a refused address
    // (a script, a file) opens nothing and no visit is recorded.
    if (!address.isEmpty() && infra::NavigateToURL::call(address, QStringLiteral("_new")))
        sendNotification(Names::TRACK_SOCIAL_MEDIA, trackType);
}

void BoothMediatorA::twitterButtonClicked()
{
    const auto& data = _boothInitDataFDTO ? _boothInitDataFDTO->boothData : nullptr;
    openSocialPage(data ? data->twitterURL : QString(), SocialMediaTrackTypeConstants::SPONSOR_TWITTER_SITE);
}

void BoothMediatorA::facebookButtonClicked()
{
    const auto& data = _boothInitDataFDTO ? _boothInitDataFDTO->boothData : nullptr;
    openSocialPage(data ? data->facebookURL : QString(), SocialMediaTrackTypeConstants::SPONSOR_FACEBOOK_SITE);
}

void BoothMediatorA::linkedinButtonClicked()
{
    const auto& data = _boothInitDataFDTO ? _boothInitDataFDTO->boothData : nullptr;
    openSocialPage(data ? data->linkedinURL : QString(), SocialMediaTrackTypeConstants::SPONSOR_LINKEDIN_SITE);
}

void BoothMediatorA::tweetsClicked()
{
    const auto& details = _boothInitDataFDTO ? _boothInitDataFDTO->locationDetails : nullptr;
    // Checks the roll's data but not whether the feed is enabled; that was settled when
    // generateComStand offered the entry.
    if (details && details->twitterRollInfo)
        sendNotification(common::twitter::TwitterNotificationNames::SHOW_TWITTER_POPUP,
                         details->twitterRollInfo->hashtag);
}

void BoothMediatorA::yammerPostsClicked()
{
    const auto& details = _boothInitDataFDTO ? _boothInitDataFDTO->locationDetails : nullptr;
    // The payload is built from the dereferenced roll info, so this test has to come first.
    if (details && details->yammerRollInfo)
        sendNotification(attendee::yammer::YammerNotificationNames::SHOW_YAMMER_POPUP,
                         std::make_shared<attendee::yammer::CreateYammerPayload>(nullptr, *details->yammerRollInfo));
}

// --- Kiosk ----------------------------------------------------------------

void BoothMediatorA::openInformationKioskOrMediaWall()
{
    if (!_boothInitDataFDTO)
        return;
    const auto& design = _boothInitDataFDTO->boothDesign;
    // A media wall is attached in place of the kiosk, so this branch returns and the opening on
    // entry below does not apply to it.
    if (locationDisplayType() == LocationDisplayTypeConstants::MEDIA_WALL) {
        BoothModuleI* module = boothModuleI();
        InformationPanelWrapperI* wrapper = module ? module->informationPanel() : nullptr;
        // The wall is attached once per mediator, though the notification that leads here may come
        // again. A missing wrapper leaves the flag unset, so a later call can still attach it.
        if (!wrapper || _mediaWallAttached)
            return;
        _mediaWallAttached = true;
        wrapper->setInformationState(true);
        wrapper->setIsMediaWall(true);
        const int shift = BoothKioskStyle::standard().mediaWallShift;
        // A wide wall stays centred. Otherwise a shift of 92 moves it to -92 with the information
        // on the left and to 92 with it on the right.
        const int offset = _isWideMediaWall ? 0 : (_isInformationOnLeft ? -shift : shift);
        wrapper->setWindowHorizontalCenter(offset);
        wrapper->setWindowWithoutTitle(true);
        // Carries all of the design's labels together with the resource configuration, not the
        // filtered list. The stand's entries go along only with a wide wall; a narrow one gets an
        // empty list.
        auto payload = std::shared_ptr<ShowInformationPanelNotificationPayload>(new ShowInformationPanelNotificationPayload(
            design ? design->labels : Labels{}, _boothInitDataFDTO->boothResourcesConfiguration, QString(), true,
            _boothInitDataFDTO->repOnlineStatus == RepOnlineStatusConstants::ONLINE, true, QString(), {},
            _repImageUrl, {}, _isWideMediaWall, _isWideMediaWall ? generateComStand() : Entries{}));
        // The wrapper is filled before the notification goes out, so whoever answers it finds the
        // attachment in place. Both work on the same payload object.
        wrapper->fillAttachment(*payload);
        sendNotification(InformationPanelNotificationNames::ATTACH_INFORMATION_PANEL, payload);
        return;
    }
    // Without a label that has content the kiosk stays shut, even when the design asks for it to
    // open on entry.
    if (_gotInformation && design
        && design->boothDisplayMode == flashproxy::BoothDisplayModeConstants::INFORMATION_KIOSK_OPEN_ON_ENTRY)
        openInformationKiosk();
}

void BoothMediatorA::openInformationKiosk(const QString& selectedLabelType)
{
    BoothModuleI* module = boothModuleI();
    InformationPanelWrapperI* wrapper = module ? module->informationPanel() : nullptr;
    // A wrapper exists only if the module does, so this test also covers the uses of module
    // further down.
    if (!_boothInitDataFDTO || !wrapper)
        return;
    // Silences the greeting or the virtual host before the kiosk covers the booth.
    if (_virtualHostJumbotronAspect)
        _virtualHostJumbotronAspect->stopGreetingOrVortualHost();
    wrapper->setInformationState(true);
    _kioskWindowCreated = true;
    // Centres the panel in the module: a module 1000 wide and a panel 500 wide give 250, and both
    // effects get 255. The closing effect starts where the opening one ends, so the window does
    // not jump between them.
    const int x = (module->moduleWidth() - wrapper->panelWidth()) / 2;
    wrapper->setOpenEffectXTo(x + 5);
    wrapper->setCloseEffectXFrom(x + 5);
    // Short screens take 50 px off the panel's own height, once: every later
    // opening starts again from the height it had before.
    if (!_unreducedPanelHeight)
        _unreducedPanelHeight = wrapper->panelHeight();
    const QWidget* application = module->asWidget() ? module->asWidget()->window() : nullptr;
    // Judged by the height of the whole window, not of the module. Without a window the screen
    // counts as tall and the panel keeps its full height.
    const bool shortScreen = application && application->height() < SHORT_APPLICATION_HEIGHT;
    // Computed from the stored height, not the current one: a stored 600 gives 550 at the first
    // opening on a short screen and 550 again at the second, and 600 once the window is tall
    // enough.
    wrapper->setPanelHeight(shortScreen ? *_unreducedPanelHeight - SHORT_PANEL_REDUCTION : *_unreducedPanelHeight);
    // The title is markup, so the caption is escaped and a "<" or "&" in it shows as text. It goes
    // in with the last arg(), so a "%1" inside it is not replaced.
    wrapper->setWindowTitle(QStringLiteral("<p><span style=\"font-size:%1px\">%2</span></p>")
                                .arg(infra::TitleWindowStyle::standard().markupTitleSize)
                                .arg(caption("attendee.information.panel.title", "Information Kiosk").toHtmlEscaped()));
    const auto& design = _boothInitDataFDTO->boothDesign;
    auto payload = std::shared_ptr<ShowInformationPanelNotificationPayload>(new ShowInformationPanelNotificationPayload(
        design ? design->labels : Labels{}, _boothInitDataFDTO->boothResourcesConfiguration, selectedLabelType, false,
        _boothInitDataFDTO->repOnlineStatus == RepOnlineStatusConstants::ONLINE, true, QString(), {},
        _repImageUrl));
    wrapper->fillAttachment(*payload);
    sendNotification(InformationPanelNotificationNames::ATTACH_INFORMATION_PANEL, payload);
    // Tested on every opening, after the panel has been filled. For a QAbstractButton the stored
    // connection keeps a second opening from connecting the handler twice; the close handler
    // clears it again.
    if (QObject* close = wrapper->closeButton(); close && !_closeConnection) {
        if (auto* button = qobject_cast<QAbstractButton*>(close))
            _closeConnection = QObject::connect(button, &QAbstractButton::clicked, button,
                                                guarded([this] { onInformationKioskWindowCloseButtonClick(); }));
        else if (auto* dispatcher = dynamic_cast<platform::ui::EventDispatcher*>(close))
            dispatcher->addEventListener(QStringLiteral("click"), weak_from_this(),
                                         guarded([this](platform::ui::Event&) {
                                             onInformationKioskWindowCloseButtonClick();
                                         }));
    }
}

void BoothMediatorA::onInformationKioskWindowCloseButtonClick()
{
    BoothModuleI* module = boothModuleI();
    InformationPanelWrapperI* wrapper = module ? module->informationPanel() : nullptr;
    // Dropped before the wrapper is tested, so the connection goes even when the module has none
    // any more, and the next opening connects anew. Disconnecting an empty connection has no
    // effect.
    QObject::disconnect(_closeConnection);
    _closeConnection = {};
    if (!wrapper)
        return;
    const QWidget* stage = module->asWidget() ? module->asWidget()->window() : nullptr;
    // Recomputed at closing, because the window may have been resized while the kiosk was open. A
    // window 1200 wide and a panel 500 wide give 600 - 250 = 350, so the effect starts from 355.
    const int x = (stage ? stage->width() : module->moduleWidth()) / 2 - wrapper->panelWidth() / 2;
    wrapper->setCloseEffectXFrom(x + 5);
    wrapper->hideInformationPanelWindow();
}

void BoothMediatorA::informationPanelClicked(const platform::ui::Event& event)
{
    const QString type = event.type();
    // The event's type doubles as the label to select. A type that is not listed still opens the
    // kiosk, but with no label chosen.
    const bool isLabel = BoothLabelTypeConstants::ABOUT_US == type || BoothLabelTypeConstants::PRODUCTS == type
                         || BoothLabelTypeConstants::LITERATURE == type
                         || BoothLabelTypeConstants::ON_DEMAND_WEBCAST == type
                         || BoothLabelTypeConstants::VISITOR_SURVEY == type || BoothLabelTypeConstants::JOBS == type
                         || BoothLabelTypeConstants::PARTNERS == type
                         || BoothLabelTypeConstants::COMPANY_WEBSITE == type
                         || BoothLabelTypeConstants::PRIZE_GIVEAWAY == type
                         || BoothLabelTypeConstants::NEWSLETTER == type
                         || BoothLabelTypeConstants::PRESENTATIONS == type
                         || BoothLabelTypeConstants::CONTACT_INFORMATION == type
                         || BoothLabelTypeConstants::VIDEOS == type;
    openInformationKiosk(isLabel ? type : QString());
}

void BoothMediatorA::listenToInformationPanelStand()
{
    BoothModuleI* module = boothModuleI();
    InformationPanelWrapperI* wrapper = module ? module->informationPanel() : nullptr;
    if (!wrapper || _standListened)
        return;
    // Set once and kept, so repeated calls add no second listener; with two of them one click
    // would run its action twice.
    _standListened = true;
    // Registered under a weak reference, which does not extend the mediator's life. An event of
    // another class under the same name fails the cast and is passed over.
    wrapper->events().addEventListener(BoothEvent::CLICK, weak_from_this(), guarded([this](platform::ui::Event& event) {
                                           if (auto* click = dynamic_cast<BoothEvent*>(&event))
                                               comStandButtonClicked(*click);
                                       }));
}

// --- Layout and greeting --------------------------------------------------

void BoothMediatorA::calculateNetworkingXPos()
{
    const auto main = mainApplicationProxy();
    BoothModuleI* module = boothModuleI();
    if (!main || !module)
        return;
    const QWidget* application = module->asWidget() ? module->asWidget()->window() : nullptr;
    // Without a window the module's own width stands in, which makes the correction below zero.
    const int applicationWidth = application ? application->width() : module->moduleWidth();
    // Turns a position in the window into one in the module, which is centred in it. With x at
    // 900, a module 1000 wide and a window 1200 wide the result is 900 - 100 = 800. Dividing by
    // 2.0 keeps the half pixel of an odd difference.
    _networkingXPos = main->networkingCoordinates().x() + (module->moduleWidth() - applicationWidth) / 2.0;
}

void BoothMediatorA::greetingEventHandler(platform::ui::Event& event)
{
    auto* greeting = dynamic_cast<GreetingEvent*>(&event);
    if (!greeting)
        return;
    // The event ends here and goes on as a notification, so widgets further up do not handle the
    // same greeting a second time.
    event.stopPropagation();
    sendNotification(greeting->isStart ? Names::GREETING_EFFECT_START : Names::GREETING_EFFECT_END, greeting->isOpen);
}

void BoothMediatorA::onRemove()
{
    // Read before anything is torn down, as the chat to close is known only from the booth's
    // record. A chat without a key is skipped.
    const auto& details = _boothInitDataFDTO ? _boothInitDataFDTO->locationDetails : nullptr;
    // Sent through the facade: the mediator is no longer registered here.
    if (details && details->publicChat && !details->publicChat->chatPk.isEmpty() && facade())
        facade()->sendNotification(common::chat::ChatNotificationNames::FORCE_CLOSE_CHAT,
                                   details->publicChat->chatPk);
    if (BoothModuleI* module = boothModuleI(); module && module->ticker()) {
        BoothTicker* ticker = module->ticker();
        // deleteLater waits for the event loop, so the ticker is hidden first and vanishes at
        // once.
        ticker->hide();
        ticker->deleteLater();
    }
    // The close button may outlive this mediator, so its connection is cut here. The aspect goes
    // before the base class finishes the removal.
    QObject::disconnect(_closeConnection);
    _virtualHostJumbotronAspect.reset();
    MainApplicationProxyUsingMediator::onRemove();
}

} // namespace vx::attendee::booth
