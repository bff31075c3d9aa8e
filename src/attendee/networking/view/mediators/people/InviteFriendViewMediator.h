#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "attendee/networking/view/components/invite/InviteFriendView.h"

namespace vx::infra {
struct PopupNotificationPayload;
}

namespace vx::attendee::networking {

// The invite-a-friend popup: Send opens the venue's invitation address for
// the chosen entry (the current location or the entire event), completed
// with the content address, outside the client, through the address gate.
class InviteFriendViewMediator : public MainApplicationProxyUsingMediator {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::INVITE_FRIEND_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static constexpr int CURRENT_LOCATION = 0;
    static constexpr int ENTIRE_EVENT = 1;

    InviteFriendViewMediator(infra::EntityPK pk, InviteFriendView* view, QWidget* container, bool isPopup);
    ~InviteFriendViewMediator() override;

    static std::shared_ptr<InviteFriendViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                            bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<InviteFriendViewMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                          InviteFriendView* view,
                                                                          QWidget* container = nullptr,
                                                                          bool isPopup = false,
                                                                          const std::any& data = {});
    // What the networking command sends with OPEN_POPUP on SHOW_INVITE_FRIEND.
    static std::shared_ptr<infra::PopupNotificationPayload> popupPayload();

    InviteFriendView* inviteView() const { return qobject_cast<InviteFriendView*>(view()); }
    // The address Send opens now; empty when the venue has none.
    QString invitationAddress() const;
    void send();

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;
};

} // namespace vx::attendee::networking
