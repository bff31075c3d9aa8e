/*
 * Turns a request to show a forum into a visible-feature registration and, from the answer to it,
 * into a popup. showForum passes this instance as the handler, so
 * registerVisibleFeatureHandleReturn works from the key and payload that showForum stored in the
 * fields. Withdrawal runs separately, on a notification that brings its own key. One table binds
 * the notification names and dispatches them.
 */
#include "attendee/forum/control/ForumAttendeeCommand.h"

#include "attendee/agenda/control/AgendaAttendeeCommand.h"
#include "attendee/forum/view/components/AttendeeForumHeader.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "common/forum/view/components/ForumStyle.h"
#include "common/forum/view/mediators/ForumMediator.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/forum/impl/ForumServiceProxy.h"
#include "proxy/flashproxy/features/helper/impl/FlashClientConnectionProxy.h"
#include "proxy/flashproxy/features/location/impl/LocationServiceProxy.h"

namespace vx::attendee::forum {

using common::forum::ForumNotificationNames;
using common::forum::ForumPreloadingPayload;

namespace {

// A null result makes the callers skip their request, so without a connection proxy a forum is
// neither registered nor withdrawn.
std::shared_ptr<flashproxy::helper::FlashClientConnectionInterface> sessionService(platform::mvc::Facade& facade)
{
    return facade.retrieveProxyAs<flashproxy::helper::FlashClientConnectionInterface>(
        infra::InfraModelProxiesNames::FLASH_CLIENT_CONNECTION_PROXY);
}

} // namespace

// Each proxy is registered only while its name is free, so an instance that is already there stays
// in use with the state it holds.
void ForumAttendeeCommand::registerProxies()
{
    if (!facade()->hasProxy(infra::InfraModelProxiesNames::FORUM_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::forum::ForumServiceProxy>());
    if (!facade()->hasProxy(infra::InfraModelProxiesNames::LOCATION_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::location::LocationServiceProxy>());
    if (!facade()->hasProxy(infra::InfraModelProxiesNames::FLASH_CLIENT_CONNECTION_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::helper::FlashClientConnectionProxy>());
}

// The table is built once, on the first call, and then shared. registerCommands reads its names
// and execute dispatches through it, so one added entry both binds a notification and gives it a
// handler with the right payload type.
const platform::mvc::NotificationTable<ForumAttendeeCommand>& ForumAttendeeCommand::notifications()
{
    using Self = ForumAttendeeCommand;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(ForumNotificationNames::SHOW_FORUM,
                [](Self& self, const std::shared_ptr<ForumPreloadingPayload>& payload) { self.showForum(payload); })
            .on(ForumNotificationNames::UNREGISTER_FORUM,
                [](Self& self, const QString& forumPk) { self.unregisterVisibleFeature(forumPk); });
    return table;
}

void ForumAttendeeCommand::registerCommands()
{
    const auto self = platform::mvc::CommandClass::of<ForumAttendeeCommand>();
    for (const QString& name : notifications().names(*this))
        facade()->registerCommand(name, self);
}

void ForumAttendeeCommand::execute(const platform::mvc::Notification& notification)
{
    BaseSimpleCommand::execute(notification);
    notifications().dispatch(*this, notification);
}

void ForumAttendeeCommand::showForum(const std::shared_ptr<ForumPreloadingPayload>& payload)
{
    // This check comes before the close, so a null payload leaves the open forum and the stored
    // fields as they are.
    if (!payload)
        return;
    // The open forum closes and withdraws its key before this one is registered.
    facade()->sendNotification(ForumNotificationNames::CLOSE_POPPED_UP_FORUM);
    // Both fields must be set before the registration is requested, because the return call reads
    // them and gets no arguments.
    forumPreloadData = payload;
    _currentRegisteredForumPkStr = payload->forumPkString;
    if (const auto service = sessionService(*facade()))
        service->registerVisibleFeature(
            infra::handlerOf<flashproxy::helper::RegisterVisibleFeatureHandlerInterface>(this),
            _currentRegisteredForumPkStr, QString());
}

// The key comes from the notification and not from _currentRegisteredForumPkStr, so a withdrawal
// still names its own forum when the field already holds the next one.
void ForumAttendeeCommand::unregisterVisibleFeature(const QString& forumPk)
{
    if (const auto service = sessionService(*facade()))
        service->unregisterVisibleFeature(
            infra::handlerOf<flashproxy::helper::UnregisterVisibleFeatureHandlerInterface>(this), forumPk, QString());
}

QString ForumAttendeeCommand::titleFor(const QString& forumName)
{
    QString title = infra::CaptionDictionary::instance().translate(QStringLiteral("lecture.forum.title"),
                                                                   QStringLiteral("Forum"));
    // With the fallback caption, "Q&A" gives "Forum - Q&amp;A", while "A" or an empty name gives
    // just "Forum". Only the name is escaped; the caption goes in as translated.
    if (forumName.size() > 1)
        title += QStringLiteral(" - ") + forumName.toHtmlEscaped();
    return title;
}

// Fills a fresh payload from the stored key, so the size, header and popup settings never change
// the object the sender passed in. That object is read here only for the forum's name.
void ForumAttendeeCommand::registerVisibleFeatureHandleReturn()
{
    auto data = std::make_shared<ForumPreloadingPayload>(_currentRegisteredForumPkStr);
    // The popup's size: 800 by 470 design pixels.
    data->forumHeight = common::forum::ForumStyle::standard().defaultHeight;
    data->forumWidth = common::forum::ForumStyle::standard().defaultWidth;
    data->isPopup = true;
    data->headerClass = new AttendeeForumHeader;
    data->hideBorder = true;

    const auto main = facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    auto popup = std::make_shared<infra::PopupNotificationPayload>();
    popup->mediatorClass = infra::MediatorClass::of<common::forum::ForumMediator>();
    popup->mediatorClassName = infra::CommonInfraMediatorNames::FORUM_MEDIATOR;
    // The popup is keyed by the location, or by an empty string when there is no main proxy. The
    // forum's own key travels in the data.
    popup->pk = infra::EntityPK(main ? main->locationPK() : QString());
    popup->data = data;
    popup->title = titleFor(forumPreloadData ? forumPreloadData->forumName : QString());
    popup->iconSource = AttendeeForumHeaderStyle::standard().windowIconSource;
    popup->isDominant = true;
    createPopup(popup);
}

void registerForum(platform::mvc::ClientContext& context)
{
    // Only the class and its place after the agenda command are declared here; no command is
    // created at this point.
    context.get<FeatureCommands>().declare(FeatureCommand{
        .command = platform::mvc::CommandClass::of<ForumAttendeeCommand>(),
        .follows = {QString::fromLatin1(agenda::AgendaAttendeeCommand::QUALIFIED_NAME)}});
}

} // namespace vx::attendee::forum
