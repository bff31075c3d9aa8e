#pragma once

#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "common/infra/view/popup/NotificationTableMediator.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::mobile {

class PhoneMainTopBarView;

// The phone's main top bar: the venue's logo or the title, the menu button,
// Back while there is a previous location, the now-live call-out while
// something is live (not in a live webcast), and the device's back key for
// the whole client: back a location, or at the first one, an offer to leave.
// In a standalone location a settings button stands for menu and Back.
class PhoneMainTopBarMediator
    : public infra::NotificationTableMediator<PhoneMainTopBarMediator, attendee::MainApplicationProxyUsingMediator> {
    VX_QUALIFIED_CLASS("com.kestrova.mobile.phone.attendee.mediators.PhoneMainTopBarMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // Forwarded by the confirmation that the back key opens at the first location.
    static inline const QString LEAVE_APPLICATION = QStringLiteral("leave_application_") + NAME;

    PhoneMainTopBarMediator(infra::EntityPK pk, PhoneMainTopBarView* view);

    static std::shared_ptr<PhoneMainTopBarMediator> createUsingComponent(infra::EntityPK pk, PhoneMainTopBarView* view);
    PhoneMainTopBarView* mainTopbar() const;

    // What the device's back key does; true: it was taken.
    bool backKeyPressed();

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setup(); }
    void setupUnprivileged() override { setup(); }

private:
    friend NotificationTableMediator;
    // Each name the mediator answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<PhoneMainTopBarMediator>& notifications();
    void setup();
    bool isStandalone() const;
    void updateBackButton();
    void updateNowLive();
    void askToLeave();
};

} // namespace vx::mobile
