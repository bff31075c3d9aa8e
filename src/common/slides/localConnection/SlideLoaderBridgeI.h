#pragma once

#include <QString>

namespace vx::platform::ui {
class EventDispatcher;
}

namespace vx::common::slides {

// Drives a slide player: commands go out, answers come back as events of
// the bridge's dispatcher.
class SlideLoaderBridgeI {
public:
    virtual ~SlideLoaderBridgeI() = default;

    virtual platform::ui::EventDispatcher& dispatcher() = 0;

    virtual void loadSlide(const QString& address) = 0;
    virtual void slideLoaded(double width, double height) = 0;
    virtual void slideForbidden() = 0;
    virtual void nextStep() = 0;
    virtual void prevStep() = 0;
    virtual void hasMoreStepsRequest() = 0;
    virtual void hasMoreStepsResponse(bool moreSteps) = 0;
    virtual void getCurrentStep() = 0;
    virtual void getCurrentStepResponse(int step) = 0;
    virtual void gotoStep(int step) = 0;
    virtual void gotoStepResponse() = 0;
};

} // namespace vx::common::slides
