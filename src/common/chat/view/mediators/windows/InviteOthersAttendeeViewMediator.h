#pragma once

#include "attendee/networking/view/components/search/SearchVisitorsView.h"
#include "common/infra/model/CheckArrayCollection.h"
#include "common/infra/model/DuplicateCheckArrayCollection.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"

#include <memory>

namespace vx::common::networking {
class NetworkingVisitorRepositoryI;
}

namespace vx::common::chat {

// The window that adds one more attendee to a running chat, keyed by the
// chat: a people strip of the visitor repository's visitors (or of a people
// search's result), padded to whole pages. "Invite" adds the selected
// visitor, or reports that the visitor is offline and stays open. While open
// the window is one of the repository's users.
class InviteOthersAttendeeViewMediator
    : public infra::PopupMediator<InviteOthersAttendeeViewMediator, attendee::networking::SearchVisitorsView, int>,
      public flashproxy::user::SearchUsersHandlerInterface {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::INVITE_OTHERS_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using PopupMediator::PopupMediator;
    ~InviteOthersAttendeeViewMediator() override;

    attendee::networking::SearchVisitorsView* inviteOthersAttendeeView() const { return typedView(); }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void closePopupHandler(platform::ui::Event* event = nullptr) override;
    void searchUsersHandleReturn(const std::shared_ptr<flashproxy::user::UsersSearchResultFDTO>& result) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    // The names this window hears, each with its answer.
    static const platform::mvc::NotificationTable<InviteOthersAttendeeViewMediator>& notifications();
    std::shared_ptr<networking::NetworkingVisitorRepositoryI> repository() const;
    void start();
    void buildList();
    void show(infra::CheckArrayCollection* source);
    void invite();

    std::unique_ptr<infra::CheckArrayCollection> _searchResult;
    std::unique_ptr<infra::DuplicateCheckArrayCollection> _mirror;
    bool _started = false;
};

} // namespace vx::common::chat
