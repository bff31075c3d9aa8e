#pragma once

// The receiver of an older deck's pictures and their maker belong to the
// common framework, whose generator plays older decks.
#include "common/infra/model/interfaces/SlidesGeneratorServiceInterface.h"

namespace vx::attendee::webcast {

using infra::SlidesGeneratorServiceInterface;
using infra::ThumbsGeneratorI;

} // namespace vx::attendee::webcast
