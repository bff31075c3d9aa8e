/*
 * Connects the moderated chat room's widgets to the server proxies and to the client's
 * notifications. Entering starts once init() has run, the location is known and the location proxy
 * exists. The reply fills the room and asks for the first page of posts, whose arrival applies the
 * status and shows the window. From then on pushed messages change the record in _lectureInit and
 * the widgets that show it; before that record has arrived they are dropped. Taps go the other
 * way, as notifications or as calls to a service.
 */
#include "attendee/moderatedChat/view/mediators/ModeratedChatModuleMediator.h"

#include "attendee/files/FilesNotificationNames.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/components/SpeakerItem.h"
#include "attendee/infra/view/components/SponsorClickedEvent.h"
#include "attendee/moderatedChat/view/components/ModeratedChatStyle.h"
#include "attendee/speakerView/SpeakerNotificationNames.h"
#include "attendee/moderatedChat/ModeratedChatAttendeeNotificationNames.h"
#include "attendee/moderatedChat/view/components/ModeratedChatModule.h"
#include "attendee/webcast/infra/view/components/CountDown.h"
#include "attendee/webcast/infra/view/components/WebcastPromoAd.h"
#include "attendee/webcast/infra/view/components/WebcastSponsorCrossFadeHorizontal.h"
#include "attendee/webcast/infra/view/templates/TemplateFills.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/utils/NumberUtils.h"
#include "common/infra/utils/StringUtils.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/moderatedChat/view/components/ModeratedChatAttendeeStreamComponent.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/event/pub/EventServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsRecords.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsServiceInterface.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryServiceInterface.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QLayout>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <cmath>

namespace vx::attendee::moderatedChat {

using flashproxy::EventStatusConstants;
using flashproxy::LinkOpeningModeConstants;
using flashproxy::LinkTypeConstants;
using flashproxy::event::EventServiceInterfaceConstants;
using flashproxy::questions::QuestionsServiceInterfaceConstants;
using flashproxy::webcastsummary::WebcastSummaryServiceInterfaceConstants;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;
using platform::ui::Event;
using Stream = common::moderatedChat::ModeratedChatAttendeeStreamComponent;

namespace {

// Gives the message's record as a T, or null when there is no record or it is of another type, so
// callers must test the result before using it.
template <class T>
std::shared_ptr<T> recordOf(const flashproxy::ServerMessage& message)
{
    return std::dynamic_pointer_cast<T>(message.flashDTO.record());
}

// A missing text reads as an empty string. Callers use that both to blank a label and to decide
// that a button has nothing to show.
QString displayName(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    return text ? text->displayName : QString();
}

} // namespace

ModeratedChatModuleMediator::ModeratedChatModuleMediator(infra::EntityPK pk, ModeratedChatModule* module)
    : LocationTakingMediator(std::move(pk), AttendeeMediatorNames::MODERATED_CHAT_MEDIATOR, module)
{
}

ModeratedChatModuleMediator::~ModeratedChatModuleMediator()
{
    // The filter is null unless commonSetup() has run, and the view may already be gone. The
    // filter comes off the viewport here, while the member that owns it is still alive: members
    // are destroyed after this body.
    if (_questionPress) {
        if (ModeratedChatModule* room = module())
            room->question()->viewport()->removeEventFilter(_questionPress.get());
    }
}

// Create mediators through here. The owner handed to the listeners and to callLater() is
// weak_from_this(), which stays empty unless a shared pointer holds the object.
std::shared_ptr<ModeratedChatModuleMediator>
ModeratedChatModuleMediator::createUsingComponent(const infra::EntityPK& pk, ModeratedChatModule* module)
{
    return registered(construct<ModeratedChatModuleMediator>(pk, module));
}

// Null when the view is gone or is not a ModeratedChatModule. A server reply can come after the
// view has closed, so the reply handlers that touch widgets test this first.
ModeratedChatModule* ModeratedChatModuleMediator::module() const
{
    return qobject_cast<ModeratedChatModule*>(view());
}

// Searches the chat's own list and returns the shared record itself, not a copy: a change made
// through it, such as to inBriefcase, is seen wherever that list is used later, as in SHOW_FILES.
// Null entries are skipped; an unknown id or a missing lecture gives null.
std::shared_ptr<flashproxy::files::FileFDTO> ModeratedChatModuleMediator::fileWithId(double id) const
{
    if (!_lectureInit)
        return nullptr;
    for (const auto& file : _lectureInit->webcastFiles)
        if (file && file->id == id)
            return file;
    return nullptr;
}

// The chat's second key, beside pk().pk. It is empty until the lecture has arrived, and stays so
// when the lecture has no summary.
QString ModeratedChatModuleMediator::webcastPK() const
{
    return _lectureInit && _lectureInit->webcastSummary ? _lectureInit->webcastSummary->webcastPK : QString();
}

// A message may carry either key: with location key L1 and webcast key W7, messages for L1 and W7
// pass and one for W8 does not. The test for an empty entityPK is needed because webcastPK() can
// be empty too, and two empty keys would count as a match.
bool ModeratedChatModuleMediator::isAboutThisChat(const flashproxy::ServerMessage& message) const
{
    // Every webcast's messages reach every subscriber of the service.
    return !message.entityPK.isEmpty() && (message.entityPK == pk().pk || message.entityPK == webcastPK());
}

// Gives null for anything pushed before the lecture has arrived. The table's handlers rely on
// this: once they hold a message, they use _lectureInit without a check of their own.
std::shared_ptr<flashproxy::ServerMessage>
ModeratedChatModuleMediator::pushedMessage(const std::shared_ptr<flashproxy::ServerMessage>& pushed) const
{
    return _lectureInit ? pushed : nullptr;
}

// Adds the key test to pushedMessage(). The briefcase handlers call pushedMessage() directly,
// since their messages are not tied to a chat.
std::shared_ptr<flashproxy::ServerMessage>
ModeratedChatModuleMediator::chatMessage(const std::shared_ptr<flashproxy::ServerMessage>& pushed) const
{
    auto message = pushedMessage(pushed);
    return message && isAboutThisChat(*message) ? message : nullptr;
}

const platform::mvc::NotificationTable<ModeratedChatModuleMediator>& ModeratedChatModuleMediator::notifications()
{
    using Self = ModeratedChatModuleMediator;
    using Office = flashproxy::office::OfficeServiceInterfaceConstants;
    using Pushed = std::shared_ptr<flashproxy::ServerMessage>;
    // One table serves all mediators of this type, so the entries capture nothing and work on the
    // Self they are given. What depends on the instance, such as the name that ends in its key, is
    // computed from that instance through onNameOf().
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on({QuestionsServiceInterfaceConstants::AnswerQuestionNotification,
                 QuestionsServiceInterfaceConstants::PostNotification},
                [](Self& self, const Pushed& pushed) {
                    if (const auto message = self.chatMessage(pushed))
                        self.addNewestAnswer(recordOf<flashproxy::questions::QuestionUpdateFDTO>(*message));
                })
            .on(QuestionsServiceInterfaceConstants::ClearAttendeeViewNotification,
                [](Self& self, const Pushed& pushed) {
                    if (self.chatMessage(pushed))
                        self.module()->streamScroller()->clearText();
                })
            .on(EventServiceInterfaceConstants::WebcastRuntimeStateChangedNotification,
                [](Self& self, const Pushed& pushed) {
                    const auto message = self.chatMessage(pushed);
                    // Null stands both for a message about another chat and for a record of
                    // another type; in either case the status stays as it is.
                    if (const auto state = message ? recordOf<flashproxy::event::WebcastRuntimeStateFDTO>(*message)
                                                   : nullptr) {
                        self._lectureInit->runtimeState = state;
                        self.applyStatus(state->webcastStatus);
                    }
                })
            .on(EventServiceInterfaceConstants::WebcastScheduleChangedNotification,
                [](Self& self, const Pushed& pushed) {
                    const auto message = self.chatMessage(pushed);
                    if (const auto update = message ? recordOf<flashproxy::event::WebcastScheduleUpdateFDTO>(*message)
                                                    : nullptr) {
                        // The schedule goes in first, because applyStatus() reads it for the
                        // count-down when it is given READY.
                        self._lectureInit->schedule = update->schedule;
                        // A new schedule means the chat has not begun: back to the count-down.
                        self.applyStatus(EventStatusConstants::READY);
                    }
                })
            .on(WebcastSummaryServiceInterfaceConstants::PrePostTextUpdatedNotification,
                [](Self& self, const Pushed& pushed) {
                    const auto message = self.chatMessage(pushed);
                    using PrePostText = flashproxy::webcastsummary::WebcastPrePostTextUpdateFDTO;
                    const auto update = message ? recordOf<PrePostText>(*message) : nullptr;
                    // The status does not change; applying _shownStatus again puts the new texts
                    // on the screen. While the chat itself is shown they are just stored, and
                    // postText comes up once the status turns to FINISHED.
                    if (update && self._lectureInit->webcastSummary) {
                        self._lectureInit->webcastSummary->preText = update->preText;
                        self._lectureInit->webcastSummary->postText = update->postText;
                        self.applyStatus(self._shownStatus);
                    }
                })
            // The attendee's own briefcase: about the attendee, not the chat. A file not in the chat's list changes
            // nothing.
            .on(Office::BriefcaseFileAddedNotification,
                [](Self& self, const Pushed& pushed) {
                    if (const auto message = self.pushedMessage(pushed))
                        if (const auto added = recordOf<flashproxy::files::FileFDTO>(*message))
                            if (const auto file = self.fileWithId(added->id))
                                file->inBriefcase = true;
                })
            .on(Office::BriefcaseFileRemovedNotification,
                [](Self& self, const Pushed& pushed) {
                    // A removal names the file by a bare number, while an addition sends a whole
                    // file record, hence the different record type.
                    if (const auto message = self.pushedMessage(pushed))
                        if (const auto removed = recordOf<flashproxy::LongFDTO>(*message))
                            if (const auto file = self.fileWithId(removed->longValue))
                                file->inBriefcase = false;
                })
            .on(files::FilesNotificationNames::FILE_RATING_UPDATED,
                [](Self& self, const std::shared_ptr<flashproxy::files::FileFDTO>& rated) {
                    // The payload here is a file record and not a server message, so
                    // pushedMessage() does not apply. fileWithId() covers the missing lecture as
                    // well as files that are not in this chat's list.
                    if (const auto file = rated ? self.fileWithId(rated->id) : nullptr)
                        file->ratingInfo = rated->ratingInfo;
                })
            .onNameOf(
                [](const Self& self) {
                    using common::chat::ChatNotificationNames;
                    // The key is part of the name, so text from the popup input reaches the
                    // mediator of the chat it was typed for. It must match the key that
                    // commonSetup() sends with SHOW_TEXT_AREA_FOR_MOBILE.
                    return ChatNotificationNames::SEND_CHAT_FROM_POPUP_TEXT_AREA_FOR_MOBILE.name() + self.pk().pk;
                },
                [](Self& self, const std::shared_ptr<QTextDocument>& flow) {
                    if (flow)
                        self.addQuestion(flow->toPlainText());
                })
            .otherwise([](Self& self, const Notification& n) { self.MainApplicationProxyUsingMediator::execute(n); });
    return table;
}

QStringList ModeratedChatModuleMediator::listNotificationInterests() const
{
    // The base class's interests stay in the list, since otherwise() hands their notifications on
    // to it. The same table feeds this list and the dispatch in execute(), so a new entry has to
    // be made in one place only.
    return LocationTakingMediator::listNotificationInterests() << notifications().names(*this);
}

void ModeratedChatModuleMediator::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void ModeratedChatModuleMediator::addNewestAnswer(const std::shared_ptr<flashproxy::questions::QuestionUpdateFDTO>& update)
{
    // last() must not be called on an empty list, hence the test. Only the final answer is added:
    // an update that carries three answers puts the third into the stream.
    if (!update || !update->updatedQuestion || update->updatedQuestion->answers.isEmpty())
        return;
    module()->streamScroller()->insertPostsToFlow({update->updatedQuestion->answers.last()});
}

// --- Entering and filling ---------------------------------------------------

void ModeratedChatModuleMediator::init(Event*)
{
    if (_asked)
        return;
    _initialized = true;
    const auto vars = infra::sessionVariables(*facade());
    // Guests may see the rating but not vote; without session variables the attendee does not
    // count as a guest. The flag is set before enterWhenReady(), since the reply to that request
    // reads it to decide on disableVoting().
    _isRatingEnabled = !(vars && vars->isGuest());
    enterWhenReady();
}

void ModeratedChatModuleMediator::locationTaken()
{
    enterWhenReady();
}

// Called from init() and from locationTaken(), in whichever order they come: the call that
// completes the conditions sends the request. If the location comes first, that call stops at
// _initialized and the one from init() goes through. _asked is set before the request, so a
// further call, even one made while the request is being sent, cannot ask twice.
void ModeratedChatModuleMediator::enterWhenReady()
{
    const auto& room = location();
    const auto service = facade()->retrieveProxyAs<flashproxy::location::LocationServiceInterface>(
        InfraModelProxiesNames::LOCATION_PROXY);
    if (_asked || !_initialized || !room || !service)
        return;
    _asked = true;
    service->goToModeratedChat(infra::handlerOf<flashproxy::location::GoToModeratedChatHandlerInterface>(this),
                               room->locationPK, room->nodeId);
}

void ModeratedChatModuleMediator::goToModeratedChatHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>&)
{
    // The navigation's design request meets the refusal first and handles it.
}

// Fills the room from the lecture record and then asks for the first page. The window is not shown
// here but in getAttendeeViewListHandleReturn(), once that page has come.
void ModeratedChatModuleMediator::goToModeratedChatHandleReturn(
    const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result)
{
    ModeratedChatModule* room = module();
    if (!room || !result)
        return;
    // Stored before the helpers run: they read the lecture from this member, and
    // applyBackgrounds() and addSpeakers() do so without a null test.
    _lectureInit = result;
    applyBackgrounds();
    const auto& details = result->locationDetails;
    room->mainTitleWindowHeader()->setText(details ? displayName(details->name) : QString());

    const auto& summary = result->webcastSummary;
    const auto main = mainApplicationProxy();
    const auto trov = main ? main->trovInitData() : nullptr;
    // A record missing anywhere along this chain hides the rating, just as a venue that has it
    // switched off does.
    const bool ratingShown = trov && trov->venueConfiguration && trov->venueConfiguration->webcastsRatingEnabled;
    if (!ratingShown) {
        room->ratingComponent()->hide();
    } else {
        room->ratingComponent()->setRatingValue(summary ? summary->ratingInfo : nullptr);
        if (!_isRatingEnabled)
            room->ratingComponent()->disableVoting();
    }
    room->filesBtn()->setVisible(!result->webcastFiles.isEmpty());
    room->summaryBtn()->setVisible(summary && !displayName(summary->webcastSummary).isEmpty());
    // isHidden() reports the widget's own flag, whereas isVisible() would also be false while a
    // window around it is not shown yet. With no files and a summary without text both buttons are
    // hidden, and their group goes with them.
    room->filesSummaryButtonsGroup()->setVisible(!room->filesBtn()->isHidden() || !room->summaryBtn()->isHidden());
    addSpeakers();
    addPromotionOrSponsors();
    // Has to follow addSpeakers() and addPromotionOrSponsors(), which settle the flags read here.
    // A single shown part keeps the column; it goes when all four are hidden.
    room->rightSideComponentsGroup()->setVisible(
        !room->sponsorsPH()->isHidden() || !room->filesSummaryButtonsGroup()->isHidden()
        || !room->speakersContainer()->isHidden() || !room->promoAd()->isHidden());
    requestPage(0);
}

std::shared_ptr<flashproxy::location::LocationDesignFDTO> ModeratedChatModuleMediator::locationDesign() const
{
    // The conditional yields a temporary shared pointer, whose life the reference extends to the
    // end of the method. A null at either step gives a null design, which callers must expect.
    const auto& details = _lectureInit ? _lectureInit->locationDetails : nullptr;
    return details ? details->locationDesign : nullptr;
}

// The two halves are independent: the room's picture comes from the location design, the window's
// fill and picture from the player design. A missing design leaves its widgets as they are, and so
// does an empty colour, a zero opacity or an empty picture address in the player design.
void ModeratedChatModuleMediator::applyBackgrounds()
{
    ModeratedChatModule* room = module();
    const auto design = locationDesign();
    if (design && design->background) {
        const QString& address = design->background->backgroundUrl;
        // A picture given as a movie cannot be shown here: the built-in one stands in.
        const bool movie = address.endsWith(QLatin1String(".swf"), Qt::CaseInsensitive);
        room->backgroundImageLoader()->setSource(updateDesignURL(movie ? BUILT_IN_BACKGROUND : address));
    }
    const auto& player = _lectureInit->playerDesign;
    if (!player)
        return;
    // The mask keeps the low 24 bits, the red, green and blue: 0xFF336699 becomes 0x336699.
    // Opacity arrives apart from the colour and in percent, so 75 gives an alpha of 0.75.
    webcast::SolidColorFill* fill = room->backgroundFill();
    if (!player->backgroundColor.isEmpty())
        fill->setColor(QColor::fromRgb(infra::NumberUtils::getColorFromString(player->backgroundColor) & 0xFFFFFF));
    // No opacity keeps the window's own.
    if (player->opacity != 0)
        fill->setAlpha(player->opacity / 100.0);
    if (player->backgroundImage && !player->backgroundImage->backgroundUrl.isEmpty())
        room->setPlayerBackgroundImage(addStaticUrl(player->backgroundImage->backgroundUrl), player->tilingEnabled);
}

void ModeratedChatModuleMediator::addSpeakers()
{
    QWidget* container = module()->speakersContainer();
    const auto& summary = _lectureInit->webcastSummary;
    const auto vars = infra::sessionVariables(*facade());
    const QString staticUrl = vars ? vars->kestrovaStaticURL() : QString();
    int added = 0;
    // Without a summary the loop runs over an empty list of the same type. Null entries are
    // skipped, so it is the count of cards made, not the list's length, that decides whether the
    // container is shown.
    for (const auto& speaker : summary ? summary->speakers : decltype(summary->speakers)()) {
        if (!speaker)
            continue;
        // The layout makes the container the card's parent, which deletes it. The click handler
        // captures its own shared pointer to the speaker, so the record stays alive for as long as
        // the listener does.
        auto* card = new SpeakerItem(container);
        card->setData(speaker, staticUrl);
        card->setAttendeeMode(true);
        container->layout()->addWidget(card);
        ++added;
        // One speaker popup at a time: the open one closes first.
        card->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), weak_from_this(),
                               guarded([this, speaker](Event& event) {
                                   // Ends the tap at the card, so that it does not bubble up to
                                   // listeners on the widgets around it.
                                   event.stopPropagation();
                                   sendNotification(speakerView::SpeakerNotificationNames::CLOSE_SPEAKER);
                                   sendNotification(speakerView::SpeakerNotificationNames::SHOW_SPEAKER, speaker);
                               }));
    }
    container->setVisible(added > 0);
}

// Leaves the picture, the sponsor strip or neither. Each path hides the parts it does not use,
// because goToModeratedChatHandleReturn() reads those flags right after this call.
void ModeratedChatModuleMediator::addPromotionOrSponsors()
{
    ModeratedChatModule* room = module();
    const auto design = locationDesign();
    // The promotion picture, when there is one, takes the sponsors' place.
    if (design && design->promoImage) {
        room->sponsorsPH()->hide();
        const auto& promo = design->promoImage;
        // Set before the picture, which may come at once from the cache.
        room->promoAd()->setClickable(promo->imageLink && !promo->imageLink->linkType.isEmpty());
        room->promoAd()->setImageUrl(promo->imageUrl.isEmpty() ? QString() : addStaticUrl(promo->imageUrl));
        return;
    }
    room->promoAd()->hide();
    if (!design || design->sponsors.isEmpty()) {
        room->sponsorsPH()->hide();
        return;
    }
    const auto vars = infra::sessionVariables(*facade());
    // The logos get the style's sponsorsWidth, the same 242 as the right column's minimum width,
    // so the strip fits even the narrowest column.
    auto* strip = new webcast::WebcastSponsorCrossFadeHorizontal(room->sponsorsPH());
    strip->setLogos(design->sponsors, ModeratedChatStyle::standard().sponsorsWidth, vars ? vars->kestrovaStaticURL() : QString(),
                    vars ? vars->kestrovaDynamicURL() : QString());
    room->sponsorsPH()->layout()->addWidget(strip);
    room->sponsorsPH()->show();
}

// The answer comes to getAttendeeViewListHandleReturn(). Index 0 opens the room; the stream's
// load-previous control then asks from the index after the last one received.
void ModeratedChatModuleMediator::requestPage(int startIndex)
{
    const auto questions = facade()->retrieveProxyAs<flashproxy::questions::QuestionsServiceInterface>(
        InfraModelProxiesNames::QNA_PROXY);
    if (!questions)
        return;
    // The first page is asked for by the location key, earlier ones by the chat's key.
    const QString key = startIndex == 0 ? pk().pk : webcastPK();
    questions->getAttendeeViewList(
        infra::handlerOf<flashproxy::questions::GetAttendeeViewListHandlerInterface>(this), key, startIndex,
        ATTENDEE_PAGE_SIZE);
}

void ModeratedChatModuleMediator::getAttendeeViewListHandleReturn(
    const std::shared_ptr<flashproxy::questions::AttendeeViewChunkFDTO>& chunk)
{
    ModeratedChatModule* room = module();
    if (!chunk || !room)
        return;
    Stream* stream = room->streamScroller();
    // endIndex is the last index delivered, counted from 0. With 45 posts and an endIndex of 19,
    // 20 < 45 keeps the control and the next request starts at 20; with an endIndex of 44, 45 < 45
    // is false and the control goes. Without metadata both the index and the control stay as they
    // were.
    if (const auto& meta = chunk->chunkMetaData) {
        _lastRecievedAttendeeIndex = meta->endIndex;
        stream->setLoadPreviousMessagesVisibility(meta->endIndex + 1 < meta->total);
    }
    // Tells a page of earlier posts from the first one. Earlier posts go in through
    // insertPreviousPostsToFlow(), and the entry steps below are not repeated.
    if (_isInitDone) {
        stream->insertPreviousPostsToFlow(chunk->questions);
        return;
    }
    // The insertion is left to the scheduler, so the closure keeps its own list and looks the
    // module up again when it runs, as the view may be gone by then. The status, the window and
    // initDone() below do not wait for it.
    const QList<Stream::Item> first = chunk->questions;
    const std::weak_ptr<void> owner = weak_from_this();
    platform::runtime::scheduler().callLater(
        guarded([this, first] {
            if (ModeratedChatModule* r = module())
                r->streamScroller()->insertPostsToFlow(first);
        }),
        owner);
    // Without a runtime state the status is empty, which applyStatus() treats as no chat. It is
    // applied before the window shows, so the window opens with the right panel.
    applyStatus(_lectureInit && _lectureInit->runtimeState ? _lectureInit->runtimeState->webcastStatus : QString());
    room->mainTitleWindow()->show();
    initDone();
    sendNotification(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
}

// Chooses what the left side shows. STARTED and ARCHIVED bring up the chat, and STARTED alone the
// live indicator as well. FINISHED brings up the panel with the closing text and picture and no
// count-down; NOT_STARTED, STARTING_ALLOWED and READY bring it up with the opening text, picture
// and count-down. With another status, such as an empty one, the panel shows with the contents it
// already has.
void ModeratedChatModuleMediator::applyStatus(const QString& status)
{
    ModeratedChatModule* room = module();
    if (!room || !_lectureInit)
        return;
    // Kept so that a change of the opening or closing text can apply the same status again.
    _shownStatus = status;
    const bool chat = status == EventStatusConstants::STARTED || status == EventStatusConstants::ARCHIVED;
    room->leftSideComponentsGroup()->setVisible(chat);
    room->leftContentPrePostGroup()->setVisible(!chat);
    room->liveIndicator()->setVisible(status == EventStatusConstants::STARTED);
    const auto& summary = _lectureInit->webcastSummary;
    // An empty address hides the picture without touching its source.
    const auto showImage = [&](const QString& image) {
        room->contentImage()->setVisible(!image.isEmpty());
        if (!image.isEmpty())
            room->contentImage()->setSource(addStaticUrl(image));
    };
    if (status == EventStatusConstants::FINISHED) {
        room->prePostText()->setText(summary && summary->postText ? displayName(summary->postText->title) : QString());
        showImage(summary ? summary->postImage : QString());
        room->countDown()->hide();
    } else if (status == EventStatusConstants::NOT_STARTED || status == EventStatusConstants::STARTING_ALLOWED
               || status == EventStatusConstants::READY) {
        room->prePostText()->setText(summary ? displayName(summary->preText) : QString());
        showImage(summary ? summary->preImage : QString());
        room->countDown()->show();
        // Without a schedule the count-down keeps its last value. With one, a missing start time
        // gives an empty text and a timeToStart that is not a number counts as 0.
        const auto& schedule = _lectureInit->schedule;
        if (schedule)
            room->countDownRep()->setCountDown(schedule->startTime ? schedule->startTime->dateDisplayName : QString(),
                                               std::isnan(schedule->timeToStart) ? 0 : schedule->timeToStart);
    }
}

// --- Controls ---------------------------------------------------------------

void ModeratedChatModuleMediator::setupPrivileged()
{
    commonSetup();
    // The vote listener is the whole difference from setupUnprivileged(), which leaves rating
    // events without a listener from this mediator.
    module()->ratingComponent()->addEventListener(
        RatingEvent::RATING_EVENT, weak_from_this(), guarded([this](Event& event) {
            // The cast gives null for an event of another class, and then nothing is sent. The
            // vote goes out under the webcast key, and its answer comes to
            // rateWebcastHandleReturn().
            const auto* vote = dynamic_cast<RatingEvent*>(&event);
            const auto service = facade()->retrieveProxyAs<flashproxy::webcastsummary::WebcastSummaryServiceInterface>(
                InfraModelProxiesNames::WEBCAST_SUMMARY_SERVICE_PROXY);
            if (vote && service)
                service->rateWebcast(
                    infra::handlerOf<flashproxy::webcastsummary::RateWebcastHandlerInterface>(this), webcastPK(),
                    vote->rating);
        }));
}

void ModeratedChatModuleMediator::setupUnprivileged()
{
    commonSetup();
}

void ModeratedChatModuleMediator::commonSetup()
{
    ModeratedChatModule* room = module();
    // The callbacks capture a bare this. The owner passed along with them is weak, so the
    // listeners do not keep the mediator alive.
    const std::weak_ptr<void> owner = weak_from_this();
    const QString click = QString::fromLatin1(platform::ui::Button::CLICK);
    room->submitBtn()->addEventListener(click, owner, guarded([this](Event&) { submit(); }));
    room->streamScroller()->addEventListener(Stream::LOAD_PREVIOUS_MESSAGES, owner, guarded([this](Event&) {
                                                 requestPage(_lastRecievedAttendeeIndex + 1);
                                             }));
    room->filesBtn()->addEventListener(click, owner, guarded([this](Event&) {
                                           sendNotification(files::FilesNotificationNames::SHOW_FILES,
                                                            std::optional(_lectureInit->webcastFiles));
                                       }));
    room->summaryBtn()->addEventListener(click, owner, guarded([this](Event&) {
                                             sendNotification(ModeratedChatAttendeeNotificationNames::SHOW_SUMMARY,
                                                              _lectureInit->webcastSummary);
                                         }));
    room->promoAd()->addEventListener(webcast::WebcastPromoAd::PROMO_CLICKED, owner,
                                      guarded([this](Event&) { promoClicked(); }));
    // The tiles' taps bubble up to the room.
    room->addEventListener(SponsorClickedEvent::SPONSOR_CLICKED, owner,
                           guarded([this](Event& event) { sponsorClicked(event); }));
    // A text edit gets its mouse presses through its viewport, so the filter has to sit there and
    // not on the field itself. The mediator owns the filter, and the destructor takes it off
    // again.
    _questionPress = std::make_unique<QuestionPress>();
    _questionPress->onPress = guarded(
        [this] { sendNotification(common::chat::ChatNotificationNames::SHOW_TEXT_AREA_FOR_MOBILE, pk().pk); });
    room->question()->viewport()->installEventFilter(_questionPress.get());
    // The field never takes the keyboard from the mobile text input it opens,
    // not on a second press while the input is open either.
    room->question()->setFocusPolicy(Qt::NoFocus);
}

// An external link goes to OPEN_BROWSER_LINK and a location link to CHANGE_LOCATION. A picture
// with no link, or with one of another type, just has its view counted.
void ModeratedChatModuleMediator::promoClicked()
{
    const auto design = locationDesign();
    const auto link = design && design->promoImage ? design->promoImage->imageLink : nullptr;
    if (link && link->linkType == LinkTypeConstants::EXTERNAL)
        sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, link->fullUrl);
    else if (link && link->linkType == LinkTypeConstants::LOCATION)
        changeLocation(*link);
    // Every tap counts as a view of the picture.
    if (const auto location = facade()->retrieveProxyAs<flashproxy::location::LocationServiceInterface>(
            InfraModelProxiesNames::LOCATION_PROXY))
        location->viewPromoImage(infra::handlerOf<flashproxy::location::ViewPromoImageHandlerInterface>(this));
}

// The event is stopped before the link is tested, so a tap on a sponsor without a link ends here
// too. Other than in promoClicked(), whatever is not a location is opened as an address:
// NEW_WINDOW in a new window, the remaining modes in the same one.
void ModeratedChatModuleMediator::sponsorClicked(Event& event)
{
    event.stopPropagation();
    const auto* clicked = dynamic_cast<SponsorClickedEvent*>(&event);
    const auto link = clicked && clicked->sponsor ? clicked->sponsor->link : nullptr;
    if (!link)
        return;
    if (link->linkType == LinkTypeConstants::LOCATION)
        changeLocation(*link);
    else
        // Through the address gate, as every address the client opens outside.
        infra::NavigateToURL::call(link->fullUrl, link->openingMode == LinkOpeningModeConstants::NEW_WINDOW
                                                      ? QStringLiteral("_new")
                                                      : QStringLiteral("_self"));
}

void ModeratedChatModuleMediator::changeLocation(const flashproxy::LinkFDTO& link)
{
    sendNotification(AttendeeNotificationNames::CHANGE_LOCATION,
                     std::make_shared<infra::ChangeLocationPayload>(link.locationPK, link.locationType, link.nodeId));
}

// Sends what stands in the field; text from the popup input comes by notification straight to
// addQuestion(). The field is left alone here, as restorePrompt() waits for the server's reply.
void ModeratedChatModuleMediator::submit()
{
    if (module()->question()->document()->isEmpty())
        return;
    // The typed text is one plain flow: markup the attendee types stays text.
    QTextDocument flow;
    flow.setPlainText(module()->question()->toPlainText());
    addQuestion(infra::StringUtils::extractTextFlow(flow));
}

// Both ways of asking meet here. The question goes out under the webcast key, not pk().pk, which
// is why the lecture must have arrived; without it, or without the proxy, nothing is sent.
void ModeratedChatModuleMediator::addQuestion(const QString& text)
{
    const auto questions = facade()->retrieveProxyAs<flashproxy::questions::QuestionsServiceInterface>(
        InfraModelProxiesNames::QNA_PROXY);
    if (!questions || !_lectureInit)
        return;
    questions->addQuestion(infra::handlerOf<flashproxy::questions::AddQuestionHandlerInterface>(this), webcastPK(), text);
}

bool ModeratedChatModuleMediator::QuestionPress::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    // The typing happens in the mobile text input, not in the field.
    if (onPress)
        onPress();
    // True ends the press here, so the field itself does not handle it; events of other types go
    // on to the field with false.
    return true;
}

void ModeratedChatModuleMediator::addQuestionHandleReturn()
{
    if (ModeratedChatModule* room = module())
        room->restorePrompt();
}

// The reply calls for no action: the view is counted on the server, and nothing in the room shows
// it.
void ModeratedChatModuleMediator::viewPromoImageHandleReturn() {}

void ModeratedChatModuleMediator::rateWebcastHandleReturn(const std::shared_ptr<flashproxy::RatingInfoFDTO>& result)
{
    // The rating shown after a vote is the one the server returns, not the attendee's own value.
    if (ModeratedChatModule* room = module())
        room->ratingComponent()->setRatingValue(result);
}

} // namespace vx::attendee::moderatedChat
