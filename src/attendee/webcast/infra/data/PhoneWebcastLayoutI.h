#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace vx::infra {
class FlashVarsProxyI;
}
namespace vx::platform::ui {
class Component;
}

namespace vx::attendee::webcast {

class KestrovaWebcastProxyInterface;

// The phone webcast view as the webcast layout drives it, beside the main
// view contract: the switch and orientation states, the template, the
// subtitles, the slide notice and the information area's refresh. The view
// lives with the phone screens; the layout reaches it through this contract.
class PhoneWebcastLayoutI {
public:
    virtual ~PhoneWebcastLayoutI() = default;

    // "SlidesInCenter" while the slides pane shows, else "videoInCenter".
    virtual QString switchState() const = 0;
    // A switch state, or else an orientation state.
    virtual void setCurrentStateValue(const QString& value) = 0;
    virtual void setTemplate(const QString& name) = 0;
    virtual void enableSubs() = 0;
    virtual void disableSubs() = 0;
    virtual platform::ui::Component* subtitleViewComponent() = 0;
    virtual QWidget* slideNotificationImage() const = 0;
    virtual QWidget* statusAlertsStripView() = 0;
    // Refreshes the information area from the model and the session variables.
    virtual void setInformationData(std::shared_ptr<KestrovaWebcastProxyInterface> model,
                                    std::shared_ptr<infra::FlashVarsProxyI> vars) = 0;
};

} // namespace vx::attendee::webcast
