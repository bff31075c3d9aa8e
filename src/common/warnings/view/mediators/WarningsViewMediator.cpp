#include "common/warnings/view/mediators/WarningsViewMediator.h"

#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/warnings/WarningsNotificationNames.h"
#include "common/warnings/view/WarningsView.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::common::warnings {

using Names = WarningsNotificationNames;

WarningsViewMediator::WarningsViewMediator(infra::EntityPK pk, WarningsView* view)
    : NotificationTableMediator(std::move(pk), NAME, view)
{
}

std::shared_ptr<WarningsViewMediator> WarningsViewMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                 WarningsView* view)
{
    return registered(construct<WarningsViewMediator>(pk, view));
}

WarningsView* WarningsViewMediator::warningsView() const
{
    return qobject_cast<WarningsView*>(view());
}

const platform::mvc::NotificationTable<WarningsViewMediator>& WarningsViewMediator::notifications()
{
    using Self = WarningsViewMediator;
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Names::SHOW_MEDIUM_WARNING, &Self::showMedium)
                                  .on(Names::SHOW_HIGH_WARNING, &Self::showHigh)
                                  .on(Names::REVERT_TO_MEDIUM_WARNING, &Self::revertToMedium);
    return table;
}

void WarningsViewMediator::init(platform::ui::Event*)
{
    if (WarningsView* icon = warningsView())
        icon->addEventListener(QString::fromLatin1(WarningsView::CLICK), icon,
                               guarded([this](platform::ui::Event&) { tapped(); }));
    initDone();
}

QString WarningsViewMediator::level() const
{
    WarningsView* icon = warningsView();
    return icon ? icon->currentState() : WarningsView::NONE;
}

void WarningsViewMediator::setLevel(const QString& level)
{
    if (WarningsView* icon = warningsView())
        icon->setCurrentState(level);
}

void WarningsViewMediator::showMedium()
{
    setLevel(WarningsView::MEDIUM);
}

void WarningsViewMediator::showHigh()
{
    if (level() == WarningsView::HIGH)
        return;
    // The restart dialog opens before the icon turns red.
    sendNotification(infra::InfraModelNotificationNames::QUEUE_DOES_NOT_PING);
    setLevel(WarningsView::HIGH);
}

void WarningsViewMediator::revertToMedium()
{
    if (level() == WarningsView::HIGH)
        setLevel(WarningsView::MEDIUM);
}

void WarningsViewMediator::tapped()
{
    const QString now = level();
    if (now == WarningsView::MEDIUM) {
        sendNotification(Names::OPEN_MEDIUM_WARNING_DETAILS);
    } else if (now == WarningsView::HIGH && !isTapDialogOpen()) {
        askForRestartDialog();
    }
}

void WarningsViewMediator::askForRestartDialog()
{
    const auto facade = infra::ApplicationFacade::getInstance();
    const QStringList before = facade->mediatorList();
    sendNotification(infra::InfraModelNotificationNames::QUEUE_DOES_NOT_PING);
    _tapDialog.clear();
    for (const QString& name : facade->mediatorList()) {
        if (!before.contains(name) && name.startsWith(infra::CommonInfraMediatorNames::DIALOG_WINDOW))
            _tapDialog = name;
    }
}

bool WarningsViewMediator::isTapDialogOpen() const
{
    return !_tapDialog.isEmpty() && infra::ApplicationFacade::getInstance()->hasMediator(_tapDialog);
}

} // namespace vx::common::warnings
