#pragma once

#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "attendee/infra/view/mediators/PhoneLocationScreen.h"
#include "common/infra/view/popup/NotificationTableMediator.h"
#include "proxy/flashproxy/features/booth/pub/handlers/BoothServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/files/pub/handlers/FileServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"

#include "platform/collections/ListCollection.h"

#include <QPointer>

namespace vx::attendee {
class AttendeeInterface;
}

namespace vx::mobile {

class PhoneResourceCenterView;

// The phone's resource centre screen, resident for the whole run: when a
// resource centre is pending it asks for the centre and, at once, for its
// resources; it lists the files and the videos by category, opens and closes
// categories, opens files through the file service and videos through the
// attendee command, and hides itself when a location of another type is
// entered.
class PhoneResourceCenterMediator
    : public infra::NotificationTableMediator<PhoneResourceCenterMediator,
                                              attendee::PhoneLocationScreen<attendee::MainApplicationProxyUsingMediator>>,
      public flashproxy::location::GoToResourceCenterHandlerInterface,
      public flashproxy::booth::GetBoothResourcesHandlerInterface,
      public flashproxy::files::ViewFileHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.mobile.phone.attendee.mediators.PhoneResourceCenterMediator")
public:
    // Not the class's name: the screen's registry name.
    static inline const QString NAME = QStringLiteral("com.kestrova.mobile.phone.attendee.mediators.ResourceCenterMediator");

    PhoneResourceCenterMediator(infra::EntityPK pk, PhoneResourceCenterView* view, attendee::AttendeeInterface* frame);
    ~PhoneResourceCenterMediator() override;

    static std::shared_ptr<PhoneResourceCenterMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                             PhoneResourceCenterView* view,
                                                                             attendee::AttendeeInterface* frame);

    PhoneResourceCenterView* resourceCenter() const;
    void setResourceCenter(PhoneResourceCenterView* view);
    platform::collections::ListCollection* filesModel() const { return _files; }
    platform::collections::ListCollection* videosModel() const { return _videos; }
    const std::shared_ptr<flashproxy::booth::BoothResourcesFDTO>& resources() const { return _resources; }

    void onRemove() override;

    void goToResourceCenterHandleReturn(const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result) override;
    void goToResourceCenterHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;
    void getBoothResourcesHandleReturn(const std::shared_ptr<flashproxy::booth::BoothResourcesFDTO>& result) override;
    void viewFileHandleReturn(const std::shared_ptr<flashproxy::LinkFDTO>& result) override;

protected:
    void init(platform::ui::Event* = nullptr) override {}
    void setupPrivileged() override;
    // Asks for the pending centre and its resources.
    void enterLocation(const infra::ChangeLocationPayload& pending) override;
    // Hides the centre and closes its popups.
    void leaveLocation() override;

private:
    friend NotificationTableMediator;
    // The names this mediator listens to, after its base's, each with its answer.
    static const platform::mvc::NotificationTable<PhoneResourceCenterMediator>& notifications();
    void entryFailed();
    void lowerBusy();
    void categoryTapped(platform::ui::Event& event, platform::collections::ListCollection* list);
    void fileTapped(platform::ui::Event& event);
    void videoTapped(platform::ui::Event& event);

    QPointer<platform::collections::ListCollection> _files;
    QPointer<platform::collections::ListCollection> _videos;
    std::shared_ptr<flashproxy::booth::BoothResourcesFDTO> _resources;
    // The resources call of the current entry is out; its fault ends the entry.
    bool _awaitingGoTo = false;
    bool _awaitingResources = false;
    bool _busyOwed = false;
    // The centre being shown, whose popups close when it is left.
    QString _enteredPK;
};

} // namespace vx::mobile
