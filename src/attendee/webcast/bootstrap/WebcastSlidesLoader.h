#pragma once

// The slides loader is the deck service of the slides.
#include "attendee/webcast/infra/model/interfaces/WebcastSlidesServiceInterface.h"
