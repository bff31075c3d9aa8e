/*
 * Holds the names by which the roll views, the tweet box and their listeners agree on events and
 * view states. Event names share one suffix, which keeps a general word such as "cancel" distinct
 * from the same word raised elsewhere; state names are plain. Listeners match the whole string, so
 * both sides must use these constants.
 */
#pragma once

#include <QString>

// Joined to each event word as an adjacent string literal at compile time, and undefined at the
// end so includers don't inherit the macro.
#define VX_TWITTER_CONSTANTS_POSTFIX "_com.kestrova.attendee.twitter.view.TwitterConstants"

namespace vx::attendee::twitter {

// The roll views' events and states.
class TwitterConstants {
public:
    static inline const QString LOGIN = QStringLiteral("login" VX_TWITTER_CONSTANTS_POSTFIX);
    static inline const QString LOGOUT = QStringLiteral("logout" VX_TWITTER_CONSTANTS_POSTFIX);
    static inline const QString RELOGIN = QStringLiteral("relogin" VX_TWITTER_CONSTANTS_POSTFIX);
    static inline const QString FOCUSIN = QStringLiteral("focusin" VX_TWITTER_CONSTANTS_POSTFIX);
    static inline const QString FOCUSOUT = QStringLiteral("focusout" VX_TWITTER_CONSTANTS_POSTFIX);
    static inline const QString CANCEL = QStringLiteral("cancel" VX_TWITTER_CONSTANTS_POSTFIX);
    static inline const QString TWEET = QStringLiteral("tweet" VX_TWITTER_CONSTANTS_POSTFIX);
    static inline const QString CLOSE_VIEW = QStringLiteral("close_view" VX_TWITTER_CONSTANTS_POSTFIX);
    static inline const QString OPEN_TEXT_INPUT = QStringLiteral("open_text_input" VX_TWITTER_CONSTANTS_POSTFIX);

    // Values for setCurrentState() and currentState(), not event types.
    static inline const QString PRE_LOGIN_STATE = QStringLiteral("preLogin");
    static inline const QString LOGGED_IN_STATE = QStringLiteral("loggedIn");
    static inline const QString LOGGED_IN_AND_OPEN_STATE = QStringLiteral("loggedInAndOpen");
    static inline const QString THANK_YOU_STATE = QStringLiteral("thankYou");
    static inline const QString LOGGED_IN_STATES = QStringLiteral("loggedInStates");
};

} // namespace vx::attendee::twitter

#undef VX_TWITTER_CONSTANTS_POSTFIX
