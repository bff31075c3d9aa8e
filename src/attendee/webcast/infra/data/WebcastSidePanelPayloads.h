#pragma once

// What the side panels' notifications carry, declared for their names.

#include <QString>

#include <memory>

namespace vx::flashproxy::questions {
struct QuestionUpdateFDTO;
}

namespace vx::attendee::webcast {

// Body of SHOW_ANSWER: the pushed update carrying the new answer.
using QuestionUpdate = std::shared_ptr<flashproxy::questions::QuestionUpdateFDTO>;

// Body of LOAD_SLIDE: which slide to show. Built empty, filled field by field.
struct SlideLoadRequest {
  QString deckID;  // the deck's id, as text
  QString slideID; // the slide's index in its deck, as text
  double step = 0; // the animation step of the slide
  // Show it again even when it is the slide asked for last.
  bool forceUpdate = false;
};

// Body of SLIDE_LOADED: the natural size of the picture shown.
struct WebcastSlideLoadedPayload {
  WebcastSlideLoadedPayload(double width, double height)
      : height(height), width(width) {}

  double height = 0;
  double width = 0;
};

} // namespace vx::attendee::webcast
