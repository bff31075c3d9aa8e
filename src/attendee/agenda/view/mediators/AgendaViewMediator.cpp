/*
 * Runs the agenda popup: init() asks the server for the download address and the items, and the
 * items are wrapped into rows, held in _collection and handed to the view. Switching tabs filters
 * that one collection without another request. A tap to add or remove goes to the server, and the
 * row changes when the answer comes back. After each filter refresh the group headers are worked
 * out again, since they depend on which rows are visible. Answers can arrive late, so the handlers
 * that touch the view check for it first.
 */
#include "attendee/agenda/view/mediators/AgendaViewMediator.h"

#include "attendee/agenda/AgendaNotificationNames.h"
#include "attendee/agenda/model/AgendaEventData.h"
#include "attendee/agenda/view/renderers/AgendaEventItemRenderer.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/agenda/pub/AgendaRecords.h"
#include "proxy/flashproxy/features/agenda/pub/AgendaServiceInterface.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::agenda {

using platform::collections::ListCollection;
using platform::collections::ObjectRef;
using platform::ui::Event;

namespace {

std::shared_ptr<AgendaEventData> rowIn(const QVariant& item)
{
    return item.value<ObjectRef>().as<AgendaEventData>();
}

// A missing item or group gives an empty name, so neighbouring rows without a group form one run.
QString groupOf(const std::shared_ptr<AgendaEventData>& row)
{
    return row && row->agendaItem && row->agendaItem->groupName ? row->agendaItem->groupName->displayName : QString();
}

} // namespace

AgendaViewMediator::~AgendaViewMediator()
{
    // The collection is created without a parent, so it is freed here. QPointer goes null if the
    // object was destroyed elsewhere, and the delete then does nothing.
    delete _collection.data();
}

bool AgendaViewMediator::myAgendaFilterFunction(const std::shared_ptr<AgendaEventData>& row)
{
    return row && row->agendaItem && row->agendaItem->inMyAgenda;
}

void AgendaViewMediator::init(Event*)
{
    AgendaView* view = agendaView();
    if (!view)
        return;
    const auto vars = infra::sessionVariables(*facade());
    view->initialize();
    // Appends to the caption already there, so this relies on running once per view: "All times
    // are in" with the id "UTC" becomes "All times are in UTC".
    view->timeZoneLabel()->setText(view->timeZoneLabel()->text() + QLatin1Char(' ') +
                                   (vars ? vars->timezoneId() : QString()));
    const auto service = facade()->retrieveProxyAs<flashproxy::agenda::AgendaServiceInterface>(
        infra::InfraModelProxiesNames::AGENDA_PROXY);
    if (!service)
        return;
    service->getAgendaURL(infra::handlerOf<flashproxy::agenda::GetAgendaURLHandlerInterface>(this));
    service->getExtendedAgendaItems(infra::handlerOf<flashproxy::agenda::GetExtendedAgendaItemsHandlerInterface>(this));
}

void AgendaViewMediator::getAgendaURLHandleReturn(const QString& result)
{
    // The download listener reads this at the time of the tap, so it can be wired before the
    // address arrives.
    _downloadUrl = result;
    if (AgendaView* view = agendaView())
        view->downloadAgendaGroup()->setVisible(!result.isEmpty());
}

void AgendaViewMediator::getExtendedAgendaItemsHandleReturn(
    const QList<std::shared_ptr<flashproxy::agenda::AgendaItemFDTO>>& result)
{
    AgendaView* view = agendaView();
    if (!view || isClosed())
        return;
    if (!result.isEmpty()) {
        QVariantList rows;
        QString lastGroup;
        for (int i = 0; i < result.size(); ++i) {
            auto row = std::make_shared<AgendaEventData>(result[i]);
            // Groups A, A, B, A give true, false, true, true, so a group that comes back gets a
            // second header. The first row is tested by position because a row with no group name
            // would equal the still empty lastGroup.
            const QString group = groupOf(row);
            // Grouping by runs: a header wherever the group name changes.
            row->isFirstInGroup = i == 0 || group != lastGroup;
            lastGroup = group;
            rows << QVariant::fromValue(ObjectRef(row));
        }
        delete _collection.data();
        _collection = new ListCollection(rows);
        view->setDataProvider(_collection);
    }
    // Also reached by an empty answer, which leaves _collection untouched.
    initDone();
}

void AgendaViewMediator::getExtendedAgendaItemsHandleFailureException(
    const std::shared_ptr<flashproxy::FailureException>& exception)
{
    sendNotification(AgendaNotificationNames::GET_AGENDA_FAILED, exception);
}

void AgendaViewMediator::setupUnprivileged()
{
    AgendaView* view = agendaView();
    // Wiring twice would run each listener twice, so one tap would send two requests. The flag is
    // set only once a view exists, so a call without one leaves a later call free to wire.
    if (!view || _wired)
        return;
    _wired = true;
    const auto owner = weak_from_this();
    view->addEventListener(AgendaView::TAB_CHANGE, owner,
                           guarded([this](Event& e) { tabChanged(e.dataAs<int>()); }));
    view->addEventListener(AgendaEventItemRenderer::MY_AGENDA_CHANGE_EVENT, owner,
                           guarded([this](Event& e) { changeMyAgenda(rowOf(e)); }));
    view->addEventListener(AgendaEventItemRenderer::REMINDER_EVENT, owner, guarded([this](Event& e) {
                               if (const auto row = rowOf(e); row && row->agendaItem)
                                   sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK,
                                                    row->agendaItem->outlookParam);
                           }));
    view->addEventListener(AgendaEventItemRenderer::VIEW_EVENT, owner, guarded([this](Event& e) {
                               const auto row = rowOf(e);
                               if (!row || !row->agendaItem)
                                   return;
                               const auto& item = *row->agendaItem;
                               // Set before sending, because the location may be reached or
                               // refused while the call is still running, and the notification
                               // handlers rely on this flag.
                               _entering = true;
                               sendNotification(AttendeeNotificationNames::CHANGE_LOCATION,
                                                std::make_shared<infra::ChangeLocationPayload>(
                                                    item.locationPk, item.locationType, item.nodeId));
                           }));
    view->addEventListener(AgendaView::DOWNLOAD_CLICKED, owner, guarded([this](Event&) {
                               sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, _downloadUrl);
                           }));
}

// The popup stays while a row's location loads, and closes once the attendee
// is there: the window covers the stage, and the location is what they asked
// to see. A location that cannot be entered leaves the popup as it was.
const platform::mvc::NotificationTable<AgendaViewMediator>& AgendaViewMediator::notifications()
{
    using Self = AgendaViewMediator;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(AttendeeNotificationNames::LOCATION_CHANGED,
                [](Self& self) {
                    // Location changes the popup did not ask for are ignored. The flag is cleared
                    // here and on cancellation, so a refused request does not let a later,
                    // unrelated change close the popup.
                    if (!self._entering)
                        return;
                    self._entering = false;
                    // Not within the announcement: the location's own listeners hear it first.
                    if (AgendaView* view = self.agendaView())
                        view->callLater(self.guarded([&self] {
                            if (!self.isClosed())
                                self.closePopupHandler();
                        }));
                })
            .on(AttendeeNotificationNames::CHANGE_LOCATION_CANCELLED, [](Self& self) { self._entering = false; });
    return table;
}

QStringList AgendaViewMediator::listNotificationInterests() const
{
    // Taken from the same table that execute() dispatches on, so a new entry is both subscribed
    // and answered. The base's names are kept because execute() passes notifications to the base
    // as well.
    return PopupMediator::listNotificationInterests() << notifications().names(*this);
}

void AgendaViewMediator::execute(const platform::mvc::Notification& notification)
{
    PopupMediator::execute(notification);
    notifications().dispatch(*this, notification);
}

std::shared_ptr<AgendaEventData> AgendaViewMediator::rowOf(Event& event) const
{
    // Row events are heard on the view, so the sending renderer is found through the event's
    // target; another kind of target gives null and the callers do nothing. data() is read at the
    // time of the event, since a recycled renderer may have held a different row earlier.
    const auto* renderer = qobject_cast<AgendaEventItemRenderer*>(event.target());
    return renderer ? renderer->data() : nullptr;
}

void AgendaViewMediator::tabChanged(int index)
{
    AgendaView* view = agendaView();
    if (!_collection || !view)
        return;
    if (index == 0) {
        // An empty function clears the filter. The order matters on both tabs: refresh() applies
        // the new filter, and updateItemsGrouping() then walks the rows left visible.
        _collection->setFilterFunction({});
        _collection->refresh();
        updateItemsGrouping(true);
        view->myAgendaEmptyImageGroup()->hide();
        view->timeZoneLabel()->show();
        return;
    }
    _collection->setFilterFunction([](const QVariant& item) { return myAgendaFilterFunction(rowIn(item)); });
    _collection->refresh();
    updateItemsGrouping(false);
    showMyAgendaEmptyState();
}

void AgendaViewMediator::showMyAgendaEmptyState()
{
    AgendaView* view = agendaView();
    // Callers have already checked the view and _collection and refreshed the filter, so length()
    // counts just the rows in my agenda.
    const bool empty = _collection->length() == 0;
    view->myAgendaEmptyImageGroup()->setVisible(empty);
    view->timeZoneLabel()->setVisible(!empty);
}

// If group A holds items 1 and 2 and the filter drops 1, item 2 becomes the first row and takes
// the header; back on the full list the header returns to item 1. The highlight is off on my
// agenda, where it would mark every row alike.
void AgendaViewMediator::updateItemsGrouping(bool highlight)
{
    QString group;
    for (int i = 0; i < _collection->length(); ++i) {
        const QVariant item = _collection->getItemAt(i);
        const auto row = rowIn(item);
        const QString name = groupOf(row);
        // Against the group of the last row that started one.
        row->isFirstInGroup = i == 0 || name != group;
        if (row->isFirstInGroup)
            group = name;
        row->isMyAgendaHighlighted = highlight;
        // The flags were changed through a shared pointer, which the collection cannot notice, so
        // it has to be told that the row changed.
        _collection->itemUpdated(item);
    }
}

void AgendaViewMediator::changeMyAgenda(const std::shared_ptr<AgendaEventData>& row)
{
    if (!row || !row->agendaItem)
        return;
    const auto service = facade()->retrieveProxyAs<flashproxy::agenda::AgendaServiceInterface>(
        infra::InfraModelProxiesNames::AGENDA_PROXY);
    if (!service)
        return;
    // Asks for the opposite of the item's present state and leaves the row as it is, so a failed
    // request needs nothing undone.
    if (row->agendaItem->inMyAgenda)
        service->removeFromMyAgenda(infra::handlerOf<flashproxy::agenda::RemoveFromMyAgendaHandlerInterface>(this),
                                    row->agendaItem);
    else
        service->addToMyAgenda(infra::handlerOf<flashproxy::agenda::AddToMyAgendaHandlerInterface>(this),
                               row->agendaItem);
}

void AgendaViewMediator::addToMyAgendaHandleReturn(const std::shared_ptr<flashproxy::agenda::AgendaItemFDTO>& result)
{
    updateAgendaEventData(result);
}

void AgendaViewMediator::removeFromMyAgendaHandleReturn(
    const std::shared_ptr<flashproxy::agenda::AgendaItemFDTO>& result)
{
    updateAgendaEventData(result);
}

void AgendaViewMediator::updateAgendaEventData(const std::shared_ptr<flashproxy::agenda::AgendaItemFDTO>& item)
{
    AgendaView* view = agendaView();
    if (!_collection || !item || !view || isClosed())
        return;
    for (int i = 0; i < _collection->length(); ++i) {
        const QVariant entry = _collection->getItemAt(i);
        const auto row = rowIn(entry);
        // Matched by id, because the answer may be a different object from the one the row holds.
        // Swapping the item inside the row keeps the row's view state, such as an expanded
        // description.
        if (row->agendaItem && row->agendaItem->id == item->id) {
            row->agendaItem = item;
            _collection->itemUpdated(entry);
            break;
        }
    }
    // On my agenda the answer can change which rows pass the filter: removing a group's first row
    // moves the header to the next one, and removing the last row brings up the empty picture. The
    // full list has no filter, so no row comes or goes there and itemUpdated() is enough.
    if (view->selectedTab() > 0) {
        _collection->refresh();
        updateItemsGrouping(false);
        showMyAgendaEmptyState();
    }
}

} // namespace vx::attendee::agenda
