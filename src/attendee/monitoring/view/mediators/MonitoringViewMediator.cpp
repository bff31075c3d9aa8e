#include "attendee/monitoring/view/mediators/MonitoringViewMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/monitoring/view/components/MonitoringView.h"
#include "attendee/monitoring/view/renderers/MonitoringItemRenderer.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/nowLive/model/interfaces/NowLiveAttendeeProxyI.h"
#include "common/infra/control/InfraControlNotificationNames.h"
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
#include "proxy/flashproxy/features/helper/pub/FlashClientConnectionInterface.h"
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
    const QString& name = InfraModelProxiesNames::MONITORING_SERVICE_PROXY;
    return name.mid(name.lastIndexOf(u'.') + 1);
}

MonitoringViewMediator::MonitoringViewMediator(infra::EntityPK pk, MonitoringView* view, QWidget* container,
                                               bool isPopup)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup)
{
}

MonitoringViewMediator::~MonitoringViewMediator()
{
    if (MonitoringItemRenderer::monitoringRepository == this)
        MonitoringItemRenderer::monitoringRepository = nullptr;
}

std::shared_ptr<MonitoringViewMediator> MonitoringViewMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                       bool isPopup, const std::any&)
{
    auto* view = new MonitoringView;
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
    return qobject_cast<MonitoringView*>(view());
}

const platform::mvc::NotificationTable<MonitoringViewMediator>& MonitoringViewMediator::notifications()
{
    using Self = MonitoringViewMediator;
    using Exhibition = flashproxy::exhibition::ExhibitionServiceInterfaceConstants;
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

infra::CheckList& MonitoringViewMediator::checkList()
{
    if (!_checkList) {
        _checkList.emplace();
        _checkList->addTask(GET_TREE_TASK);
        _checkList->addTask(GET_MONITORING_TASK);
    }
    return *_checkList;
}

void MonitoringViewMediator::init(platform::ui::Event*)
{
    if (_started || !monitoringView() || !isMainApplicationReady())
        return; // the main model's announcement starts it
    _started = true;
    checkList();
    // Both at once; the build waits for the later answer.
    if (const auto venue = facade()->retrieveProxyAs<flashproxy::venuestructure::VenueStructureServiceInterface>(
            InfraModelProxiesNames::VENUE_STRUCTURE_PROXY))
        venue->getVenueStructure(infra::handlerOf<flashproxy::venuestructure::GetVenueStructureHandlerInterface>(this));
    if (const auto counts = facade()->retrieveProxyAs<flashproxy::monitoringtool::MonitoringToolServiceInterface>(
            InfraModelProxiesNames::MONITORING_SERVICE_PROXY))
        counts->getVisitorsCountPerLocation(
            infra::handlerOf<flashproxy::monitoringtool::GetVisitorsCountPerLocationHandlerInterface>(this));
}

void MonitoringViewMediator::getVenueStructureHandleReturn(
    const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& result)
{
    _tree = result;
    checkList().checkTask(GET_TREE_TASK);
    if (checkList().areAllTasksChecked())
        build();
}

void MonitoringViewMediator::getVisitorsCountPerLocationHandleReturn(
    const std::shared_ptr<MonitoringToolDetailsListWrapperFDTO>& result)
{
    _counts = result;
    checkList().checkTask(GET_MONITORING_TASK);
    if (checkList().areAllTasksChecked())
        build();
}

std::shared_ptr<LocationMonitoringToolDetailsFDTO> MonitoringViewMediator::getMonitoringData(const QString& locationPK) const
{
    if (!_counts)
        return nullptr;
    for (const auto& entry : _counts->locationMonitoringToolDetails) {
        if (entry && entry->locationPk == locationPK)
            return entry;
    }
    return nullptr;
}

void MonitoringViewMediator::build()
{
    MonitoringView* view = monitoringView();
    if (!view || !_tree || isBuilt())
        return;
    MonitoringItemRenderer::nowLiveRepository =
        facade()->retrieveProxyAs<nowLive::NowLiveAttendeeProxyI>(InfraModelProxiesNames::NOW_LIVE_PROXY);
    MonitoringItemRenderer::monitoringRepository = this;
    _root = std::make_shared<HierarchyEntryNode>(_tree);
    _flatList = new infra::FlatTreeArrayList(_root, QStringLiteral("nodeId"), true, view);
    // The whole venue shows expanded: every node opened in pre-order.
    std::function<void(const infra::TreeNodePtr&)> open = [&](const infra::TreeNodePtr& node) {
        _flatList->openItem(node);
        for (const auto& child : node->children())
            open(child);
    };
    open(_root);
    view->tree()->setItemRenderer(std::make_shared<MonitoringItemRenderer>(_flatList));
    view->tree()->setDataProvider(_flatList);
    writeTotals();
    visibleFeature(true);
    initDone();
}

void MonitoringViewMediator::writeTotals()
{
    MonitoringView* view = monitoringView();
    if (!view)
        return;
    qint32 visitors = 0;
    qint32 stakeholders = 0;
    if (_counts) {
        for (const auto& entry : _counts->locationMonitoringToolDetails) {
            if (!entry)
                continue;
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
    view->tree()->addEventListener(QString::fromLatin1(platform::ui::List::CHANGE), view->tree(),
                                   guarded([this](platform::ui::Event&) { selectionChanged(); }));
    view->showOnMapGroup()->addEventListener(QString::fromLatin1(MonitoringView::CLICK), view->showOnMapGroup(),
                                             guarded([this](platform::ui::Event&) { openMap(); }));
    const bool link = hasAttendeeBar();
    view->setTotalVisitorsIsLink(link);
    if (link)
        view->totalVisitorsGroup()->addEventListener(QString::fromLatin1(MonitoringView::CLICK),
                                                     view->totalVisitorsGroup(),
                                                     guarded([this](platform::ui::Event&) { openVisitorList(); }));
}

void MonitoringViewMediator::selectionChanged()
{
    MonitoringView* view = monitoringView();
    const auto node = view ? std::dynamic_pointer_cast<HierarchyEntryNode>(view->tree()->selectedItem()) : nullptr;
    if (!node)
        return;
    const auto& entry = *node->entry();
    auto payload = std::make_shared<infra::ChangeLocationPayload>(entry.entryPK, entry.locationType, entry.nodeId);
    payload->activityId = -1;
    sendNotification(AttendeeNotificationNames::CHANGE_LOCATION, payload);
}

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
    sendNotification(networking::NetworkingNotificationNames::OPEN_PRIVILEGED_NETWORKING);
    closePopupHandler();
}

bool MonitoringViewMediator::hasAttendeeBar() const
{
    const auto main =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto init = main ? main->trovInitData() : nullptr;
    const auto* venue = init ? init->venueConfiguration.get() : nullptr;
    return venue && venue->attendeeBarConfiguration && venue->attendeeBarConfiguration->attendeeBarEnabled;
}

void MonitoringViewMediator::updateVisitorsCount(const platform::mvc::Notification& notification)
{
    if (!_tree)
        return; // before the venue: nothing to redraw
    const auto message = notification.bodyAs<std::shared_ptr<flashproxy::ServerMessage>>();
    const auto pushed = message ? std::dynamic_pointer_cast<MonitoringToolDetailsListWrapperFDTO>(message->flashDTO.record())
                                : nullptr;
    if (!pushed)
        return;
    const auto old = _counts;
    _counts = pushed; // the whole new state, read by every row redrawn below
    QStringList keys;
    for (const auto& list : {old, pushed}) {
        if (!list)
            continue;
        for (const auto& entry : list->locationMonitoringToolDetails) {
            if (entry && !keys.contains(entry->locationPk))
                keys << entry->locationPk;
        }
    }
    if (_flatList) {
        for (const QString& key : keys) {
            infra::TreeList::dfs(key, QStringLiteral("entryPK"), _root, nullptr,
                                 [this](const infra::TreeNodePtr& node, const infra::TreeNodePtr&) {
                                     _flatList->itemUpdated(platform::collections::objectItem(node));
                                 });
        }
    }
    writeTotals();
}

void MonitoringViewMediator::liveLocationChanged(const platform::mvc::Notification& notification)
{
    if (!_flatList)
        return;
    const auto message = notification.bodyAs<std::shared_ptr<flashproxy::ServerMessage>>();
    const auto live = message ? std::dynamic_pointer_cast<flashproxy::exhibition::LiveLocationFDTO>(message->flashDTO.record())
                              : nullptr;
    if (!live || !live->locationLink)
        return;
    infra::TreeList::dfs(live->locationLink->locationPK, QStringLiteral("entryPK"), _root, nullptr,
                         [this](const infra::TreeNodePtr& node, const infra::TreeNodePtr&) {
                             _flatList->itemUpdated(platform::collections::objectItem(node));
                         },
                         true, true);
}

void MonitoringViewMediator::visibleFeature(bool registered)
{
    const auto connection = facade()->retrieveProxyAs<flashproxy::helper::FlashClientConnectionInterface>(
        InfraModelProxiesNames::FLASH_CLIENT_CONNECTION_PROXY);
    const auto vars = facade()->retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY);
    if (!connection || !vars)
        return;
    if (registered)
        connection->registerVisibleFeature(
            infra::handlerOf<flashproxy::helper::RegisterVisibleFeatureHandlerInterface>(this), vars->venuePK(),
            visibleFeatureName());
    else
        connection->unregisterVisibleFeature(
            infra::handlerOf<flashproxy::helper::UnregisterVisibleFeatureHandlerInterface>(this), vars->venuePK(),
            visibleFeatureName());
}

void MonitoringViewMediator::onRemove()
{
    // Also when the popup was never built.
    visibleFeature(false);
    BaseMediator::onRemove();
}

} // namespace vx::attendee::monitoring
