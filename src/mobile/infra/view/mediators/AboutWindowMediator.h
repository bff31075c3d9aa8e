#pragma once

#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"

namespace vx::mobile {

class AboutWindowBase;

// The About window's mediator: makes the phone or tablet view and fills the
// brand text and picture from the branding record.
class AboutWindowMediator : public infra::BaseMediator {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::ABOUT_WINDOW_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    AboutWindowMediator(infra::EntityPK pk, AboutWindowBase* view, QWidget* container, bool isPopup);

    // The data is not used.
    static std::shared_ptr<AboutWindowMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                       bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<AboutWindowMediator> createUsingComponent(const infra::EntityPK& pk, AboutWindowBase* view,
                                                                     QWidget* container = nullptr,
                                                                     bool isPopup = false);

    // The OPEN_POPUP body that opens the window under the global key.
    static std::shared_ptr<infra::PopupNotificationPayload> popupPayload(const QString& globalPK);

    AboutWindowBase* aboutWindow() const;
    // It reacts to no notification of its own.
    void execute(const platform::mvc::Notification&) override {}

protected:
    void init(platform::ui::Event* event = nullptr) override;
    // The same for guests and registered attendees, and adds nothing.
    void setupPrivileged() override {}
    void setupUnprivileged() override {}
};

} // namespace vx::mobile
