#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// The feature's names join the short name and the class path without "_".
#define VX_TWITTER_POSTFIX "com.kestrova.attendee.twitter.TwitterNotificationNames"

namespace vx::common::twitter {

// Body of CREATE_TWITTER: the lounge's placed view and the roll's hashtag.
struct CreateTwitterPayload {
    QPointer<QWidget> twitterView;
    QString hashTag;
};

// Body of OPEN_TWEET_POPUP_FOR_MOBILE: the compose popup's first text (the
// hashtag and a blank) and the key of the roll that asks for it.
struct MobileTweetPayload {
    MobileTweetPayload(QString key, QString text) : data(std::move(text)), pk(std::move(key)) {}
    QString data;
    QString pk;
};

class TwitterNotificationNames {
public:
    // No body: the webcast's social panel closed while it showed Twitter.
    static inline const QString TWITTER_HIDDEN = QStringLiteral("twitter_hidden" VX_TWITTER_POSTFIX);
    // Body: the hashtag (QString); opens the hashtag roll popup.
    static inline const QString SHOW_TWITTER_POPUP = QStringLiteral("show_twitter_popup" VX_TWITTER_POSTFIX);
    // No body: a search answer was read.
    static inline const QString TWITS_UPDATED = QStringLiteral("twits_updated" VX_TWITTER_POSTFIX);
    // Body: std::shared_ptr<CreateTwitterPayload>.
    static inline const QString CREATE_TWITTER = QStringLiteral("create_twitter" VX_TWITTER_POSTFIX);
    // No body: the third failed search in a row.
    static inline const QString TWITTER_CONNECTION_PROBLEM =
        QStringLiteral("twitter_connection_problem" VX_TWITTER_POSTFIX);
    // Body: std::shared_ptr<MobileTweetPayload>.
    static inline const QString OPEN_TWEET_POPUP_FOR_MOBILE =
        QStringLiteral("OPEN_TWEET_POPUP_FOR_MOBILE" VX_TWITTER_POSTFIX);
    // Body: the text to post (QString); always sent with the roll's key appended.
    static inline const QString TWEET_FROM_POPUP_MOBILE = QStringLiteral("TWEET_FROM_POPUP_MOBILE" VX_TWITTER_POSTFIX);
};

} // namespace vx::common::twitter

#undef VX_TWITTER_POSTFIX
