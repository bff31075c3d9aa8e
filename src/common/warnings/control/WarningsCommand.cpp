#include "common/warnings/control/WarningsCommand.h"

#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/EntityPK.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "common/warnings/WarningsEnabledApplicationI.h"
#include "common/warnings/WarningsNotificationNames.h"
#include "common/warnings/view/WarningsStyle.h"
#include "common/warnings/view/WarningsView.h"
#include "common/warnings/view/mediators/WarningsViewMediator.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::common::warnings {

using Names = WarningsNotificationNames;
using infra::InfraControlNotificationNames;

namespace {

QString tr(const QString& key, const QString& text)
{
    return infra::CaptionDictionary::instance().translate(key, text);
}

// The presenters' webcasting tool keeps its windows on screen.
const QString NO_MINIMISE_APPLICATION = QStringLiteral("Dromlet");

} // namespace

void WarningsCommand::execute(const platform::mvc::Notification& notification)
{
    static const auto table =
        platform::mvc::NotificationTable<WarningsCommand>()
            .on(Names::OPEN_MEDIUM_WARNING_DETAILS, &WarningsCommand::openMediumDetails)
            .on(Names::OPEN_HIGH_WARNING_DETAILS, &WarningsCommand::openHighDetails)
            .otherwise([](WarningsCommand& self, const platform::mvc::Notification& n) {
                self.BaseSimpleCommand::execute(n);
            });
    table.dispatch(*this, notification);
}

void WarningsCommand::registerCommands()
{
    const auto self = platform::mvc::CommandClass::of<WarningsCommand>();
    facade()->registerCommand(Names::OPEN_MEDIUM_WARNING_DETAILS, self);
    facade()->registerCommand(Names::OPEN_HIGH_WARNING_DETAILS, self);
}

void WarningsCommand::registerMediators(QWidget* applicationFrame)
{
    application = applicationFrame;
    auto* enabled = dynamic_cast<WarningsEnabledApplicationI*>(applicationFrame);
    auto* icon = enabled ? qobject_cast<WarningsView*>(enabled->warningsView()) : nullptr;
    if (!icon) {
        logger().info(QStringLiteral("the frame shows no connection warnings"));
        return;
    }
    WarningsViewMediator::createUsingComponent(infra::EntityPK(globalPK()), icon);
}

void WarningsCommand::openMediumDetails()
{
    if (dynamic_cast<infra::RestartableApplicationI*>(application.data())) {
        openRestartDialog(tr(QStringLiteral("Common.warnings.restart.confirmation.content"),
                             QStringLiteral("Application partially recovered.<br/>It is recommended to click the "
                                            "refresh button below.")),
                          YELLOW_WARNING_PICTURE,
                          tr(QStringLiteral("Common.infra.partial.connection.confirmation.title"),
                             QStringLiteral("Partial Reconnect")));
        return;
    }
    sendNotification(InfraControlNotificationNames::OPEN_ALERT_WINDOW,
                     std::make_shared<infra::AlertWindowNotificationPayload>(
                         tr(QStringLiteral("common.warnings.medium.warning.content"),
                            QStringLiteral("Your browser is having trouble staying connected to the servers.\nWe "
                                           "re-connected successfully but please check your internet connection."))));
}

void WarningsCommand::openHighDetails()
{
    openRestartDialog(tr(QStringLiteral("Common.infra.restart.confirmation.content"),
                         QStringLiteral("Failed to reconnect to server.<br/>Please click the refresh button below.")),
                      RED_WARNING_PICTURE,
                      tr(QStringLiteral("Common.infra.restart.confirmation.title"), QStringLiteral("Failed to Reconnect")));
}

void WarningsCommand::openRestartDialog(const QString& content, const QString& picture, const QString& title)
{
    QList<infra::DialogWindowButtonObject> buttons;
    buttons.append(infra::DialogWindowButtonObject{
        .label = tr(QStringLiteral("Common.infra.restart.confirmation.yes"), QStringLiteral("Refresh")),
        .notificationName = InfraControlNotificationNames::RESTART_APPLICATION});
    auto payload = std::make_shared<infra::DialogWindowNotificationPayload>();
    payload->content = content;
    payload->image = picture;
    payload->popupButtons = buttons;
    // Both details share one window: a second request finds it open.
    payload->uniqueMediatorIdentifier = globalPK() + QStringLiteral("_Restart_");
    payload->title = title;
    const auto vars = flashVarsProxy();
    payload->showMinimizeIcon = !vars || vars->applicationName() != NO_MINIMISE_APPLICATION;
    payload->imageHeight = WarningsStyle::standard().dialogPictureHeight;
    sendNotification(InfraControlNotificationNames::OPEN_DIALOG_WINDOW, payload);
}

} // namespace vx::common::warnings
