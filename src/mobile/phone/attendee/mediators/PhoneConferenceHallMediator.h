#pragma once

#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "attendee/infra/view/mediators/PhoneLocationScreen.h"
#include "common/infra/view/popup/NotificationTableMediator.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"

#include <QList>

namespace vx::attendee {
class AttendeeInterface;
}
namespace vx::attendee::conferenceHall {
struct WebcastHallLinkWrapper;
}
namespace vx::flashproxy::location {
struct CategoryFDTO;
struct ConferenceHallInitDataFDTO;
} // namespace vx::flashproxy::location
namespace vx::flashproxy::webcastsummary {
struct WebcastHallLinkFDTO;
}

namespace vx::mobile {

class PhoneConferenceHallView;

// The phone's conference hall screen, resident for the whole run: when a
// conference hall is pending it asks for the hall, lists its webcasts (no
// moderated chats) with the category picker, shows itself and reports the
// change; a visit answer goes to the webcast of its own call.
class PhoneConferenceHallMediator
    : public infra::NotificationTableMediator<PhoneConferenceHallMediator,
                                              attendee::PhoneLocationScreen<attendee::MainApplicationProxyUsingMediator>>,
      public flashproxy::location::GoToConferenceHallHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.mobile.phone.attendee.mediators.PhoneConferenceHallMediator")
public:
    using Item = std::shared_ptr<attendee::conferenceHall::WebcastHallLinkWrapper>;
    using Webcast = std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO>;
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    PhoneConferenceHallMediator(infra::EntityPK pk, PhoneConferenceHallView* view, attendee::AttendeeInterface* frame);
    ~PhoneConferenceHallMediator() override;

    static std::shared_ptr<PhoneConferenceHallMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                             attendee::AttendeeInterface* frame);

    PhoneConferenceHallView* view() const;
    const QList<Item>& conferences() const { return _conferences; }

    void onRemove() override;

    void goToConferenceHallHandleReturn(
        const std::shared_ptr<flashproxy::location::ConferenceHallInitDataFDTO>& result) override;
    void goToConferenceHallHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;

protected:
    void init(platform::ui::Event* = nullptr) override {}
    void setupPrivileged() override;
    // Asks for the pending hall.
    void enterLocation(const infra::ChangeLocationPayload& pending) override;

private:
    friend NotificationTableMediator;
    // The names this mediator listens to, after its base's, each with its answer.
    static const platform::mvc::NotificationTable<PhoneConferenceHallMediator>& notifications();
    class VisitCall;

    void applyFilter();
    void webcastChanged(const Webcast& incoming, bool pushed);
    void visitToggled(const Item& item);

    QList<Item> _conferences;
    QList<std::shared_ptr<flashproxy::location::CategoryFDTO>> _categories;
    double _selectedCategory = -1;
};

} // namespace vx::mobile
