/*
 * Turns the notification that opens the personal map into a popup request and registers what the
 * map needs. execute() looks the notification up in a table and fills a payload with the mediator
 * class, the key and the window's looks; the mediator then fetches the data itself. The proxies
 * have to be registered before the map opens, as the mediator looks them up when it starts.
 */
#include "attendee/personalMap/control/PersonalMapCommand.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/personalMap/PersonalMapNotificationNames.h"
#include "attendee/personalMap/view/mediators/PersonalMapViewMediator.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/EntityPK.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/popup/TitleWindowAttendeeSkin.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"
#include "proxy/flashproxy/features/venuestructure/impl/VenueStructureServiceProxy.h"

namespace vx::attendee::personalMap {

using infra::InfraModelProxiesNames;

namespace {

// The title and the line under it, in the markup that popup titles take.
QString title()
{
    // Each arg() fills the lowest-numbered marker left, so the calls have to stay in the order
    // size, text, size, text. The captions go in as markup, and the subtitle brings its own line
    // break.
    const auto& captions = infra::CaptionDictionary::instance();
    return QStringLiteral("<p><span style=\"font-size:%1px\">%2</span><br/><span style=\"font-size:%3px\">%4</span></p>")
        .arg(infra::TitleWindowStyle::standard().markupSmallTitleSize)
        .arg(captions.translate(QStringLiteral("attendee.personal.map.window.title"), QStringLiteral("My Personal Map")))
        .arg(infra::TitleWindowStyle::standard().markupSmallSubtitleSize)
        .arg(captions.translate(QStringLiteral("attendee.personal.map.window.subtitle"),
                                QStringLiteral("Your personal attendance map is displayed below.<br/>Locations you have "
                                               "visited are noted by a green checkmark.")));
}

} // namespace

void PersonalMapCommand::execute(const platform::mvc::Notification& notification)
{
    using Self = PersonalMapCommand;
    // Built once and shared by all instances, so the handlers receive the command as self and
    // capture nothing.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(PersonalMapNotificationNames::SHOW_PERSONAL_MAP_POPUP,
                [](Self& self) {
                    auto payload = std::make_shared<infra::PopupNotificationPayload>();
                    payload->mediatorClass = infra::MediatorClass::of<PersonalMapViewMediator>();
                    payload->mediatorClassName = AttendeeMediatorNames::PERSONAL_MAP_VIEW_MEDIATOR;
                    payload->pk = infra::EntityPK(self.globalPK());
                    // Worked out on each opening, so the captions are looked up afresh each time.
                    payload->title = title();
                    payload->isDominant = true;
                    payload->iconSource = ICON;
                    self.createPopup(payload);
                })
            .otherwise([](Self& self, const platform::mvc::Notification& n) { self.BaseSimpleCommand::execute(n); });
    table.dispatch(*this, notification);
}

void PersonalMapCommand::registerProxies()
{
    // A proxy already registered under the name is kept, so an instance put there earlier stays
    // the one in use.
    if (!facade()->hasProxy(InfraModelProxiesNames::VENUE_STRUCTURE_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::venuestructure::VenueStructureServiceProxy>());
    if (!facade()->hasProxy(InfraModelProxiesNames::USER_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::user::UserServiceProxy>());
}

void PersonalMapCommand::registerCommands()
{
    // The table in execute() needs an entry for each name registered here; a name without one goes
    // to the base command.
    facade()->registerCommand(PersonalMapNotificationNames::SHOW_PERSONAL_MAP_POPUP,
                              platform::mvc::CommandClass::of<PersonalMapCommand>());
}

} // namespace vx::attendee::personalMap
