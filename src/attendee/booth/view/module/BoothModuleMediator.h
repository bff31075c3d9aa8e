#pragma once

#include "attendee/booth/view/mediators/BoothLocationModuleMediator.h"
#include "attendee/infra/AttendeeMediatorNames.h"

#include <memory>

namespace vx::attendee::booth {

class BoothAdapterI;
class BoothModule;

// The template booth: asks for the booth, loads its template (or, for a
// template the client's BoothParts name a background one, its background),
// fills it through the adapter, opens the welcome window, announces the booth
// and wires the taps to the stand and kiosk handlers of its base.
class BoothModuleMediator : public BoothLocationModuleMediator<BoothModuleMediator, BoothModule> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::BOOTH_MODULE_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // The extension of a scripted movie; such a background is its picture's name otherwise.
    static inline const QString SCRIPTED_EXTENSION = QStringLiteral(".swf");

    using BoothLocationModuleMediator::BoothLocationModuleMediator;
    ~BoothModuleMediator() override;

    BoothModule* boothModule() const;
    BoothAdapterI* adapter() const { return _adapter.get(); }
    bool isComplete() const { return _isComplete; }

    void goToBoothHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;

protected:
    void boothAnswered(BoothModule* module, const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;
    void setGreetingJumbotronAndVirtualHost() override;
    void setRepStatus() override;
    void playIntro() override;

private:
    void loadTemplate();
    void loadBackground();
    void templateComplete();
    void backgroundComplete();
    // A booth with neither adapter nor stand: its background alone.
    void finishPlain();
    void fill();
    void setComstandButtons();
    void locationError();
    bool hasGreeting() const;

    std::unique_ptr<BoothAdapterI> _adapter;
    bool _isComplete = false;
    bool _isFullyCustomized = false;
    bool _scriptedLoading = false;
};

} // namespace vx::attendee::booth

namespace vx::attendee {
extern template class LocationModuleMediator<booth::BoothModuleMediator, booth::BoothModule, booth::BoothMediatorA>;
}
