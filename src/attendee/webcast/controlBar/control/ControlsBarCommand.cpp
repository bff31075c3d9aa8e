/*
 * Links the control bar to the webcast's start-up in two steps. registerControlBar puts the
 * command class into its slot, and the command, once run, gives the facade a maker for the bar's
 * mediator. No mediator is made here: that waits until the maker is called with a key and a main
 * view.
 */
#include "attendee/webcast/controlBar/control/ControlsBarCommand.h"

#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "attendee/webcast/bootstrap/WebcastSubCommands.h"
#include "attendee/webcast/bootstrap/WebcastViewFactories.h"
#include "attendee/webcast/controlBar/model/ControlsBarInterface.h"
#include "attendee/webcast/controlBar/view/mediators/ControlsBarMediator.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"

namespace vx::attendee::webcast {

void registerControlBar(platform::mvc::ClientContext& context)
{
    context.get<WebcastSubCommands>().set(WebcastSubCommands::ControlsBar,
                                          platform::mvc::CommandClass::of<ControlsBarCommand>());
}

ControlsBarCommand::ControlsBarCommand()
    : ModuleCommand(KestrovaWebcastNotificationNames::START_UP, KestrovaWebcastNotificationNames::UNREGISTER)
{
}

void ControlsBarCommand::registerCommands()
{
    facade()->registerProvider(
        KestrovaWebcastMediatorNames::CONTROLS_BAR_MEDIATOR,
        WebcastViewFactories::MediatorFactory(
            [](const infra::EntityPK& key, KestrovaWebcastMainI& main) -> std::shared_ptr<platform::mvc::Mediator> {
                // The cast gives null for a missing bar as well as for one that does not implement
                // ControlsBarInterface, so both cases end without a mediator.
                auto* bar = dynamic_cast<ControlsBarInterface*>(main.controlBar());
                return bar ? ControlsBarMediator::createUsingComponent(key, bar) : nullptr;
            }));
}

void ControlsBarCommand::unregister()
{
    // Must use the same name as registerCommands, or the maker would stay behind in the facade.
    facade()->removeProvider(KestrovaWebcastMediatorNames::CONTROLS_BAR_MEDIATOR);
}

} // namespace vx::attendee::webcast
