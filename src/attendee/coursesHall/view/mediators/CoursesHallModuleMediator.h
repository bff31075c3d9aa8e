/*
 * Declares the link between the hall's widgets, the location service and the courses aspect. The
 * request leaves through the protected init, and its outcome comes back through the two public
 * overrides of the service's handler interface. Two flags keep the asking and the finishing to one
 * time each, however often init runs or an answer arrives.
 */
#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/mediators/LocationModuleMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"

#include <memory>

namespace vx::platform::collections {
class ListCollectionModel;
}

namespace vx::attendee {
class CoursesAspect;
}

namespace vx::attendee::coursesHall {

class CoursesHallModule;

// The courses hall: asks for the hall, lists its courses through the
// courses aspect (which turns the rows' taps into location changes and
// popups) and shows the hall's name, background and sponsors.
class CoursesHallModuleMediator : public LocationTakingMediator<MainApplicationProxyUsingMediator>,
                                  public flashproxy::location::GoToCoursesHallHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::COURSES_HALL_MEDIATOR)
public:
    CoursesHallModuleMediator(infra::EntityPK pk, CoursesHallModule* module, QWidget* container = nullptr,
                              bool isPopup = false);
    // Defined in the .cpp, where ListCollectionModel is a complete type; the unique_ptr member
    // could not delete it from this header.
    ~CoursesHallModuleMediator() override;

    static std::shared_ptr<CoursesHallModuleMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                           CoursesHallModule* module,
                                                                           QWidget* container = nullptr,
                                                                           bool isPopup = false);

    CoursesHallModule* coursesHallModule() const;
    // A caller that copies the pointer keeps the aspect alive past the mediator, but detached.
    const std::shared_ptr<CoursesAspect>& aspect() const { return _aspect; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void goToCoursesHallHandleReturn(
        const std::shared_ptr<flashproxy::location::CoursesHallInitDataFDTO>& result) override;
    void goToCoursesHallHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    // Each name the hall answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<CoursesHallModuleMediator>& notifications();
    // Made in the constructor and not replaced afterwards.
    std::shared_ptr<CoursesAspect> _aspect;
    // Null until the first answer, then replaced by each later one.
    std::unique_ptr<platform::collections::ListCollectionModel> _model;
    // Not reset once true, so a mediator asks at most once.
    bool _asked = false;
    // True once the first usable answer has been shown; guards initDone.
    bool _filled = false;
};

} // namespace vx::attendee::coursesHall
