#pragma once

#include "attendee/webcast/infra/data/KestrovaWebcastMediatorNames.h"

#include <QString>
#include <QStringList>

// The webcast's shared vocabulary: every part of a webcast location finds the
// others through these notification names and mediator registry names. The
// values are data that the facade compares as whole strings.

#define VX_WEBCAST_POSTFIX                                                     \
  "_com.kestrova.webcast.bootstrap.KestrovaWebcastNotificationNames"
#define VX_WEBCAST_VIDEO_POSTFIX                                               \
  "_com.kestrova.webcast.bootstrap.WebcastVidoeNotificationNames"

namespace vx::attendee::webcast {

class KestrovaWebcastNotificationNames {
public:
  // Body: the module view (a KestrovaWebcastInterface).
  static inline const QString START_UP =
      QStringLiteral("startUp" VX_WEBCAST_POSTFIX);
  static inline const QString UNREGISTER =
      QStringLiteral("unregister" VX_WEBCAST_POSTFIX);
  static inline const QString SHOW_QNA_POPUP =
      QStringLiteral("SHOW_QNA_POPUP" VX_WEBCAST_POSTFIX);
  // Body: WebcastSummaryFDTO, the model's summary.
  static inline const QString SHOW_SUMMARY =
      QStringLiteral("showSummary" VX_WEBCAST_POSTFIX);
  // Body: the model's multicast statistics object.
  static inline const QString SHOW_MULTICAST_DATA =
      QStringLiteral("showMulticastData" VX_WEBCAST_POSTFIX);
  static inline const QString ALLOW_MULTICAST =
      QStringLiteral("allowMulticast" VX_WEBCAST_POSTFIX);
  static inline const QString RETRY_MULTICAST =
      QStringLiteral("retryMulticast" VX_WEBCAST_POSTFIX);
  static inline const QString ERROR_AFTER_MAX_RECONNECT_ATTEMPTS =
      QStringLiteral("errorAfterMaxReconnectAttempts" VX_WEBCAST_POSTFIX);
  // Body: optional string, a message to show.
  static inline const QString INTEGRATION_CLIENT_INSTALLATION_ERROR =
      QStringLiteral("integrationClientInstallationError" VX_WEBCAST_POSTFIX);
  // Body: the poll cue point (parameters.pollType, parameters.pollId).
  static inline const QString HANDLE_POLL_CUE_POINT =
      QStringLiteral("handlePollCuePoint" VX_WEBCAST_POSTFIX);
  // Body: the web-link cue point (parameters.webLinkId).
  static inline const QString HANDLE_WEBLINK_CUE_POINT =
      QStringLiteral("handleWeblinkCuePoint" VX_WEBCAST_POSTFIX);
  // Body: the template's Twitter view.
  static inline const QString CHECK_AND_INIT_TWITTER =
      QStringLiteral("check_and_init_twitter" VX_WEBCAST_POSTFIX);
  static inline const QString WEBCAST_ACTIVITY_NOT_COMPLETED =
      QStringLiteral("webcats_activity_not_completed" VX_WEBCAST_POSTFIX);
  static inline const QString INIT_WEBCAST =
      QStringLiteral("initWebcast" VX_WEBCAST_POSTFIX);
  static inline const QString START_WEBCAST =
      QStringLiteral("startWebcast" VX_WEBCAST_POSTFIX);
  static inline const QString FINISH_WEBCAST =
      QStringLiteral("finishWebcast" VX_WEBCAST_POSTFIX);
  // Body: none, or true to also close the stream.
  static inline const QString STOP_VIDEO =
      QStringLiteral("stopVideo" VX_WEBCAST_POSTFIX);
  // Body: Boolean.
  static inline const QString UPDATE_LIVE_STREAM =
      QStringLiteral("updateLiveStream" VX_WEBCAST_POSTFIX);
  static inline const QString UPDATE_MEDIA_TYPE =
      QStringLiteral("updateMediaType" VX_WEBCAST_POSTFIX);
  static inline const QString STREAM_REFRESHING =
      QStringLiteral("stream_refreshing" VX_WEBCAST_POSTFIX);
  static inline const QString STREAM_REFRESHED =
      QStringLiteral("stream_refreshed" VX_WEBCAST_POSTFIX);
  static inline const QString STOP_ALL_STREAMS_ON_UNLOAD =
      QStringLiteral("stopAllStreamsOnUnload" VX_WEBCAST_POSTFIX);
  // Body: MediaPlayerNotificationPayload.
  static inline const QString MEDIA_PLAYER_CREATED =
      QStringLiteral("mediaPlayerCreated" VX_WEBCAST_POSTFIX);
  // Body: number, the target position in seconds.
  static inline const QString WEBCAST_SEEK_NOTIFICATION =
      QStringLiteral("webcastSeekNotification" VX_WEBCAST_POSTFIX);
  // Body: number, a webcast image id (0 for none).
  static inline const QString SET_AUDIO_IMAGE =
      QStringLiteral("setAudioImage" VX_WEBCAST_POSTFIX);
  // Body: number, the player volume.
  static inline const QString SET_VOLUME =
      QStringLiteral("setVolume" VX_WEBCAST_POSTFIX);
  // Body: true.
  static inline const QString TRY_IOS_VIDEO_AGAIN =
      QStringLiteral("TRY_IOS_VIDEO_AGAIN" VX_WEBCAST_POSTFIX);
  static inline const QString UPDATE_FLASH_PLAYER =
      QStringLiteral("update_flash_player" VX_WEBCAST_POSTFIX);
  static inline const QString UPDATE_WEBCAST_ELEMENTS_STATE =
      QStringLiteral("updateWebcastElementsState" VX_WEBCAST_POSTFIX);
  static inline const QString CALCULATE_VIDEO_VISIBILITY =
      QStringLiteral("CALCULATE_VIDEO_VISIBILITY" VX_WEBCAST_POSTFIX);
  static inline const QString CONTINUE_MULTICAST =
      QStringLiteral("continueMulticast" VX_WEBCAST_POSTFIX);
  // Body: none (the data is in the model).
  static inline const QString UPDATE_MULTICAST_DATA =
      QStringLiteral("updateMulticastData" VX_WEBCAST_POSTFIX);
  static inline const QString SET_INITIAL_TEMPLATE =
      QStringLiteral("setInitialTemplate" VX_WEBCAST_POSTFIX);
  // Body: Boolean: true for the post-webcast template, false for the
  // pre-webcast one.
  static inline const QString SET_PRE_POST_TEMPLATE =
      QStringLiteral("setPrePostTemplate" VX_WEBCAST_POSTFIX);
  // Body: none (the state is in the model).
  static inline const QString SET_SWITCH_STATE =
      QStringLiteral("setSwitchState" VX_WEBCAST_POSTFIX);
  // Body: Boolean, full screen on or off.
  static inline const QString FULLSCREEN =
      QStringLiteral("fullscreen" VX_WEBCAST_POSTFIX);
  static inline const QString UPDATE_PHONE_VIEW =
      QStringLiteral("UPDATE_PHONE_VIEW" VX_WEBCAST_POSTFIX);
  static inline const QString UPDATE_ACTIVITY_DISPLAY =
      QStringLiteral("update_activity_display" VX_WEBCAST_POSTFIX);
  // Body: ChangeDeliveryIndicationNotificationPayload.
  static inline const QString CHANGE_DELIVERY_INDICATION_VISIBILITY =
      QStringLiteral("changeDeliveryIndicationVisibility" VX_WEBCAST_POSTFIX);
  // Body: string, a media item type.
  static inline const QString CHANGE_AUDIO_ALERTS_VISIBILITY =
      QStringLiteral("changeAudioAlertsVisibility" VX_WEBCAST_POSTFIX);
  // Body: Boolean.
  static inline const QString CHANGE_DESKTOP_SHARE_ALERT_VISIBILITY =
      QStringLiteral("changeDesktopShareAlertVisibility" VX_WEBCAST_POSTFIX);
  // Body: Boolean.
  static inline const QString CHANGE_LIVE_DESKTOP_SHARE_VISIBILITY =
      QStringLiteral("changeLiveDesktopShareVisibility" VX_WEBCAST_POSTFIX);
  // Body: Boolean, true while the media type is paused.
  static inline const QString CHANGE_PAUSE_VISIBILITY =
      QStringLiteral("change_pause_visibility" VX_WEBCAST_POSTFIX);
  static inline const QString HIDE_SLIDES =
      QStringLiteral("hideSlides" VX_WEBCAST_POSTFIX);
  static inline const QString RESET_VIEW =
      QStringLiteral("RESET_VIEW" VX_WEBCAST_POSTFIX);
  static inline const QString TAKE_FOCUS =
      QStringLiteral("TAKE_FOCUS" VX_WEBCAST_POSTFIX);
  static inline const QString ENABLE_SUBS =
      QStringLiteral("enableSubs" VX_WEBCAST_POSTFIX);
  static inline const QString DISABLE_SUBS =
      QStringLiteral("disableSubs" VX_WEBCAST_POSTFIX);
  static inline const QString HIDE_SUBS =
      QStringLiteral("hideSubs" VX_WEBCAST_POSTFIX);
  // Body: the subtitle cue point's parameters.
  static inline const QString HANDLE_SUBTITLES_CUE_POINT =
      QStringLiteral("handleSubtitlesCuePoint" VX_WEBCAST_POSTFIX);
  static inline const QString SHOW_TWITTER =
      QStringLiteral("showTwitter" VX_WEBCAST_POSTFIX);
  static inline const QString HIDE_TWITTER =
      QStringLiteral("hideTwitter" VX_WEBCAST_POSTFIX);
  static inline const QString SHOW_YAMMER =
      QStringLiteral("showYammer" VX_WEBCAST_POSTFIX);
  static inline const QString HIDE_YAMMER =
      QStringLiteral("hideYammer" VX_WEBCAST_POSTFIX);
  // Body: the PopupNotificationPayload of the popup asked for.
  static inline const QString HIDE_MENU_AND_SHOW_POPUP =
      QStringLiteral("HIDE_MENU_AND_SHOW_POPUP" VX_WEBCAST_POSTFIX);
  // Body: true.
  static inline const QString USER_REFRESH =
      QStringLiteral("USER_REFRESH" VX_WEBCAST_POSTFIX);
  // Body: true.
  static inline const QString USER_LOGOUT =
      QStringLiteral("USER_LOGOUT" VX_WEBCAST_POSTFIX);
  static inline const QString SHOW_FORUM =
      QStringLiteral("showForum" VX_WEBCAST_POSTFIX);
  static inline const QString LOAD_FORUM_TABS =
      QStringLiteral("loadForumTabs" VX_WEBCAST_POSTFIX);
  static inline const QString FULL_WINDOW =
      QStringLiteral("full_window" VX_WEBCAST_POSTFIX);
  static inline const QString SET_BRANDING =
      QStringLiteral("setBranding" VX_WEBCAST_POSTFIX);
  static inline const QString LECTURE_INIT_DONE =
      QStringLiteral("LECTURE_INIT_DONE" VX_WEBCAST_POSTFIX);
  static inline const QString STREAM_GAP_DATA_READY =
      QStringLiteral("STREAM_GAP_DATA_READY" VX_WEBCAST_POSTFIX);
  static inline const QString MUTE_WEBCAST =
      QStringLiteral("mute_webcast" VX_WEBCAST_POSTFIX);
  static inline const QString SHOW_MENU =
      QStringLiteral("SHOW_MENU" VX_WEBCAST_POSTFIX);
  static inline const QString HIDE_MENU =
      QStringLiteral("HIDE_MENU" VX_WEBCAST_POSTFIX);
  static inline const QString SHOW_HELP =
      QStringLiteral("SHOW_HELP" VX_WEBCAST_POSTFIX);

  // Every value, for the checks that no two features share a name.
  static QStringList all();
};

class WebcastVideoNotificationNames {
public:
  static inline const QString PLUGIN_LOADED =
      QStringLiteral("PLUGIN_LOADED" VX_WEBCAST_VIDEO_POSTFIX);
  static inline const QString ON_CONTENT_DOUBLE_TAP =
      QStringLiteral("ON_CONTENT_DOUBLE_TAP" VX_WEBCAST_VIDEO_POSTFIX);
  static inline const QString YOUTUBE_PLAYER_STARTED =
      QStringLiteral("YOUTUBE_PLAYER_STARTED" VX_WEBCAST_VIDEO_POSTFIX);

  static QStringList all();
};

// The phone webcast view's switch event.
class UserEvent {
public:
  static inline const QString USER_SWITCH = QStringLiteral("USER_SWITCH");
};

} // namespace vx::attendee::webcast
