/*
 * Brings the resource and job centres into the client, as a module with a kiosk panel or, on a
 * phone, as a screen the frame already holds. registerResourceJobCenter declares both ways in;
 * after that one command registers proxies and mediators and answers the centre's notifications.
 * The device check decides which mediator is made. Mediators are created with globalPK(), and
 * unregister() looks them up by a name ending in that same key, so the two must stay in step.
 */
#include "attendee/resourceJobCenter/control/ResourceJobCenterAttendeeCommand.h"

#include "attendee/information/control/InformationPanelCommand.h"
#include "attendee/information/control/payloads/ShowInformationPanelNotificationPayload.h"
#include "attendee/information/view/components/InformationPanel.h"
#include "attendee/information/view/mediators/InformationPanelMediator.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/resourceJobCenter/ResourceJobCenterNotificationNames.h"
#include "attendee/resourceJobCenter/view/ResourceJobCenterModule.h"
#include "attendee/resourceJobCenter/view/ResourceJobCenterModuleMediator.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "mobile/phone/resourceCenter/PhoneResourceCenterView.h"
#include "mobile/phone/resourceCenter/PhoneResourceCenterMediator.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/booth/impl/BoothServiceProxy.h"
#include "proxy/flashproxy/features/files/impl/FileServiceProxy.h"
#include "proxy/flashproxy/features/video/impl/VideoServiceProxy.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::resourceJobCenter {

using Names = ResourceJobCenterNotificationNames;
using information::ShowInformationPanelNotificationPayload;

ResourceJobCenterAttendeeCommand::ResourceJobCenterAttendeeCommand()
    : NotificationTableCommand(Names::START_UP, Names::UNREGISTER)
{
}

const platform::mvc::NotificationTable<ResourceJobCenterAttendeeCommand>&
ResourceJobCenterAttendeeCommand::notifications()
{
    using Self = ResourceJobCenterAttendeeCommand;
    using Notification = platform::mvc::Notification;
    // Built on the first call and shared by every instance; it holds no command itself, since the
    // handler receives the instance as self. Names without a row of their own fall through to
    // ModuleCommand::execute, called qualified so that virtual dispatch can't lead back into an
    // override.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::ATTACH_INFORMATION_PANEL, &Self::attachInformationPanel)
            .otherwise([](Self& self, const Notification& n) { self.ModuleCommand::execute(n); });
    return table;
}

void ResourceJobCenterAttendeeCommand::registerProxies()
{
    // Away from phones this registers no proxies at all.
    if (!platform::runtime::RunningDevice::isPhone())
        return;
    using infra::InfraModelProxiesNames;
    registerProxyWhenAbsent<flashproxy::booth::BoothServiceProxy>(InfraModelProxiesNames::BOOTH_PROXY);
    registerProxyWhenAbsent<flashproxy::files::FileServiceProxy>(InfraModelProxiesNames::FILES_PROXY);
    registerProxyWhenAbsent<flashproxy::video::VideoServiceProxy>(InfraModelProxiesNames::VIDEO_PROXY);
}

void ResourceJobCenterAttendeeCommand::registerMediators(QWidget* view)
{
    if (platform::runtime::RunningDevice::isPhone()) {
        // The frame holds the screen for the whole run.
        auto* frame = dynamic_cast<AttendeeInterface*>(view);
        // A view that isn't the attendee frame, or a frame with another kind of screen, leaves
        // this null, and no mediator is made.
        auto* screen = frame ? qobject_cast<mobile::PhoneResourceCenterView*>(frame->resourceCenter()) : nullptr;
        const QString name = mobile::PhoneResourceCenterMediator::NAME + globalPK();
        // The screen outlives a single visit, so a repeated start-up finds the name taken and
        // keeps the existing mediator.
        if (screen && !facade()->hasMediator(name))
            mobile::PhoneResourceCenterMediator::createUsingComponent(infra::EntityPK(globalPK()), screen, frame);
        return;
    }
    if (auto* module = qobject_cast<ResourceJobCenterModule*>(view))
        ResourceJobCenterModuleMediator::createUsingComponent(infra::EntityPK(globalPK()), module);
}

void ResourceJobCenterAttendeeCommand::unregister()
{
    const auto f = facade();
    // Read from the same table that dispatches, so a notification added there is also removed
    // here.
    for (const QString& name : notifications().names(*this))
        f->removeCommand(name);
    // The panel's mediator goes before that of the module whose panel it drives. The phone
    // screen's mediator isn't listed and stays registered.
    for (const QString& name : {AttendeeMediatorNames::INFORMATION_PANEL_MEDIATOR,
                                AttendeeMediatorNames::RESOURCE_JOB_CENTER_MEDIATOR}) {
        if (f->hasMediator(name + globalPK()))
            f->removeMediator(name + globalPK());
    }
}

void ResourceJobCenterAttendeeCommand::attachInformationPanel(
    const std::shared_ptr<ShowInformationPanelNotificationPayload>& payload)
{
    // Without a payload or a panel instance nothing is attached. The payload is also handed on to
    // the new mediator.
    if (payload && payload->instance)
        information::InformationPanelMediator::createUsingComponent(infra::EntityPK(globalPK()), payload->instance,
                                                                    nullptr, false, payload);
}

void ResourceJobCenterInitAllCommand::initializeMacroCommand()
{
    addSubCommand(platform::mvc::CommandClass::of<information::InformationPanelCommand>());
    addSubCommand(platform::mvc::CommandClass::of<ResourceJobCenterAttendeeCommand>());
}

void registerResourceJobCenter(platform::mvc::ClientContext& context)
{
    using flashproxy::LocationTypeConstants;
    // Both location types open the same module class, so any difference between the centres has to
    // be settled inside it.
    for (const QString& type : {LocationTypeConstants::RESOURCE_CENTER, LocationTypeConstants::JOB_CENTER})
        context.get<infra::ModuleRegistry>().registerModule(
            infra::LocationKey{type}, infra::ModuleType::of<ResourceJobCenterModule>(ResourceJobCenterModule::NAME));
    // Phones get the command declared directly, tied to the resource centre's screen; the job
    // centre has no such declaration here.
    context.get<FeatureCommands>().declare(FeatureCommand{
        .command = platform::mvc::CommandClass::of<ResourceJobCenterAttendeeCommand>(),
        .only = FeatureCommand::ON_PHONES,
        .screenOf = flashproxy::LocationTypeConstants::RESOURCE_CENTER});
}

} // namespace vx::attendee::resourceJobCenter
