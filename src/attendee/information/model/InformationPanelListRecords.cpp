/*
 * Builds the list record that wraps a video, passing the search sort values on to its base.
 */
#include "attendee/information/model/InformationPanelListRecords.h"

#include "proxy/flashproxy/features/video/pub/VideoRecords.h"

#include <QtNumeric>

namespace vx::attendee {

// A null video gives a NaN id, which equals nothing, itself included. The id must be declared
// before video, since members initialise in declaration order and the move empties the parameter.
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
