/*
 * Lists the names of each side panel class for the duplicate check. The lists are kept by hand, so
 * a new constant must be added here to be covered. POSTFIX is left out, as it is only a part of
 * names.
 */
#include "WebcastSidePanelNotificationNames.h"

namespace vx::attendee::webcast {

QStringList WebcastQnaNotificationNames::all() {
  return {SHOW_QNA,    HIDE_QNA,      SHOW_ANSWER,
          POSTS_UPDATED, CLEAR_POSTS, PREVIOUS_POSTS_UPDATED};
}

QStringList WebcastSlidesNotificationNames::all() {
  return {LOAD_SLIDE, WEBCAST_SLIDE_FORBIDDEN, SLIDE_LOADED_RATIO,
          FIRST_SLIDE_LOADED, SLIDE_LOADED};
}

QStringList WebcastOperatorAssistNotificationNames::all() {
  return {SHOW_INFO};
}

QStringList ControlBarNotificationNames::all() {
  return {PLAY_PAUSE_CLICK, UPDATE_CONTROLS, UPDATE_USER_MENU,
          UPDATE_TOGGLE_BUTTONS, UPDATE_WEBCAST_RESTARTING_INDICATION};
}

} // namespace vx::attendee::webcast
