#pragma once

#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"

namespace vx::common::systemlang {

class SystemLanguageSelection;

// Lists the event's supported locales with the attendee's own marked;
// choosing another and pressing Select stores it on the server and, on the
// answer, restarts the client; the same locale only closes the popup.
class SystemLanguageSelectionMediator : public infra::BaseMediator,
                                        public flashproxy::user::SetMyLocaleHandlerInterface {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::SYSTEM_LANGUAGE_SELECTION_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    SystemLanguageSelectionMediator(infra::EntityPK pk, SystemLanguageSelection* view, QWidget* container, bool isPopup);

    static std::shared_ptr<SystemLanguageSelectionMediator> create(const infra::EntityPK& pk,
                                                                   QWidget* container = nullptr, bool isPopup = false,
                                                                   const std::any& data = {});
    SystemLanguageSelection* systemLanguageSelection() const;
    const QString& currentlySelectedLanguage() const { return _currentlySelectedLanguage; }

    void execute(const platform::mvc::Notification&) override {}
    void setMyLocaleHandleReturn() override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    void onSelectEvent();

    QString _currentlySelectedLanguage;
};

} // namespace vx::common::systemlang
