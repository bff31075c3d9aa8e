/*
 * Supplies fixed QString values to the layout code and has no logic of its own. As inline statics
 * they can be defined in the header and included from many sources without clashing at link time.
 */
#pragma once

#include <QString>

namespace vx::attendee::webcast {

// Template names, switch states and pictures of the webcast's layouts.
// Template names are compared as data: their spellings stay as the server and
// the layouts know them.
class WebcastTemplateConstants {
public:
  static inline const QString TALKING_HEAD = QStringLiteral("TALKING_HEAD");
  static inline const QString TALKING_HEAD_FULLSCREN =
      QStringLiteral("TALKING_HEAD_FULLSCREN");
  static inline const QString SINGLE_CONTENT = QStringLiteral("SINGLE_CONTENT");
  // The text ends in FULLSCREN although the constant's name does not, so compare with the constant
  // and not with its name typed out as a string.
  static inline const QString SINGLE_CONTENT_FULLSCREEN =
      QStringLiteral("SINGLE_CONTENT_FULLSCREN");
  // Compare these names whole. SIDE_BY_SIDE_WIDE_SLIDE is also the beginning of its full-screen
  // and right-video forms, so a prefix test would match all four.
  static inline const QString SIDE_BY_SIDE_WIDE_SLIDE =
      QStringLiteral("SIDE_BY_SIDE_WIDE_SLIDE");
  static inline const QString SIDE_BY_SIDE_WIDE_SLIDE_FULLSCREEN =
      QStringLiteral("SIDE_BY_SIDE_WIDE_SLIDE_FULLSCREEN");
  static inline const QString SIDE_BY_SIDE_NORMAL_SLIDE =
      QStringLiteral("SIDE_BY_SIDE_NORMAL_SLIDE");
  static inline const QString SIDE_BY_SIDE_NORMAL_SLIDE_FULLSCREEN =
      QStringLiteral("SIDE_BY_SIDE_NORMAL_SLIDE_FULLSCREEN");
  static inline const QString SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO =
      QStringLiteral("SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO");
  static inline const QString SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO_FULLSCREEN =
      QStringLiteral("SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO_FULLSCREEN");
  static inline const QString SIDE_BY_SIDE_NORMAL_SLIDE_RIGHT_VIDEO =
      QStringLiteral("SIDE_BY_SIDE_NORMAL_SLIDE_RIGHT_VIDEO");
  static inline const QString SIDE_BY_SIDE_NORMAL_SLIDE_RIGHT_VIDEO_FULLSCREEN =
      QStringLiteral("SIDE_BY_SIDE_NORMAL_SLIDE_RIGHT_VIDEO_FULLSCREEN");
  static inline const QString PRE_WEBCAST = QStringLiteral("PRE_WEBCAST");
  static inline const QString POST_WEBCAST = QStringLiteral("POST_WEBCAST");
  static inline const QString EXTERNAL_WEBCAST =
      QStringLiteral("EXTERNAL_WEBCAST");

  // The local forms of the switch state; the server's forms are
  // "SLIDES_IN_CENTER" and "VIDEO_IN_CENTER".
  static inline const QString SLIDES_IN_CENTER =
      QStringLiteral("SlidesInCenter");
  // Starts with a small letter, unlike SlidesInCenter. QString's == respects case, so
  // "VideoInCenter" would not match.
  static inline const QString VIDEO_IN_CENTER = QStringLiteral("videoInCenter");

  static inline const QString DEFAULT_PHONE_IMAGE =
      QStringLiteral("assets/attendee/webcast/infra/phone_icon.png");
  static inline const QString DEFAULT_MICROPHONE_IMAGE =
      QStringLiteral("assets/attendee/webcast/infra/microphone_icon.png");
  // This path and KONTIKI also serve as the type in ChangeDeliveryIndicationNotificationPayload,
  // so changing the text changes the value that receivers get, not just the picture.
  static inline const QString P2P =
      QStringLiteral("assets/attendee/webcast/infra/P2P_icon.png");
  static inline const QString KONTIKI =
      QStringLiteral("assets/attendee/webcast/infra/kontiki.png");
  static inline const QString OCTOSHAPE =
      QStringLiteral("assets/attendee/webcast/infra/Octoshape.png");
};

} // namespace vx::attendee::webcast
