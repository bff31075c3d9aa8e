#pragma once

// The slides loader is the deck service of the slides.
#include "attendee/webcast/slides/model/interfaces/WebcastSlidesServiceInterface.h"
