#include "common/support/control/SupportCommand.h"

#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/support/SupportNotificationNames.h"
#include "common/support/view/mediators/SupportViewMediator.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/exhibition/impl/ExhibitionServiceProxy.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"

namespace vx::common::support {

using infra::InfraModelProxiesNames;

void SupportCommand::execute(const platform::mvc::Notification& notification)
{
    using Self = SupportCommand;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(SupportNotificationNames::SHOW_SUPPORT_DIALOG_WINDOW,
                [](Self& self) {
                    if (const auto exhibition =
                            self.facade()->retrieveProxyAs<flashproxy::exhibition::ExhibitionServiceInterface>(
                                InfraModelProxiesNames::EXHIBITION_PROXY))
                        exhibition->openSupportDialog(
                            infra::handlerOf<flashproxy::exhibition::OpenSupportDialogHandlerInterface>(&self));
                })
            .otherwise([](Self& self, const platform::mvc::Notification& n) { self.BaseSimpleCommand::execute(n); });
    table.dispatch(*this, notification);
}

void SupportCommand::registerProxies()
{
    if (!facade()->hasProxy(InfraModelProxiesNames::EXHIBITION_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::exhibition::ExhibitionServiceProxy>());
}

void SupportCommand::registerCommands()
{
    facade()->registerCommand(SupportNotificationNames::SHOW_SUPPORT_DIALOG_WINDOW,
                              platform::mvc::CommandClass::of<SupportCommand>());
}

void SupportCommand::openSupportDialogHandleReturn(const std::shared_ptr<flashproxy::exhibition::SupportDialogFDTO>& result)
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<SupportViewMediator>();
    payload->mediatorClassName = infra::CommonInfraMediatorNames::SUPPORT_VIEW_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK());
    payload->title = infra::CaptionDictionary::instance().translate(QStringLiteral("common.support.window.title"),
                                                                    QStringLiteral("Support"));
    payload->iconSource = platform::runtime::RunningDevice::isPhone() ? PHONE_ICON : TABLET_ICON;
    payload->data = result;
    createPopup(payload);
}

} // namespace vx::common::support
