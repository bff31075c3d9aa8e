/*
 * Describes the popup in a payload, fills its two-entry list and works out an address at the
 * moment Send is clicked. The link between list and address is the selected index, so the entries
 * must keep the order of CURRENT_LOCATION and ENTIRE_EVENT. Nothing is cached: each click reads
 * the venue data, the location and the choice again, so a change made while the popup is open
 * counts for the next click.
 */
#include "attendee/networking/view/mediators/people/InviteFriendViewMediator.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "attendee/networking/model/share/ShareAddresses.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/utils/NavigateToURL.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"

namespace vx::attendee::networking {

namespace {

QString caption(const QString& key, const QString& text)
{
    return infra::CaptionDictionary::instance().translate(key, text);
}

} // namespace

InviteFriendViewMediator::InviteFriendViewMediator(infra::EntityPK pk, InviteFriendView* view, QWidget* container,
                                                   bool isPopup)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, view, container, isPopup)
{
}

InviteFriendViewMediator::~InviteFriendViewMediator() = default;

std::shared_ptr<InviteFriendViewMediator> InviteFriendViewMediator::create(const infra::EntityPK& pk,
                                                                           QWidget* container, bool isPopup,
                                                                           const std::any& data)
{
    // The new view is neither parented nor shown here, whatever isPopup says; the container is
    // just passed on.
    return createUsingComponent(pk, new InviteFriendView, container, isPopup, data);
}

std::shared_ptr<InviteFriendViewMediator>
InviteFriendViewMediator::createUsingComponent(const infra::EntityPK& pk, InviteFriendView* view, QWidget* container,
                                               bool isPopup, const std::any&)
{
    return registered(construct<InviteFriendViewMediator>(pk, view, container, isPopup));
}

std::shared_ptr<infra::PopupNotificationPayload> InviteFriendViewMediator::popupPayload()
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    // The fixed key becomes the end of the mediator's name, so this popup is always found under
    // the same name.
    payload->pk = infra::EntityPK(infra::FlashVarsProxyI::GLOBAL_PK);
    payload->mediatorClass = infra::MediatorClass::of<InviteFriendViewMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::INVITE_FRIEND_MEDIATOR;
    // The title is markup, so the caption is escaped; a "<" or "&" in a translation would
    // otherwise be read as markup. The caption is also filled in last, so a "%1" inside it is not
    // taken for a place to fill.
    payload->title = QStringLiteral("<span style=\"font-size:%1px\">%2</span>")
                         .arg(InviteFriendViewStyle::standard().titlePixelSize)
                         .arg(caption(QStringLiteral("attendee.networking.invite.friend.title"),
                                      QStringLiteral("Invite a Friend by Email"))
                                  .toHtmlEscaped());
    return payload;
}

void InviteFriendViewMediator::init(platform::ui::Event*)
{
    if (InviteFriendView* view = inviteView()) {
        // The position in this list is the meaning of the choice: index 0 must stay the current
        // location and index 1 the entire event.
        view->locationsDropDown()->setItems(
            {caption(QStringLiteral("inviteAFriend.currentLocation"), QStringLiteral("Current Location")),
             caption(QStringLiteral("inviteAFriend.AllLocations"), QStringLiteral("Entire Event"))});
        // Comes after setItems(), because index 1 needs its entry to exist.
        view->locationsDropDown()->setSelectedIndex(ENTIRE_EVENT);
    }
    // Nothing is awaited from a server, so initialisation ends here even when there is no view.
    initDone();
}

void InviteFriendViewMediator::setupUnprivileged()
{
    if (InviteFriendView* view = inviteView())
        view->addEventListener(InviteFriendView::SEND_CLICKED, view,
                               guarded([this](platform::ui::Event&) { send(); }));
}

// Walks from the main proxy to the venue's invitation address. Any null link on the way gives an
// empty string, the same result as a venue whose address is empty.
QString InviteFriendViewMediator::invitationAddress() const
{
    const auto main = mainApplicationProxy();
    const auto init = main ? main->trovInitData() : nullptr;
    const auto venue = init ? init->venueConfiguration : nullptr;
    const QString url = venue && venue->socialNetworkUrls ? venue->socialNetworkUrls->inviteAFriendUrl : QString();
    // A non-empty address can only have come through main, so main needs no further null test
    // below this return.
    if (url.isEmpty())
        return {};
    const InviteFriendView* view = inviteView();
    // Only index 0 counts as the current location. Index 1, no selection (-1) and an absent view
    // all mean the entire event.
    const bool current = view && view->locationsDropDown()->selectedIndex() == CURRENT_LOCATION;
    return addDynamicUrl(ShareAddresses::inviteAFriend(url, current, main->locationPK()));
}

void InviteFriendViewMediator::send()
{
    const QString address = invitationAddress();
    // The popup is not closed here, so Send can be clicked again and opens the address each time.
    if (!address.isEmpty())
        infra::NavigateToURL::call(address);
}

} // namespace vx::attendee::networking
