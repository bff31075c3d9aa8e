#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/mediators/MainHallLinksMediator.h"
#include "attendee/infra/view/mediators/PhoneLocationScreen.h"

#include <QList>
#include <QPointer>

namespace vx::attendee {
class AttendeeInterface;
}
namespace vx::flashproxy::location {
struct HallLinkFDTO;
}

namespace vx::mobile {

class PhoneMainhallView;

// The phone's main hall screen, resident for the whole run: when a main hall
// is pending it asks for the hall, lists the links a phone can follow, shows
// itself and reports the location changed; another location hides it.
class PhoneMainHallMediator : public attendee::PhoneLocationScreen<attendee::MainHallLinksMediator> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::PHONE_MAINHALL_MEDIATOR)
public:
    using Links = QList<std::shared_ptr<flashproxy::location::HallLinkFDTO>>;

    PhoneMainHallMediator(infra::EntityPK pk, PhoneMainhallView* view, attendee::AttendeeInterface* frame);
    ~PhoneMainHallMediator() override;

    // Makes the screen over the frame's location area and registers the mediator.
    static std::shared_ptr<PhoneMainHallMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                       attendee::AttendeeInterface* frame);

    PhoneMainhallView* view() const;
    static Links filterSupportedLocationsForPhone(const Links& links);
    bool isRootMainHall() const;

    void onRemove() override;

    void goToMainHallHandleReturn(const std::shared_ptr<flashproxy::location::MainHallInitDataFDTO>& result) override;

protected:
    void init(platform::ui::Event* = nullptr) override {}
    void setupPrivileged() override;
    // Asks for the hall the switch goes to.
    void enterLocation(const infra::ChangeLocationPayload& hall) override;

private:
    void locationClickedHandler(const std::shared_ptr<flashproxy::location::HallLinkFDTO>& link);

    // The hall last asked for.
    QString _hallPK;
};

} // namespace vx::mobile
