/*
 * Declares the mediator that ties the viewer's popup to the webcast's data, the shared web view
 * and the screen rotation. Instances come from create or createUsingComponent, which also register
 * them; the protected overrides then fill and set up the popup, and onRemove gives page and
 * rotation back.
 */
#pragma once

#include "attendee/webcast/infra/data/KestrovaWebcastMediatorNames.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/NotificationTableMediator.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopSharing.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::mobile {

// The desktop-sharing viewer's popup: fills the strip, spreads the window
// over the application, shows the preloaded page and holds the screen in
// landscape until it is removed.
class MobileOLVDesktopSharingMediator
    : public infra::NotificationTableMediator<MobileOLVDesktopSharingMediator, infra::BaseMediator> {
    VX_QUALIFIED_CLASS(vx::attendee::webcast::KestrovaWebcastMediatorNames::Qualified::MOBILE_OLV_DESKTOP_SHARING_MEDIATOR)
public:
    // Must equal the name under which the webcast core looks up the popup; both come from the same
    // qualified constant.
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    MobileOLVDesktopSharingMediator(infra::EntityPK pk, MobileOLVDesktopSharing* view, QWidget* container, bool isPopup);

    static std::shared_ptr<MobileOLVDesktopSharingMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                                   bool isPopup = false, const std::any& data = {});
    // Takes a view made by the caller, where create makes its own.
    static std::shared_ptr<MobileOLVDesktopSharingMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                                 MobileOLVDesktopSharing* view,
                                                                                 QWidget* container = nullptr,
                                                                                 bool isPopup = false,
                                                                                 const std::any& data = {});

    MobileOLVDesktopSharing* desktopSharingView() const;

    void onRemove() override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    // Lets the base template reach the private notifications() table.
    friend NotificationTableMediator;
    static const platform::mvc::NotificationTable<MobileOLVDesktopSharingMediator>& notifications();
    // Call only once the popup framework has placed the window, since it overrides that geometry.
    void coverApplication();

    // Id of the click listener on Back, or 0 while none is attached.
    platform::ui::ListenerId _backListener = 0;
};

} // namespace vx::mobile
