/*
 * Pins the text of sample side panel names, checks that these names stay distinct from each other
 * and from the main webcast names, and fixes the defaults and argument order of the slide
 * payloads.
 */
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"

#include <gtest/gtest.h>

#include <QSet>

namespace vx::attendee::webcast {
namespace {

// The receivers compare whole strings, so the wire values are pinned here.
TEST(WebcastSidePanelNames, ValuesAreShortNameAndClassSuffix) {
  // The expected texts are written out in full, not built from POSTFIX, so that a changed suffix
  // fails here. Each name class has at least one sample.
  const std::pair<QString, const char *> cases[] = {
      {WebcastQnaNotificationNames::SHOW_QNA,
       "SHOW_QNA_com.kestrova.webcast.qna"},
      {WebcastQnaNotificationNames::SHOW_ANSWER,
       "SHOW_ANSWER_com.kestrova.webcast.qna"},
      {WebcastSlidesNotificationNames::LOAD_SLIDE,
       "load_slide_com.kestrova.webcast.slides.WebcastSlidesNotificationNames"},
      {WebcastSlidesNotificationNames::FIRST_SLIDE_LOADED,
       "first_slide_loaded_com.kestrova.webcast.slides."
       "WebcastSlidesNotificationNames"},
      {WebcastOperatorAssistNotificationNames::SHOW_INFO,
       "showInfo_com.kestrova.webcast.operatorAssist"},
      {ControlBarNotificationNames::UPDATE_CONTROLS,
       "UPDATE_CONTROLS_com.kestrova.webcast.controlBar"},
  };
  for (const auto &[value, want] : cases)
    EXPECT_EQ(value, QString::fromLatin1(want));
}

TEST(WebcastSidePanelNames, NoTwoNamesOfTheWebcastShareAValue) {
  // The main webcast names are included because observers are found by text: a panel name equal to
  // one of them would reach the wrong receivers.
  const QStringList all = WebcastQnaNotificationNames::all() +
                          WebcastSlidesNotificationNames::all() +
                          WebcastOperatorAssistNotificationNames::all() +
                          ControlBarNotificationNames::all() +
                          KestrovaWebcastNotificationNames::all();
  QSet<QString> seen;
  for (const QString &name : all) {
    EXPECT_FALSE(seen.contains(name)) << "shared: " << name.toStdString();
    seen.insert(name);
  }
}

TEST(SlidePayloads, RequestDoesNotForceByDefaultAndSizeTakesWidthFirst) {
  EXPECT_FALSE(SlideLoadRequest{}.forceUpdate);
  // The struct declares height before width, but its constructor takes width first. Two unequal
  // numbers make a swap show up.
  const WebcastSlideLoadedPayload size(640, 480);
  EXPECT_EQ(size.width, 640);
  EXPECT_EQ(size.height, 480);
}

} // namespace
} // namespace vx::attendee::webcast
