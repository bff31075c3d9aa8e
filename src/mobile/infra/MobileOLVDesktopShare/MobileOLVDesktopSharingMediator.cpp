/*
 * Runs the viewer's popup from creation to removal. init fills the strip from the webcast's
 * lecture and the captions; setupUnprivileged attaches Back, holds landscape and queues
 * coverApplication, which sizes the window and then has the view place the page. Back and
 * HIDE_OLV_POPUP both end in closePopupHandler, and onRemove undoes what reaches beyond the popup:
 * the visible page and the held orientation. The web view belongs to the facade's context and not
 * to the popup, so its loaded page outlives each closing.
 */
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopSharingMediator.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/webcast/controlBar/model/RotationManager.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/PopupCommand.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopShareStageWebView.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopSharingNotificationNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QLayout>

#include <utility>

namespace vx::mobile {

using attendee::webcast::RotationManager;

MobileOLVDesktopSharingMediator::MobileOLVDesktopSharingMediator(infra::EntityPK pk, MobileOLVDesktopSharing* view,
                                                                 QWidget* container, bool isPopup)
    : NotificationTableMediator(std::move(pk), NAME, view, container, isPopup)
{
}

std::shared_ptr<MobileOLVDesktopSharingMediator> MobileOLVDesktopSharingMediator::create(const infra::EntityPK& pk,
                                                                                         QWidget* container,
                                                                                         bool isPopup,
                                                                                         const std::any& data)
{
    return createUsingComponent(pk, new MobileOLVDesktopSharing, container, isPopup, data);
}

// Both ways of creating the popup end here, and the data argument is ignored. The mediator is then
// found under NAME followed by the location key, for example NAME + "LIVE_WEBCAST(1,5,77)", so
// popups of different locations do not collide.
std::shared_ptr<MobileOLVDesktopSharingMediator> MobileOLVDesktopSharingMediator::createUsingComponent(
    const infra::EntityPK& pk, MobileOLVDesktopSharing* view, QWidget* container, bool isPopup, const std::any&)
{
    return registered(construct<MobileOLVDesktopSharingMediator>(pk, view, container, isPopup));
}

// Null when there is no view or it is of another class, so callers check the result before use.
MobileOLVDesktopSharing* MobileOLVDesktopSharingMediator::desktopSharingView() const
{
    return qobject_cast<MobileOLVDesktopSharing*>(view());
}

const platform::mvc::NotificationTable<MobileOLVDesktopSharingMediator>&
MobileOLVDesktopSharingMediator::notifications()
{
    using Self = MobileOLVDesktopSharingMediator;
    // Built on the first call and shared by all instances, which is why the handlers receive the
    // mediator as an argument and capture nothing.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(MobileOLVDesktopSharingNotificationNames::HIDE_OLV_POPUP, [](Self& self) { self.closePopupHandler(); })
            // The viewer's sync call is heard and left alone: the cue points sync the page.
            .on(DesktopSharingOLVViewerConstants::OLV_VIEWER_SET_SYNC_TIME, [](Self&) {});
    return table;
}

void MobileOLVDesktopSharingMediator::init(platform::ui::Event*)
{
    if (MobileOLVDesktopSharing* v = desktopSharingView()) {
        const auto model = facade()->retrieveProxyAs<attendee::webcast::KestrovaWebcastProxyInterface>(
            infra::InfraModelProxiesNames::WEBCAST_PROXY);
        // Each step passes a null on, so a missing proxy, lecture, location or name ends in an
        // empty webcast name and not in a crash.
        const auto lecture = model ? model->lectureInit() : nullptr;
        const auto details = lecture ? lecture->locationDetails : nullptr;
        v->webcastName()->setText(details && details->name ? details->name->displayName : QString());
        auto& captions = infra::CaptionDictionary::instance();
        v->subTitle()->setText(captions.translate(QStringLiteral("common.desktopSharingOLV.viewer.message"),
                                                  QStringLiteral("Presenter is sharing their screen.")));
        v->closeButton()->setLabel(captions.translate(QStringLiteral("navigation.backBtn.text"), QStringLiteral("Back")));
    }
    // Stands outside the check, so initialisation is reported as done even without a view.
    initDone();
}

// Both roles get the same popup, so a change in setupUnprivileged reaches privileged users too.
void MobileOLVDesktopSharingMediator::setupPrivileged()
{
    setupUnprivileged();
}

void MobileOLVDesktopSharingMediator::setupUnprivileged()
{
    MobileOLVDesktopSharing* v = desktopSharingView();
    if (!v)
        return;
    // Once the popup framework has put the window in place: it then covers
    // the application, and the page is drawn in it.
    v->callLater(guarded([this] { coverApplication(); }));
    // Zero means that no listener is attached, so running the setup again does not add a second
    // one and a click closes the popup once.
    if (!_backListener) {
        _backListener = v->closeButton()->addEventListener(
            QString::fromLatin1(platform::ui::Button::CLICK), weak_from_this(),
            guarded([this](platform::ui::Event& event) {
                // Back stops listening to itself before it closes.
                if (MobileOLVDesktopSharing* shown = desktopSharingView())
                    shown->closeButton()->removeEventListener(std::exchange(_backListener, 0));
                // The same handler serves HIDE_OLV_POPUP, which calls it without an event.
                closePopupHandler(&event);
            }));
    }
    // The true holds the screen in landscape; onRemove is the counterpart that passes false.
    RotationManager::instance().setOrientation(RotationManager::LANDSCAPE, true);
}

// Runs later than the setup that queued it, so the popup may be closed by now. Going on would then
// bring back the page that onRemove has hidden, with nothing left to hide it again.
void MobileOLVDesktopSharingMediator::coverApplication()
{
    MobileOLVDesktopSharing* v = desktopSharingView();
    if (!v || isClosed())
        return;
    if (infra::BaseTitleWindowI* window = titleWindow()) {
        const QWidget* host = infra::PopupCommand::popupHost();
        // Without a popup host the window keeps its own size and only moves to the origin.
        const QSize app = host ? host->size() : window->widget()->size();
        window->widget()->setGeometry(QRect(QPoint(0, 0), app));
        // A new geometry alone may leave the layout pending. Activating it puts the strip and the
        // view in place now, because showWebStageView reads their positions straight away.
        if (QLayout* layout = window->widget()->layout())
            layout->activate();
    }
    v->showWebStageView(MobileOLVDesktopShareStageWebView::of(facade()->context()));
}

// The page is drawn over the application and not inside the popup's widget, so it has to be hidden
// explicitly. It is not unloaded: opening the popup again shows it without another load.
void MobileOLVDesktopSharingMediator::onRemove()
{
    MobileOLVDesktopShareStageWebView::of(facade()->context()).hideWebView();
    // Released: the screen turns freely again from where it is.
    auto& rotation = RotationManager::instance();
    rotation.setOrientation(rotation.orientation(), false);
    BaseMediator::onRemove();
}

} // namespace vx::mobile
