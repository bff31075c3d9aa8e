#pragma once

#include "platform/ui/Event.h"

#include <QString>

namespace vx::common::slides {

// The slide player has loaded a slide of this size.
class SlideLoadedEvent : public platform::ui::Event {
public:
    static inline const QString SLIDE_LOADED =
        QStringLiteral("slide_loaded_com.kestrova.brenmoor.slideshow.view.localConnection.SlideLoadedEvent");
    SlideLoadedEvent(const QString& type, double slideWidth, double slideHeight, bool bubbles = false,
                     bool cancelable = false)
        : Event(type, bubbles), slideWidth(slideWidth), slideHeight(slideHeight), cancelable(cancelable)
    {
    }
    SlideLoadedEvent clone() const { return SlideLoadedEvent(type(), slideWidth, slideHeight, bubbles(), cancelable); }

    double slideWidth;
    double slideHeight;
    bool cancelable;
};

// The slide player's current step.
class GetCurrentStepEvent : public platform::ui::Event {
public:
    static inline const QString GET_CURRENT_STEP =
        QStringLiteral("get_current_step_com.kestrova.brenmoor.slideshow.view.localConnection.GetCurrentStepEvent");
    GetCurrentStepEvent(const QString& type, int currentStep, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles), currentStep(currentStep), cancelable(cancelable)
    {
    }
    GetCurrentStepEvent clone() const { return GetCurrentStepEvent(type(), currentStep, bubbles(), cancelable); }

    int currentStep;
    bool cancelable;
};

// Whether the slide has steps after the current one.
class HasMoreStepsEvent : public platform::ui::Event {
public:
    static inline const QString HAS_MORE_STEPS_RESPONSE = QStringLiteral(
        "has_more_steps_response_com.kestrova.brenmoor.slideshow.view.localConnection.HasMoreStepsEvent");
    HasMoreStepsEvent(const QString& type, bool hasMoreSteps, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles), hasMoreSteps(hasMoreSteps), cancelable(cancelable)
    {
    }
    HasMoreStepsEvent clone() const { return HasMoreStepsEvent(type(), hasMoreSteps, bubbles(), cancelable); }

    bool hasMoreSteps;
    bool cancelable;
};

} // namespace vx::common::slides
