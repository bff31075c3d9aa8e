#pragma once

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace vx::flashproxy::location {
struct CategoryFDTO;
}
namespace vx::flashproxy::webcastsummary {
struct WebcastHallLinkFDTO;
}
namespace vx::infra {
struct ChangeLocationPayload;
}

namespace vx::attendee::conferenceHall {

struct WebcastHallLinkWrapper;

// What both conference halls do with their lists of webcasts.
namespace WebcastHallLinks {

using Item = std::shared_ptr<WebcastHallLinkWrapper>;
using Webcast = std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO>;
using Categories = QList<std::shared_ptr<flashproxy::location::CategoryFDTO>>;

// The hall's categories with "All" (id -1) in front.
Categories withAll(const Categories& categories);
// The categories' names, for the filter's list.
QStringList names(const Categories& categories);
// The id of the category picked in the filter; none for an index out of the list.
std::optional<double> categoryIdAt(const Categories& categories, int index);
// The hall's webcasts as list items, each podcast address made whole by
// staticUrl; moderated chats are left out unless withModeratedChats.
QList<Item> items(const QList<Webcast>& webcasts, const std::function<QString(const QString&)>& staticUrl,
                  bool ratingEnabled, bool ratingVisible, bool withModeratedChats);
// The change that opens a webcast picked in the list.
std::shared_ptr<infra::ChangeLocationPayload> changeTo(const flashproxy::webcastsummary::WebcastHallLinkFDTO& webcast);
// Under "All" (-1) every webcast; otherwise those whose categories hold the id.
bool passes(const flashproxy::webcastsummary::WebcastHallLinkFDTO& webcast, double categoryId);
// A changed webcast takes the place of every item's webcast of its key. It
// keeps what the item knew of the attendee (visit state, the two display
// flags and, for a pushed change, the subscription); each changed item is
// handed to refresh.
void merge(const QList<Item>& items, const Webcast& incoming, bool pushed, const std::function<void(const Item&)>& refresh);

} // namespace WebcastHallLinks

} // namespace vx::attendee::conferenceHall
