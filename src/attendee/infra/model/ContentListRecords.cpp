#include "attendee/infra/model/ContentListRecords.h"

#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"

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

VideoWrapperData::VideoWrapperData(std::shared_ptr<flashproxy::video::VideoFDTO> video, bool isRatingVisible,
                                   bool isRatingEnabled, bool isSearchContentAllResults, double searchRelevancySort,
                                   QString searchAlphabeticallySort, double searchRatingSort)
    : ContentListRecord(isSearchContentAllResults, searchRelevancySort, std::move(searchAlphabeticallySort),
                        searchRatingSort),
      id(video ? video->id : qQNaN()), video(std::move(video)), isRatingVisible(isRatingVisible),
      isRatingEnabled(isRatingEnabled)
{
}

} // namespace vx::attendee
