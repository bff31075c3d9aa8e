#pragma once

#include "common/forum/ForumNotificationNames.h"
#include "common/infra/control/BaseSimpleCommand.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/helper/pub/handlers/FlashClientConnectionInterfaceHandlers.h"

#include <memory>

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::forum {

// Opens a forum: closes the forum popup that is open, registers the forum's
// key with the server as shown by this client and, once that is answered,
// opens the forum popup of the current location. Withdraws the registration
// when the popup closes.
class ForumAttendeeCommand : public infra::BaseSimpleCommand,
                             public flashproxy::helper::RegisterVisibleFeatureHandlerInterface,
                             public flashproxy::helper::UnregisterVisibleFeatureHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.forum.control.ForumAttendeeCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;
    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget*) override {}

    void unregisterVisibleFeature(const QString& forumPk);
    void registerVisibleFeatureHandleReturn() override;
    void unregisterVisibleFeatureHandleReturn() override {}

    // The popup title: the caption, then " - " and the name when it has two
    // characters or more; the name is escaped, since the title may be markup.
    static QString titleFor(const QString& forumName);

private:
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<ForumAttendeeCommand>& notifications();
    void showForum(const std::shared_ptr<common::forum::ForumPreloadingPayload>& payload);

    QString _currentRegisteredForumPkStr;
    std::shared_ptr<common::forum::ForumPreloadingPayload> forumPreloadData;
};

// Puts the forum feature into the client.
void registerForum(platform::mvc::ClientContext& context);

} // namespace vx::attendee::forum
