#pragma once

#include "attendee/infra/model/ContentListRecords.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Message.h"
#include "platform/ui/WidgetList.h"

#include <QAbstractItemModel>

#include <QPointer>
#include <QStringList>

#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vx::flashproxy {
struct MultilingualTextFDTO;
}
namespace vx::platform::mvc {
class Facade;
class Notification;
} // namespace vx::platform::mvc
namespace vx::platform::ui {
class Event;
}

namespace vx::attendee {

class ContentListRow;

// One kind of content in a list that a mediator (the host) owns: wraps the
// server's objects of its kind into row records, turns the rows' events into
// notifications and remote calls, and patches its rows when answers and
// pushes arrive. It has no view and is not registered; the host creates it,
// hands it the facade, its list and optionally its view, and forwards the
// notifications the aspect listed. Its records stand in the list through
// their ContentListRecord base. The list's listeners do not keep it alive.
class ListItemBaseAspect : public virtual infra::RemoteHandler,
                           public std::enable_shared_from_this<ListItemBaseAspect> {
public:
    using Aspects = std::vector<std::shared_ptr<ListItemBaseAspect>>;

    ListItemBaseAspect() = default;
    ~ListItemBaseAspect() override;
    ListItemBaseAspect(const ListItemBaseAspect&) = delete;
    ListItemBaseAspect& operator=(const ListItemBaseAspect&) = delete;

    // The aspects' interests in collection order, each name at its first place.
    static QStringList deduplicateAspectsNotificationInterests(const Aspects& aspects);
    // Forwards to every aspect that listed the name, in collection order.
    static void forward(const Aspects& aspects, const platform::mvc::Notification& notification);

    void setFacade(const std::shared_ptr<platform::mvc::Facade>& facade) { _facade = facade; }
    // Set before either setup.
    void setList(platform::ui::WidgetList* list) { _list = list; }
    // The host's view: the parent of the popups the rows open.
    void setContainer(QWidget* container) { _container = container; }

    // Replaces the records with new ones made from the objects of this
    // aspect's kind; the previous collection keeps its records for a list
    // that still shows it.
    void setAspectData(const QList<std::any>& items, bool isDeleteEnabled = true, bool isRatingEnabled = true,
                       bool isAbstractEnabled = true, bool isRatingVisible = true, bool isBriefcaseEnabled = false,
                       bool isSearchContentAllResults = false, double searchRelevancySort = 0,
                       const QString& searchAlphabeticallySort = {}, double searchRatingSort = 0);
    // None before the first setAspectData.
    platform::collections::ListCollection* itemsArray() const { return _itemsArray; }
    int itemsAmount() const { return _itemsArray ? _itemsArray->length() : 0; }
    // The records, in order, as their kind.
    template <typename R>
    QList<std::shared_ptr<R>> records() const;

    // Attach the row handlers of a registered attendee or of a guest; without a list, nothing.
    virtual void setupPrivileged() {}
    virtual void setupUnprivileged() {}
    virtual QStringList listNotificationInterests() const { return {}; }
    virtual void execute(const platform::mvc::Notification& notification);

    // Stops listening on the list: a host that is gone answers no row any more.
    void detach();

    // Tells the aspect's collection and the list's own that the record changed.
    void notifyViewOfUpdatedObject(const std::shared_ptr<ContentListRecord>& record);

protected:
    // Appends the records of the objects of this kind.
    virtual void wrap(const QList<std::any>& items) = 0;
    void append(const std::shared_ptr<ContentListRecord>& record);

    // The first record of kind R whose held object (through the member) has
    // the id: with a replacement it takes the replacement, else the held
    // object's inBriefcase takes the flag. The lists are told. None when no
    // record matches.
    template <typename R, typename Held>
    std::shared_ptr<R> updateObject(std::shared_ptr<Held> R::*property, double id, bool inBriefcase,
                                    std::shared_ptr<Held> replacement = nullptr);
    // The first record of kind R for which the test holds.
    template <typename R>
    std::shared_ptr<R> firstRecord(const std::function<bool(const R&)>& test) const;

    QString addDynamicUrl(const QString& path) const;
    QString addStaticUrl(const QString& path) const;
    // A guest's restricted action: the registration offer; the event goes on.
    void notAuthorizedHandler(platform::ui::Event* event = nullptr);
    void sendNotification(const QString& name, std::any body = {}) const;
    // A typed message: its body, of exactly its type, or nothing when it has none.
    template <typename Body, typename... Args>
    void sendNotification(const platform::mvc::Message<Body>& message, Args&&... body) const
    {
        static_assert(platform::mvc::sendable<platform::mvc::Message<Body>, Args...>,
                      "the body is not the message's body type");
        sendNotification(message.name(), std::any(std::forward<Args>(body)...));
    }
    std::shared_ptr<platform::mvc::Facade> facade() const { return _facade.lock(); }
    bool isGuestOfVariables() const;

    // Listens on the list while this aspect lives; false without a list.
    bool listen(const QString& type, std::function<void(platform::ui::Event&)> handler);
    // The record of the row that dispatched the event, as R; none for another kind.
    template <typename R>
    static std::shared_ptr<R> recordOf(const platform::ui::Event& event);
    // The object of kind T an item given to setAspectData holds; null for
    // an item of another kind.
    template <typename T>
    static std::shared_ptr<T> objectOf(const std::any& item)
    {
        const auto* object = std::any_cast<std::shared_ptr<T>>(&item);
        return object ? *object : nullptr;
    }
    // The objects of kind T among the items given to setAspectData.
    template <typename T>
    static QList<std::shared_ptr<T>> objectsOf(const QList<std::any>& items)
    {
        QList<std::shared_ptr<T>> out;
        for (const std::any& item : items)
            if (auto object = objectOf<T>(item))
                out << std::move(object);
        return out;
    }

    platform::collections::ListCollection* _itemsArray = nullptr;
    QPointer<platform::ui::WidgetList> _list;
    std::weak_ptr<platform::mvc::Facade> _facade;
    bool _isDeleteEnabled = true;
    bool _isRatingEnabled = true;
    bool _isAbstractEnabled = true;
    bool _isRatingVisible = true;
    bool _isBriefcaseEnabled = false;
    bool _isSearchContentAllResults = false;
    double _searchRelevancySort = 0;
    QString _searchAlphabeticallySort;
    double _searchRatingSort = 0;
    QPointer<QWidget> _container;

private:
    static std::shared_ptr<ContentListRecord> rowRecord(const platform::ui::Event& event);

    std::vector<platform::ui::ListenerId> _listening;
    // Every collection made, so that a list still showing an old one keeps it.
    std::vector<std::unique_ptr<platform::collections::ListCollection>> _collections;
};

// The rating key of the rule: the rating where ratings show, else 0.
double ratingSortOf(const std::shared_ptr<flashproxy::RatingInfoFDTO>& rating, bool isRatingVisible);
// The display text of a multilingual text; null when there is none.
QString displayNameOf(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text);

template <typename R>
QList<std::shared_ptr<R>> ListItemBaseAspect::records() const
{
    QList<std::shared_ptr<R>> out;
    if (!_itemsArray)
        return out;
    for (const QVariant& item : _itemsArray->source())
        if (auto record = std::dynamic_pointer_cast<R>(platform::collections::itemObject<ContentListRecord>(item)))
            out << record;
    return out;
}

template <typename R>
std::shared_ptr<R> ListItemBaseAspect::firstRecord(const std::function<bool(const R&)>& test) const
{
    if (itemsAmount() <= 0)
        return nullptr;
    for (const auto& record : records<R>())
        if (test(*record))
            return record;
    return nullptr;
}

template <typename R, typename Held>
std::shared_ptr<R> ListItemBaseAspect::updateObject(std::shared_ptr<Held> R::*property, double id, bool inBriefcase,
                                                    std::shared_ptr<Held> replacement)
{
    const auto record = firstRecord<R>([&](const R& r) { return (r.*property) && (r.*property)->id == id; });
    if (!record)
        return nullptr;
    if (replacement)
        (*record).*property = std::move(replacement);
    else if constexpr (requires(Held& held) { held.inBriefcase = true; })
        ((*record).*property)->inBriefcase = inBriefcase;
    notifyViewOfUpdatedObject(record);
    return record;
}

template <typename R>
std::shared_ptr<R> ListItemBaseAspect::recordOf(const platform::ui::Event& event)
{
    return std::dynamic_pointer_cast<R>(rowRecord(event));
}

} // namespace vx::attendee
