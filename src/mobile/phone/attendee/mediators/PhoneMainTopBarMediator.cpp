/*
 * Keeps the phone's top bar in step with the client: logo or title, back button, settings button
 * and live indicator. init picks the branding from the venue configuration, setup wires the
 * buttons and the device's back key, and the notification table drives updateBackButton and
 * updateNowLive, which recompute visibility from the proxies instead of keeping state here.
 * Leaving takes two steps: askToLeave sends a confirmation request carrying LEAVE_APPLICATION, and
 * the table's entry for that name does the exit.
 */
#include "mobile/phone/attendee/mediators/PhoneMainTopBarMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/nowLive/NowLiveNotificationNames.h"
#include "attendee/nowLive/model/interfaces/NowLiveAttendeeProxyI.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "mobile/phone/attendee/PhoneMainTopBarView.h"
#include "platform/collections/ListCollection.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/ApplicationLifecycle.h"
#include "platform/runtime/DeviceKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::mobile {

using Names = attendee::AttendeeNotificationNames;
using Exhibition = flashproxy::exhibition::ExhibitionServiceInterfaceConstants;
using infra::InfraModelProxiesNames;

PhoneMainTopBarMediator::PhoneMainTopBarMediator(infra::EntityPK pk, PhoneMainTopBarView* view)
    : NotificationTableMediator(std::move(pk), NAME, view)
{
}

std::shared_ptr<PhoneMainTopBarMediator> PhoneMainTopBarMediator::createUsingComponent(infra::EntityPK pk,
                                                                                       PhoneMainTopBarView* view)
{
    return registered(construct<PhoneMainTopBarMediator>(std::move(pk), view));
}

PhoneMainTopBarView* PhoneMainTopBarMediator::mainTopbar() const
{
    // Null when there is no view or it is of another type; callers test for that before touching
    // the bar.
    return qobject_cast<PhoneMainTopBarView*>(view());
}

const platform::mvc::NotificationTable<PhoneMainTopBarMediator>& PhoneMainTopBarMediator::notifications()
{
    using Self = PhoneMainTopBarMediator;
    // Built on the first call and shared by all mediators of this class, so the entries take the
    // mediator as self and capture nothing.
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Names::LOCATION_CHANGED,
                                      [](Self& self) {
                                          // Both depend on the current location: the back button
                                          // compares it with the last one, and the live group is
                                          // hidden inside a live webcast.
                                          self.updateBackButton();
                                          self.updateNowLive();
                                      })
                                  .on({attendee::nowLive::NowLiveNotificationNames::NOW_LIVE_PROXY_INITIALIZED,
                                       Exhibition::AddLiveLocationNotification, Exhibition::RemoveLiveLocationNotification},
                                      &Self::updateNowLive)
                                  .on(LEAVE_APPLICATION, [](Self&) { platform::runtime::ApplicationLifecycle::instance().exit(); })
                                  // Whatever else the bar hears may have changed what is live.
                                  .otherwise(&Self::updateNowLive);
    return table;
}

bool PhoneMainTopBarMediator::isStandalone() const
{
    const auto vars = facade()->retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY);
    // Without the proxy the client counts as not standalone.
    return vars && vars->isStandaloneLocation();
}

void PhoneMainTopBarMediator::init(platform::ui::Event*)
{
    PhoneMainTopBarView* bar = mainTopbar();
    if (!bar)
        return;
    const auto main = mainApplicationProxy();
    const auto init = main ? main->trovInitData() : nullptr;
    const auto design = init && init->venueConfiguration ? init->venueConfiguration->topBarDesign : nullptr;
    // The mobile logo wins over the general one, and an empty URL counts as no logo: a mobile URL
    // of "" and a general URL of "a.png" give a.png. With neither, the title is shown in place of
    // the image.
    QString logo;
    if (design && design->mobileLogoImage && !design->mobileLogoImage->url.isEmpty())
        logo = design->mobileLogoImage->url;
    else if (design && design->logoImage && !design->logoImage->url.isEmpty())
        logo = design->logoImage->url;
    bar->titleDisplay()->setVisible(logo.isEmpty());
    bar->mobileLogoImage()->setVisible(!logo.isEmpty());
    if (!logo.isEmpty())
        bar->mobileLogoImage()->setSource(addStaticUrl(logo));
    initDone();
}

void PhoneMainTopBarMediator::setup()
{
    PhoneMainTopBarView* bar = mainTopbar();
    if (!bar)
        return;
    // The listeners are given only a weak owner, so registering them does not keep the mediator
    // alive.
    const std::weak_ptr<void> owner = weak_from_this();
    bar->addEventListener(PhoneMainTopBarView::PHONE_MENU_BUTTON_CLICK, owner,
                          guarded([this](platform::ui::Event&) { sendNotification(Names::PHONE_MENU_BUTTON_CLICK); }));
    bar->addEventListener(PhoneMainTopBarView::PHONE_BACK_BUTTON_CLICK, owner,
                          guarded([this](platform::ui::Event&) { goBack(); }));
    bar->addEventListener(PhoneMainTopBarView::NOW_LIVE_BUTTON_CLICK, owner, guarded([this](platform::ui::Event&) {
                              sendNotification(attendee::nowLive::NowLiveNotificationNames::SHOW_NOW_LIVE_WINDOW,
                                               std::make_shared<attendee::nowLive::NowLivePayload>(QPointF(0, 0), false));
                          }));
    // In standalone mode the settings button takes the place of back and menu. updateBackButton
    // returns early in that mode; otherwise the next location change could show the back button
    // again.
    if (isStandalone()) {
        bar->backButton()->hide();
        bar->menuButton()->hide();
        bar->settingButton()->show();
        bar->settingButton()->addEventListener(
            QString::fromLatin1(platform::ui::Button::CLICK), owner,
            guarded([this](platform::ui::Event&) { sendNotification(Names::OPEN_PHONE_SETTINGS); }));
    }
    // The one place of the client that answers the device's back key.
    const std::weak_ptr<PhoneMainTopBarMediator> self =
        std::static_pointer_cast<PhoneMainTopBarMediator>(shared_from_this());
    // The handler holds a weak pointer because it is kept outside this object: once the mediator
    // is gone it returns false instead of calling into a destroyed object.
    platform::runtime::BackKey::instance().setHandler(
        [self] {
            const auto mediator = self.lock();
            return mediator && mediator->backKeyPressed();
        },
        bar);
}

bool PhoneMainTopBarMediator::backKeyPressed()
{
    PhoneMainTopBarView* bar = mainTopbar();
    // isVisibleTo asks whether the button would show if the bar did, so a bar that is itself
    // hidden does not turn a back step into the question about leaving.
    if (bar && bar->backButton()->isVisibleTo(bar)) {
        goBack();
        return true;
    }
    askToLeave();
    // The key counts as handled even though the user has yet to confirm.
    return true;
}

// At the first location the key would leave the client: it asks first.
void PhoneMainTopBarMediator::askToLeave()
{
    const auto& captions = infra::CaptionDictionary::instance();
    infra::BaseConfirmationWindowData data;
    data.title = captions.translate(QStringLiteral("phone.leave.title"), QStringLiteral("Leave"));
    data.description =
        captions.translate(QStringLiteral("phone.leave.are.you.sure"), QStringLiteral("Do you want to leave the event?"));
    data.confirmBtnText = captions.translate(QStringLiteral("phone.leave.button"), QStringLiteral("Leave"));
    data.denyBtnText = captions.translate(QStringLiteral("phone.leave.cancel.button"), QStringLiteral("Cancel"));
    sendConfirmNotification(LEAVE_APPLICATION, {}, {}, data);
}

void PhoneMainTopBarMediator::updateBackButton()
{
    PhoneMainTopBarView* bar = mainTopbar();
    if (!bar || isStandalone())
        return;
    const auto main = mainApplicationProxy();
    const auto last = main ? main->lastLocation() : nullptr;
    // Last A and current B show the button; last A and current A, an empty last key or no last
    // location hide it. A non-null last implies a non-null main, which is why main is read here
    // without a test of its own.
    bar->backButton()->setVisible(last && !last->locationPK.isEmpty() && last->locationPK != main->locationPK());
}

void PhoneMainTopBarMediator::updateNowLive()
{
    PhoneMainTopBarView* bar = mainTopbar();
    if (!bar)
        return;
    const auto model =
        facade()->retrieveProxyAs<attendee::nowLive::NowLiveAttendeeProxyI>(InfraModelProxiesNames::NOW_LIVE_PROXY);
    const auto main = mainApplicationProxy();
    const bool inLiveWebcast = main && main->locationType() == flashproxy::LocationTypeConstants::LIVE_WEBCAST;
    const bool live = model && model->allLiveLocations() && model->allLiveLocations()->length() > 0;
    // Two live locations show the group while the attendee is in a hall, but not inside a live
    // webcast; a missing model or list counts as nothing live.
    bar->nowLiveGroup()->setVisible(live && !inLiveWebcast);
}

} // namespace vx::mobile
