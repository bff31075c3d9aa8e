#pragma once

#include "attendee/infra/features/PlaceholderFeatureCommand.h"

namespace vx::attendee {

VX_PLACEHOLDER_FEATURE_COMMAND(MobileStageWebViewCommand, "com.kestrova.common.mobileStageWebView.control.MobileStageWebViewCommand")

} // namespace vx::attendee
