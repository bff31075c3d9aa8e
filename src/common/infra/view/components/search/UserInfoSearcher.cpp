#include "common/infra/view/components/search/UserInfoSearcher.h"

#include "common/infra/utils/StringUtils.h"
#include "common/infra/view/components/search/SearchConstants.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"

namespace vx::infra {

bool UserInfoSearcher::search(const QString& text, const flashproxy::user::UserInfoFDTO& user, bool strict) const
{
    if (text.size() < SearchersConstants::MINIMUM_SEARCH_TRIGGER)
        return !strict;
    const QString joined = user.firstName + QLatin1Char(' ') + user.lastName + QLatin1Char(' ') + user.company;
    return StringUtils::contains(joined, text);
}

} // namespace vx::infra
