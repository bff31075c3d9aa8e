// The attendee's settings, picture and forum posts, kept for the run as the
// platform's server keeps them, so that what a person saves is what they
// find again.
#include "KeptState.h"

#include "SampleEvent.h"
#include "SampleValues.h"

#include "platform/amf/Convert.h"
#include "platform/runtime/Scheduler.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>

#include <algorithm>

namespace vx::sampleserver {

namespace amf = platform::amf;
using amf::Value;

namespace {

// Names the service whose handlers keepSettings wraps.
const QString USERS = QStringLiteral("UserServiceInterface");
// Serves twice: as the service name of the forum handlers and as the featureType by which forum
// pushes are recognised and sent.
const QString FORUMS = QStringLiteral("ForumServiceInterface");

// Anything that is not a list gives an empty one, so callers can loop without a check. The result
// is a list of its own, which keepPushedHallLinks relies on when it changes the links in place.
QList<Value> itemsOf(const Value& list)
{
    const QList<Value>* items = amf::listItems(list);
    return items ? *items : QList<Value>{};
}

// The value answered, or null for a fault.
Value valueOf(const Answer& answer)
{
    // get_if gives a null pointer instead of throwing when the answer holds something other than a
    // value.
    const Value* value = std::get_if<Value>(&answer);
    return value ? *value : Value::null();
}

// The first field of the business type in the registration forms; null without one.
Value businessField(const Value& forms, const QString& type)
{
    // Forms are searched in order, then the fields of each, so when two fields carry the same type
    // the earlier one counts.
    for (const Value& form : itemsOf(forms))
        for (const Value& field : itemsOf(memberOf(form, QStringLiteral("formFields"))))
            if (memberOf(field, QStringLiteral("businessType")).toString() == type)
                return field;
    return Value::null();
}

// The attendee's own record with the name, company and picture of the saved forms.
Value userInfoAfter(Value info, const Value& forms)
{
    // Pairs a form field's business type with the member of the user record it fills: the userData
    // of the COMPANY field becomes company.
    const struct {
        const char* business;
        const char* member;
    } fields[] = {{"FIRST_NAME", "firstName"}, {"LAST_NAME", "lastName"}, {"COMPANY", "company"}, {"AVATAR", "avatarUrl"}};
    for (const auto& f : fields) {
        const Value field = businessField(forms, QString::fromLatin1(f.business));
        // A form without the field leaves the record's member as the event gave it.
        if (!field.isNull())
            info = withMember(info, QString::fromLatin1(f.member), memberOf(field, QStringLiteral("userData")));
    }
    // The shown name is built after the loop because it needs the names just taken from the forms.
    // A record whose displayName is not an object is returned without one being made up.
    const Value shown = memberOf(info, QStringLiteral("displayName"));
    if (!shown.object())
        return info;
    const QString name = memberOf(info, QStringLiteral("firstName")).toString() + u' '
                         + memberOf(info, QStringLiteral("lastName")).toString();
    // Trimming drops the space left over when the first or last name is empty. The inner calls
    // change the displayName object, the outer one puts it back into the record.
    return withMember(info, QStringLiteral("displayName"),
                      withMember(withMember(shown, QStringLiteral("name"), Value(name.trimmed())),
                                 QStringLiteral("company"), memberOf(info, QStringLiteral("company"))));
}

} // namespace

// Takes the items by value and moves them in, so a caller's own list stays as it was.
Value listOf(QList<Value> items)
{
    auto array = std::make_shared<amf::Array>();
    array->dense = std::move(items);
    return Value(std::move(array));
}

// Each name is entered in sealed and in members in the same order, so the declared names and the
// values stay in step.
Value record(const QString& alias, const QList<std::pair<QString, Value>>& members)
{
    auto object = std::make_shared<amf::Object>();
    object->alias = alias;
    for (const auto& [name, value] : members) {
        object->sealed << name;
        object->members.append({name, value});
    }
    return Value(std::move(object));
}

// Wraps the event's settings handlers so that they read and write the kept state. It has to run
// after those handlers are set: without both the get and the set handler it changes nothing. The
// originals are fetched first and captured, because setHandler then puts the wrappers in their
// place.
void SampleServer::keepSettings()
{
    const OperationHandler answerGet = handlerOf(USERS, QStringLiteral("getMySettings"));
    const OperationHandler answerSet = handlerOf(USERS, QStringLiteral("setMySettings"));
    if (!answerGet || !answerSet)
        return;
    auto kept = _kept;
    setHandler(USERS, QStringLiteral("setMySettings"), [kept, answerGet, answerSet](const QList<Value>& args) {
        Answer answer = answerSet(args);
        // A refused save changes nothing.
        if (!valueOf(answer).toBool())
            return answer;
        const Value update = args.value(0);
        // The first save starts from the event's own settings, later ones from the last saved
        // record, so successive partial updates add up.
        Value saved = kept->settings ? *kept->settings : valueOf(answerGet({}));
        const QString locale = memberOf(update, QStringLiteral("locale")).toString();
        if (!locale.isEmpty() && locale != memberOf(saved, QStringLiteral("locale")).toString())
            kept->locale = locale; // the next sign-in's, as a language chosen on its own
        // Only these members are taken over from the update. One that is null in it keeps its
        // earlier value: an update holding just a timezone leaves registrationDetails alone.
        for (const char* name : {"registrationDetails", "locale", "timezone", "receiveNoteByEmail"}) {
            const Value value = memberOf(update, QString::fromLatin1(name));
            if (!value.isNull())
                saved = withMember(saved, QString::fromLatin1(name), value);
        }
        kept->settings = saved;
        return answer;
    });
    // The kept state is read at each call, so a save shows in the very next answer.
    setHandler(USERS, QStringLiteral("getMySettings"), [kept, answerGet](const QList<Value>& args) {
        // With nothing kept, the event's answer goes out untouched, a fault included.
        if (!kept->settings && kept->locale.isEmpty())
            return answerGet(args);
        const Value settings = kept->settings ? *kept->settings : valueOf(answerGet(args));
        // A kept locale is laid over the settings, whether those are the event's or saved ones.
        return Answer(kept->locale.isEmpty() ? settings
                                             : withMember(settings, QStringLiteral("locale"), Value(kept->locale)));
    });
    // This handler is optional: without it the two settings wrappers above still stand.
    const OperationHandler answerInfo = handlerOf(USERS, QStringLiteral("getMyUserInfo"));
    if (answerInfo)
        setHandler(USERS, QStringLiteral("getMyUserInfo"), [kept, answerInfo](const QList<Value>& args) {
            Answer answer = answerInfo(args);
            // Before the first save, or when the event answers with a fault, there is nothing to
            // merge and the answer passes through.
            if (!kept->settings || !std::get_if<Value>(&answer))
                return answer;
            return Answer(userInfoAfter(valueOf(answer), memberOf(*kept->settings, QStringLiteral("registrationDetails"))));
        });
}

// Lays posts and deletions over the event's forum: listing merges them in, posting stores and
// pushes a message, purging hides one. The event's own list is never altered. It needs the event's
// handlers and named pushes in place beforehand, as the pushed ids are gathered once, here.
void SampleServer::keepForumPosts()
{
    const OperationHandler answerPost = handlerOf(FORUMS, QStringLiteral("postMessage"));
    const OperationHandler answerList = handlerOf(FORUMS, QStringLiteral("getForumMessages"));
    if (!answerPost || !answerList)
        return;
    auto kept = _kept;
    // A post's id is one the forum has not had, nor any message the event pushes.
    double pushedIds = 0;
    for (const Value& pushed : std::as_const(_namedPushes))
        if (memberOf(pushed, QStringLiteral("featureType")).toString() == FORUMS)
            pushedIds = std::max(pushedIds, memberOf(memberOf(pushed, QStringLiteral("flashDTO")), QStringLiteral("messageId")).toDouble());
    // The forum's messages: the event's, then the posts, without the deleted ones.
    const auto messagesOf = [kept, answerList](const QString& forum) {
        // Calls the captured original, since going through the replaced getForumMessages would
        // lead back here. A forum with no posts or deletions yields empty defaults from the
        // hashes.
        QList<Value> all = itemsOf(valueOf(answerList({Value(forum)}))) + kept->posts.value(forum);
        const QSet<double> deleted = kept->deleted.value(forum);
        // The filter runs over the joined list, so a purge hides the event's messages and the
        // attendee's posts alike.
        all.removeIf([&](const Value& m) { return deleted.contains(memberOf(m, QStringLiteral("messageId")).toDouble()); });
        return all;
    };
    setHandler(FORUMS, QStringLiteral("getForumMessages"), [messagesOf](const QList<Value>& args) {
        return Answer(listOf(messagesOf(args.value(0).toString())));
    });
    setHandler(FORUMS, QStringLiteral("postMessage"), [this, kept, answerPost, messagesOf, pushedIds](const QList<Value>& args) {
        Answer answer = answerPost(args);
        // The event's answer is the stored message's pattern: its author and event.
        const Value pattern = valueOf(answer);
        // An answer that is no object, such as a fault, goes back unchanged, and nothing is stored
        // or pushed.
        if (!pattern.object())
            return answer;
        const QString forum = args.value(0).toString();
        const double parent = args.value(1).toDouble();
        double last = pushedIds;
        // A reply takes over its parent's root: answering message 12, whose root is 10, gives root
        // 10, so a whole thread shares one root. If the parent is not in the list, its own id
        // stands as the root. A parent of 0 means a new thread, whose message becomes its own
        // root.
        double root = parent;
        for (const Value& m : messagesOf(forum)) {
            const double id = memberOf(m, QStringLiteral("messageId")).toDouble();
            last = std::max(last, id);
            if (parent != 0 && id == parent)
                root = memberOf(m, QStringLiteral("rootMessageId")).toDouble();
        }
        const double id = last + 1;
        // The time comes from the scheduler's clock, not straight from the system's. The C locale
        // used below keeps the month names English on any machine.
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(platform::runtime::scheduler().currentTimeMs());
        Value message = pattern;
        const QList<std::pair<QString, Value>> members{
            {QStringLiteral("forumPk"), Value(forum)},
            {QStringLiteral("messageId"), Value(id)},
            {QStringLiteral("messageSubject"), Value(args.value(2).toString())},
            {QStringLiteral("messageText"), Value(args.value(3).toString())},
            {QStringLiteral("messageDate"),
             record(QStringLiteral("com.kestrova.proxy.flashproxy.infra.data.DateFDTO"),
                    {{QStringLiteral("dateDisplayName"),
                      Value(QLocale::c().toString(now, QStringLiteral("MMM d, yyyy HH:mm")))}})},
            {QStringLiteral("parnetMessageId"), Value(parent)},
            {QStringLiteral("rootMessageId"), Value(parent == 0 ? id : root)}};
        // Members not listed above, such as the author, stay as the pattern has them.
        for (const auto& [name, value] : members)
            message = withMember(message, name, value);
        kept->posts[forum].append(message);
        // As the platform's server does, every queue hears of the new message once it is stored.
        const Value pushed = record(
            QStringLiteral("com.kestrova.proxy.flashproxy.infra.messages.ServerMessage"),
            {{QStringLiteral("featureType"), Value(FORUMS)}, {QStringLiteral("messageType"), Value("NewForumMessageAdded")},
             {QStringLiteral("entityPK"), Value(forum)}, {QStringLiteral("flashDTO"), message}});
        // The queued call runs from the event loop and not inside this handler. The lambda holds
        // its own copy of the push, since the local one is gone by then.
        QMetaObject::invokeMethod(this, [this, pushed] { pushMessage(pushed, QStringLiteral("forumPost"), {}); },
                                  Qt::QueuedConnection);
        // The poster gets the same message that was stored and that the push carries.
        return Answer(message);
    });
    const OperationHandler answerPurge = handlerOf(FORUMS, QStringLiteral("purgeForumMessage"));
    if (answerPurge)
        setHandler(FORUMS, QStringLiteral("purgeForumMessage"), [kept, answerPurge](const QList<Value>& args) {
            Answer answer = answerPurge(args);
            // Ids are recorded only when the event's handler agrees to the purge. They go into a
            // set, so naming one twice does no harm.
            if (valueOf(answer).toBool())
                for (const Value& id : itemsOf(args.value(1)))
                    kept->deleted[args.value(0).toString()].insert(id.toDouble());
            return answer;
        });
}

// Makes a hall that is entered again show the links as last pushed, not as the event first gave
// them. The kept links are read at each call, so pushes that come after this set-up count too.
void SampleServer::keepPushedHallLinks()
{
    const QString locations = QStringLiteral("LocationServiceInterface");
    const OperationHandler answerHall = handlerOf(locations, QStringLiteral("goToConferenceHall"));
    if (!answerHall)
        return;
    auto kept = _kept;
    setHandler(locations, QStringLiteral("goToConferenceHall"), [kept, answerHall](const QList<Value>& args) {
        Answer answer = answerHall(args);
        const Value hall = valueOf(answer);
        if (kept->hallLinks.isEmpty() || !hall.object())
            return answer;
        QList<Value> links = itemsOf(memberOf(hall, QStringLiteral("hallLinks")));
        // Links are matched by webcastPK and replaced whole. The hall keeps its order and number
        // of links: a pushed link that matches none of them is not added.
        for (Value& link : links) {
            const auto pushed = kept->hallLinks.constFind(memberOf(link, QStringLiteral("webcastPK")).toString());
            if (pushed != kept->hallLinks.cend())
                link = *pushed;
        }
        return Answer(withMember(hall, QStringLiteral("hallLinks"), listOf(links)));
    });
}

} // namespace vx::sampleserver
