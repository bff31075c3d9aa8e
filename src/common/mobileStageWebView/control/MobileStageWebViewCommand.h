#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::common::mobileStageWebView {

// Wires the frame's web view panel at start-up: the holder of the one
// remembered get-file call, and the panel's mediator. It binds no
// notification of its own.
class MobileStageWebViewCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.common.mobileStageWebView.control.MobileStageWebViewCommand")
public:
    void registerProxies() override;
    void registerCommands() override {}
    void registerMediators(QWidget* applicationView) override;
    void unregister() override {}
};

// Puts the in-app web view into the client.
void registerMobileStageWebView(platform::mvc::ClientContext& context);

} // namespace vx::common::mobileStageWebView
