/*
 * Binds the Twitter notifications to their handlers and builds the rolls and popups they ask for.
 * One table drives both sides: registerCommands binds the command class to the names in it, and
 * execute sends an incoming notification back through it to a handler. Popups are described in a
 * payload and passed to createPopup, while the lounge and the webcast panel hand in a widget that
 * rollIn turns into a view for TwitterViewMediator. Connection results go straight to the proxy
 * stored under TWITTER_PROXY. The location's key names the lounge roll's mediator and is the popup
 * roll's pk.
 */
#include "attendee/twitter/control/TwitterAttendeeCommand.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/twitter/model/TwitterProxy.h"
#include "platform/collections/ListCollection.h"
#include "attendee/twitter/view/TwitterConstants.h"
#include "attendee/twitter/view/components/TwitterPostComponent.h"
#include "attendee/twitter/view/components/TwitterRollViews.h"
#include "attendee/twitter/view/components/TwitterStyle.h"
#include "attendee/twitter/view/mediators/TwitterViewMediator.h"
#include "attendee/webcast/bootstrap/WebcastViewFactories.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/twitter/TwitterNotificationNames.h"
#include "common/warnings/WarningsNotificationNames.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/twitter/impl/TwitterServiceProxy.h"
#include "proxy/flashproxy/features/twitter/pub/TwitterRecords.h"
#include "proxy/flashproxy/features/twitter/pub/TwitterServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vx::attendee::twitter {

using common::twitter::TwitterNotificationNames;
using flashproxy::twitter::TwitterServiceInterfaceConstants;
using infra::InfraModelProxiesNames;

namespace {

using infra::caption;

// A placed roll: the view itself, or a new one filling a holder that is none.
template <typename View>
QWidget* rollIn(QWidget* placed)
{
    // Null comes back as null, and a widget that is already a roll comes back untouched. Callers
    // rely on both: a null result means no mediator, and a result equal to the argument means no
    // holder was filled.
    if (!placed || dynamic_cast<TwitterViewI*>(placed))
        return placed;
    // A holder filled earlier gives back the same view, so a second call doesn't stack another
    // roll in it. The search stops at direct children because that is where the code below puts
    // the view.
    if (auto* existing = placed->findChild<View*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    // A label would go on painting its own text behind the roll.
    if (auto* label = qobject_cast<QLabel*>(placed))
        label->clear();
    // A layout the holder already has is kept, margins included; a new one gets zero margins so
    // the roll reaches the holder's edges.
    if (!placed->layout()) {
        auto* layout = new QVBoxLayout(placed);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // The holder becomes the view's parent and so deletes it; the returned pointer must not
    // outlive the holder.
    auto* view = new View(placed);
    placed->layout()->addWidget(view);
    // A child made after its parent is on screen starts hidden.
    view->show();
    return view;
}

} // namespace

void TwitterAttendeeCommand::registerProxies()
{
    // Both registrations are guarded, so running this again keeps the proxies in place along with
    // whatever state they hold.
    if (!facade()->hasProxy(InfraModelProxiesNames::TWITTER_PROXY))
        facade()->registerProxy(std::make_shared<TwitterProxy>(facade()->context().get<TwitterSettings>()));
    if (!facade()->hasProxy(InfraModelProxiesNames::TWITTER_SERVICE_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::twitter::TwitterServiceProxy>());
}

const platform::mvc::NotificationTable<TwitterAttendeeCommand>& TwitterAttendeeCommand::notifications()
{
    using Self = TwitterAttendeeCommand;
    using Notification = platform::mvc::Notification;
    // Built on the first call and shared by all instances, which is why the handlers take the
    // command as an argument and capture nothing.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(TwitterNotificationNames::SHOW_TWITTER_POPUP, [](Self& self, const QString& hashTag) { self.showPopup(hashTag); })
            .on(TwitterNotificationNames::CREATE_TWITTER,
                [](Self& self, const std::shared_ptr<common::twitter::CreateTwitterPayload>& payload) {
                    if (payload)
                        self.createInLounge(payload->twitterView, payload->hashTag);
                })
            .on(TwitterServiceInterfaceConstants::TwitterConnectionStatusChangedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    // The status is null when there is no message or when its record is of another
                    // type; the handler is called all the same and passes the null on to the
                    // proxy.
                    self.handleTwitterConnectionStatusChangedMessage(
                        message, message ? std::dynamic_pointer_cast<flashproxy::twitter::TwitterConnectionStatusFDTO>(
                                               message->flashDTO.record())
                                         : nullptr);
                })
            .on(TwitterNotificationNames::OPEN_TWEET_POPUP_FOR_MOBILE,
                [](Self& self, const std::shared_ptr<common::twitter::MobileTweetPayload>& payload) {
                    if (payload)
                        self.openComposer(payload->pk, payload->data);
                })
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    return table;
}

void TwitterAttendeeCommand::registerCommands()
{
    const auto self = platform::mvc::CommandClass::of<TwitterAttendeeCommand>();
    // Taking the names from the table keeps binding and dispatch in step: an entry added there
    // needs no second registration here.
    for (const QString& name : notifications().names(*this))
        facade()->registerCommand(name, self);
    // The webcast's template holds a panel of its own; the roll fills it.
    facade()->registerProvider(
        AttendeeMediatorNames::TWITTER_MEDIATOR,
        webcast::WebcastViewFactories::TwitterFactory(
            [](const infra::EntityPK& key, QWidget* panel, const QString& hashTag) -> std::shared_ptr<platform::mvc::Mediator> {
                QWidget* view = rollIn<TwitterView>(panel);
                auto* roll = qobject_cast<TwitterView*>(view);
                // When the roll sits inside a holder, its close event is raised again on the
                // holder under the webcast's own name, since listeners there know the panel and
                // not the roll inside. A panel that is itself the roll needs no relay.
                if (roll && panel != view)
                    if (auto* holder = qobject_cast<platform::ui::Component*>(panel))
                        roll->addEventListener(TwitterConstants::CLOSE_VIEW, holder, [holder](platform::ui::Event&) {
                            holder->dispatchEvent(webcast::WebcastPeerNames::CLOSE_VIEW);
                        });
                return view ? TwitterViewMediator::createUsingComponent(key, view, nullptr, false, hashTag) : nullptr;
            }));
}

void TwitterAttendeeCommand::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void TwitterAttendeeCommand::handleTwitterConnectionStatusChangedMessage(
    const std::shared_ptr<flashproxy::ServerMessage>& message,
    const std::shared_ptr<flashproxy::twitter::TwitterConnectionStatusFDTO>& status)
{
    if (const auto proxy = facade()->retrieveProxyAs<TwitterProxyI>(InfraModelProxiesNames::TWITTER_PROXY))
        proxy->handleTwitterConnectionStatusChangedMessage(message, status);
}

QString TwitterAttendeeCommand::locationPK() const
{
    const auto main =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    // Without the main application proxy the key is empty, and the popup and lounge rolls are then
    // keyed by that empty string.
    return main ? main->locationPK() : QString();
}

// No view is made here, unlike in createInLounge: the payload names the mediator class and carries
// the hashtag as its data.
void TwitterAttendeeCommand::showPopup(const QString& hashTag)
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<TwitterViewMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::TWITTER_MEDIATOR;
    payload->pk = infra::EntityPK(locationPK());
    payload->data = hashTag;
    payload->isDominant = true;
    payload->title = caption("attendee.twitter.title", "Twitter");
    payload->hasTitleSeparatorLine = false;
    payload->iconSource = TwitterStyle::standard().windowIconSource;
    createPopup(payload);
}

void TwitterAttendeeCommand::createInLounge(QWidget* placed, const QString& hashTag)
{
    const infra::EntityPK key(locationPK());
    // Checked before rollIn touches the widget, so a repeated request for the same location, say
    // LOUNGE(1,4,1), changes nothing.
    if (facade()->hasMediator(AttendeeMediatorNames::TWITTER_MEDIATOR + key.toString()))
        return;
    if (QWidget* view = rollIn<TwitterAlternativeView>(placed))
        TwitterViewMediator::createUsingComponent(key, view, nullptr, false, hashTag);
}

// The key comes from the sender, not from locationPK, and the text is what the popup opens with:
// "#vxsample " for a new tweet, or the attendee's own words when a refused one returns.
void TwitterAttendeeCommand::openComposer(const QString& key, const QString& text)
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<TwitterTextAreaForMobileMediator>();
    payload->mediatorClassName = infra::CommonInfraMediatorNames::TWIITER_TEXT_AREA_FOR_MOBILE_MEDIATOR;
    payload->pk = infra::EntityPK(key);
    payload->title = caption("common.twitter.Tweet.a.message", "Tweet a Message");
    payload->windowEffectId = QStringLiteral("none");
    payload->closeWindowEffectId = QStringLiteral("none");
    payload->data = text;
    createPopup(payload);
}

void registerTwitter(platform::mvc::ClientContext& context)
{
    // Hands over the command's class and the command it follows; proxies, bindings and the webcast
    // provider wait until registerProxies and registerCommands are run.
    context.get<FeatureCommands>().declare(FeatureCommand{
        .command = platform::mvc::CommandClass::of<TwitterAttendeeCommand>(),
        .follows = {vx::common::warnings::WarningsCommandNames::WARNINGS_COMMAND}});
}

} // namespace vx::attendee::twitter
