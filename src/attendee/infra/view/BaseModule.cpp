/*
 * Starts a module by binding its notification names to one command in the application facade, then
 * sending the start-up in one step or two, and takes the bindings down again when the module goes.
 * Removal is reached both from losing the parent and from the destructor, and _listening lets only
 * the first of these act. The order of calls matters, since a notification reaches the command
 * only while its name is bound, and the location is sent last.
 */
#include "attendee/infra/view/BaseModule.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/ApplicationFacade.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/ImageView.h"

#include <QEvent>

namespace vx::attendee {

using infra::ApplicationFacade;

BaseModule::BaseModule(QWidget* parent) : Component(parent) {}

BaseModule::~BaseModule()
{
    // A loader deletes its old module outright; that is its removal too.
    removedFromStage();
}

void BaseModule::init(const platform::mvc::Message<QWidget*>& startupNotification, const QString& unregisterNotification,
                      const platform::mvc::CommandClass& commandClass, QWidget* ui,
                      const std::optional<platform::mvc::Message<QWidget*>>& registerMediatorsNotification,
                      platform::ui::Component* swfLoader)
{
    if (!platform::runtime::RunningDevice::isPhone())
        resize(MODULE_WIDTH, MODULE_HEIGHT);
    _startupNotification = startupNotification;
    _unregisterNotification = unregisterNotification;
    // The facade refuses a name already bound and raises; nothing below runs then.
    ApplicationFacade::getInstance()->registerCommand(startupNotification, commandClass);
    ApplicationFacade::getInstance()->registerCommand(unregisterNotification, commandClass);
    QWidget* body = ui ? ui : this;
    if (registerMediatorsNotification) {
        ApplicationFacade::getInstance()->sendNotification(startupNotification, static_cast<QWidget*>(nullptr));
        ApplicationFacade::getInstance()->registerCommand(*registerMediatorsNotification, commandClass);
        _registerMediatorsNotification = registerMediatorsNotification;
        if (swfLoader) {
            _swfLoader = swfLoader;
            // The view waits for the picture, so this call returns with only the start-up sent.
            // The handler drops its own listener first, so that a later "complete" from the same
            // loader cannot register the mediators again.
            swfLoader->addEventListener(QString::fromLatin1(platform::ui::ImageView::COMPLETE), this,
                                        [this](platform::ui::Event&) {
                                            if (_swfLoader)
                                                _swfLoader->removeEventListeners(this);
                                            _swfLoader.clear();
                                            ApplicationFacade::getInstance()->sendNotification(
                                                *_registerMediatorsNotification, static_cast<QWidget*>(this));
                                            enterLocation();
                                        });
        } else {
            ApplicationFacade::getInstance()->sendNotification(*registerMediatorsNotification, body);
            enterLocation();
        }
    } else {
        ApplicationFacade::getInstance()->sendNotification(startupNotification, body);
        enterLocation();
    }
    // Set last: if the facade refuses a name, the exception leaves this false, and the destructor
    // then does not unbind names that another module still holds.
    _listening = true;
}

void BaseModule::enterLocation()
{
    if (_location)
        ApplicationFacade::getInstance()->sendNotification(AttendeeNotificationNames::ENTER_LOCATION, _location);
}

bool BaseModule::componentEvent(QEvent* event)
{
    // Qt sends ParentChange after the parent has changed, so a null parent here means detached; a
    // move to another parent keeps the bindings.
    if (event->type() == QEvent::ParentChange && !parentWidget())
        removedFromStage();
    return Component::componentEvent(event);
}

void BaseModule::removedFromStage()
{
    if (!_listening)
        return;
    // Cleared before the notification goes out, so a removal that the command itself sets off
    // returns at the check above.
    _listening = false;
    const auto facade = ApplicationFacade::getInstance();
    // Still bound: the command runs and takes the location's mediators down.
    facade->sendNotification(_unregisterNotification);
    facade->removeCommand(_startupNotification);
    facade->removeCommand(_unregisterNotification);
    if (_registerMediatorsNotification)
        facade->removeCommand(*_registerMediatorsNotification);
}

} // namespace vx::attendee
