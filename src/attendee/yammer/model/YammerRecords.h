/*
 * Holds the records of a Yammer feed and the addresses they are requested from. A YammerSite
 * supplies the checked web root, and YammerPaths builds the service addresses on it. Records refer
 * to one another by text id rather than by pointer: a message or message list carries a
 * CacheManager pointer and asks that cache whenever a relation is wanted. Pictures work in a
 * similar way, since the address is stored as received and completed on reading. Numbers that
 * start as NOT_A_NUMBER have not been given a value yet.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <limits>
#include <memory>

namespace vx::attendee::yammer {

// A forward declaration is enough because the records only hold pointers to the cache; member
// functions that call into it need the full class and are defined in the source file.
class CacheManager;

// Marks a number as not given, which keeps it apart from a real 0. It compares unequal even to
// itself, so test with std::isnan, never with ==.
inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// The kinds of objects of the Yammer service.
struct YammerTypes {
    static inline const QString NETWORK_TYPE = QStringLiteral("network");
    static inline const QString BOT_TYPE = QStringLiteral("bot");
    static inline const QString GUIDE_TYPE = QStringLiteral("guide");
    // Compared exactly and case-sensitively with sender_type in YammerMessage::sender(); the
    // plural "users" below does not match there.
    static inline const QString USER_TYPE = QStringLiteral("user");
    static inline const QString USERS_TYPE = QStringLiteral("users");
    static inline const QString MESSAGE_TYPE = QStringLiteral("message");
    static inline const QString THREAD_TYPE = QStringLiteral("thread");
    static inline const QString TAG_TYPE = QStringLiteral("tag");
    static inline const QString WEB_TYPE = QStringLiteral("web");
    static inline const QString GROUP_TYPE = QStringLiteral("group");
    static inline const QString GROUPS_TYPE = QStringLiteral("groups");
    static inline const QString EMAIL_TYPE = QStringLiteral("email");
    static inline const QString TAB_TYPE = QStringLiteral("tab");
    static inline const QString UPDATE_TYPE = QStringLiteral("update");
    static inline const QString SYSTEM_TYPE = QStringLiteral("system");
};

struct YammerAttachmentTypes {
    static inline const QString FILE_TYPE = QStringLiteral("file");
    static inline const QString IMAGE_TYPE = QStringLiteral("image");
    static inline const QString MODULE_TYPE = QStringLiteral("ymodule");
};

struct YammerModuleTypes {
    static inline const QString POLL_TYPE = QStringLiteral("polls");
    static inline const QString EVENT_TYPE = QStringLiteral("events");
};

// The web root of the Yammer service, an https address ending in "/": a
// setting of the client context, VX_YAMMER_BASE_URL in the environment
// (anything but an https address gives the default).
struct YammerSite {
    // Empty in a default-constructed site. Assigning it directly skips the https check and the
    // closing "/" that fromEnvironment() and setBaseUrl() provide.
    QString baseUrl;
    // Reads the variable at the time of the call; a site already created does not follow later
    // changes of the environment.
    static YammerSite fromEnvironment();
    // Takes an https root, else the default.
    void setBaseUrl(const QString& url);
};

struct YammerURL {
    static inline const QString DEFAULT_BASE_URL = QStringLiteral("https://www.yammer.com/");
};

// The service's addresses on a web root (the site's, which the proxy reads
// from the client's context).
struct YammerPaths {
    // The base is kept exactly as given and paths are appended without a separator, so it has to
    // end in "/" already, as a YammerSite root made by fromEnvironment() or setBaseUrl() does.
    explicit YammerPaths(QString base) : _base(std::move(base)) {}
    QString BASE_URL() const { return _base; }
    QString API() const { return BASE_URL() + QStringLiteral("api/v1/"); }
    static inline const QString JSON = QStringLiteral(".json");
    QString ACCOUNT() const { return BASE_URL() + QStringLiteral("account/"); }
    QString OAUTH_REQUEST_TOKEN() const { return BASE_URL() + QStringLiteral("oauth/request_token"); }
    QString OAUTH_ACCESS_TOKEN() const { return BASE_URL() + QStringLiteral("oauth/access_token"); }
    QString OAUTH_AUTHORIZE() const { return BASE_URL() + QStringLiteral("oauth/authorize"); }
    QString OAUTH_WRAP_ACCESS_TOKEN() const { return BASE_URL() + QStringLiteral("oauth_wrap/access_token"); }
    QString NO_ACCESS() const { return BASE_URL() + QStringLiteral("home"); }
    QString NETWORKS() const { return API() + QStringLiteral("oauth/tokens.json"); }
    QString NETWORKS_CURRENT() const { return API() + QStringLiteral("networks/current.json"); }
    QString MESSAGES() const { return API() + QStringLiteral("messages/"); }
    QString DELETE() const { return API() + QStringLiteral("messages/"); }
    QString FAVORITES() const { return MESSAGES() + QStringLiteral("favorites_of/"); }
    QString LIKED() const { return MESSAGES() + QStringLiteral("liked_by/"); }
    // Besides its use suggested by the name, this is the address the test expects for reading the
    // feed when the feed id is NaN, that is, when no group is chosen.
    QString POST_MESSAGE() const { return API() + QStringLiteral("messages.json"); }
    QString INVITE() const { return API() + QStringLiteral("invitations.json"); }
    QString USERS() const { return API() + QStringLiteral("users/"); }
    QString USER_BY_EMAIL() const { return API() + QStringLiteral("users/by_email.json"); }
    // The sign-in test expects this address to be posted to with the new token, to learn which
    // network the account belongs to.
    QString CURRENT_USER() const { return USERS() + QStringLiteral("current.json"); }
    QString ALL_USERS() const { return API() + QStringLiteral("users.json"); }
    QString TAGS() const { return API() + QStringLiteral("tags/"); }
    QString FILES() const { return API() + QStringLiteral("files/"); }
    QString USER_LOG() const { return API() + QStringLiteral("user_log/"); }
    QString GROUPS() const { return API() + QStringLiteral("groups/"); }
    QString RELATIONSHIPS() const { return API() + QStringLiteral("relationships/"); }
    QString SUGGESTIONS() const { return API() + QStringLiteral("suggestions/"); }
    QString SUBSCRIPTIONS() const { return API() + QStringLiteral("subscriptions/"); }
    QString GROUP_MEMBERSHIPS() const { return API() + QStringLiteral("group_memberships.json"); }
    QString REQUESTS() const { return API() + QStringLiteral("requests.json"); }
    QString ALL_GROUPS() const { return API() + QStringLiteral("groups.json"); }
    QString SEARCH() const { return API() + QStringLiteral("search.json"); }
    QString TYPEAHEAD() const { return API() + QStringLiteral("autocomplete.json"); }
    // Path segments without a root, static because they do not depend on the site. They end in "/"
    // so that an id can follow directly.
    static inline const QString MESSAGES_FROM_USER = QStringLiteral("from_user/");
    static inline const QString MESSAGES_FROM_BOT = QStringLiteral("from_bot/");
    static inline const QString MESSAGES_RSS_FEEDS = QStringLiteral("rss_feeds/");
    static inline const QString MESSAGES_IN_THREAD = QStringLiteral("in_thread/");
    static inline const QString MESSAGES_IN_GROUP = QStringLiteral("in_group/");
    static inline const QString MESSAGES_TAGGED_WITH = QStringLiteral("tagged_with/");
    static inline const QString TO_USER = QStringLiteral("to_user/");

private:
    QString _base;
};

// A stored picture address as it is read: "" for none, an address with its
// scheme unchanged, "ttp(s)://" completed with "h", anything else behind the
// site's base address.
QString completeMugshot(const QString& stored, const QString& siteBase);

struct YammerLikedByNames {
    QString full_name;
    QString permalink;
};
struct YammerPhone {
    QString type;
    QString number;
};
struct YammerEmail {
    QString type;
    QString address;
};
struct YammerIM {
    QString provider;
    QString username;
};

struct YammerGroup {
    QString id, name, full_name, description, type, url, web_url, privacy;
    double members = NOT_A_NUMBER;
    double updates = NOT_A_NUMBER;
    // Kept as received, possibly without a scheme or host; use mugshot_url() for an address that
    // can be loaded.
    QString mugshot_url_stored;
    // The site's base address when the record was read, given by the parser.
    QString site_base;
    QString mugshot_url() const { return completeMugshot(mugshot_url_stored, site_base); }
};

struct YammerThread {
    // A number here, while YammerMessage::thread_id is text. CacheManager::addThread turns it into
    // plain digits for its key, and files a thread whose id is still NaN under the empty string.
    double id = NOT_A_NUMBER;
    QString thread_starter_id, web_url, url, lastest_reply_id;
    // Starts as the moment the record is created, in UTC, and so is always a valid time; it cannot
    // show by itself that no time was given. The same holds for first_reply_at and
    // YammerMessage::created_at.
    QDateTime lastest_reply_at = QDateTime::currentDateTimeUtc();
    QString first_reply_id;
    QDateTime first_reply_at = QDateTime::currentDateTimeUtc();
    double updates = NOT_A_NUMBER;
    QString type = YammerTypes::THREAD_TYPE;
};

struct YammerTag {
    QString id, type, name, url, data_url, followers;
};

struct YammerSubscription {
    QString id, type, full_name, web_url, job_title, name, url;
    double followers = NOT_A_NUMBER, following = NOT_A_NUMBER, updates = NOT_A_NUMBER;
    QString mugshot_url_stored;
    // The site's base address when the record was read, given by the parser.
    QString site_base;
    QString mugshot_url() const { return completeMugshot(mugshot_url_stored, site_base); }
};

struct YammerTab {
    QString name, url, type, select_name, ordering_index;
    bool is_private = false;
    QString group_id, feed_description;
};

struct YammerAttachment {
    double id = NOT_A_NUMBER;
    QString type, moduleType, name, icon, web_url, url, thumbnail_url;
    double size = NOT_A_NUMBER;
    // Decided by type alone, as is is_file(); an attachment of any other type, such as "ymodule",
    // is neither.
    bool is_image() const { return type == YammerAttachmentTypes::IMAGE_TYPE; }
    bool is_file() const { return type == YammerAttachmentTypes::FILE_TYPE; }
    // Polls and events are told apart by moduleType, and type is not consulted, so whoever fills
    // the record has to set both fields.
    bool is_poll() const { return moduleType == YammerModuleTypes::POLL_TYPE; }
    bool is_event() const { return moduleType == YammerModuleTypes::EVENT_TYPE; }
};

struct YammerUser {
    QString id, type, url, web_url, name, full_name;
    double network_id = NOT_A_NUMBER;
    QString network_name;
    QStringList network_domains;
    QString hire_date, birth_date, job_title, kids_names, significant_other, location, state;
    QList<YammerEmail> email_addresses;
    QList<YammerIM> im;
    QList<YammerPhone> phone_numbers;
    double followers = NOT_A_NUMBER, following = NOT_A_NUMBER, updates = NOT_A_NUMBER;
    QString mugshot_url_stored;
    // The site's base address when the record was read, given by the parser.
    QString site_base;
    QString mugshot_url() const { return completeMugshot(mugshot_url_stored, site_base); }
    // Lets a YammerCurrentUser be deleted through a YammerUser pointer and makes dynamic casts to
    // it possible. Declaring it also removes the implicit move operations, so moving a user copies
    // its fields.
    virtual ~YammerUser() = default;
};

// Adds to a plain user what concerns the signed-in account. It can stand wherever a shared
// YammerUser is expected, but assigning it to a YammerUser by value drops these extra fields.
struct YammerCurrentUser : YammerUser {
    QList<YammerTab> tabs;
    QList<YammerSubscription> subscriptions;
    QList<std::shared_ptr<YammerGroup>> group_memberships;
    QVariantList user_subscription_ids, tag_subscription_ids, group_membership_ids;
    bool enter_does_not_submit_messages = false;
    bool absolute_timestmaps = false;
    bool show_full_names = true;
    bool allow_attachments = true;
    QString message_prompt;
};

// One post of the feed. Its sender, thread, group and recipients are held as ids and resolved
// through the cache on demand, so a relation can be null now and found once its record has been
// added.
struct YammerMessage {
    QString id;
    QString type = YammerTypes::MESSAGE_TYPE;
    QString message_type = YammerTypes::UPDATE_TYPE;
    QString web_url, url, body_plain, body_parsed, body_rich, sender_id, sender_type, client_url, client_type,
        thread_id, group_id, reply_to_id, direct_to_id;
    // Starts at 0, not NOT_A_NUMBER as the counts of groups and users do, so it can be shown or
    // added up without a NaN check.
    double liked_by_count = 0;
    bool system_message = false;
    bool is_liked = false;
    bool is_favorite = false;
    QString display_time;
    bool truncate = true;
    QString title;
    QDateTime created_at = QDateTime::currentDateTimeUtc();
    QList<YammerLikedByNames> liked_by_names;
    QList<YammerAttachment> attachments;

    // The cache its relations are looked up in, each time: its parser's.
    const CacheManager* cache = nullptr;
    // The cache pointer is not owned and is copied along with the message, so the cache must
    // outlive the messages that refer to it. With no cache set, the five lookups return null.
    std::shared_ptr<YammerUser> sender() const;
    std::shared_ptr<YammerMessage> recipient_message() const;
    std::shared_ptr<YammerThread> thread() const;
    std::shared_ptr<YammerGroup> group() const;
    std::shared_ptr<YammerUser> direct_recipient() const;
};
using YammerMessagePtr = std::shared_ptr<YammerMessage>;

// One page of the feed together with the state sent beside it. The initial values matter: a page
// without "meta" is read with them, as the polling test describes.
struct YammerMessageList {
    QString id, type;
    QVariantList followed_user_ids, liked_message_ids, favorite_message_ids;
    bool threaded_extended = false;
    bool show_billing_banner = false;
    QString current_user_id, last_seen_message_id;
    bool older_available = false;
    double requested_poll_interval = 60;
    double unseen_message_count_following = NOT_A_NUMBER;
    double unseen_message_count_received = NOT_A_NUMBER;
    // Ids only, in display order; the messages themselves stay in the cache, so flushing it leaves
    // this list with ids it can no longer resolve.
    QStringList messages;
    // The cache its messages are looked up in: its parser's.
    const CacheManager* cache = nullptr;

    // Asks the cache directly without checking that the id is in `messages`, so a cached message
    // from another page can be returned as well.
    YammerMessagePtr getMessage(const QString& id) const;
    // The cached messages of `messages`, in order; none for an id not cached.
    QList<YammerMessagePtr> getMessages() const;
};

} // namespace vx::attendee::yammer
