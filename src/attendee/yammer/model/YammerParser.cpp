/*
 * Turns Yammer's JSON answers into records. A page of messages is read in two passes: first its
 * meta data and message ids, then the referenced records and the messages themselves, which go
 * into the cache by id. The current user is built on its own, with tabs, subscriptions and group
 * memberships, and touches no cache. Small readers at the top convert single values without
 * throwing, while the factories throw YammerParseError when a needed object is missing. Single
 * messages and group memberships are the exceptions: their failures are caught and the rest of the
 * answer is still read.
 */
#include "attendee/yammer/model/YammerParser.h"

#include "attendee/yammer/model/CacheManager.h"

#include <cmath>

namespace vx::attendee::yammer {

namespace {

// Whole numbers (ids) as decimal digits; texts as they are.
QString textOf(const QJsonValue& v)
{
    // The limit is 2 to the power of 53, below which a double holds each whole number exactly. So
    // 12345 becomes "12345" without an exponent, and 1.5 takes the other branch and becomes "1.5".
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (std::floor(d) == d && std::abs(d) < 9.007199254740992e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Null, undefined, arrays and objects give empty text, which callers see as a missing value.
    return {};
}

// Takes numbers as they are and also numbers written as text, so "42" gives 42. Text that does not
// parse, empty text, booleans and missing values give NOT_A_NUMBER instead of 0, so an unknown
// count stays distinct from a count of zero.
double numberOf(const QJsonValue& v)
{
    if (v.isDouble())
        return v.toDouble();
    if (v.isString()) {
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        return ok ? d : NOT_A_NUMBER;
    }
    return NOT_A_NUMBER;
}

// Only the text "true" is true.
bool flagOf(const QJsonValue& v) { return v.isString() && v.toString() == QLatin1String("true"); }

// Present and neither null, false, zero, not-a-number nor empty text.
bool present(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return false;
    case QJsonValue::Bool:
        return v.toBool();
    case QJsonValue::Double:
        return v.toDouble() != 0 && !std::isnan(v.toDouble());
    case QJsonValue::String:
        return !v.toString().isEmpty();
    // Arrays and objects count as present even when they are empty.
    default:
        return true;
    }
}

// Overwrites the field only when the value is present, so null, 0, false and "" leave the record's
// default in place. An object or array does count as present and sets the field to empty text.
void copyText(const QJsonObject& o, const char* key, QString& field)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (present(v))
        field = textOf(v);
}

// A numeric 0 is not present and keeps the field's default, whereas the text "0" is present and
// stores 0. Text that is no number stores NOT_A_NUMBER.
void copyNumber(const QJsonObject& o, const char* key, double& field)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (present(v))
        field = numberOf(v);
}

void copyFlag(const QJsonObject& o, const char* key, bool& field)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (present(v))
        field = flagOf(v);
}

// Yammer writes "2026/12/29 10:00:00 +0000"; ISO dates are taken too.
QDateTime dateOf(const QJsonValue& v)
{
    // A missing value becomes empty text here, fails both formats and comes back as an invalid
    // QDateTime, not as an error.
    const QString text = textOf(v);
    QDateTime d = QDateTime::fromString(text, Qt::ISODateWithMs);
    // The first 19 characters are the date and time without the zone, so the pattern needs no part
    // for the offset.
    if (!d.isValid())
        d = QDateTime::fromString(text.left(19), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    // In Yammer's form the blank is at index 19, the sign at 20 and the four digits at 21 to 24,
    // which makes 25 characters. Shorter text fails the size test first, so the index reads stay
    // in range.
    if (d.isValid() && text.size() >= 25 && text.at(19) == u' ') {
        bool ok = false;
        const int offset = text.mid(21, 4).toInt(&ok);
        if (ok) {
            // The digits are hours and minutes, not a plain number: "+0530" gives 530, then 5 *
            // 3600 + 30 * 60 = 19800 seconds. The offset is attached to the date and time as read;
            // the clock reading is not shifted.
            const int seconds = (offset / 100) * 3600 + (offset % 100) * 60;
            d.setOffsetFromUtc(text.at(20) == u'-' ? -seconds : seconds);
        }
    }
    return d;
}

// Used where a missing or wrongly typed object has to stop the parsing. QJsonValue::toObject()
// alone would return an empty object and hide the problem. The text in what names the culprit in
// the error.
QJsonObject objectOf(const QJsonValue& v, const char* what)
{
    if (!v.isObject())
        throw std::runtime_error(std::string(what) + " is not an object");
    return v.toObject();
}

QString causeOf(const std::exception& e) { return QString::fromUtf8(e.what()); }

// Runs f and returns its result. A std::exception from it is thrown again as a YammerParseError
// that starts with the prefix, so the message tells which part of the answer failed.
template <typename F>
auto wrapped(const char* prefix, F&& f)
{
    try {
        return f();
    } catch (const std::exception& e) {
        throw YammerParseError::wrap(QLatin1String(prefix), causeOf(e));
    }
}

// Looks for an id in one of the meta lists, whose entries may be numbers or texts. Doubles go
// through textOf so that they are written in the same way as the message's own id; the variant's
// own text could use an exponent for a large id and never match.
bool listHas(const QVariantList& ids, const QString& id)
{
    for (const QVariant& v : ids) {
        const QString text = v.typeId() == QMetaType::Double ? textOf(QJsonValue(v.toDouble())) : v.toString();
        if (text == id)
            return true;
    }
    return false;
}

// Applies read to each entry in order. A value that is missing or not an array gives an empty
// list. If read throws, the partly filled list is lost and the caller's field keeps its former
// value.
template <typename T, typename F>
QList<T> listOf(const QJsonValue& v, F&& read)
{
    QList<T> out;
    for (const QJsonValue& entry : v.toArray())
        out << read(entry);
    return out;
}

// Shared by ordinary users, bots and the current user; the current flag only decides whether
// network_domains is read. Fields are filled in order, so an error in a contact list leaves the
// location, state and stats after it unread.
void fillUser(YammerUser& u, const QJsonObject& o, bool current)
{
    copyText(o, "id", u.id);
    copyText(o, "type", u.type);
    copyText(o, "url", u.url);
    copyText(o, "web_url", u.web_url);
    copyText(o, "mugshot_url", u.mugshot_url_stored);
    copyText(o, "name", u.name);
    copyText(o, "full_name", u.full_name);
    copyNumber(o, "network_id", u.network_id);
    copyText(o, "network_name", u.network_name);
    if (current && present(o.value(QLatin1String("network_domains"))))
        u.network_domains = listOf<QString>(o.value(QLatin1String("network_domains")), textOf);
    copyText(o, "birth_date", u.birth_date);
    copyText(o, "hire_date", u.hire_date);
    copyText(o, "job_title", u.job_title);
    copyText(o, "kids_names", u.kids_names);
    copyText(o, "significant_other", u.significant_other);
    // Each contact list has its own prefix, so an error tells phone numbers, messaging names and
    // mail addresses apart. One entry that is not an object fails its whole list, and with it the
    // user.
    if (present(o.value(QLatin1String("contact")))) {
        const QJsonObject contact = o.value(QLatin1String("contact")).toObject();
        if (contact.contains(QLatin1String("phone_numbers")))
            u.phone_numbers = wrapped("Exception parsing user phone numbers: ", [&] {
                return listOf<YammerPhone>(contact.value(QLatin1String("phone_numbers")), [](const QJsonValue& e) {
                    const QJsonObject p = objectOf(e, "a phone number");
                    return YammerPhone{textOf(p.value(QLatin1String("type"))), textOf(p.value(QLatin1String("number")))};
                });
            });
        if (contact.contains(QLatin1String("im")))
            u.im = wrapped("Exception parsing user im names: ", [&] {
                return listOf<YammerIM>(contact.value(QLatin1String("im")), [](const QJsonValue& e) {
                    const QJsonObject p = objectOf(e, "a messaging name");
                    return YammerIM{textOf(p.value(QLatin1String("provider"))), textOf(p.value(QLatin1String("username")))};
                });
            });
        if (contact.contains(QLatin1String("email_addresses")))
            u.email_addresses = wrapped("Exception parsing user email: ", [&] {
                return listOf<YammerEmail>(contact.value(QLatin1String("email_addresses")), [](const QJsonValue& e) {
                    const QJsonObject p = objectOf(e, "a mail address");
                    return YammerEmail{textOf(p.value(QLatin1String("type"))), textOf(p.value(QLatin1String("address")))};
                });
            });
    }
    copyText(o, "location", u.location);
    copyText(o, "state", u.state);
    // Once stats is present its three counts are set without a presence test: a 0 is stored as 0,
    // and a missing count becomes NOT_A_NUMBER instead of keeping the default.
    if (present(o.value(QLatin1String("stats")))) {
        const QJsonObject stats = o.value(QLatin1String("stats")).toObject();
        u.followers = numberOf(stats.value(QLatin1String("followers")));
        u.following = numberOf(stats.value(QLatin1String("following")));
        u.updates = numberOf(stats.value(QLatin1String("updates")));
    }
}

} // namespace

namespace {
// A record with pictures, given the site's base its addresses complete with.
template <typename T>
std::shared_ptr<T> stamped(std::shared_ptr<T> record, const QString& siteBase)
{
    // Changes the record in place and returns the same pointer, so the call can stand inside the
    // cache's add calls.
    record->site_base = siteBase;
    return record;
}
} // namespace

// Puts the cause on a second line. A thread without stats reads "Exception parsing thread: ", then
// on the next line "Error: the thread has no stats".
YammerParseError YammerParseError::wrap(const QString& prefix, const QString& cause)
{
    return YammerParseError((prefix + QStringLiteral("\nError: ") + cause).toStdString());
}

// Reads the page's meta data and the order of its messages, but builds no message. The list holds
// ids only; parseMessages puts the matching records in the cache.
YammerMessageList YammerFactory::messageList(const QJsonValue& answer)
{
    return wrapped("Exception parsing messagelist: ", [&] {
        const QJsonObject o = objectOf(answer, "the answer");
        YammerMessageList list;
        // A page without "meta" keeps the defaults.
        if (o.contains(QLatin1String("meta"))) {
            // When meta is there, its missing keys do replace the defaults: texts become empty,
            // numbers NOT_A_NUMBER and lists empty.
            const QJsonObject meta = o.value(QLatin1String("meta")).toObject();
            list.current_user_id = textOf(meta.value(QLatin1String("current_user_id")));
            list.unseen_message_count_following = numberOf(meta.value(QLatin1String("unseen_message_count_following")));
            list.unseen_message_count_received = numberOf(meta.value(QLatin1String("unseen_message_count_received")));
            list.requested_poll_interval = numberOf(meta.value(QLatin1String("requested_poll_interval")));
            list.last_seen_message_id = textOf(meta.value(QLatin1String("last_seen_message_id")));
            list.older_available = flagOf(meta.value(QLatin1String("older_available")));
            list.show_billing_banner = flagOf(meta.value(QLatin1String("show_billing_banner")));
            // The ids stay variants as they came; listHas brings them to text when a message is
            // compared.
            list.favorite_message_ids = meta.value(QLatin1String("favorite_message_ids")).toArray().toVariantList();
            list.liked_message_ids = meta.value(QLatin1String("liked_message_ids")).toArray().toVariantList();
            list.followed_user_ids = meta.value(QLatin1String("followed_user_ids")).toArray().toVariantList();
        }
        // Ids keep the page's order. An entry without an id, or one that is no object, still adds
        // an empty text, so the list is as long as the page's array.
        if (o.contains(QLatin1String("messages")))
            for (const QJsonValue& m : o.value(QLatin1String("messages")).toArray())
                list.messages << textOf(m.toObject().value(QLatin1String("id")));
        return list;
    });
}

// Assigns each field directly, unlike fillUser: a missing key gives empty text and an id of 0
// becomes "0". parseCurrentUser counts on the empty id to recognise a group it must leave out.
std::shared_ptr<YammerGroup> YammerFactory::group(const QJsonValue& entry)
{
    return wrapped("Exception parsing group: ", [&] {
        const QJsonObject o = objectOf(entry, "a group");
        auto g = std::make_shared<YammerGroup>();
        g->id = textOf(o.value(QLatin1String("id")));
        g->type = textOf(o.value(QLatin1String("type")));
        g->name = textOf(o.value(QLatin1String("name")));
        g->full_name = textOf(o.value(QLatin1String("full_name")));
        g->mugshot_url_stored = textOf(o.value(QLatin1String("mugshot_url")));
        g->url = textOf(o.value(QLatin1String("url")));
        g->web_url = textOf(o.value(QLatin1String("web_url")));
        g->description = textOf(o.value(QLatin1String("description")));
        g->privacy = textOf(o.value(QLatin1String("privacy")));
        if (o.contains(QLatin1String("stats"))) {
            const QJsonObject stats = o.value(QLatin1String("stats")).toObject();
            g->members = numberOf(stats.value(QLatin1String("members")));
            g->updates = numberOf(stats.value(QLatin1String("updates")));
        }
        return g;
    });
}

std::shared_ptr<YammerThread> YammerFactory::thread(const QJsonValue& entry)
{
    return wrapped("Exception parsing thread: ", [&] {
        const QJsonObject o = objectOf(entry, "a thread");
        // Stats are required here, while a group or subscription may come without them. The latest
        // reply's id and the update count are read from them.
        if (!o.value(QLatin1String("stats")).isObject())
            throw std::runtime_error("the thread has no stats");
        const QJsonObject stats = o.value(QLatin1String("stats")).toObject();
        auto t = std::make_shared<YammerThread>();
        // A thread's id is kept as a number, where groups, tags and users keep theirs as text.
        t->id = numberOf(o.value(QLatin1String("id")));
        t->thread_starter_id = textOf(o.value(QLatin1String("thread_starter_id")));
        t->url = textOf(o.value(QLatin1String("url")));
        t->web_url = textOf(o.value(QLatin1String("web_url")));
        t->lastest_reply_id = textOf(stats.value(QLatin1String("latest_reply_id")));
        t->lastest_reply_at = dateOf(o.value(QLatin1String("lastest_reply_at")));
        t->first_reply_id = textOf(o.value(QLatin1String("first_reply_id")));
        t->first_reply_at = dateOf(o.value(QLatin1String("first_reply_at")));
        t->updates = numberOf(stats.value(QLatin1String("updates")));
        return t;
    });
}

std::shared_ptr<YammerTag> YammerFactory::tag(const QJsonValue& entry)
{
    return wrapped("Exception parsing tag: ", [&] {
        const QJsonObject o = objectOf(entry, "a tag");
        auto t = std::make_shared<YammerTag>();
        t->name = textOf(o.value(QLatin1String("name")));
        t->id = textOf(o.value(QLatin1String("id")));
        // The type is set from the constant and not read from the entry.
        t->type = YammerTypes::TAG_TYPE;
        // The two addresses change places compared with groups and threads: url takes the entry's
        // "web_url", and data_url takes its "url".
        t->url = textOf(o.value(QLatin1String("web_url")));
        t->data_url = textOf(o.value(QLatin1String("url")));
        t->followers = textOf(o.value(QLatin1String("followers")));
        return t;
    });
}

YammerTab YammerFactory::tab(const QJsonValue& entry)
{
    return wrapped("Exception parsing tab: ", [&] {
        const QJsonObject o = objectOf(entry, "a tab");
        YammerTab t;
        t.type = textOf(o.value(QLatin1String("type")));
        t.name = textOf(o.value(QLatin1String("name")));
        t.url = textOf(o.value(QLatin1String("url")));
        t.ordering_index = textOf(o.value(QLatin1String("ordering_index")));
        t.select_name = textOf(o.value(QLatin1String("select_name")));
        t.group_id = textOf(o.value(QLatin1String("group_id")));
        t.feed_description = textOf(o.value(QLatin1String("feed_description")));
        // The key is a C++ keyword, so the field needs another name.
        t.is_private = flagOf(o.value(QLatin1String("private")));
        return t;
    });
}

// The record leaves here without its site base; parseCurrentUser sets that afterwards on each
// subscription in the user's list.
YammerSubscription YammerFactory::subscription(const QJsonValue& entry)
{
    return wrapped("Exception parsing subscription: ", [&] {
        const QJsonObject o = objectOf(entry, "a subscription");
        YammerSubscription s;
        s.id = textOf(o.value(QLatin1String("id")));
        s.name = textOf(o.value(QLatin1String("name")));
        s.web_url = textOf(o.value(QLatin1String("web_url")));
        s.job_title = textOf(o.value(QLatin1String("job_title")));
        s.mugshot_url_stored = textOf(o.value(QLatin1String("mugshot_url")));
        s.url = textOf(o.value(QLatin1String("url")));
        s.type = textOf(o.value(QLatin1String("type")));
        s.full_name = textOf(o.value(QLatin1String("full_name")));
        if (o.contains(QLatin1String("stats"))) {
            const QJsonObject stats = o.value(QLatin1String("stats")).toObject();
            s.followers = numberOf(stats.value(QLatin1String("followers")));
            s.following = numberOf(stats.value(QLatin1String("following")));
            s.updates = numberOf(stats.value(QLatin1String("updates")));
        }
        return s;
    });
}

YammerAttachment YammerFactory::attachment(const QJsonValue& entry)
{
    return wrapped("Exception parsing attachment: ", [&] {
        const QJsonObject o = objectOf(entry, "an attachment");
        YammerAttachment a;
        a.id = numberOf(o.value(QLatin1String("id")));
        a.type = textOf(o.value(QLatin1String("type")));
        a.name = textOf(o.value(QLatin1String("name")));
        a.size = numberOf(o.value(QLatin1String("size")));
        a.web_url = textOf(o.value(QLatin1String("web_url")));
        a.icon = textOf(o.value(QLatin1String("small_icon_url")));
        // The type decides which nested object supplies the remaining fields, and that object must
        // exist. An image entry without "image" throws, while an entry of some other type passes
        // with just the common fields.
        if (a.type == YammerAttachmentTypes::IMAGE_TYPE) {
            const QJsonObject image = objectOf(o.value(QLatin1String("image")), "the image");
            a.thumbnail_url = textOf(image.value(QLatin1String("thumbnail_url")));
            a.url = textOf(image.value(QLatin1String("url")));
        } else if (a.type == YammerAttachmentTypes::FILE_TYPE) {
            a.url = textOf(objectOf(o.value(QLatin1String("file")), "the file").value(QLatin1String("url")));
        } else if (a.type == YammerAttachmentTypes::MODULE_TYPE) {
            a.moduleType = textOf(objectOf(o.value(QLatin1String("ymodule")), "the module").value(QLatin1String("app_id")));
        }
        return a;
    });
}

// Serves users and bots alike; parseMessages picks the cache table by the reference's type.
std::shared_ptr<YammerUser> YammerUserFactory::createUser(const QJsonValue& entry)
{
    return wrapped("Exception parsing user: ", [&] {
        auto u = std::make_shared<YammerUser>();
        fillUser(*u, objectOf(entry, "a user"), false);
        return u;
    });
}

// Works in two steps: the fields shared with other users first, then preferences and subscriptions
// under this method's own error prefix. An error in either step means that no user is returned.
std::shared_ptr<YammerCurrentUser> YammerUserFactory::createCurrentUser(const QJsonValue& answer)
{
    if (!answer.isObject())
        throw YammerParseError::wrap(QStringLiteral("Exception parsing current user: "),
                                     QStringLiteral("the answer is not an object"));
    const QJsonObject o = answer.toObject();
    auto u = std::make_shared<YammerCurrentUser>();
    // A failing contact list raises its own error here, unwrapped.
    fillUser(*u, o, true);
    wrapped("Exception parsing current user: ", [&] {
        if (o.contains(QLatin1String("web_preferences"))) {
            const QJsonObject prefs = objectOf(o.value(QLatin1String("web_preferences")), "web_preferences");
            // Preferences may be missing altogether, but once they are there they must contain
            // network_settings as an object, or the whole user fails.
            const QJsonObject network = objectOf(prefs.value(QLatin1String("network_settings")), "network_settings");
            u->enter_does_not_submit_messages = flagOf(prefs.value(QLatin1String("enter_does_not_submit")));
            u->show_full_names = flagOf(prefs.value(QLatin1String("show_full_names")));
            u->absolute_timestmaps = flagOf(prefs.value(QLatin1String("absolute_timestmaps")));
            u->allow_attachments = flagOf(network.value(QLatin1String("allow_attachments")));
            u->message_prompt = textOf(network.value(QLatin1String("message_prompt")));
            if (prefs.contains(QLatin1String("home_tabs")))
                u->tabs = wrapped("Exception parsing im user tabs: ", [&] {
                    return listOf<YammerTab>(prefs.value(QLatin1String("home_tabs")), YammerFactory::tab);
                });
        }
        if (o.contains(QLatin1String("subscriptions")))
            u->subscriptions = wrapped("Exception parsing im user subscriptions: ", [&] {
                return listOf<YammerSubscription>(o.value(QLatin1String("subscriptions")), YammerFactory::subscription);
            });
        return 0;
    });
    return u;
}

// Catches parsing errors itself and returns a record even for an entry that is no object, which
// then keeps its defaults. Attachments are read last, so a bad one costs no other field. The list
// must already hold the meta data, because the liked and favorite marks come from it.
std::shared_ptr<YammerMessage> YammerMessageFactory::createMessage(const QJsonValue& entry, const YammerMessageList& list)
{
    auto m = std::make_shared<YammerMessage>();
    try {
        const QJsonObject o = objectOf(entry, "a message");
        copyText(o, "id", m->id);
        copyText(o, "message_type", m->type);
        copyText(o, "web_url", m->web_url);
        copyText(o, "url", m->url);
        copyText(o, "sender_type", m->sender_type);
        copyText(o, "sender_id", m->sender_id);
        if (present(o.value(QLatin1String("liked_by")))) {
            const QJsonObject liked = o.value(QLatin1String("liked_by")).toObject();
            m->liked_by_count = numberOf(liked.value(QLatin1String("count")));
            m->liked_by_names = getLikedNames(liked.value(QLatin1String("names")));
        }
        // Needs m->id, so it has to come after the id is copied. With liked ids 11 and 12, a
        // message with id "12" is marked as liked.
        m->is_liked = listHas(list.liked_message_ids, m->id);
        m->is_favorite = listHas(list.favorite_message_ids, m->id);
        copyText(o, "group_id", m->group_id);
        copyText(o, "thread_id", m->thread_id);
        copyText(o, "replied_to_id", m->reply_to_id);
        copyText(o, "direct_to_id", m->direct_to_id);
        copyText(o, "client_type", m->client_type);
        copyText(o, "client_url", m->client_url);
        if (present(o.value(QLatin1String("created_at"))))
            m->created_at = dateOf(o.value(QLatin1String("created_at")));
        // A body that is present but not an object sets all three texts to empty.
        if (present(o.value(QLatin1String("body")))) {
            const QJsonObject body = o.value(QLatin1String("body")).toObject();
            m->body_plain = textOf(body.value(QLatin1String("plain")));
            m->body_parsed = textOf(body.value(QLatin1String("parsed")));
            m->body_rich = textOf(body.value(QLatin1String("rich")));
        }
        copyText(o, "title", m->title);
        copyFlag(o, "system_message", m->system_message);
        // Built in full before it is kept: one bad attachment leaves none.
        m->attachments = listOf<YammerAttachment>(o.value(QLatin1String("attachments")), YammerFactory::attachment);
    } catch (const std::exception&) {
        // The record keeps what was read before the failing step.
    }
    return m;
}

// An entry that is not an object gives a pair of empty texts instead of an error, so the number of
// names stays equal to the number of entries.
QList<YammerLikedByNames> YammerMessageFactory::getLikedNames(const QJsonValue& entries)
{
    return listOf<YammerLikedByNames>(entries, [](const QJsonValue& e) {
        const QJsonObject o = e.toObject();
        return YammerLikedByNames{textOf(o.value(QLatin1String("full_name"))), textOf(o.value(QLatin1String("permalink")))};
    });
}

// Fills the cache and returns the list of ids that refers to it. An error in a referenced user,
// bot, group, thread or tag leaves this method, and the records added before it stay in the cache.
YammerMessageList YammerParser::parseMessages(const QJsonValue& answer, CacheManager& cache, const QString& siteBase)
{
    YammerMessageList list = YammerFactory::messageList(answer);
    // The list, like each message below, keeps a plain pointer to the cache, so the cache must
    // outlive them.
    list.cache = &cache;
    const QJsonObject o = answer.toObject();
    const auto message = [&](const QJsonValue& entry) {
        auto m = YammerMessageFactory::createMessage(entry, list);
        m->cache = &cache;
        return m;
    };
    if (o.contains(QLatin1String("references"))) {
        for (const QJsonValue& ref : o.value(QLatin1String("references")).toArray()) {
            // References of different kinds share one array and are told apart by this text. A
            // missing or unknown type matches no branch and the entry is skipped.
            const QString type = ref.toObject().value(QLatin1String("type")).toString();
            if (type == YammerTypes::MESSAGE_TYPE)
                cache.addMessage(message(ref));
            else if (type == YammerTypes::USER_TYPE)
                cache.addUser(stamped(YammerUserFactory::createUser(ref), siteBase));
            else if (type == YammerTypes::BOT_TYPE)
                cache.addBot(stamped(YammerUserFactory::createUser(ref), siteBase));
            else if (type == YammerTypes::GROUP_TYPE)
                cache.addGroup(stamped(YammerFactory::group(ref), siteBase));
            else if (type == YammerTypes::THREAD_TYPE)
                cache.addThread(YammerFactory::thread(ref));
            else if (type == YammerTypes::TAG_TYPE)
                cache.addTag(YammerFactory::tag(ref));
        }
    }
    // The page's own messages are added after the references, so when an id occurs in both, the
    // page's record replaces the referenced one.
    if (o.contains(QLatin1String("messages")))
        for (const QJsonValue& m : o.value(QLatin1String("messages")).toArray())
            cache.addMessage(message(m));
    return list;
}

// Builds the user and then completes the parts that need the site's base or their own error
// handling. An error in the user itself goes to the caller; an error in a single membership does
// not.
std::shared_ptr<YammerCurrentUser> YammerParser::parseCurrentUser(const QJsonValue& answer, const QString& siteBase)
{
    auto user = stamped(YammerUserFactory::createCurrentUser(answer), siteBase);
    // The loop takes references because subscriptions are held by value; a copy would lose the
    // base.
    for (YammerSubscription& subscription : user->subscriptions)
        subscription.site_base = siteBase;
    const QJsonObject o = answer.toObject();
    if (o.contains(QLatin1String("group_memberships"))) {
        user->group_memberships.clear();
        for (const QJsonValue& entry : o.value(QLatin1String("group_memberships")).toArray()) {
            // The try is inside the loop so that one bad entry costs only itself. From {"id": 7},
            // the text "x" and {"name": "a"}, one group remains: "x" throws, and the last has an
            // empty id.
            try {
                auto group = stamped(YammerFactory::group(entry), siteBase);
                if (!group->id.isEmpty())
                    user->group_memberships << group;
            } catch (const std::exception&) {
                // Left out, as the groups that have no id.
            }
        }
    }
    return user;
}

} // namespace vx::attendee::yammer
