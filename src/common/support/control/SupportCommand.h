#pragma once

#include "common/infra/control/BaseSimpleCommand.h"
#include "common/support/SupportCommandNames.h"
#include "proxy/flashproxy/features/exhibition/pub/handlers/ExhibitionServiceInterfaceHandlers.h"

namespace vx::common::support {

// Asks the server for the support content on each request and opens the
// dialog with the answer; the dialog is unique, so two quick requests give
// one dialog.
class SupportCommand : public infra::BaseSimpleCommand,
                       public flashproxy::exhibition::OpenSupportDialogHandlerInterface {
    VX_QUALIFIED_CLASS(SupportCommandNames::Qualified::SUPPORT_COMMAND)
public:
    static inline const QString PHONE_ICON = QStringLiteral("assets/mobile/phone/support_icon.png");
    static inline const QString TABLET_ICON = QStringLiteral("assets/mobile/phone/support_icon_tablet.png");

    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget*) override {}

    void openSupportDialogHandleReturn(
        const std::shared_ptr<flashproxy::exhibition::SupportDialogFDTO>& result) override;
};

} // namespace vx::common::support
