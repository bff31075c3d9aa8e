/*
 * Connects the sponsors strip to the application's notifications in both directions. Incoming ones
 * go through a single static table that supplies both the subscribed names and their handlers, and
 * they clear or refill the strip. Outgoing ones start from a click event on the strip, which
 * becomes either a location change or a browser request.
 */
#include "attendee/infra/view/mediators/MobileSponsorsComponentMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/mobileNotificationNames/MobileSponsorsNotificationNames.h"
#include "attendee/infra/view/sponsors/SponsorsComponent.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee {

MobileSponsorsComponentMediator::MobileSponsorsComponentMediator(infra::EntityPK pk, SponsorsComponent* strip,
                                                                 QWidget* container, bool isPopup)
    : BaseMediator(std::move(pk), NAME, strip, container, isPopup)
{
}

std::shared_ptr<MobileSponsorsComponentMediator>
MobileSponsorsComponentMediator::createUsingComponent(infra::EntityPK pk, SponsorsComponent* strip, QWidget* parent,
                                                      bool isPopup)
{
    return registered(construct<MobileSponsorsComponentMediator>(std::move(pk), strip, parent, isPopup));
}

std::shared_ptr<MobileSponsorsComponentMediator> MobileSponsorsComponentMediator::create(infra::EntityPK pk,
                                                                                         QWidget* parent, bool isPopup,
                                                                                         const std::any&)
{
    // A popup strip is made without a parent widget, while the parent is still passed on as the
    // mediator's container.
    return createUsingComponent(std::move(pk), new SponsorsComponent(isPopup ? nullptr : parent), parent, isPopup);
}

SponsorsComponent* MobileSponsorsComponentMediator::sponsorsComponent() const
{
    return qobject_cast<SponsorsComponent*>(view());
}

// The listener is attached before initDone, and initDone is called even when the view is not a
// SponsorsComponent.
void MobileSponsorsComponentMediator::init(platform::ui::Event*)
{
    // The tiles' event bubbles through the row to the strip.
    if (SponsorsComponent* strip = sponsorsComponent())
        strip->addEventListener(SponsorClickedEvent::SPONSOR_CLICKED, weak_from_this(),
                                guarded([this](platform::ui::Event& event) { sponsorClicked(event); }));
    initDone();
}

// Built on the first call and shared by all instances, which is why it holds member pointers and
// gets the instance at dispatch. A name added here is both subscribed to and handled, as
// listNotificationInterests and execute read the same table.
const platform::mvc::NotificationTable<MobileSponsorsComponentMediator>& MobileSponsorsComponentMediator::notifications()
{
    using Self = MobileSponsorsComponentMediator;
    // Every name clears the strip; only a list of sponsors fills it again.
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(AttendeeNotificationNames::CHANGE_LOCATION, &Self::clearStrip)
                                  .on(MobileSponsorsNotificationNames::SHOW_SPONSORS, &Self::showSponsors)
                                  .otherwise(&Self::clearStrip);
    return table;
}

QStringList MobileSponsorsComponentMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

// The check here is what lets clearStrip and showSponsors use the strip without testing it.
// BaseMediator::execute is not called, so names that come from the base's interests also end in
// the table's fallback and clear the strip.
void MobileSponsorsComponentMediator::execute(const platform::mvc::Notification& notification)
{
    if (sponsorsComponent())
        notifications().dispatch(*this, notification);
}

void MobileSponsorsComponentMediator::clearStrip()
{
    sponsorsComponent()->clearSponsors();
}

// Clearing first keeps the logos of an earlier list from staying beside the new ones. Without the
// flash vars proxy both base URLs are passed as empty strings, and the logos are still set.
void MobileSponsorsComponentMediator::showSponsors(const QList<SponsorPtr>& sponsors)
{
    SponsorsComponent* strip = sponsorsComponent();
    strip->clearSponsors();
    const auto vars = facade()->retrieveProxyAs<infra::FlashVarsProxyI>(infra::InfraModelProxiesNames::FLASH_VARS_PROXY);
    strip->setLogos(sponsors, vars ? vars->kestrovaStaticURL() : QString(),
                    vars ? vars->kestrovaDynamicURL() : QString());
}

// An event of another class, a missing sponsor or a sponsor without a link is ignored. A link of
// type LOCATION with locationPK "B" and nodeId 3 sends CHANGE_LOCATION with those values; any
// other type, an empty one included, opens fullUrl. This mediator also listens for
// CHANGE_LOCATION, so following a location link empties the strip as well.
void MobileSponsorsComponentMediator::sponsorClicked(platform::ui::Event& event)
{
    auto* clicked = dynamic_cast<SponsorClickedEvent*>(&event);
    const auto link = clicked && clicked->sponsor ? clicked->sponsor->link : nullptr;
    if (!link)
        return;
    if (link->linkType == QLatin1String("LOCATION"))
        sendNotification(AttendeeNotificationNames::CHANGE_LOCATION,
                         std::make_shared<infra::ChangeLocationPayload>(link->locationPK, link->locationType,
                                                                        link->nodeId));
    else
        sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, link->fullUrl);
}

} // namespace vx::attendee
