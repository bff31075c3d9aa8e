#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(SearchUserSuggestionsCommand, "com.kestrova.attendee.searchUserSuggestions.control.SearchUserSuggestionsCommand")

} // namespace vx::attendee
