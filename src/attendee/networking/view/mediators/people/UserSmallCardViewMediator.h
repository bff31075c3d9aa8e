#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/view/components/card/UserSmallCardView.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "platform/mvc/NotificationTable.h"

#include <memory>

namespace vx::flashproxy::visit {
struct RuntimeOnlineVisitorFDTO;
struct RepFDTO;
struct UserSessionFDTO;
struct EventInfoFDTO;
} // namespace vx::flashproxy::visit
namespace vx::flashproxy::user {
struct UserInfoFDTO;
}
namespace vx::platform::runtime {
class Timer;
}
namespace vx::infra {
struct PopupNotificationPayload;
}

namespace vx::attendee::networking {

// The small card of a person of the attendee bar's strips, above the tapped
// picture. It closes when the pointer leaves it, a second after the pointer
// left the picture (unless the pointer reaches the card first), when another
// person's card is asked for and when the attendee moves; a tap on it opens
// the person's profile.
class UserSmallCardViewMediator
    : public infra::PopupMediator<UserSmallCardViewMediator, UserSmallCardView, ShowUserSmallCardPayload> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::USER_SMALL_CARD_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // The card's bottom stands this far above the anchor.
    static constexpr int ANCHOR_GAP = 17;
    static constexpr int ROLL_OUT_DELAY_MS = 1000;

    UserSmallCardViewMediator(infra::EntityPK pk, UserSmallCardView* view, QWidget* container, bool isPopup,
                              PayloadPtr data);
    ~UserSmallCardViewMediator() override;

    // What the networking command sends with OPEN_POPUP on SHOW_USER_SMALL_CARD.
    static std::shared_ptr<infra::PopupNotificationPayload> popupPayload(const std::shared_ptr<ShowUserSmallCardPayload>& card);

    UserSmallCardView* cardView() const { return typedView(); }
    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void closePopupHandler(platform::ui::Event* event = nullptr) override;

    bool isCloseTimerRunning() const;
    // The pointer left or entered the card's window; a tap on it.
    void cardRolledOut();
    void cardRolledOver();
    void cardClicked();

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    static const platform::mvc::NotificationTable<UserSmallCardViewMediator>& notifications();

    std::shared_ptr<flashproxy::user::UserInfoFDTO> userInfo() const;
    std::shared_ptr<flashproxy::visit::UserSessionFDTO> userSession() const;
    std::shared_ptr<flashproxy::visit::EventInfoFDTO> eventInfo() const;
    void setOnlineStatus();
    void setupCommon();
    void place();
    void startRollOutTimer();

    std::shared_ptr<flashproxy::visit::RuntimeOnlineVisitorFDTO> _visitor;
    std::shared_ptr<flashproxy::visit::RepFDTO> _rep;
    std::unique_ptr<platform::runtime::Timer> _rollOutTimer;
    bool _isClosedOnce = false;
    QPointer<QObject> _watcher;
};

} // namespace vx::attendee::networking
