/*
 * Gives list aspects their shared machinery: a fresh collection of records per load, notifications
 * in and out, and listeners on the host's list. Data enters through setAspectData, which hands the
 * items to the subclass's wrap, and wrap stores its records through append. Later a notification
 * reaches execute through forward, and a changed record is announced with
 * notifyViewOfUpdatedObject. The facade is held weakly and looked up per call, so without one a
 * send is dropped.
 */
#include "attendee/infra/view/contentLists/ListItemBaseFacet.h"

#include "attendee/infra/view/renderers/ContentListRow.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QSet>

namespace vx::attendee {

using platform::collections::ListCollection;
using platform::collections::ListCollectionModel;

ListItemBaseAspect::~ListItemBaseAspect() = default;

// Two aspects listing A, B and B, C give A, B, C: the set tells whether a name was seen, the list
// keeps the order. Null aspects are skipped.
QStringList ListItemBaseAspect::deduplicateAspectsNotificationInterests(const Aspects& aspects)
{
    QStringList names;
    QSet<QString> seen;
    for (const auto& aspect : aspects) {
        if (!aspect)
            continue;
        for (const QString& name : aspect->listNotificationInterests())
            if (!seen.contains(name)) {
                seen.insert(name);
                names << name;
            }
    }
    return names;
}

// Asks each aspect for its interests again, so a name that two aspects share reaches both although
// the host registered it once.
void ListItemBaseAspect::forward(const Aspects& aspects, const platform::mvc::Notification& notification)
{
    for (const auto& aspect : aspects)
        if (aspect && aspect->listNotificationInterests().contains(notification.getName()))
            aspect->execute(notification);
}

void ListItemBaseAspect::setAspectData(const QList<std::any>& items, bool isDeleteEnabled, bool isRatingEnabled,
                                       bool isAbstractEnabled, bool isRatingVisible, bool isBriefcaseEnabled,
                                       bool isSearchContentAllResults, double searchRelevancySort,
                                       const QString& searchAlphabeticallySort, double searchRatingSort)
{
    _collections.push_back(std::make_unique<ListCollection>());
    // Earlier collections stay in the vector until the aspect dies. Growing the vector moves the
    // unique_ptrs, not the collections, so a pointer that a list still holds stays valid.
    _itemsArray = _collections.back().get();
    _isDeleteEnabled = isDeleteEnabled;
    _isRatingEnabled = isRatingEnabled;
    _isAbstractEnabled = isAbstractEnabled;
    _isRatingVisible = isRatingVisible;
    _isBriefcaseEnabled = isBriefcaseEnabled;
    _isSearchContentAllResults = isSearchContentAllResults;
    _searchRelevancySort = searchRelevancySort;
    _searchAlphabeticallySort = searchAlphabeticallySort;
    _searchRatingSort = searchRatingSort;
    // Must come last: wrap appends to the new _itemsArray and may read the flags and sort keys set
    // above.
    wrap(items);
}

void ListItemBaseAspect::execute(const platform::mvc::Notification&) {}

// Needs the collection that setAspectData makes; before that _itemsArray is null.
void ListItemBaseAspect::append(const std::shared_ptr<ContentListRecord>& record)
{
    _itemsArray->addItem(platform::collections::objectItem(record));
}

void ListItemBaseAspect::notifyViewOfUpdatedObject(const std::shared_ptr<ContentListRecord>& record)
{
    const QVariant item = platform::collections::objectItem(record);
    if (_itemsArray)
        _itemsArray->itemUpdated(item);
    // The host may show the record through a collection of its own.
    const auto* model = _list ? qobject_cast<ListCollectionModel*>(_list->model()) : nullptr;
    // Null when the list is gone or has another kind of model. The test below keeps a shared
    // collection from being told twice, and skips one that does not hold the record.
    ListCollection* shown = model ? model->collection() : nullptr;
    if (shown && shown != _itemsArray && shown->contains(item))
        shown->itemUpdated(item);
}

QString ListItemBaseAspect::addDynamicUrl(const QString& path) const
{
    // Without a facade or session variables the base is an empty string, and the path still goes
    // through completeContentAddress.
    const auto f = facade();
    const auto vars = f ? infra::sessionVariables(*f) : nullptr;
    return infra::completeContentAddress(vars ? vars->kestrovaDynamicURL() : QString(), path);
}

QString ListItemBaseAspect::addStaticUrl(const QString& path) const
{
    const auto f = facade();
    const auto vars = f ? infra::sessionVariables(*f) : nullptr;
    return infra::completeContentAddress(vars ? vars->kestrovaStaticURL() : QString(), path);
}

void ListItemBaseAspect::notAuthorizedHandler(platform::ui::Event*)
{
    // The body is a null pointer of the exception's type, not an empty any, so a receiver can
    // still cast it to that type.
    sendNotification(infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR, std::shared_ptr<flashproxy::OperationNotAuthorizedException>());
}

void ListItemBaseAspect::sendNotification(const QString& name, std::any body) const
{
    if (const auto f = facade())
        f->sendNotification(name, std::move(body));
}

bool ListItemBaseAspect::isGuestOfVariables() const
{
    // Without a facade or session variables the answer is false, as for a registered attendee.
    const auto f = facade();
    const auto vars = f ? infra::sessionVariables(*f) : nullptr;
    return vars && vars->isGuest();
}

bool ListItemBaseAspect::listen(const QString& type, std::function<void(platform::ui::Event&)> handler)
{
    if (!_list)
        return false;
    // Works only once a shared_ptr owns the aspect: in a constructor this would be empty, lock
    // would fail and the handler would never run.
    const std::weak_ptr<ListItemBaseAspect> self = weak_from_this();
    _listening.push_back(_list->addEventListener(
        type, std::weak_ptr<void>(self), [self, handler = std::move(handler)](platform::ui::Event& e) {
            // Held while it runs: a handler may close the host.
            if (const auto alive = self.lock())
                handler(e);
        }));
    return true;
}

// A second call does nothing, and a list already destroyed is skipped because _list has become
// null. Afterwards listen returns false until setList is called again.
void ListItemBaseAspect::detach()
{
    if (_list)
        for (const auto id : _listening)
            _list->removeEventListener(id);
    _listening.clear();
    _list = nullptr;
}

std::shared_ptr<ContentListRecord> ListItemBaseAspect::rowRecord(const platform::ui::Event& event)
{
    // A target that is not a ContentListRow gives null, which recordOf passes on as no record.
    const auto* row = qobject_cast<const ContentListRow*>(event.target());
    return row ? row->listData() : nullptr;
}

double ratingSortOf(const std::shared_ptr<flashproxy::RatingInfoFDTO>& rating, bool isRatingVisible)
{
    // A rating of 4.5 gives 4.5 while ratings show and 0 while they are hidden; a missing rating
    // also gives 0.
    return rating && isRatingVisible ? rating->rating : 0;
}

QString displayNameOf(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    return text ? text->displayName : QString();
}

} // namespace vx::attendee
