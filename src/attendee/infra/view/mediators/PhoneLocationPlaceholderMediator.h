#pragma once

#include "attendee/infra/view/mediators/PhoneLocationScreen.h"
#include "common/infra/view/popup/BaseMediator.h"

#include <QPointer>

namespace vx::platform::ui {
class Component;
}

namespace vx::attendee {

class AttendeeInterface;
class LocationPlaceholderModule;

// Stands, on phones, for the location mediator of one location type whose
// screen is not in the client yet: when the navigation leaves a location of
// that type pending, it shows a placeholder screen naming the location over
// the frame's location area, which completes the change as the real screen
// would; another type's location hides it again.
class PhoneLocationPlaceholderMediator : public PhoneLocationScreen<infra::BaseMediator> {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.infra.view.mediators.PhoneLocationPlaceholderMediator")
public:
    PhoneLocationPlaceholderMediator(infra::EntityPK pk, QString locationType, platform::ui::Component* view,
                                     AttendeeInterface* frame);
    ~PhoneLocationPlaceholderMediator() override;

    // Its name for a location type: one mediator per type.
    static QString nameFor(const QString& locationType);
    // Makes the mediator's view inside the frame and registers the mediator
    // under its name followed by the key.
    static std::shared_ptr<PhoneLocationPlaceholderMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                                  const QString& locationType,
                                                                                  AttendeeInterface* frame);

    void onRemove() override;

protected:
    // Nothing to set up: the screen is made when a location is pending.
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override {}
    // Shows the placeholder screen.
    void enterLocation(const infra::ChangeLocationPayload& pending) override;

private:
    QPointer<QWidget> _frameView;
    QPointer<platform::ui::Component> _host;
    QPointer<LocationPlaceholderModule> _screen;
};

} // namespace vx::attendee
