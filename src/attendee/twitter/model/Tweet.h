#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vx::attendee::twitter {

// One tweet of the roll as the rows show it; filled once by the proxy before
// it joins the list.
struct Tweet {
    // Makes the markup of a text: its addresses, mentions and hashtags linked.
    using Linker = std::function<QString(const QString& text)>;

    // The text as markup, its links' targets written "event:" + address;
    // made from the content when first asked, if the proxy left it to the
    // linker: a roll of thousands links only the tweets that show.
    const QString& markup();

    QString title; // the markup once made (or as given)
    std::shared_ptr<const Linker> linker;
    QString author;
    QString authorURL;
    QString content; // the text as received
    QString image; // the author's picture (secure address)
    QString link; // the posting client, as received
    QString time; // the age text when the list was built
};

using TweetPtr = std::shared_ptr<Tweet>;

// The age of a tweet as a short English text, against `nowMs` (milliseconds
// since 1970, UTC). Reads "2008-08-27T13:08:45Z" and Twitter's
// "Wed Aug 27 13:08:45 +0000 2008" as UTC (the offset is not applied).
class TweetTime {
public:
    static QString returnTweetAge(const QString& createdAt, qint64 nowMs);
};

} // namespace vx::attendee::twitter
