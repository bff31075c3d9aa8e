// The main webcast mediator's side of the phone view: the slides/video
// switch, the menu button and the taps of the information area, whose social
// entries open the feeds as popups (phones have no template panel for them).
#include "attendee/webcast/infra/view/mediators/KestrovaWebcastMainMediator.h"

#include "attendee/files/FilesNotificationNames.h"
#include "attendee/files/view/components/events/FilesEvent.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/model/FileViewing.h"
#include "attendee/infra/view/components/SponsorClickedEvent.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "attendee/webcast/infra/data/InformationEventNames.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/yammer/YammerNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/files/pub/FileServiceInterface.h"
#include "proxy/flashproxy/features/files/pub/handlers/FileServiceInterfaceHandlers.h"
#include "common/twitter/TwitterNotificationNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Component.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QUrl>

namespace vx::attendee::webcast {

using Names = KestrovaWebcastNotificationNames;
using Info = InformationEventNames;
using platform::ui::Event;

namespace {

// A link's address: absolute as it is, else under the dynamic content base.
QString completed(const QString& base, const QString& address)
{
    const QUrl url(address);
    // QUrl calls an address relative when it has no scheme, so the scheme alone decides whether
    // the base is used.
    if (!url.isRelative()) return address;
    // Adds a slash only where the address lacks one: "docs/a" becomes base + "/docs/a", while
    // "/docs/a" is appended as it stands. The base is not inspected, so it should come without a
    // slash at its end.
    return base + (address.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + address;
}

// Gives null when the model, its lecture record or the record's details are missing, so callers
// need one check for all three. It is called at the time of the tap and therefore reads the record
// as it is then.
std::shared_ptr<flashproxy::location::LocationDetailsFDTO> detailsOf(const std::shared_ptr<KestrovaWebcastProxyInterface>& webcast)
{
    const auto lecture = webcast ? webcast->lectureInit() : nullptr;
    return lecture ? lecture->locationDetails : nullptr;
}

// Hands the file's link, as the file service answers it, to the files
// command, which decides where it leads.
class FileLinkHandler : public flashproxy::files::ViewFileHandlerInterface {
public:
    explicit FileLinkHandler(std::function<void(const std::shared_ptr<flashproxy::LinkFDTO>&)> onLink)
        : _onLink(std::move(onLink))
    {
    }
    void viewFileHandleReturn(const std::shared_ptr<flashproxy::LinkFDTO>& result) override
    {
        // An answer without a link ends here, so the callback can rely on a link that is not null.
        if (result && _onLink)
            _onLink(result);
    }

private:
    std::function<void(const std::shared_ptr<flashproxy::LinkFDTO>&)> _onLink;
};

} // namespace

// Registers one listener for each action of the phone view. The callbacks fetch the model and the
// view when they run instead of capturing them here, so a tap works with the current data.
void KestrovaWebcastMainMediator::listenToPhoneView(KestrovaWebcastMainI& view)
{
    // A weak owner, so the listeners do not keep the mediator alive. weak_from_this() is empty
    // until a shared_ptr owns the object, so this method must not be called from the constructor.
    const std::weak_ptr<void> owner = weak_from_this();
    platform::ui::Component* component = view.component();
    component->addEventListener(UserEvent::USER_SWITCH, owner, guarded([this](Event&) { sendNotification(Names::SET_SWITCH_STATE); }));
    component->addEventListener(Info::TWITTER_CLICKED_EVENT, owner, guarded([this](Event&) {
                                    const auto details = detailsOf(model());
                                    // Without feed data in the lecture's details the tap does
                                    // nothing, and no empty popup opens.
                                    if (details && details->twitterRollInfo)
                                        sendNotification(common::twitter::TwitterNotificationNames::SHOW_TWITTER_POPUP,
                                                         details->twitterRollInfo->hashtag);
                                }));
    component->addEventListener(Info::YAMMER_CLICKED_EVENT, owner, guarded([this](Event&) {
                                    const auto details = detailsOf(model());
                                    // The payload is built from the object and not from the
                                    // pointer, so this check has to come before the dereference.
                                    if (details && details->yammerRollInfo)
                                        sendNotification(yammer::YammerNotificationNames::SHOW_YAMMER_POPUP,
                                                         std::make_shared<yammer::CreateYammerPayload>(
                                                             nullptr, *details->yammerRollInfo));
                                }));
    component->addEventListener(Info::QA_CLICKED_EVENT, owner,
                                guarded([this](Event&) { sendNotification(Names::SHOW_QNA_POPUP); }));
    component->addEventListener(Info::CONTINUE_READING_EVENT, owner, guarded([this](Event& event) {
                                    event.stopPropagation();
                                    const auto webcast = model();
                                    // Sent even when there is no model; the summary is then null,
                                    // and whoever shows it has to accept that.
                                    sendNotification(Names::SHOW_SUMMARY, webcast ? webcast->webcastSummary() : nullptr);
                                }));
    // A file of the list: a video plays in the video popup, any other file
    // opens through the file service's link, asked again by the web view's
    // open-in-browser through the cached call.
    component->addEventListener(files::FilesEvent::VIEW_FILE_EVENT, owner, guarded([this](Event& event) {
                                    event.stopPropagation();
                                    // The cast gives null for an event of another class, which
                                    // then ends at the same check as an event without a file.
                                    const auto* chosen = dynamic_cast<const files::FilesEvent*>(&event);
                                    const auto file = chosen ? chosen->file : nullptr;
                                    if (!file) return;
                                    // Videos are handled first and return, so the file service is
                                    // not asked for a link to them.
                                    if (file->videoDTO) {
                                        auto payload = std::make_shared<ShowVideoItemNotificationPayload>();
                                        payload->video = file->videoDTO;
                                        // Passes the main component as the popup's parent, or null
                                        // if the view is already gone.
                                        payload->parentContainer = mainView() ? mainView()->component() : nullptr;
                                        sendNotification(AttendeeNotificationNames::SHOW_VIDEO_ITEM, payload);
                                        return;
                                    }
                                    const auto handler = std::make_shared<FileLinkHandler>(
                                        [this, alive = weak_from_this()](const std::shared_ptr<flashproxy::LinkFDTO>& link) {
                                            // The link can arrive after the mediator has been
                                            // destroyed. The captured this cannot show that, so
                                            // the weak pointer is tested before sendNotification
                                            // is called on it.
                                            if (!alive.expired())
                                                sendNotification(files::FilesNotificationNames::VIEW_FILE, link);
                                        });
                                    // The result does not come back as a return value; it reaches
                                    // the handler, whose callback sends VIEW_FILE.
                                    attendee::viewFile(*facade(), handler, file->id, file->holderPK);
                                }));
    component->addEventListener(SponsorClickedEvent::SPONSOR_CLICKED, owner, guarded([this](Event& event) {
                                    event.stopPropagation();
                                    const auto* click = dynamic_cast<SponsorClickedEvent*>(&event);
                                    // An event of another class, a click without a sponsor and a
                                    // sponsor without a link all become null here and share the
                                    // check below.
                                    const auto link = click && click->sponsor ? click->sponsor->link : nullptr;
                                    // An empty address has to stop here: completed() would treat
                                    // it as relative and return the base plus "/", which the
                                    // browser would then open.
                                    if (!link || link->fullUrl.isEmpty()) return;
                                    const auto webcast = model();
                                    // The base comes from the model at the time of the click and
                                    // matters only for relative addresses; an absolute one is
                                    // opened unchanged.
                                    sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK,
                                                     completed(webcast ? webcast->dynamicURL() : QString(), link->fullUrl));
                                }));
    // The menu button is optional: a view that returns null still has all the listeners above.
    if (platform::ui::Component* menu = view.menuButton()) {
        menu->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), owner, guarded([this](Event&) {
                                   // The controls are told to hide before the frame is asked to
                                   // toggle its menu. The view is tested again because the click
                                   // can come long after this registration.
                                   if (mainView()) mainView()->hidePhoneControls();
                                   // The frame toggles its side menu, as for the main top bar's button.
                                   sendNotification(AttendeeNotificationNames::PHONE_MENU_BUTTON_CLICK);
                               }));
    }
}

} // namespace vx::attendee::webcast
