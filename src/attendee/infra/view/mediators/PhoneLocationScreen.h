#pragma once

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/ResidentScreen.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"

#include <utility>

namespace vx::attendee {

class AttendeeInterface;

// What every phone location screen shares, over the mediator base the screen
// stands on: a location of the screen's type that the navigation's switch
// goes to (LOCATION_CHANGE_PENDING's body) is the screen's to enter, and a change to a location of another type leaves it;
// the mediator's view is shown over the frame's location area and hidden
// again, and a guest's screen is set up as anyone's. Entering is the one
// hook; leaving hides the view unless the screen has more to do then.
// Notifications of other names go on to Base::execute.
template <typename Base>
class PhoneLocationScreen : public Base {
public:
    // args: those of Base's constructor.
    template <typename... Args>
    PhoneLocationScreen(QString locationType, AttendeeInterface* frame, Args&&... args)
        : Base(std::forward<Args>(args)...), _screenLocationType(std::move(locationType)), _frame(frame)
    {
    }

    QStringList listNotificationInterests() const override
    {
        return Base::listNotificationInterests() << notifications().names(*this);
    }

    void execute(const platform::mvc::Notification& notification) override
    {
        notifications().dispatch(*this, notification);
    }

protected:
    const QString& screenLocationType() const { return _screenLocationType; }
    AttendeeInterface* frame() const { return _frame; }

    // A location of the screen's type is pending: ask for it and show it.
    virtual void enterLocation(const infra::ChangeLocationPayload& pending) = 0;
    // Another type's location is current (or none).
    virtual void leaveLocation() { showScreen(false); }

    void showScreen(bool shown) { showResidentScreen(this->view(), _frame, shown); }

    void setupUnprivileged() override { this->setupPrivileged(); }

private:
    static const platform::mvc::NotificationTable<PhoneLocationScreen>& notifications()
    {
        static const auto table =
            platform::mvc::NotificationTable<PhoneLocationScreen>()
                .on(AttendeeNotificationNames::LOCATION_CHANGE_PENDING, &PhoneLocationScreen::locationChangePending)
                .on(AttendeeNotificationNames::LOCATION_CHANGED, &PhoneLocationScreen::locationChanged)
                .otherwise([](PhoneLocationScreen& self, const platform::mvc::Notification& n) { self.Base::execute(n); });
        return table;
    }

    void locationChangePending(const std::shared_ptr<infra::ChangeLocationPayload>& pending)
    {
        if (pending && pending->locationType == _screenLocationType)
            enterLocation(*pending);
    }

    void locationChanged()
    {
        const auto main = mainApplication();
        if (!main || main->locationType() != _screenLocationType)
            leaveLocation();
    }

    std::shared_ptr<infra::MainApplicationProxyInterface> mainApplication() const
    {
        return this->facade()->template retrieveProxyAs<infra::MainApplicationProxyInterface>(
            infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    }

    QString _screenLocationType;
    AttendeeInterface* _frame;
};

} // namespace vx::attendee
