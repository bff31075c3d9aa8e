#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#define VX_TWITTER_POSTFIX "_com.kestrova.common.twitter.TwitterNotificationNames"

namespace vx::common::twitter {

struct CreateTwitterPayload {
    QPointer<QWidget> twitterView;
    QString hashTag;
};

class TwitterNotificationNames {
public:
    // Body: std::shared_ptr<CreateTwitterPayload>.
    static inline const QString CREATE_TWITTER = QStringLiteral("create_twitter" VX_TWITTER_POSTFIX);
    // Body: the hashtag (QString); opens the hashtag roll popup. Its class path
    // follows the short name without "_".
    static inline const QString SHOW_TWITTER_POPUP =
        QStringLiteral("show_twitter_popupcom.kestrova.attendee.twitter.TwitterNotificationNames");
};

} // namespace vx::common::twitter
