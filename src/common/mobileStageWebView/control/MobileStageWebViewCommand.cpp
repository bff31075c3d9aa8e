/*
 * Wires the in-app web view at start-up. registerMobileStageWebView() declares the command to the
 * client's feature commands; the command supplies the get-file proxy and then joins a mediator to
 * the panel the application frame holds.
 */
#include "common/mobileStageWebView/control/MobileStageWebViewCommand.h"

#include "attendee/infra/features/FeatureCommands.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/CachedGetFileMethodProxy.h"
#include "common/mobileStageWebView/view/MobileStageWebViewMediator.h"
#include "mobile/infra/interfaces/StageWebViewEnabledApplicationInterface.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"

namespace vx::common::mobileStageWebView {

void MobileStageWebViewCommand::registerProxies()
{
    // A proxy that is already registered is kept, and with it the call it remembers.
    if (!facade()->hasProxy(infra::InfraModelProxiesNames::CACHED_GET_FILE_PROXY))
        facade()->registerProxy(std::make_shared<infra::CachedGetFileMethodProxy>());
}

void MobileStageWebViewCommand::registerMediators(QWidget* applicationView)
{
    // The cast gives null for a null view or one without the interface; both end in the warning,
    // with no mediator created.
    auto* frame = dynamic_cast<mobile::StageWebViewEnabledApplicationInterface*>(applicationView);
    MobileStageWebView* panel = frame ? frame->stageWebView() : nullptr;
    if (!panel) {
        logger().warn("The application frame holds no web view panel");
        return;
    }
    MobileStageWebViewMediator::createUsingComponent(infra::EntityPK(globalPK()), panel);
}

void registerMobileStageWebView(platform::mvc::ClientContext& context)
{
    context.get<attendee::FeatureCommands>().declare(attendee::FeatureCommand{
        .command = platform::mvc::CommandClass::of<MobileStageWebViewCommand>()});
}

} // namespace vx::common::mobileStageWebView
