#pragma once

#include "attendee/mainhall/view/mediators/MainHallMediatorA.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"

#include <QHash>

namespace vx::attendee::mainhall {

class MainHallFullyCustomizedModule;

// The fully customised main hall: asks for the hall, hands the module its
// theme, link panel and greeting button, announces the hall at once and
// answers link presses as the template hall does.
class MainHallFullyCustomizedMediator : public MainHallMediatorA,
                                        public flashproxy::location::GoToMainHallHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.mainhall.view.mediators.MainHallFullyCustomizedMediator")
public:
    MainHallFullyCustomizedMediator(infra::EntityPK pk, MainHallFullyCustomizedModule* module,
                                    QWidget* container = nullptr, bool isPopup = false);
    ~MainHallFullyCustomizedMediator() override;

    static std::shared_ptr<MainHallFullyCustomizedMediator>
    createUsingComponent(const infra::EntityPK& pk, MainHallFullyCustomizedModule* module,
                         QWidget* container = nullptr, bool isPopup = false);

    MainHallFullyCustomizedModule* module() const;
    bool isComplete() const { return _isComplete; }
    // Link id to hall link.
    const QHash<QString, std::shared_ptr<flashproxy::location::HallLinkFDTO>>& links() const { return _links; }

    void goToMainHallHandleReturn(const std::shared_ptr<flashproxy::location::MainHallInitDataFDTO>& result) override;
    void goToMainHallHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;

private:
    QHash<QString, std::shared_ptr<flashproxy::location::HallLinkFDTO>> _links;
    bool _asked = false;
    bool _isComplete = false;
};

} // namespace vx::attendee::mainhall
