#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/mainhall/view/mediators/MainHallMediatorA.h"

#include <QHash>

namespace vx::attendee::mainhall {

class MainHallFullyCustomizedModule;

// The fully customised main hall: asks for the hall, hands the module its
// theme, link panel and greeting button, announces the hall at once and
// answers link presses as the template hall does.
class MainHallFullyCustomizedMediator : public MainHallMediatorA {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::MAINHALL_FULLY_CUSTOMIZED_MODULE_MEDIATOR)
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

protected:
    void effectEnded() override;
    void playIntro() override;

private:
    QHash<QString, std::shared_ptr<flashproxy::location::HallLinkFDTO>> _links;
    bool _isComplete = false;
};

} // namespace vx::attendee::mainhall
