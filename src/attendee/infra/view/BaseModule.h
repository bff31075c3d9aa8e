#pragma once

#include "attendee/infra/view/BaseModuleStyle.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Message.h"
#include "platform/ui/Component.h"

#include <QPointer>
#include <memory>
#include <optional>

namespace vx::infra {
struct ChangeLocationPayload;
}

namespace vx::attendee {

// The base of every location module: init binds the module's start-up and
// unregister notifications to its init command and starts it; taking the
// module off the screen sends the unregister notification and unbinds them,
// so that a location's command is bound only while its module is shown.
// A module made for a location hands that location to its mediators once
// they are there.
class BaseModule : public platform::ui::Component {
public:
    // The fixed size of every module on a tablet.
    static constexpr int MODULE_WIDTH = BaseModuleStyle::tabletModule.width();
    static constexpr int MODULE_HEIGHT = BaseModuleStyle::tabletModule.height();

    explicit BaseModule(QWidget* parent = nullptr);
    ~BaseModule() override;

    // ui (the body of the start-up, or of the register-mediators notification)
    // defaults to the module itself. With a register-mediators notification
    // the start is two-step: the start-up carries no view (null), and the
    // view follows, after swfLoader's "complete" when given.
    void init(const platform::mvc::Message<QWidget*>& startupNotification, const QString& unregisterNotification,
              const platform::mvc::CommandClass& commandClass, QWidget* ui = nullptr,
              const std::optional<platform::mvc::Message<QWidget*>>& registerMediatorsNotification = std::nullopt,
              platform::ui::Component* swfLoader = nullptr);

    // The location the module is made for, set before it is started; none
    // for a module made outside the navigation.
    void setLocation(std::shared_ptr<infra::ChangeLocationPayload> location) { _location = std::move(location); }
    const std::shared_ptr<infra::ChangeLocationPayload>& location() const { return _location; }

protected:
    bool componentEvent(QEvent* event) override;

private:
    void removedFromStage();
    // Sends the module's location, if it has one, after the mediators' registration.
    void enterLocation();

    QString _startupNotification;
    QString _unregisterNotification;
    std::optional<platform::mvc::Message<QWidget*>> _registerMediatorsNotification;
    QPointer<platform::ui::Component> _swfLoader;
    std::shared_ptr<infra::ChangeLocationPayload> _location;
    bool _listening = false;
};

} // namespace vx::attendee
