#pragma once

#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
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
class ResourceJobCenterModuleMediator : public MainApplicationProxyUsingMediator,
                                        public flashproxy::location::GoToResourceCenterHandlerInterface,
                                        public flashproxy::location::GoToJobCenterHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.resourceJobCenter.view.mediators.ResourceJobCenterModuleMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // A background of this kind is a scripted movie, which is not loaded.
    static inline const QString SCRIPTED_EXTENSION = QStringLiteral(".swf");

    ResourceJobCenterModuleMediator(infra::EntityPK pk, ResourceJobCenterModule* module, QWidget* container = nullptr,
                                    bool isPopup = false);
    ~ResourceJobCenterModuleMediator() override;

    static std::shared_ptr<ResourceJobCenterModuleMediator> create(const infra::EntityPK& pk,
                                                                   QWidget* container = nullptr, bool isPopup = false,
                                                                   const std::any& data = {});
    static std::shared_ptr<ResourceJobCenterModuleMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                                 ResourceJobCenterModule* module,
                                                                                 QWidget* container = nullptr,
                                                                                 bool isPopup = false,
                                                                                 const std::any& data = {});

    ResourceJobCenterModule* resourceJobCenterModule() const;
    const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& initData() const { return _initData; }
    // The kiosk window's x for a module and an application of these widths.
    static int windowX(int moduleWidth, int applicationWidth);

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void goToResourceCenterHandleReturn(const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result) override;
    void goToJobCenterHandleReturn(const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result) override;
    void goToResourceCenterHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;
    void goToJobCenterHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override {}
    void setupUnprivileged() override {}

private:
    // Each name the centre answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<ResourceJobCenterModuleMediator>& notifications();
    void complete(const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result);
    void placeWindow();

    std::shared_ptr<flashproxy::booth::BoothInitDataFDTO> _initData;
    bool _asked = false;
};

} // namespace vx::attendee::resourceJobCenter
