#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/mediators/LocationModuleMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"

#include <any>
#include <memory>

namespace vx::attendee::resourceJobCenter {

class ResourceJobCenterModule;

// The resource or job centre on a tablet: asks for the centre (the one
// difference between the two), titles the kiosk window, loads the
// background and template, hands the sponsors to the frame's strip, attaches
// the kiosk to the module's panel and announces the location; places the
// kiosk window and opens it once the location switch has ended.
class ResourceJobCenterModuleMediator
    : public TableLocationModuleMediator<ResourceJobCenterModuleMediator, ResourceJobCenterModule>,
      public flashproxy::location::GoToResourceCenterHandlerInterface,
      public flashproxy::location::GoToJobCenterHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::RESOURCE_JOB_CENTER_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // A background of this kind is a scripted movie, which is not loaded.
    static inline const QString SCRIPTED_EXTENSION = QStringLiteral(".swf");

    using LocationModuleMediator::LocationModuleMediator;
    ~ResourceJobCenterModuleMediator() override;

    ResourceJobCenterModule* resourceJobCenterModule() const;
    const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& initData() const { return _initData; }
    // The kiosk window's x for a module and an application of these widths.
    static int windowX(int moduleWidth, int applicationWidth);


    void goToResourceCenterHandleReturn(const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result) override;
    void goToJobCenterHandleReturn(const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result) override;
    void goToResourceCenterHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;
    void goToJobCenterHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;

protected:
    // The one point where the two centres differ.
    void enterLocation(flashproxy::location::LocationServiceInterface& service,
                       const infra::ChangeLocationPayload& pending) override;
    void setupPrivileged() override {}
    void setupUnprivileged() override {}

private:
    // Each name the centre answers, with its answer; the names are its interests.
    friend NotificationTableMediator;
    static const platform::mvc::NotificationTable<ResourceJobCenterModuleMediator>& notifications();
    void complete(const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result);
    void placeWindow();

    std::shared_ptr<flashproxy::booth::BoothInitDataFDTO> _initData;
};

} // namespace vx::attendee::resourceJobCenter

namespace vx::attendee {
extern template class LocationModuleMediator<resourceJobCenter::ResourceJobCenterModuleMediator, resourceJobCenter::ResourceJobCenterModule,
                                             infra::NotificationTableMediator<resourceJobCenter::ResourceJobCenterModuleMediator, MainApplicationProxyUsingMediator>>;
}
