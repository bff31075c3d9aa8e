#pragma once

#include "attendee/header/view/HeaderComponent.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "common/infra/view/popup/NotificationTableMediator.h"

#include <QPointer>

namespace vx::attendee {
struct MobileLocationChangedPayload;
}

namespace vx::attendee::header {

// Drives the tablet header: Back and Home ask for location changes,
// Directory opens or closes the directory, the intro buttons toggle the
// location's greeting. It follows the location changes and the greeting's
// slide, and calls no remote operation.
class HeaderComponentMediator : public infra::NotificationTableMediator<HeaderComponentMediator, MainApplicationProxyUsingMediator> {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.header.view.HeaderComponentMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    HeaderComponentMediator(infra::EntityPK pk, HeaderComponent* header, QWidget* container = nullptr,
                            bool isPopup = false);
    ~HeaderComponentMediator() override;

    static std::shared_ptr<HeaderComponentMediator> createUsingComponent(infra::EntityPK pk, HeaderComponent* header,
                                                                         QWidget* container = nullptr,
                                                                         bool isPopup = false);
    // Over a header of its own; the frame does not use it.
    static std::shared_ptr<HeaderComponentMediator> create(infra::EntityPK pk, QWidget* container = nullptr,
                                                           bool isPopup = false);

    HeaderComponent* headerComponent() const { return _header; }
    void setHeaderComponent(HeaderComponent* header);
    // The last location change's payload, or none.
    const std::shared_ptr<MobileLocationChangedPayload>& payload() const { return _payload; }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override {}
    void setupUnprivileged() override {}

private:
    friend NotificationTableMediator;
    static const platform::mvc::NotificationTable<HeaderComponentMediator>& notifications();

    void locationChanged(const std::shared_ptr<MobileLocationChangedPayload>& payload);
    void setPlayIntroButtonState();
    void greetingEffectStart();
    void greetingEffectEnd(bool closed);
    void greetingStartHandler();
    void greetingStopHandler();
    void showIntro(bool play);


    QPointer<HeaderComponent> _header;
    std::shared_ptr<MobileLocationChangedPayload> _payload;
};

} // namespace vx::attendee::header
