#pragma once

#include "attendee/infra/view/BaseModuleStyle.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Message.h"
#include "platform/ui/Component.h"

#include <QPointer>
#include <optional>

namespace vx::attendee {

// The base of every location module: init binds the module's start-up and
// unregister notifications to its init command and starts it; taking the
// module off the screen sends the unregister notification and unbinds them,
// so that a location's command is bound only while its module is shown.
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

protected:
    bool componentEvent(QEvent* event) override;

private:
    void removedFromStage();

    QString _startupNotification;
    QString _unregisterNotification;
    std::optional<platform::mvc::Message<QWidget*>> _registerMediatorsNotification;
    QPointer<platform::ui::Component> _swfLoader;
    bool _listening = false;
};

} // namespace vx::attendee
