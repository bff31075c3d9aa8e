#pragma once

#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"

#include <QString>

#include <memory>

namespace vx::platform::media {
class MediaPlayer;
}
namespace vx::flashproxy::event {
struct LiveStateFDTO;
struct ArchiveStateFDTO;
} // namespace vx::flashproxy::event

namespace vx::attendee::webcast {

// Times of a recording's trimmed window, in milliseconds; these values mean
// "no trimming at this end".
class TrimmingConstants {
public:
  static constexpr double NO_START_TIME = -2;
  static constexpr double NO_END_TIME = -1;
};

// Body of MEDIA_PLAYER_CREATED; the model keeps the latest one.
struct MediaPlayerNotificationPayload {
  // A start or end that is not a number or is negative means no trimming there.
  explicit MediaPlayerNotificationPayload(
      platform::media::MediaPlayer *mediaPlayer = nullptr,
      double actualStartTime = TrimmingConstants::NO_START_TIME,
      double actualEndTime = TrimmingConstants::NO_END_TIME,
      bool fullPlayback = true);

  // Not owned: the video container owns its player and sends a new payload
  // whenever it makes another.
  platform::media::MediaPlayer *mediaPlayer = nullptr;
  bool fullPlayback = true;
  double actualStartTime = TrimmingConstants::NO_START_TIME;
  double actualEndTime = TrimmingConstants::NO_END_TIME;
};

// Body of CHANGE_DELIVERY_INDICATION_VISIBILITY.
struct ChangeDeliveryIndicationNotificationPayload {
  bool visible = false;
  // The delivery kind's icon, WebcastTemplateConstants::P2P or KONTIKI; empty
  // for none.
  QString type;
};

// What a webcast would need to resume after the application was in the
// background.
struct DeactivationPayload {
  std::shared_ptr<flashproxy::event::LiveStateFDTO> liveState;
  std::shared_ptr<flashproxy::event::ArchiveStateFDTO> archiveState;
  double currentPlayTime = 0; // seconds
};

} // namespace vx::attendee::webcast
