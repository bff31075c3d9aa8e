#pragma once

#include <QString>
#include <QStringList>

// The side panels' notification names: questions and answers, slides,
// call-in information and the control bar that opens them. Each value is its
// short name followed directly by its class's suffix.

namespace vx::attendee::webcast {

class WebcastQnaNotificationNames {
public:
  static inline const QString POSTFIX =
      QStringLiteral("_com.kestrova.webcast.qna");
  static inline const QString SHOW_QNA = QStringLiteral("SHOW_QNA") + POSTFIX;
  static inline const QString HIDE_QNA = QStringLiteral("HIDE_QNA") + POSTFIX;
  // Body: the pushed QuestionUpdateFDTO carrying the new answer.
  static inline const QString SHOW_ANSWER =
      QStringLiteral("SHOW_ANSWER") + POSTFIX;
  static inline const QString POSTS_UPDATED =
      QStringLiteral("POSTS_UPDATED") + POSTFIX;
  static inline const QString CLEAR_POSTS =
      QStringLiteral("CLEAR_POSTS") + POSTFIX;
  static inline const QString PREVIOUS_POSTS_UPDATED =
      QStringLiteral("PREVIOUS_POSTS_UPDATED") + POSTFIX;

  static QStringList all();
};

// Unlike the other classes, the suffix is the whole class name and the short
// names are lower case.
class WebcastSlidesNotificationNames {
  static inline const QString POSTFIX = QStringLiteral(
      "_com.kestrova.webcast.slides.WebcastSlidesNotificationNames");

public:
  // Body: std::shared_ptr<SlideLoadRequest>.
  static inline const QString LOAD_SLIDE =
      QStringLiteral("load_slide") + POSTFIX;
  static inline const QString WEBCAST_SLIDE_FORBIDDEN =
      QStringLiteral("webcast_slide_forbidden") + POSTFIX;
  // Body: double, the slide's aspect ratio.
  static inline const QString SLIDE_LOADED_RATIO =
      QStringLiteral("slide_loaded_ratio") + POSTFIX;
  static inline const QString FIRST_SLIDE_LOADED =
      QStringLiteral("first_slide_loaded") + POSTFIX;
  // Body: std::shared_ptr<WebcastSlideLoadedPayload>.
  static inline const QString SLIDE_LOADED =
      QStringLiteral("slide_loaded") + POSTFIX;

  static QStringList all();
};

class WebcastOperatorAssistNotificationNames {
public:
  static inline const QString POSTFIX =
      QStringLiteral("_com.kestrova.webcast.operatorAssist");
  // Opens the call-in information popup.
  static inline const QString SHOW_INFO = QStringLiteral("showInfo") + POSTFIX;

  static QStringList all();
};

class ControlBarNotificationNames {
public:
  static inline const QString POSTFIX =
      QStringLiteral("_com.kestrova.webcast.controlBar");
  static inline const QString PLAY_PAUSE_CLICK =
      QStringLiteral("PLAY_PAUSE_CLICK") + POSTFIX;
  // The control bar redraws its buttons (the Q&A one from the model's state).
  static inline const QString UPDATE_CONTROLS =
      QStringLiteral("UPDATE_CONTROLS") + POSTFIX;
  static inline const QString UPDATE_USER_MENU =
      QStringLiteral("UPDATE_USER_MENU") + POSTFIX;
  // Body: bool, whether the social feed is the Yammer one.
  static inline const QString UPDATE_TOGGLE_BUTTONS =
      QStringLiteral("UPDATE_TOGGLE_BUTTONS") + POSTFIX;
  // Body: bool, whether the live webcast is restarting.
  static inline const QString UPDATE_WEBCAST_RESTARTING_INDICATION =
      QStringLiteral("UPDATE_WEBCAST_RESTARTING_INDICATION") + POSTFIX;

  static QStringList all();
};

} // namespace vx::attendee::webcast
