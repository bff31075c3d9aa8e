#include "attendee/conferenceHall/model/WebcastHallLinks.h"

#include "attendee/conferenceHall/model/WebcastHallLinkWrapper.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::conferenceHall::WebcastHallLinks {

Categories withAll(const Categories& categories)
{
    auto all = std::make_shared<flashproxy::location::CategoryFDTO>();
    all->categoryId = -1;
    all->categoryName = std::make_shared<flashproxy::MultilingualTextFDTO>();
    all->categoryName->displayName = infra::CaptionDictionary::instance().translate(
        QStringLiteral("SearchResults.searchAllceCatrgotyTab"), QStringLiteral("All"));
    return Categories{all} << categories;
}

QStringList names(const Categories& categories)
{
    QStringList result;
    for (const auto& category : categories)
        result << (category && category->categoryName ? category->categoryName->displayName : QString());
    return result;
}

std::optional<double> categoryIdAt(const Categories& categories, int index)
{
    if (index < 0 || index >= categories.size() || !categories.at(index))
        return std::nullopt;
    return categories.at(index)->categoryId;
}

QList<Item> items(const QList<Webcast>& webcasts, const std::function<QString(const QString&)>& staticUrl,
                  bool ratingEnabled, bool ratingVisible, bool withModeratedChats)
{
    QList<Item> result;
    for (const auto& webcast : webcasts) {
        if (!webcast)
            continue;
        if (!webcast->podcastUrl.isEmpty())
            webcast->podcastUrl = staticUrl(webcast->podcastUrl);
        if (withModeratedChats || webcast->locationType != flashproxy::LocationTypeConstants::MODERATED_CHAT)
            result << std::make_shared<WebcastHallLinkWrapper>(webcast, ratingEnabled, ratingVisible);
    }
    return result;
}

std::shared_ptr<infra::ChangeLocationPayload> changeTo(const flashproxy::webcastsummary::WebcastHallLinkFDTO& webcast)
{
    return std::make_shared<infra::ChangeLocationPayload>(webcast.webcastPK, webcast.locationType, webcast.nodeId);
}

bool passes(const flashproxy::webcastsummary::WebcastHallLinkFDTO& webcast, double categoryId)
{
    if (categoryId == -1)
        return true;
    for (const auto& id : webcast.categoriesList)
        if (id.toDouble() == categoryId)
            return true;
    return false;
}

void merge(const QList<Item>& items, const Webcast& incoming, bool pushed, const std::function<void(const Item&)>& refresh)
{
    if (!incoming)
        return;
    for (const Item& item : items) {
        const Webcast& current = item->webcast;
        if (!current || current->webcastPK != incoming->webcastPK)
            continue;
        if (current != incoming) {
            incoming->displayWebcastOnDemandStatus = current->displayWebcastOnDemandStatus;
            incoming->displayWebcastBroadcastDate = current->displayWebcastBroadcastDate;
            incoming->visitStatus = current->visitStatus;
            if (pushed)
                incoming->subscriptionStatus = current->subscriptionStatus;
        }
        item->webcast = incoming;
        refresh(item);
    }
}

} // namespace vx::attendee::conferenceHall::WebcastHallLinks
