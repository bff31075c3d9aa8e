/*
 * Drives two popups, each through a mediator that pairs a view with an information item: one
 * displays the item, the other sends the exhibitor a request about it. For both, create() builds
 * the view and createUsingComponent() wraps it in a registered mediator; init() then fills the
 * view from the item, and the setup methods attach listeners to its buttons. The request button of
 * the item popup sends a notification that carries the item, and submitting the request calls the
 * product service, whose answer closes the request popup. Both also listen for moves of the
 * networking bar and shift their window with it.
 */
#include "attendee/information/InformationPanelNotificationNames.h"
#include "attendee/information/model/InformationPanelListRecords.h"
#include "attendee/information/view/components/popups/InformationPanelItemDisplay.h"
#include "attendee/information/view/mediators/InformationPanelItemDisplayMediator.h"
#include "attendee/information/view/mediators/RequestForProposalMediator.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/partner/pub/PartnerServiceInterface.h"
#include "proxy/flashproxy/features/product/pub/ProductServiceInterface.h"
#include "proxy/flashproxy/features/weblinks/pub/WebLinksServiceInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QPlainTextEdit>

namespace vx::attendee::information {

using flashproxy::BoothLabelTypeConstants;
using infra::InfraModelProxiesNames;
using platform::ui::Event;

namespace {

using infra::caption;

// The popup's window follows the networking bar, by the offset.
void followNetworkingBar(infra::BaseMediator& mediator, const std::shared_ptr<infra::MainApplicationProxyInterface>& main,
                         int offset)
{
    // The title window is reached through its own type, so a cast finds the widget behind it; if
    // there is none, or no main proxy, nothing moves. Only x changes: with the bar at x 300 and an
    // offset of 5 the window lands at x 305, and its y stays as it was.
    auto* window = dynamic_cast<QWidget*>(mediator.titleWindow());
    if (window && main)
        window->move(int(main->networkingCoordinates().x()) + offset, window->y());
}

} // namespace

// ---- the item popup

InformationPanelItemDisplayMediator::InformationPanelItemDisplayMediator(infra::EntityPK pk,
                                                                         InformationPanelItemDisplay* view,
                                                                         QWidget* container, bool isPopup,
                                                                         Payload payload)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, view, container, isPopup), _payload(std::move(payload)),
      _item(_payload ? _payload->item : nullptr)
{
}

// Builds the view and hands it to createUsingComponent(). A null payload or item is accepted here,
// but init() then leaves the view unfilled.
std::shared_ptr<InformationPanelItemDisplayMediator>
InformationPanelItemDisplayMediator::create(const infra::EntityPK& pk, QWidget* container, bool isPopup,
                                            const Payload& payload)
{
    auto* view = new InformationPanelItemDisplay;
    if (payload && payload->item) {
        // The button flags come from the item and are set before the mediator is constructed and
        // registered: the link button needs a url, the request button an item with isRfpEnabled.
        view->isDisplayingOpenLinkButton = payload->item->url != nullptr;
        view->isDisplayingRfpButton = payload->item->isRfpEnabled;
    }
    // Only an embedded view is parented and shown here. For a popup the container is just passed
    // on, and the view stays without a parent at this point.
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, payload);
}

// Entry for a caller that already has a view. It does not set the view's button flags, which
// create() does before coming here.
std::shared_ptr<InformationPanelItemDisplayMediator>
InformationPanelItemDisplayMediator::createUsingComponent(const infra::EntityPK& pk, InformationPanelItemDisplay* view,
                                                          QWidget* container, bool isPopup, const Payload& payload)
{
    return registered(construct<InformationPanelItemDisplayMediator>(pk, view, container, isPopup, payload));
}

// Yields null when the view is absent or of another type, so callers test the result before using
// it.
InformationPanelItemDisplay* InformationPanelItemDisplayMediator::itemView() const
{
    return qobject_cast<InformationPanelItemDisplay*>(view());
}

// Builds the HTML for the description area. An item with a url gets its title, a note and a gap
// ahead of the description; the note's paragraph stays empty unless fullUrl contains "eid=", as in
// "page?eid=12". The three values go into one arg() call, which substitutes in a single pass, so a
// title that itself contains "%2" is not expanded again.
QString InformationPanelItemDisplayMediator::textOf(const InformationPanelDisplayDataObject& item)
{
    // Without a link the description stands alone, and the title is not added.
    if (!item.url)
        return item.description;
    // A link into an event cannot be followed from here.
    const QString note = item.url->fullUrl.contains(QLatin1String("eid="))
                             ? caption("mobile.This.content.is.currently.not.supported",
                                       "This content is currently not supported.")
                             : QString();
    // The title is the exhibitor's plain text; the description is HTML for the sanitising view.
    return QStringLiteral("<p>%1</p><p>%2</p><font size='%3'><p/></font>")
               .arg(item.title.toHtmlEscaped(), note.toHtmlEscaped(), QString::number(ItemPopupStyle::standard().titleGapSize))
           + item.description;
}

const platform::mvc::NotificationTable<InformationPanelItemDisplayMediator>& InformationPanelItemDisplayMediator::notifications()
{
    using Self = InformationPanelItemDisplayMediator;
    // Built on the first call and then shared by all instances, which is why the answer takes the
    // mediator as a parameter instead of capturing one.
    static const auto table = platform::mvc::NotificationTable<Self>().on(
        AttendeeNotificationNames::NETWORKING_POSITION_CHANGED,
        [](Self& self) { followNetworkingBar(self, self.mainApplicationProxy(), 5); });
    return table;
}

QStringList InformationPanelItemDisplayMediator::listNotificationInterests() const
{
    // The names of the table are appended to the base class's interests, so a new entry in
    // notifications() is subscribed to without a change here.
    return MainApplicationProxyUsingMediator::listNotificationInterests() << notifications().names(*this);
}

void InformationPanelItemDisplayMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

// Fills the view from the item, then calls the service that matches the item's kind. With no view
// or no item it returns before initDone().
void InformationPanelItemDisplayMediator::init(Event*)
{
    InformationPanelItemDisplay* view = itemView();
    if (!view || !_item)
        return;
    // The view is initialized before its picture and description are reached below; keep this
    // order.
    view->initialize();
    if (_item->imageUrl.isEmpty())
        view->picture()->hide(); // and takes no room
    else
        view->picture()->setSource(_item->imageUrl);
    view->description()->setText(textOf(*_item));
    const auto f = facade();
    const QString& kind = _item->labelType;
    // The label type picks the service: products, partners or presentations, the last going
    // through the web links service. Any other kind makes no call, and a proxy that cannot be
    // retrieved is skipped. The texts are already set from the item by now, so what is shown does
    // not wait for an answer.
    if (kind == BoothLabelTypeConstants::PRODUCTS) {
        if (const auto service = f->retrieveProxyAs<flashproxy::product::ProductServiceInterface>(
                InfraModelProxiesNames::PRODUCTS_PROXY))
            service->viewProduct(infra::handlerOf<flashproxy::product::ViewProductHandlerInterface>(this), _item->id,
                                 _item->holderPK);
    } else if (kind == BoothLabelTypeConstants::PARTNERS) {
        if (const auto service = f->retrieveProxyAs<flashproxy::partner::PartnerServiceInterface>(
                InfraModelProxiesNames::PARTNERS_PROXY))
            service->viewPartner(infra::handlerOf<flashproxy::partner::ViewPartnerHandlerInterface>(this), _item->id,
                                 _item->holderPK);
    } else if (kind == BoothLabelTypeConstants::PRESENTATIONS) {
        if (const auto service = f->retrieveProxyAs<flashproxy::weblinks::WebLinksServiceInterface>(
                InfraModelProxiesNames::WEBLINKS_PROXY))
            service->viewWeblink(infra::handlerOf<flashproxy::weblinks::ViewWeblinkHandlerInterface>(this), _item->id,
                                 _item->holderPK);
    }
    // Reached whether or not a service was called, so an item of another kind still completes its
    // initialization.
    initDone();
}

// Differs from setupUnprivileged() only in the request button, which here asks for the request
// popup; the link button works the same in both.
void InformationPanelItemDisplayMediator::setupPrivileged()
{
    InformationPanelItemDisplay* view = itemView();
    if (!view)
        return;
    // A weak owner ties the listeners to this mediator without keeping it alive. It needs the
    // mediator to be held by a shared_ptr already, so this cannot move into the constructor.
    const std::weak_ptr<void> owner = weak_from_this();
    view->addEventListener(InformationPanelItemDisplay::LINK_EVENT, owner, guarded([this](Event&) { openLink(); }));
    // The payload is put together at the click, not at setup. It hands on the item, the view, and
    // whether the item came from the media wall, which counts as false when there was no payload.
    view->addEventListener(InformationPanelItemDisplay::REQUEST_EVENT, owner, guarded([this](Event&) {
                               sendNotification(InformationPanelNotificationNames::SHOW_REQUEST_FOR_PROPOSAL,
                                                std::make_shared<ShowInformationPanelItemNotificationPayload>(
                                                    ShowInformationPanelItemNotificationPayload{
                                                        _item, _payload && _payload->isMediaWall, itemView()}));
                           }));
}

// The link stays open to these attendees, while the request button leads to notAuthorizedHandler()
// and no request popup is asked for.
void InformationPanelItemDisplayMediator::setupUnprivileged()
{
    InformationPanelItemDisplay* view = itemView();
    if (!view)
        return;
    const std::weak_ptr<void> owner = weak_from_this();
    view->addEventListener(InformationPanelItemDisplay::LINK_EVENT, owner, guarded([this](Event&) { openLink(); }));
    view->addEventListener(InformationPanelItemDisplay::REQUEST_EVENT, owner,
                           guarded([this](Event&) { notAuthorizedHandler(); }));
}

// Does nothing for an item without a url. Otherwise the address first passes through
// addDynamicUrl() and the result travels as the notification's body.
void InformationPanelItemDisplayMediator::openLink()
{
    // The exhibitor's address goes out through the popup command's gate.
    if (_item && _item->url)
        sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, addDynamicUrl(_item->url->fullUrl));
}

// ---- the request popup

RequestForProposalMediator::RequestForProposalMediator(infra::EntityPK pk, RequestForProposal* view, QWidget* container,
                                                       bool isPopup, Item item)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, view, container, isPopup), _item(std::move(item))
{
}

// Like the item popup's create(), but without button flags to set. A null item is accepted and
// leaves init() with nothing to do.
std::shared_ptr<RequestForProposalMediator> RequestForProposalMediator::create(const infra::EntityPK& pk,
                                                                               QWidget* container, bool isPopup,
                                                                               const Item& item)
{
    auto* view = new RequestForProposal;
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, item);
}

std::shared_ptr<RequestForProposalMediator>
RequestForProposalMediator::createUsingComponent(const infra::EntityPK& pk, RequestForProposal* view,
                                                 QWidget* container, bool isPopup, const Item& item)
{
    return registered(construct<RequestForProposalMediator>(pk, view, container, isPopup, item));
}

// Null when the view is absent or of another type; init(), setupUnprivileged() and submit() each
// check for it.
RequestForProposal* RequestForProposalMediator::requestView() const
{
    return qobject_cast<RequestForProposal*>(view());
}

const platform::mvc::NotificationTable<RequestForProposalMediator>& RequestForProposalMediator::notifications()
{
    using Self = RequestForProposalMediator;
    // The offset of 155 against the item popup's 5 keeps this window 150 to the right of that one
    // when both follow the same bar position.
    static const auto table = platform::mvc::NotificationTable<Self>().on(
        AttendeeNotificationNames::NETWORKING_POSITION_CHANGED,
        [](Self& self) { followNetworkingBar(self, self.mainApplicationProxy(), 155); });
    return table;
}

QStringList RequestForProposalMediator::listNotificationInterests() const
{
    return MainApplicationProxyUsingMediator::listNotificationInterests() << notifications().names(*this);
}

void RequestForProposalMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

// Puts the item's title into the opening sentence. With no view or no item it stops before
// initDone().
void RequestForProposalMediator::init(Event*)
{
    RequestForProposal* view = requestView();
    if (!view || !_item)
        return;
    view->initialize();
    // The default caption ends in a blank because the title follows directly: the title "Pump"
    // gives "Please provide me with further information on Pump".
    view->requestMainMessage()->setText(caption("attendee.information.panel.product.request.main.text",
                                                "Please provide me with further information on ")
                                        + _item->title);
    initDone();
}

// Serves privileged attendees too, since setupPrivileged() forwards here; a difference between the
// two would have to be made in the header.
void RequestForProposalMediator::setupUnprivileged()
{
    if (RequestForProposal* view = requestView())
        view->addEventListener(RequestForProposal::SUBMIT_EVENT, weak_from_this(), guarded([this](Event&) { submit(); }));
}

// Sends the message as it stands in the view at the moment of the click. If the service, the item
// or the view is absent, nothing is sent and the popup stays open.
void RequestForProposalMediator::submit()
{
    const auto service = facade()->retrieveProxyAs<flashproxy::product::ProductServiceInterface>(
        InfraModelProxiesNames::PRODUCTS_PROXY);
    if (service && _item && requestView())
        service->sendRFP(infra::handlerOf<flashproxy::product::SendRFPHandlerInterface>(this), _item->id,
                         requestView()->message(), _item->holderPK);
}

// Called back through the handler that submit() passed along. The confirmation is announced first
// and the popup closed after it; submit() itself does not close anything.
void RequestForProposalMediator::sendRFPHandleReturn()
{
    sendNotification(InformationPanelNotificationNames::SHOW_REQUEST_FOR_PROPOSAL_DONE);
    closePopupHandler();
}

} // namespace vx::attendee::information
