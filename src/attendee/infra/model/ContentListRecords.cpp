#include "attendee/infra/model/ContentListRecords.h"

#include "proxy/flashproxy/features/user/pub/UserRecords.h"

#include <QtNumeric>

namespace vx::attendee {

WebcastSearchResultWrapperData::WebcastSearchResultWrapperData(
    std::shared_ptr<flashproxy::user::WebcastSearchResultFDTO> webcast, bool isRatingVisible, bool isRatingEnabled,
    bool isSearchContentAllResults, double searchRelevancySort, QString searchAlphabeticallySort,
    double searchRatingSort)
    : ContentListRecord(isSearchContentAllResults, searchRelevancySort, std::move(searchAlphabeticallySort),
                        searchRatingSort),
      webcastPK(webcast ? webcast->webcastPK : QString()), webcast(std::move(webcast)),
      isRatingVisible(isRatingVisible), isRatingEnabled(isRatingEnabled)
{
}

} // namespace vx::attendee
