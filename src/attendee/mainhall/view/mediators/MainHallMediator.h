#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/mainhall/view/mediators/MainHallMediatorA.h"

#include <QPointer>
#include <memory>

namespace vx::attendee::mainhall {

class MainHallAdapterI;
class MainHallModule;

// The tablet main hall over a template picture or as a media wall: asks for
// the hall, builds it by its design, announces the arrival and turns link
// presses into navigation, browser and file actions.
class MainHallMediator : public MainHallMediatorA {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::MAINHALL_MEDIATOR)
public:
    // The template id of a fully customised background.
    static constexpr double FULLY_CUSTOMIZED_TEMPLATE = 2100;

    MainHallMediator(infra::EntityPK pk, MainHallModule* module, QWidget* container = nullptr, bool isPopup = false);
    ~MainHallMediator() override;

    static std::shared_ptr<MainHallMediator> createUsingComponent(const infra::EntityPK& pk, MainHallModule* module,
                                                                  QWidget* container = nullptr, bool isPopup = false);

    MainHallModule* mainHallModule() const;
    MainHallAdapterI* adapter() const { return _adapter.get(); }
    bool isMediaWall() const { return _isMediaWall; }
    bool isComplete() const { return _isComplete; }

    void goToMainHallHandleReturn(const std::shared_ptr<flashproxy::location::MainHallInitDataFDTO>& result) override;

protected:
    void effectEnded() override;
    void playIntro() override;

private:
    void buildMediaWall();
    void loadTemplate();
    void templateComplete();
    void backgroundComplete();
    void finish(platform::ui::EventDispatcher& pressSource);
    void locationError();

    std::unique_ptr<MainHallAdapterI> _adapter;
    Buttons _buttons;
    bool _isMediaWall = false;
    bool _isFullyCustomizedBackground = false;
    bool _isComplete = false;
};

} // namespace vx::attendee::mainhall
