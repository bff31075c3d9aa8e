/*
 * Joins the webcast's questions panel to its mediator and carries changes of the questions state
 * from the server into the webcast proxy. On tablets the panel already in the module is bound when
 * mediators are registered; on phones only a provider is registered, from which the questions
 * popup gets its mediator. A state change is written to the proxy first and then announced with
 * UPDATE_CONTROLS. The questions proxy is added when absent and is not removed by unregister().
 */
#include "attendee/webcast/qna/control/QandACommand.h"

#include "attendee/infra/view/BaseModule.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "attendee/webcast/bootstrap/WebcastSubCommands.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/qna/view/components/QandAView.h"
#include "attendee/webcast/qna/view/mediators/QandAViewMediator.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/questions/impl/QuestionsServiceProxy.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsRecords.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "standaloneWebcast/model/interfaces/KestrovaWebcastApplicationProxyInterface.h"

namespace vx::attendee::webcast {

using flashproxy::questions::QuestionsServiceInterfaceConstants;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;

namespace {

// The result can be null, so both callers check it before they read the location.
std::shared_ptr<standaloneWebcast::KestrovaWebcastApplicationProxyInterface> application(const platform::mvc::Facade& f)
{
    return f.retrieveProxyAs<standaloneWebcast::KestrovaWebcastApplicationProxyInterface>(
        InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
}

} // namespace

// Only files the command class among the webcast's sub-commands; no notification is bound here.
void registerQandA(platform::mvc::ClientContext& context)
{
    context.get<WebcastSubCommands>().set(WebcastSubCommands::QandA, platform::mvc::CommandClass::of<QandACommand>());
}

QandACommand::QandACommand()
    : NotificationTableCommand(KestrovaWebcastNotificationNames::START_UP, KestrovaWebcastNotificationNames::UNREGISTER)
{
}

const platform::mvc::NotificationTable<QandACommand>& QandACommand::notifications()
{
    using Self = QandACommand;
    // The empty entry for SHOW_ANSWER is needed: without it the notification would fall through to
    // ModuleCommand::execute(). The table is built once and shared, so its entries hold no
    // instance.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(QuestionsServiceInterfaceConstants::QnaStateChangedNotification, &Self::handleQnaStateChangedMessage)
            // Nothing on the webcast screen shows a classic webcast's answers.
            .on(WebcastQnaNotificationNames::SHOW_ANSWER, [](Self&) {})
            .otherwise([](Self& self, const Notification& n) { self.ModuleCommand::execute(n); });
    return table;
}

void QandACommand::registerCommands()
{
    // The base's registration has to stay, as this override adds the provider to it and does not
    // replace it.
    NotificationTableCommand::registerCommands();
    // The phone's questions popup, which the webcast opens on SHOW_QNA_POPUP.
    facade()->registerProvider(KestrovaWebcastMediatorNames::QNA_VIEW_MEDIATOR, infra::MediatorClass::of<QandAViewMediator>());
}

void QandACommand::registerProxies()
{
    // An existing questions proxy is kept, so entering the webcast again does not replace it.
    registerProxyWhenAbsent<flashproxy::questions::QuestionsServiceProxy>(InfraModelProxiesNames::QNA_PROXY);
}

void QandACommand::registerMediators(QWidget* moduleView)
{
    // On phones the questions popup makes its own mediator.
    if (platform::runtime::RunningDevice::isPhone() || !moduleView)
        return;
    auto* module = dynamic_cast<KestrovaWebcastInterface*>(moduleView);
    KestrovaWebcastMainI* main = module ? module->mainUiComponent() : nullptr;
    // A module that offers its main component names the panel directly; otherwise the panel is
    // searched for among the module view's children. Either way it may be missing, and then no
    // mediator is made.
    auto* panel = main ? qobject_cast<QandAView*>(main->qna()) : moduleView->findChild<QandAView*>();
    const auto app = application(*facade());
    if (!panel || !app)
        return;
    const auto model = facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
    // The panel lays its mode out once, when it is created.
    if (!panel->isCreationComplete() && model && model->lectureInit())
        panel->setIsEnhanced(model->lectureInit()->enhancedQna);
    // Keyed by the webcast the module was made for, the current location for a module made outside the navigation.
    const auto* made = dynamic_cast<const BaseModule*>(moduleView);
    const auto webcast = made ? made->location() : nullptr;
    const QString key = webcast ? webcast->locationPK : app->locationPK();
    QandAViewMediator::createUsingComponent(infra::EntityPK(key), panel);
}

void QandACommand::unregister()
{
    facade()->removeCommand(WebcastQnaNotificationNames::SHOW_ANSWER);
    if (const auto app = application(*facade()))
        facade()->removeMediator(QandAViewMediator::NAME + app->locationPK());
    facade()->removeCommand(QuestionsServiceInterfaceConstants::QnaStateChangedNotification);
    // Takes back what registerCommands() added, so the provider does not outlast the webcast's
    // registration.
    facade()->removeProvider(KestrovaWebcastMediatorNames::QNA_VIEW_MEDIATOR);
}

// Accepts a null message and a record of another type: in both cases the state is null and the
// proxy keeps its old value.
void QandACommand::handleQnaStateChangedMessage(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    const auto state =
        message ? std::dynamic_pointer_cast<flashproxy::questions::QnaStateWrapperFDTO>(message->flashDTO.record()) : nullptr;
    const auto model = facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
    if (state && model)
        model->setQnaState(state->qnaState);
    // Comes after the write, so that controls which read the proxy in answer see the new state. It
    // is sent even when nothing was written.
    sendNotification(ControlBarNotificationNames::UPDATE_CONTROLS);
}

} // namespace vx::attendee::webcast
