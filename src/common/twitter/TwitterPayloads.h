#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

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

} // namespace vx::common::twitter
