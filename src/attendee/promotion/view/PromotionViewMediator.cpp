/*
 * Turns the venue's adverts into a playlist for the board's player and turns presses on the board
 * into navigation. The set-up runs once: it claims the board's place in the layout, builds the
 * playlist, attaches the listeners and then hands the list over. Afterwards a change of entry
 * updates the pointer feedback and a press follows the links. Both find their adverts by comparing
 * completed addresses with the player's current one, so the playlist and the lookup must complete
 * addresses the same way.
 */
#include "attendee/promotion/view/PromotionViewMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/features/PromotionAttendeeNotificationNames.h"
#include "attendee/topbar/view/TopBarContent.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/utils/NavigateToURL.h"
#include "platform/media/MediaElement.h"
#include "platform/mvc/NotificationTable.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/OSMFPlayer.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <cmath>

namespace vx::attendee::promotion {

using flashproxy::AdvertisingTypeConstants;
using flashproxy::LinkOpeningModeConstants;
using flashproxy::LinkTypeConstants;
using Names = PromotionAttendeeNotificationNames;
using platform::mvc::Notification;
using player::SerialElementItem;

namespace {

// The whole-number part; a missing number is 0.
int wholePart(double number)
{
    // NaN and the infinities become 0, and the cut goes toward zero: 7.9 gives 7.
    return std::isfinite(number) ? int(std::trunc(number)) : 0;
}

} // namespace

PromotionViewMediator::PromotionViewMediator(infra::EntityPK pk, PromotionView* view, QWidget* container,
                                             bool isPopup)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, view, container, isPopup), _view(view)
{
}

PromotionViewMediator::~PromotionViewMediator() = default;

std::shared_ptr<PromotionViewMediator> PromotionViewMediator::createUsingComponent(infra::EntityPK pk,
                                                                                   PromotionView* view,
                                                                                   QWidget* container, bool isPopup)
{
    return registered(construct<PromotionViewMediator>(std::move(pk), view, container, isPopup));
}

std::shared_ptr<PromotionViewMediator> PromotionViewMediator::create(infra::EntityPK pk, QWidget* container,
                                                                     bool isPopup)
{
    // A board for a popup is created without a parent; otherwise the container becomes its Qt
    // parent and deletes it.
    auto* view = new PromotionView(isPopup ? nullptr : container);
    return createUsingComponent(std::move(pk), view, container, isPopup);
}

void PromotionViewMediator::setPromotionView(PromotionView* view)
{
    // Both references have to change together: this class works on _view, the base on its view
    // component.
    _view = view;
    setViewComponent(view);
}

QList<SerialElementItem> PromotionViewMediator::createSerialElement(const QList<Advert>& adverts,
                                                                    const QString& staticBase)
{
    QList<SerialElementItem> list;
    for (const Advert& advert : adverts) {
        // Null records are left out, so the playlist can be shorter than the list of adverts and
        // the positions in the two need not agree.
        if (!advert)
            continue;
        SerialElementItem item;
        item.type = advert->advertisingType;
        item.loops = advert->advertisingType == AdvertisingTypeConstants::IMAGE ? 1 : wholePart(advert->videoLoopsNumber);
        item.path = topbar::completeAddress(staticBase, advert->url);
        item.delay = wholePart(advert->imageDisplayDuration);
        list << item;
    }
    return list;
}

const platform::mvc::NotificationTable<PromotionViewMediator>& PromotionViewMediator::notifications()
{
    using Self = PromotionViewMediator;
    // Built once and shared by all instances, which is why the handlers receive the mediator as an
    // argument instead of capturing it.
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Names::HIDE_PROMOTION, [](Self& self) { self.showBoard(false); })
                                  .on(Names::SHOW_PROMOTION, [](Self& self) { self.showBoard(true); });
    return table;
}

QStringList PromotionViewMediator::listNotificationInterests() const
{
    return MainApplicationProxyUsingMediator::listNotificationInterests() << notifications().names(*this);
}

void PromotionViewMediator::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

QList<PromotionViewMediator::Advert> PromotionViewMediator::adverts() const
{
    // A missing proxy, missing start data or a missing venue configuration gives an empty list,
    // which init() treats like a venue without adverts.
    const auto main = mainApplicationProxy();
    const auto init = main ? main->trovInitData() : nullptr;
    return init && init->venueConfiguration ? init->venueConfiguration->advertising : QList<Advert>();
}

QString PromotionViewMediator::staticBase() const
{
    const auto vars = infra::sessionVariables(*facade());
    return vars ? vars->kestrovaStaticURL() : QString();
}

void PromotionViewMediator::init(platform::ui::Event*)
{
    // A second run would attach the listeners again and hand the player the list anew, so one
    // finished run blocks the next.
    if (!_view || _isInitDone)
        return;
    player::OSMFPlayer* player = _view->player();
    player->loadPlugin();
    const QList<Advert> items = adverts();
    if (!items.isEmpty()) {
        _view->setIncludeInLayout(true);
        // A first setting from the first record, until the player reports its current entry and
        // onAdvertisementChange() decides. The record itself may be null.
        _view->setButtonMode(items.front() && items.front()->link);
        _rawSerialElement = createSerialElement(items, staticBase());
        // Ties the listeners to the mediator's life without keeping it alive; a shared pointer
        // would.
        const std::weak_ptr<void> owner = weak_from_this();
        _view->addEventListener(QString::fromLatin1(PromotionView::CLICK), owner,
                                guarded([this](platform::ui::Event&) { onClick(); }));
        // Attached before the list is handed over, because that call starts playback and the first
        // change of entry could otherwise go unheard.
        _childChange = player->addEventListener(QString::fromLatin1(player::MediaFrameworkEvents::CURRENT_CHILD_CHANGE),
                                                owner, guarded([this](platform::ui::Event&) { onAdvertisementChange(); }));
        // The player starts the list by itself.
        player->setSerialElement(*_rawSerialElement);
    }
    // The order matters: showBoard() leaves the widget alone until init is marked done, and this
    // call then applies the SHOW or HIDE that came last, even one from before init.
    initDone();
    showBoard(_shown);
}

void PromotionViewMediator::onRemove()
{
    // An id of 0 means that no listener was attached, as with a venue without adverts; the board
    // may also be gone already.
    if (_view && _childChange)
        _view->player()->removeEventListener(_childChange);
    _childChange = 0;
    MainApplicationProxyUsingMediator::onRemove();
}

QList<PromotionViewMediator::Advert> PromotionViewMediator::advertsOnScreen() const
{
    const platform::media::MediaElement* current = _view ? _view->player()->currenMediaElementInSerialElement() : nullptr;
    if (!current)
        return {};
    const QString base = staticBase();
    QList<Advert> matching;
    for (const Advert& advert : adverts()) {
        // Several adverts can share one address, and the player's entry does not tell which of
        // them is playing, so each match is returned.
        if (advert && topbar::completeAddress(base, advert->url) == current->url())
            matching << advert;
    }
    return matching;
}

// With no match the loop does not run and the feedback stays as it was.
void PromotionViewMediator::onAdvertisementChange()
{
    // The last advert of the address decides.
    for (const Advert& advert : advertsOnScreen())
        _view->setButtonMode(bool(advert->link));
}

void PromotionViewMediator::onClick()
{
    // The list is a copy that shares ownership of its adverts, so they stay valid even if a
    // notification handler replaces the venue's data during the loop.
    for (const Advert& advert : advertsOnScreen()) {
        const auto& link = advert->link;
        // Ends the whole press, not just this step: adverts after one without a link are not acted
        // on.
        if (!link)
            return;
        // Checked before the opening mode, so a location link asks for its location whatever its
        // mode says.
        if (link->linkType == LinkTypeConstants::LOCATION)
            sendNotification(AttendeeNotificationNames::CHANGE_LOCATION,
                             std::make_shared<infra::ChangeLocationPayload>(link->locationPK, link->locationType,
                                                                            link->nodeId));
        else if (link->openingMode == LinkOpeningModeConstants::NEW_WINDOW)
            // The popup command opens it in the outside browser, through the address gate.
            sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, link->fullUrl);
        else
            infra::NavigateToURL::call(link->fullUrl, QStringLiteral("_self"));
    }
}

void PromotionViewMediator::showBoard(bool shown)
{
    // Stored even before init is done, so that an early HIDE is not lost.
    _shown = shown;
    if (_view && _isInitDone)
        _view->setVisible(shown && _view->includeInLayout());
}

} // namespace vx::attendee::promotion
