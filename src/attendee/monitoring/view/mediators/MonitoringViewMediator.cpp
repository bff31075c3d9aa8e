/*
 * Drives the monitoring popup: it requests the venue and the visitor counts, feeds the tree and
 * the totals, applies counts pushed by the server and reacts to taps in the header. init starts
 * the two requests once, either directly or when the main application model announces that it is
 * ready. _counts is the shared state: the first answer and each accepted push replace it whole.
 * The rows read it through getMonitoringData and the header through writeTotals, so it has to be
 * replaced before either is refreshed.
 */
#include "attendee/monitoring/view/mediators/MonitoringViewMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/monitoring/view/components/MonitoringView.h"
#include "attendee/monitoring/view/renderers/MonitoringItemRenderer.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/nowLive/model/interfaces/NowLiveAttendeeProxyI.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "attendee/personalMap/view/mediators/VisibleFeature.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/view/components/TreeList.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/Label.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/monitoringtool/impl/MonitoringToolRecords.h"
#include "proxy/flashproxy/features/monitoringtool/pub/MonitoringToolServiceInterface.h"
#include "proxy/flashproxy/features/monitoringtool/pub/MonitoringToolServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureServiceInterface.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee::monitoring {

using infra::InfraModelProxiesNames;
using flashproxy::monitoringtool::LocationMonitoringToolDetailsFDTO;
using flashproxy::monitoringtool::MonitoringToolDetailsListWrapperFDTO;

QString MonitoringViewMediator::visibleFeatureName()
{
    return personalMap::visibleFeatureName(InfraModelProxiesNames::MONITORING_SERVICE_PROXY);
}

MonitoringViewMediator::MonitoringViewMediator(infra::EntityPK pk, MonitoringView* view, QWidget* container,
                                               bool isPopup)
    : VenueTreeMediator(std::move(pk), NAME, view, container, isPopup, GET_MONITORING_TASK)
{
}

MonitoringViewMediator::~MonitoringViewMediator() = default;

std::shared_ptr<MonitoringViewMediator> MonitoringViewMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                       bool isPopup, const std::any&)
{
    auto* view = new MonitoringView;
    // Only an embedded view is placed here; a popup's view is left without a parent. The explicit
    // show is needed because Qt hides a widget when its parent changes.
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup);
}

std::shared_ptr<MonitoringViewMediator> MonitoringViewMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                     MonitoringView* view,
                                                                                     QWidget* container, bool isPopup)
{
    return registered(construct<MonitoringViewMediator>(pk, view, container, isPopup));
}

MonitoringView* MonitoringViewMediator::monitoringView() const
{
    // Null when the base holds no view or a widget of another type, which is why init, treeList,
    // writeTotals and setupUnprivileged check the result.
    return qobject_cast<MonitoringView*>(view());
}

const platform::mvc::NotificationTable<MonitoringViewMediator>& MonitoringViewMediator::notifications()
{
    using Self = MonitoringViewMediator;
    using Exhibition = flashproxy::exhibition::ExhibitionServiceInterfaceConstants;
    // One table serves every instance, so its handlers receive the mediator as an argument and
    // must not capture one. Both listNotificationInterests and execute read it, so an entry added
    // here is subscribed to and dispatched without further changes.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(AttendeeNotificationNames::MAIN_APPLICATION_PROXY_INITIALIZED,
                [](Self& self) {
                    if (!self._started)
                        self.init();
                })
            .on(flashproxy::monitoringtool::MonitoringToolServiceInterfaceConstants::UpdateVisitorsCountNotification,
                &Self::updateVisitorsCount)
            .on(Exhibition::AddLiveLocationNotification, &Self::liveLocationChanged)
            .on(Exhibition::RemoveLiveLocationNotification, &Self::liveLocationChanged);
    return table;
}

QStringList MonitoringViewMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

void MonitoringViewMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

bool MonitoringViewMediator::isMainApplicationReady() const
{
    const auto main =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    return main && main->isInitialized();
}

void MonitoringViewMediator::init(platform::ui::Event*)
{
    // A call that comes too early leaves _started false, so a later one can still do the work.
    if (_started || !monitoringView() || !isMainApplicationReady())
        return; // the main model's announcement starts it
    // Set before the requests go out, so that another call, even one made while they are being
    // sent, returns above instead of asking twice.
    _started = true;
    // Both at once; the build waits for the later answer.
    askForVenue();
    if (const auto counts = facade()->retrieveProxyAs<flashproxy::monitoringtool::MonitoringToolServiceInterface>(
            InfraModelProxiesNames::MONITORING_SERVICE_PROXY))
        counts->getVisitorsCountPerLocation(
            infra::handlerOf<flashproxy::monitoringtool::GetVisitorsCountPerLocationHandlerInterface>(this));
}

infra::TreeList* MonitoringViewMediator::treeList() const
{
    MonitoringView* view = monitoringView();
    return view ? view->tree() : nullptr;
}

void MonitoringViewMediator::present(infra::FlatTreeArrayList* list)
{
    // The rows get weak pointers only. The shared pointers used here end with this function, so
    // the view's renderer does not keep the mediator alive. The cast is needed because
    // weak_from_this yields a base type.
    MonitoringRowSources sources;
    sources.live = facade()->retrieveProxyAs<nowLive::NowLiveAttendeeProxyI>(InfraModelProxiesNames::NOW_LIVE_PROXY);
    // The mediator answers the counts; the rows stop asking once it is gone.
    sources.counts = std::dynamic_pointer_cast<const MonitoringViewMediator>(weak_from_this().lock());
    monitoringView()->setFlatList(list, sources);
}

QString MonitoringViewMediator::visibleEntityPK() const
{
    const auto vars = facade()->retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY);
    return vars ? vars->venuePK() : QString();
}

void MonitoringViewMediator::getVisitorsCountPerLocationHandleReturn(
    const std::shared_ptr<MonitoringToolDetailsListWrapperFDTO>& result)
{
    // Stored before the task is reported done, because that report can lead to the build, and
    // built() sums the totals from _counts. A null result completes the task as well; rows and
    // totals then read 0.
    _counts = result;
    secondTaskDone();
}

std::shared_ptr<LocationMonitoringToolDetailsFDTO> MonitoringViewMediator::getMonitoringData(const QString& locationPK) const
{
    if (!_counts)
        return nullptr;
    // A linear search, run each time a row is drawn. Null entries are skipped, and if a location
    // is listed twice the first entry wins. The null returned for an unlisted location makes its
    // row show 0.
    for (const auto& entry : _counts->locationMonitoringToolDetails) {
        if (entry && entry->locationPk == locationPK)
            return entry;
    }
    return nullptr;
}

void MonitoringViewMediator::writeTotals()
{
    MonitoringView* view = monitoringView();
    if (!view)
        return;
    // The totals cover every entry in the counts, whether or not the tree has a row for it.
    // Without counts both are written as 0.
    qint32 visitors = 0;
    qint32 stakeholders = 0;
    if (_counts) {
        for (const auto& entry : _counts->locationMonitoringToolDetails) {
            if (!entry)
                continue;
            // The sum is cut to a whole number after each entry, so fractions would not add up:
            // 2.5 and 2.5 give 2, then 4. That agrees with the rows, which would show 2 and 2.
            visitors = qint32(visitors + entry->visitorsCount);
            stakeholders = qint32(stakeholders + entry->stakeholdersCount);
        }
    }
    view->totalVisitors()->setText(QString::number(visitors));
    view->totalStakeHolders()->setText(QString::number(stakeholders));
}

void MonitoringViewMediator::setupUnprivileged()
{
    MonitoringView* view = monitoringView();
    if (!view)
        return;
    moveOnSelection();
    view->showOnMapGroup()->addEventListener(QString::fromLatin1(MonitoringView::CLICK), view->showOnMapGroup(),
                                             guarded([this](platform::ui::Event&) { openMap(); }));
    // The link look and the listener go together: without the attendee bar the total is plain text
    // and its tap is not listened to. This is decided once, at setup.
    const bool link = hasAttendeeBar();
    view->setTotalVisitorsIsLink(link);
    if (link)
        view->totalVisitorsGroup()->addEventListener(QString::fromLatin1(MonitoringView::CLICK),
                                                     view->totalVisitorsGroup(),
                                                     guarded([this](platform::ui::Event&) { openVisitorList(); }));
}

// Without the flash vars there is no address to build and nothing is sent. The ids go through
// qint64 because QString::number would write a double with six significant digits, turning 1234567
// into 1.23457e+06.
void MonitoringViewMediator::openMap()
{
    const auto vars = facade()->retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY);
    if (!vars)
        return;
    // OPEN_BROWSER_LINK takes the address through the gate for opened addresses.
    sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK,
                     vars->kestrovaDynamicURL() + QStringLiteral("/globe/visitorsLocation.jsp?eid=")
                         + QString::number(qint64(vars->exhibitionId())) + QStringLiteral("&seid=")
                         + QString::number(qint64(vars->eventId())));
}

void MonitoringViewMediator::openVisitorList()
{
    // The request for the list goes out first and closing comes last, so nothing here touches the
    // mediator after its popup has been closed.
    sendNotification(networking::NetworkingNotificationNames::OPEN_PRIVILEGED_NETWORKING);
    closePopupHandler();
}

bool MonitoringViewMediator::hasAttendeeBar() const
{
    const auto main =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    // Each step of the path may be missing, and a gap anywhere counts as no attendee bar.
    const auto init = main ? main->trovInitData() : nullptr;
    const auto* venue = init ? init->venueConfiguration.get() : nullptr;
    return venue && venue->attendeeBarConfiguration && venue->attendeeBarConfiguration->attendeeBarEnabled;
}

void MonitoringViewMediator::updateVisitorsCount(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    if (!tree())
        return; // before the venue: nothing to redraw
    // A message without a record of this type is ignored, and the counts already held stay in
    // place.
    const auto pushed = message ? std::dynamic_pointer_cast<MonitoringToolDetailsListWrapperFDTO>(message->flashDTO.record())
                                : nullptr;
    if (!pushed)
        return;
    // The old counts are kept for their keys: a location that dropped out of the push has to be
    // redrawn as well, to fall back to 0. With A and B before and B and C pushed, the keys are A,
    // B and C, and A's row then shows 0.
    const auto old = _counts;
    _counts = pushed; // the whole new state, read by every row redrawn below
    QStringList keys;
    for (const auto& list : {old, pushed}) {
        if (!list)
            continue;
        for (const auto& entry : list->locationMonitoringToolDetails) {
            // A location is usually in both lists; this check keeps it from being looked up and
            // updated twice.
            if (entry && !keys.contains(entry->locationPk))
                keys << entry->locationPk;
        }
    }
    // Only the first node of each key in pre-order; its other rows read the new counts when drawn.
    if (isBuilt()) {
        for (const QString& key : keys) {
            infra::TreeList::dfs(key, QStringLiteral("entryPK"), root(), nullptr,
                                 [this](const infra::TreeNodePtr& node, const infra::TreeNodePtr&) {
                                     flatList()->itemUpdated(platform::collections::objectItem(node));
                                 });
        }
    }
    // The totals depend on _counts and not on the rows, so they are refreshed even while the tree
    // is not built.
    writeTotals();
}

} // namespace vx::attendee::monitoring
