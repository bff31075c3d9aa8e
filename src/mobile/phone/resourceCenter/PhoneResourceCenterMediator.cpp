/*
 * Runs the phone's resource centre page from entry to departure. enterLocation() asks the server
 * to let the attendee in; the answer shows the screen and asks for the resources, and their answer
 * fills the two lists, lowers the busy indicator and announces the arrival. A refusal or a fault
 * ends the entry with LOCATION_ERROR instead. Two waiting flags tell which answer is due, and a
 * third records whether the indicator still has to come down. Once the page is filled, taps
 * bubbling up from its rows open categories, videos and files.
 */
#include "mobile/phone/resourceCenter/PhoneResourceCenterMediator.h"

#include "attendee/files/FilesNotificationNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/StartUpPayloads.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "attendee/infra/model/FileViewing.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseRemoteProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "mobile/phone/resourceCenter/PhoneResourceCenterView.h"
#include "mobile/phone/resourceCenter/ResourceCenterItemRenderers.h"
#include "mobile/phone/resourceCenter/CategoryDataWrappers.h"
#include "platform/collections/ListCollection.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/BusyIndicator.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "proxy/flashproxy/features/booth/pub/BoothServiceInterface.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/files/pub/FileServiceInterface.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::mobile {

using flashproxy::LocationTypeConstants;
using infra::InfraModelProxiesNames;
using platform::collections::ListCollection;
using platform::mvc::Notification;
using namespace resourceCenter;
using Names = attendee::AttendeeNotificationNames;

namespace {

// These are compared with the method name a failed call reports. They have to equal the names of
// the calls made below, or a fault would not be recognised and the entry would never end.
const QString BOOTH_RESOURCES = QStringLiteral("getBoothResources");
const QString GO_TO_RESOURCE_CENTER = QStringLiteral("goToResourceCenter");

// Finds the row a bubbling event came from. The target may be a child of the row, so the search
// climbs the parents until it meets a renderer; null means the event came from outside any row.
ResourceCenterItemRenderer* rowOf(const platform::ui::Event& event)
{
    for (QObject* o = event.target(); o; o = o->parent()) {
        if (auto* row = qobject_cast<ResourceCenterItemRenderer*>(o))
            return row;
    }
    return nullptr;
}

// Shows or hides a part of the page; a hidden part takes no room.
void showPart(QWidget* part, bool shown)
{
    QSizePolicy policy = part->sizePolicy();
    policy.setRetainSizeWhenHidden(false);
    part->setSizePolicy(policy);
    part->setVisible(shown);
}

} // namespace

PhoneResourceCenterMediator::PhoneResourceCenterMediator(infra::EntityPK pk, PhoneResourceCenterView* view,
                                                         attendee::AttendeeInterface* frame)
    : NotificationTableMediator(LocationTypeConstants::RESOURCE_CENTER, frame, std::move(pk), NAME, view),
      _files(new ListCollection({}, view)),
      _videos(new ListCollection({}, view))
{
}

PhoneResourceCenterMediator::~PhoneResourceCenterMediator() = default;

std::shared_ptr<PhoneResourceCenterMediator>
PhoneResourceCenterMediator::createUsingComponent(const infra::EntityPK& pk, PhoneResourceCenterView* view,
                                                  attendee::AttendeeInterface* frame)
{
    // Without a view there is nothing to mediate, and the caller gets null.
    if (!view)
        return nullptr;
    // The page is hidden before it is initialized and stays so until
    // goToResourceCenterHandleReturn() shows it, so the attendee does not see an empty centre
    // while the server decides.
    showPart(view, false);
    view->initialize();
    return registered(construct<PhoneResourceCenterMediator>(pk, view, frame));
}

PhoneResourceCenterView* PhoneResourceCenterMediator::resourceCenter() const
{
    // The cast gives null when there is no view or it is of another class, which is why the answer
    // handlers test the result before they use it.
    return qobject_cast<PhoneResourceCenterView*>(MainApplicationProxyUsingMediator::view());
}

void PhoneResourceCenterMediator::setResourceCenter(PhoneResourceCenterView* view)
{
    setViewComponent(view);
}

const platform::mvc::NotificationTable<PhoneResourceCenterMediator>& PhoneResourceCenterMediator::notifications()
{
    using Self = PhoneResourceCenterMediator;
    // The table is built once and shared by all instances, so its handlers reach the mediator
    // through self and capture nothing.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(infra::InfraModelNotificationNames::SOFT_ERROR,
                [](Self& self, const std::shared_ptr<infra::SoftErrorPayload>& failed) {
                    // A soft error can come from any service, so both the destination and the
                    // method have to match. A failed call to another method of the booth service,
                    // for example, leaves the entry alone.
                    const auto isCall = [&](const QString& proxy, const QString& method) {
                        const auto service = self.facade()->retrieveProxyAs<infra::BaseRemoteProxy>(proxy);
                        return failed && service && failed->destination == service->destination()
                               && failed->methodName == method;
                    };
                    // The flag is tested along with the call: a late fault of a request nobody
                    // waits for any more must not send the attendee away from a page that has
                    // arrived.
                    if ((self._awaitingGoTo && isCall(InfraModelProxiesNames::LOCATION_PROXY, GO_TO_RESOURCE_CENTER))
                        || (self._awaitingResources && isCall(InfraModelProxiesNames::BOOTH_PROXY, BOOTH_RESOURCES)))
                        self.entryFailed();
                })
            .otherwise([](Self& self, const Notification& n) { self.PhoneLocationScreen::execute(n); });
    return table;
}

void PhoneResourceCenterMediator::onRemove()
{
    MainApplicationProxyUsingMediator::onRemove();
    // The view is the frame's; it stays with the frame.
}

void PhoneResourceCenterMediator::enterLocation(const infra::ChangeLocationPayload& pending)
{
    // The location's key is part of the notification's name, so just that location's popups close.
    // Going from A to B closes those of A, while entering A again keeps them. It has to be sent
    // before the key is overwritten.
    if (!_enteredPK.isEmpty() && _enteredPK != pending.locationPK)
        sendNotification(infra::InfraControlNotificationNames::REMOVE_ALL_LOCATION_POPUPS + _enteredPK);
    _enteredPK = pending.locationPK;
    // The navigation's busy indicator is ours to lower, once, whichever
    // answer, fault or refusal ends the entry.
    _busyOwed = true;
    // A resources answer still on its way from an earlier entry is thereby dropped, until this
    // entry has asked for its own.
    _awaitingResources = false;
    if (const auto locations = facade()->retrieveProxyAs<flashproxy::location::LocationServiceInterface>(
            InfraModelProxiesNames::LOCATION_PROXY)) {
        // The flag is raised before the call, so that even an answer or fault that comes straight
        // back finds it set.
        _awaitingGoTo = true;
        locations->goToResourceCenter(infra::handlerOf<flashproxy::location::GoToResourceCenterHandlerInterface>(this),
                                      pending.locationPK, pending.nodeId);
    }
}

void PhoneResourceCenterMediator::lowerBusy()
{
    // Several paths end an entry and may each call this; the first lowers the indicator and the
    // others do nothing, so an indicator raised by someone else is not taken down.
    if (!_busyOwed)
        return;
    _busyOwed = false;
    platform::runtime::BusyIndicator::instance().removeBusyCursor(false);
}

void PhoneResourceCenterMediator::leaveLocation()
{
    showScreen(false);
    // The centre's popups (its video) close with it: a phone swaps no module
    // that would take them down.
    if (!_enteredPK.isEmpty())
        sendNotification(infra::InfraControlNotificationNames::REMOVE_ALL_LOCATION_POPUPS + _enteredPK);
    // Cleared after the key has served in the name above. The next enterLocation() then finds no
    // former location and does not ask for the same popups to be removed twice.
    _enteredPK.clear();
}

void PhoneResourceCenterMediator::goToResourceCenterHandleReturn(
    const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result)
{
    _awaitingGoTo = false;
    PhoneResourceCenterView* screen = resourceCenter();
    if (!screen)
        return;
    showScreen(true);
    // The conditional yields a temporary pointer, whose life the const reference extends to the
    // end of the function.
    const auto& details = result ? result->locationDetails : nullptr;
    // A missing result, details or name gives an empty title, which also replaces the title of the
    // former entry.
    screen->title()->setText(details && details->name ? details->name->displayName : QString());
    // The centre's resources only once the server has let the attendee in.
    if (const auto booth =
            facade()->retrieveProxyAs<flashproxy::booth::BoothServiceInterface>(InfraModelProxiesNames::BOOTH_PROXY)) {
        // From here on getBoothResourcesHandleReturn() accepts an answer, and a fault of this call
        // ends the entry.
        _awaitingResources = true;
        booth->getBoothResources(infra::handlerOf<flashproxy::booth::GetBoothResourcesHandlerInterface>(this));
    }
}

void PhoneResourceCenterMediator::goToResourceCenterHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception)
{
    // Refused: its message shows, no resources are asked for, and the switch
    // ends instead of waiting for an arrival.
    _awaitingGoTo = false;
    // The alert is what sets a refusal apart from entryFailed(); the rest of the ending is the
    // same, with LOCATION_ERROR sent last, when the indicator is down and the page hidden.
    sendNotification(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, exception);
    lowerBusy();
    showScreen(false);
    sendNotification(Names::LOCATION_ERROR);
}

void PhoneResourceCenterMediator::getBoothResourcesHandleReturn(
    const std::shared_ptr<flashproxy::booth::BoothResourcesFDTO>& result)
{
    if (!_awaitingResources)
        return; // an entry that has ended since
    _awaitingResources = false;
    PhoneResourceCenterView* screen = resourceCenter();
    if (!screen)
        return;
    // The member keeps the records of the current page until the next answer replaces them.
    _resources = result;
    // Categories are counted here, not files: one category without any files still shows the
    // section.
    const bool withFiles = result && !result->files.isEmpty();
    // The list is refilled even when there is nothing to show, so rows from an earlier visit go
    // away. wrap() makes closed wrappers, so a new entry starts with all categories closed. Two
    // file categories and no videos give two rows under the files title and a hidden video
    // section.
    _files->setSource(withFiles ? CategoryRows::wrap(result->files) : QVariantList());
    screen->filesDatagroup()->setDataProvider(_files);
    showPart(screen->filesTitle(), withFiles);
    showPart(screen->filesDatagroup(), withFiles);
    const bool withVideos = result && !result->videos.isEmpty();
    _videos->setSource(withVideos ? CategoryRows::wrap(result->videos) : QVariantList());
    screen->videoDatagroup()->setDataProvider(_videos);
    showPart(screen->videoTitle(), withVideos);
    showPart(screen->videoDatagroup(), withVideos);
    // The indicator comes down after both lists are filled, and the arrival is announced after
    // that, so listeners find the page complete.
    lowerBusy();
    sendNotification(Names::HIDE_MENU);
    // The pointer is null but has the payload's own type, so a receiver that expects this type
    // still gets it.
    sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<attendee::MobileLocationChangedPayload>());
    sendNotification(Names::PHONE_HIDE_BACKGROUND_SHADOW);
    initDone();
}

void PhoneResourceCenterMediator::entryFailed()
{
    // Nothing else would end the entry: the indicator goes and the
    // navigation's error path takes the attendee back.
    _awaitingGoTo = false;
    // With both flags down, a second fault of the same entry no longer matches in the notification
    // table, and LOCATION_ERROR is not sent twice.
    _awaitingResources = false;
    lowerBusy();
    showScreen(false);
    sendNotification(Names::LOCATION_ERROR);
}

// Answers the request made in fileTapped(). An empty answer opens nothing.
void PhoneResourceCenterMediator::viewFileHandleReturn(const std::shared_ptr<flashproxy::LinkFDTO>& result)
{
    if (result)
        sendNotification(attendee::files::FilesNotificationNames::VIEW_FILE, result);
}

void PhoneResourceCenterMediator::setupPrivileged()
{
    PhoneResourceCenterView* screen = resourceCenter();
    // The handlers hold a bare this, so the owner goes along as a weak reference, which does not
    // keep the mediator alive. weak_from_this() is empty until a shared pointer owns the object,
    // so this cannot move into the constructor.
    const std::weak_ptr<void> owner = weak_from_this();
    // The listeners sit on the screen, not on the rows, so rows that toggle() adds later are
    // covered without registering anything for them.
    screen->addEventListener(FileCategoryItemRenderer::FILE_CATEGORY_ITEM_RENDERER_CLICK_EVENT, owner,
                             guarded([this](platform::ui::Event& e) { categoryTapped(e, _files); }));
    screen->addEventListener(VideoCategoryItemRenderer::VIDEO_CATEGORY_ITEM_RENDERER_CLICK_EVENT, owner,
                             guarded([this](platform::ui::Event& e) { categoryTapped(e, _videos); }));
    screen->addEventListener(FileItemRenderer::FILE_ITEM_RENDERER_CLICK_EVENT, owner,
                             guarded([this](platform::ui::Event& e) { fileTapped(e); }));
    screen->addEventListener(VideoItemRenderer::VIDEO_ITEM_RENDERER_CLICK_EVENT, owner,
                             guarded([this](platform::ui::Event& e) { videoTapped(e); }));
    const auto vars = infra::sessionVariables(*facade());
    // Without session variables the base address is empty.
    screen->setStaticBase(vars ? vars->kestrovaStaticURL() : QString());
    screen->setVideoSite(facade()->context().get<attendee::VideoSiteSettings>());
}

void PhoneResourceCenterMediator::categoryTapped(platform::ui::Event& event, ListCollection* list)
{
    const ResourceCenterItemRenderer* row = rowOf(event);
    // The two category handlers differ just in the list they pass; toggle() then changes that list
    // in place, and a row that is not in it changes nothing.
    if (row && list)
        CategoryRows::toggle(*list, row->data());
}

void PhoneResourceCenterMediator::videoTapped(platform::ui::Event& event)
{
    const ResourceCenterItemRenderer* row = rowOf(event);
    // as() gives null for a row that holds another kind of record, so such a tap is ignored.
    const auto video = row ? CategoryRows::as<flashproxy::video::VideoFDTO>(row->data()) : nullptr;
    if (!video)
        return;
    auto payload = std::make_shared<attendee::ShowVideoItemNotificationPayload>();
    payload->video = video;
    payload->parentContainer = resourceCenter();
    sendNotification(Names::SHOW_VIDEO_ITEM, payload);
}

void PhoneResourceCenterMediator::fileTapped(platform::ui::Event& event)
{
    const ResourceCenterItemRenderer* row = rowOf(event);
    const auto file = row ? CategoryRows::as<flashproxy::files::FileFDTO>(row->data()) : nullptr;
    if (!file)
        return;
    // A file that carries a video is shown as one, with the same payload as a tap in the video
    // list, and the file service is not asked.
    if (file->videoDTO) {
        auto payload = std::make_shared<attendee::ShowVideoItemNotificationPayload>();
        payload->video = file->videoDTO;
        payload->parentContainer = resourceCenter();
        sendNotification(Names::SHOW_VIDEO_ITEM, payload);
        return;
    }
    // The result comes later, through viewFileHandleReturn(), which passes the link on.
    attendee::viewFile(*facade(), infra::handlerOf<flashproxy::files::ViewFileHandlerInterface>(this), file->id,
                       file->holderPK);
}

} // namespace vx::mobile
