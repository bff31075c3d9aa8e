// The sample event: answers of the connection service read from a JSON
// description (see samples/README.md).
#include "SampleEvent.h"

#include "KeptState.h"
#include "OutsideServices.h"
#include "TwitterPages.h"
#include "UrlTunnelPage.h"

#include "platform/amf/Convert.h"
#include "platform/amf/Record.h"
#include "platform/runtime/Scheduler.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QSet>

#include <algorithm>

namespace vx::sampleserver {

namespace amf = platform::amf;
using amf::Value;

Value withMember(const Value& value, const QString& name, const Value& member)
{
    const auto object = value.object();
    if (!object)
        return value;
    auto copy = std::make_shared<amf::Object>(*object);
    for (auto& m : copy->members) {
        if (m.first == name) {
            m.second = member;
            return Value(copy);
        }
    }
    copy->sealed.append(name);
    copy->members.append({name, member});
    return Value(copy);
}

Value memberOf(const Value& value, const QString& name)
{
    if (const auto object = value.object())
        return object->member(name);
    if (const auto record = value.record()) {
        const qsizetype index = record->amfFieldNames().indexOf(name);
        return index < 0 ? Value::null() : record->amfGet(int(index));
    }
    return Value::null();
}

namespace {

constexpr int MAX_DEPTH = 32;

// What {"$now": N} stands for until the answer goes out: the server's time
// then, plus N milliseconds.
const QString NOW_ALIAS = QStringLiteral("$now");
// What {"$throws": record} stands for: the server's answer is the fault of
// that exception (its class the record's alias), not a value.
const QString THROWS_ALIAS = QStringLiteral("$throws");

bool isThrow(const Value& value)
{
    const auto object = value.object();
    return object && object->alias == THROWS_ALIAS;
}

// Whether a rewrite left the value as it was (the same object or array, or a plain value).
bool unchanged(const Value& rewritten, const Value& original)
{
    return rewritten.kind() == original.kind() && rewritten.object() == original.object()
        && rewritten.array() == original.array();
}

// The object or array with each member or item rewritten by `rewrite`; what
// it leaves as it was stays shared, and so does the value when nothing changed.
template <typename Rewrite>
Value withEach(const Value& value, const Rewrite& rewrite)
{
    if (const auto object = value.object()) {
        std::shared_ptr<amf::Object> copy;
        for (qsizetype i = 0; i < object->members.size(); ++i) {
            Value changed = rewrite(object->members[i].second);
            if (unchanged(changed, object->members[i].second))
                continue;
            if (!copy)
                copy = std::make_shared<amf::Object>(*object);
            copy->members[i].second = std::move(changed);
        }
        return copy ? Value(std::move(copy)) : value;
    }
    if (const auto array = value.array()) {
        std::shared_ptr<amf::Array> copy;
        for (qsizetype i = 0; i < array->dense.size(); ++i) {
            Value changed = rewrite(array->dense[i]);
            if (unchanged(changed, array->dense[i]))
                continue;
            if (!copy)
                copy = std::make_shared<amf::Array>(*array);
            copy->dense[i] = std::move(changed);
        }
        return copy ? Value(std::move(copy)) : value;
    }
    return value;
}

// What {"$marks": N, "$answer": record, "$correct": {"FIELD": [optionId, ...]}}
// stands for: the record with the attendee's own choices of the form sent as
// argument N. Each form field (a record with "field" and "fieldOptions") takes
// the selectedByUser and userData of the sent field's option of the same
// optionId; a field "$correct" names gets its quizAnswer's verdict (right when
// exactly those options were chosen) and userOptionIds, and the record's
// studentCourseActivityStateObj the number of fields answered right as its grade.
const QString MARKS_FORM = QStringLiteral("$marks");

bool isMarks(const Value& value)
{
    const auto object = value.object();
    return object && object->alias == MARKS_FORM;
}

QList<Value> itemsOf(const Value& list)
{
    const QList<Value>* items = amf::listItems(list);
    return items ? *items : QList<Value>{};
}

QString numberText(double n)
{
    return QString::number(n, 'g', 17);
}

// The form fields in a value, each once, however deep (within bounds).
void collectFields(const Value& value, QList<Value>& fields, int depth)
{
    if (depth > MAX_DEPTH)
        return;
    if (!memberOf(value, QStringLiteral("fieldOptions")).isNull()) {
        fields << value;
        return;
    }
    if (const auto object = value.object()) {
        for (const auto& member : object->members)
            collectFields(member.second, fields, depth + 1);
    } else if (const auto record = value.record()) {
        for (int i = 0; i < record->amfFieldNames().size(); ++i)
            collectFields(record->amfGet(i), fields, depth + 1);
    } else {
        for (const Value& item : itemsOf(value))
            collectFields(item, fields, depth + 1);
    }
}

struct Marking {
    QHash<QString, QHash<QString, Value>> sent; // by field, by option id: the option sent
    QHash<QString, QSet<double>> correct;       // by field: the options that answer it right
    int right = 0;

    Value field(const Value& field)
    {
        const QString key = numberText(memberOf(field, QStringLiteral("field")).toDouble());
        const QHash<QString, Value> options = sent.value(key);
        auto chosenIds = std::make_shared<amf::Array>();
        QSet<double> chosen;
        QList<Value> marked;
        for (const Value& option : itemsOf(memberOf(field, QStringLiteral("fieldOptions")))) {
            const double id = memberOf(option, QStringLiteral("optionId")).toDouble();
            const Value mine = options.value(numberText(id));
            const bool selected = memberOf(mine, QStringLiteral("selectedByUser")).toBool();
            Value copy = withMember(option, QStringLiteral("selectedByUser"), Value(selected));
            if (const Value text = memberOf(mine, QStringLiteral("userData")); text.kind() == Value::Kind::String)
                copy = withMember(copy, QStringLiteral("userData"), text);
            if (selected) {
                chosen.insert(id);
                chosenIds->dense.append(Value(id));
            }
            marked << copy;
        }
        auto list = std::make_shared<amf::Array>();
        list->dense = marked;
        Value result = withMember(field, QStringLiteral("fieldOptions"), Value(std::move(list)));
        const auto expected = correct.constFind(key);
        const Value verdict = memberOf(result, QStringLiteral("quizAnswer"));
        if (expected == correct.constEnd() || !verdict.object())
            return result;
        const bool isRight = chosen == *expected;
        right += isRight ? 1 : 0;
        return withMember(result, QStringLiteral("quizAnswer"),
                          withMember(withMember(verdict, QStringLiteral("correct"), Value(isRight)),
                                     QStringLiteral("userOptionIds"), Value(std::move(chosenIds))));
    }

    // The value with each of its form fields marked; what holds none is shared.
    Value apply(const Value& value, int depth)
    {
        if (depth > MAX_DEPTH)
            return value;
        if (!memberOf(value, QStringLiteral("fieldOptions")).isNull())
            return field(value);
        return withEach(value, [this, depth](const Value& part) { return apply(part, depth + 1); });
    }
};

// The record of a "$marks" form, marked with the choices of the call's arguments.
Value markedBy(const Value& form, const QList<Value>& args)
{
    const auto object = form.object();
    Marking marking;
    QList<Value> fields;
    collectFields(args.value(object->member(QStringLiteral("argument")).toInt()), fields, 0);
    for (const Value& field : std::as_const(fields)) {
        auto& options = marking.sent[numberText(memberOf(field, QStringLiteral("field")).toDouble())];
        for (const Value& option : itemsOf(memberOf(field, QStringLiteral("fieldOptions"))))
            options.insert(numberText(memberOf(option, QStringLiteral("optionId")).toDouble()), option);
    }
    if (const auto key = object->member(QStringLiteral("correct")).object())
        for (const auto& [field, ids] : key->members)
            for (const Value& id : itemsOf(ids))
                marking.correct[field].insert(id.toDouble());
    Value answer = marking.apply(object->member(QStringLiteral("answer")), 0);
    const Value state = memberOf(answer, QStringLiteral("studentCourseActivityStateObj"));
    if (!marking.correct.isEmpty() && state.object())
        answer = withMember(answer, QStringLiteral("studentCourseActivityStateObj"),
                            withMember(state, QStringLiteral("studentCourseActivityGrade"), Value(marking.right)));
    return answer;
}

// The answer a converted value stands for to a call with these arguments:
// the value, the value marked with the attendee's choices, or the fault of
// the exception it throws.
Answer answerOf(const Value& value, const QList<Value>& args)
{
    if (isMarks(value))
        return Answer(markedBy(value, args));
    if (!isThrow(value))
        return Answer(value);
    const auto object = value.object();
    const Value exception = object->member(QStringLiteral("exception"));
    const auto record = exception.object();
    const QString alias = record ? record->alias : QString();
    const QString className = alias.mid(alias.lastIndexOf(u'.') + 1);
    QString message = object->member(QStringLiteral("message")).toString();
    if (message.isEmpty() && record)
        message = record->member(QStringLiteral("displayMessage")).toString();
    return Answer(ServerFault::exception(className, message, exception));
}

// What {"$answer": A, "$thenPush": "name" or ["name", ...]} stands for: the
// answer A, after which the event's named messages are pushed, as the
// platform's server tells of the change a call has made (a quiz passed).
// Takes the names out and gives back A; any other value is its own answer.
QJsonValue withoutPushes(const QJsonValue& value, QStringList& pushes)
{
    const QJsonObject form = value.toObject();
    if (!value.isObject() || !form.contains(QLatin1String("$thenPush")))
        return value;
    const QJsonValue names = form.value(QLatin1String("$thenPush"));
    for (const QJsonValue& name : names.isArray() ? names.toArray() : QJsonArray{names})
        pushes << name.toString();
    return form.value(QLatin1String("$answer"));
}

double serverNow()
{
    return double(platform::runtime::scheduler().currentTimeMs());
}

// The value with every time placeholder replaced by the time `nowMs` plus its
// offset; what holds none is shared, not copied.
Value stamped(const Value& value, double nowMs)
{
    if (const auto object = value.object(); object && object->alias == NOW_ALIAS)
        return Value(nowMs + object->member(QStringLiteral("offset")).toDouble());
    return withEach(value, [nowMs](const Value& part) { return stamped(part, nowMs); });
}

// What {"$date": {"days": N, "at": "HH:mm", "format": "..."}} stands for: the
// text of the day N days from the day the event is loaded (before it when N
// is negative), at that time of day, written in the format (English names),
// so that what is upcoming stays upcoming whenever the sample runs.
const QString DATE_FORM = QStringLiteral("$date");

struct Reader {
    QJsonObject records;
    QString base;
    double loadedAtMs = 0; // the server's time when the event is loaded
    QString rtmp;
    QString chat;
    QString error;
    bool timed = false; // a time placeholder was converted since this was last cleared
    QHash<QString, Value> shared; // the records named by "$shared", converted once

    QString dateText(const QJsonObject& form)
    {
        const QJsonValue days = form.value(QLatin1String("days"));
        const QTime at = QTime::fromString(form.value(QLatin1String("at")).toString(QStringLiteral("00:00")),
                                           QStringLiteral("HH:mm"));
        const QString format = form.value(QLatin1String("format")).toString();
        if (!days.isDouble() || days.toDouble() != double(days.toInt()) || !at.isValid() || format.isEmpty()) {
            error = QStringLiteral("$date takes whole days, a time \"HH:mm\" and a format");
            return {};
        }
        const QDate day = QDateTime::fromMSecsSinceEpoch(qint64(loadedAtMs)).date().addDays(days.toInt());
        return QLocale::c().toString(QDateTime(day, at), format);
    }

    Value convert(const QJsonValue& json, int depth)
    {
        if (depth > MAX_DEPTH) {
            error = QStringLiteral("nested too deeply (or a $ref cycle)");
            return Value();
        }
        switch (json.type()) {
        case QJsonValue::Null:
        case QJsonValue::Undefined: return Value::null();
        case QJsonValue::Bool: return Value(json.toBool());
        case QJsonValue::Double: return amf::toValue(json.toDouble());
        case QJsonValue::String: {
            QString text = json.toString();
            text.replace(QLatin1String("${base}"), base);
            text.replace(QLatin1String("${rtmp}"), rtmp);
            text.replace(QLatin1String("${chat}"), chat);
            return Value(text);
        }
        case QJsonValue::Array: {
            auto array = std::make_shared<amf::Array>();
            for (const QJsonValue& item : json.toArray())
                array->dense.append(convert(item, depth + 1));
            return Value(std::move(array));
        }
        case QJsonValue::Object: {
            const QJsonObject o = json.toObject();
            if (o.contains(QLatin1String("$now"))) {
                const QJsonValue offset = o.value(QLatin1String("$now"));
                if (!offset.isDouble()) {
                    error = QStringLiteral("$now takes a number of milliseconds");
                    return Value();
                }
                timed = true;
                auto placeholder = std::make_shared<amf::Object>();
                placeholder->alias = NOW_ALIAS;
                placeholder->sealed = QStringList{QStringLiteral("offset")};
                placeholder->members = {{QStringLiteral("offset"), Value(offset.toDouble())}};
                return Value(std::move(placeholder));
            }
            if (o.contains(DATE_FORM))
                return Value(dateText(o.value(DATE_FORM).toObject()));
            if (o.contains(THROWS_ALIAS)) {
                const QJsonValue thrown = o.value(THROWS_ALIAS);
                if (!thrown.isObject() || thrown.toObject().value(QLatin1String("$alias")).toString().isEmpty()) {
                    error = QStringLiteral("$throws takes an exception record with its $alias");
                    return Value();
                }
                auto placeholder = std::make_shared<amf::Object>();
                placeholder->alias = THROWS_ALIAS;
                placeholder->sealed = QStringList{QStringLiteral("exception"), QStringLiteral("message")};
                placeholder->members = {{QStringLiteral("exception"), convert(thrown, depth + 1)},
                                        {QStringLiteral("message"), Value(o.value(QLatin1String("$message")).toString())}};
                return Value(std::move(placeholder));
            }
            if (o.contains(MARKS_FORM)) {
                const QJsonValue argument = o.value(MARKS_FORM);
                const QJsonObject key = o.value(QLatin1String("$correct")).toObject();
                bool keyRead = true;
                for (auto it = key.begin(); it != key.end(); ++it)
                    keyRead = keyRead && it.value().isArray();
                if (!argument.isDouble() || argument.toDouble() < 0 || argument.toDouble() != double(argument.toInt())
                    || !o.value(QLatin1String("$answer")).isObject() || !keyRead) {
                    error = QStringLiteral("$marks takes an argument index, a record $answer and $correct option ids by field");
                    return Value();
                }
                auto placeholder = std::make_shared<amf::Object>();
                placeholder->alias = MARKS_FORM;
                placeholder->sealed = QStringList{QStringLiteral("argument"), QStringLiteral("answer"), QStringLiteral("correct")};
                placeholder->members = {{QStringLiteral("argument"), Value(argument.toInt())},
                                        {QStringLiteral("answer"), convert(o.value(QLatin1String("$answer")), depth + 1)},
                                        {QStringLiteral("correct"), convert(key, depth + 1)}};
                return Value(std::move(placeholder));
            }
            // The record converted once and named again wherever it comes:
            // one value the answer holds by reference, as a server that
            // shares its objects writes it.
            if (o.contains(QLatin1String("$shared"))) {
                const QString name = o.value(QLatin1String("$shared")).toString();
                if (const auto it = shared.constFind(name); it != shared.constEnd())
                    return *it;
                if (!records.contains(name)) {
                    error = QStringLiteral("unknown record '%1'").arg(name);
                    return Value();
                }
                // The name takes no level of its own: a graph as deep as the
                // decoder takes is written as deep.
                const Value value = convert(records.value(name), depth);
                shared.insert(name, value);
                return value;
            }
            if (o.contains(QLatin1String("$ref"))) {
                const QString name = o.value(QLatin1String("$ref")).toString();
                if (!records.contains(name)) {
                    error = QStringLiteral("unknown record '%1'").arg(name);
                    return Value();
                }
                return convert(records.value(name), depth + 1);
            }
            // Typed by its alias; the client decodes it into its record class by field name.
            auto object = std::make_shared<amf::Object>();
            object->alias = o.value(QLatin1String("$alias")).toString();
            for (auto it = o.begin(); it != o.end(); ++it) {
                if (it.key().startsWith(u'$'))
                    continue;
                object->sealed.append(it.key());
                object->members.append({it.key(), convert(it.value(), depth + 1)});
            }
            return Value(std::move(object));
        }
        }
        return Value();
    }
};

// A member reached by a dotted path ("summaryInfo.firstName"); null when
// any step is missing.
Value memberAt(const Value& value, const QString& path)
{
    Value at = value;
    for (const QString& step : path.split(u'.'))
        at = memberOf(at, step);
    return at;
}

// An answer that finds by the text sent: {"$search": N, "$in": "list",
// "$fields": ["path", ...], "$answer": record, "$echo": "member",
// "$fewer": {"member": value, ...}}. The record's list keeps the items in
// which every word of argument N is found (ignoring case) in one of the
// fields; an empty text keeps them all. The text sent goes into "$echo";
// when items were left out, the members of "$fewer" take their values.
struct SearchForm {
    int argument = 0;
    QString list;
    QStringList fields;
    QString echo;
    Value answer;
    QList<QPair<QString, Value>> fewer;

    Value answerFor(const QString& sent) const
    {
        const auto record = answer.object();
        if (!record)
            return answer;
        auto copy = std::make_shared<amf::Object>(*record);
        const QStringList words = sent.simplified().split(u' ', Qt::SkipEmptyParts);
        const auto found = [&](const Value& item) {
            for (const QString& word : words) {
                bool any = false;
                for (const QString& field : fields)
                    any = any || memberAt(item, field).toString().contains(word, Qt::CaseInsensitive);
                if (!any)
                    return false;
            }
            return true;
        };
        bool dropped = false;
        for (auto& [name, member] : copy->members) {
            if (name == echo)
                member = Value(sent);
            const auto items = member.array();
            if (name != list || !items)
                continue;
            auto kept = std::make_shared<amf::Array>();
            for (const Value& item : items->dense)
                if (found(item))
                    kept->dense.append(item);
            dropped = kept->dense.size() < items->dense.size();
            member = Value(std::move(kept));
        }
        if (dropped)
            for (const auto& [name, value] : fewer)
                for (auto& [have, member] : copy->members)
                    if (have == name)
                        member = value;
        return Value(std::move(copy));
    }
};

// The server's answer to a sign-in with a ticket it does not know.
ServerFault signInRefusal()
{
    auto refusal = std::make_shared<amf::Object>();
    refusal->alias = QStringLiteral("com.kestrova.proxy.flashproxy.infra.exceptions.SystemException");
    refusal->sealed = QStringList{QStringLiteral("message"), QStringLiteral("name"), QStringLiteral("errorCode"),
                                  QStringLiteral("displayMessage")};
    refusal->members = {{QStringLiteral("message"), Value("unknown ticket")},
                        {QStringLiteral("name"), Value("SystemException")},
                        {QStringLiteral("errorCode"), Value("INVALID_TICKET")},
                        {QStringLiteral("displayMessage"), Value("The session ticket is not valid.")}};
    return ServerFault::exception(QStringLiteral("SystemException"), QStringLiteral("unknown ticket"), Value(refusal));
}

// An answer chosen by the call's arguments: {"$byArgument": N or [N, M, ...],
// "$cases": {...}, "$otherwise": ...}, or several of them as {"$anyOf": [...]}.
bool isByArgument(const QJsonObject& form)
{
    return form.contains(QLatin1String("$byArgument")) || form.contains(QLatin1String("$anyOf"));
}

QJsonArray groupsOf(const QJsonObject& form)
{
    return form.contains(QLatin1String("$anyOf")) ? form.value(QLatin1String("$anyOf")).toArray() : QJsonArray{form};
}

// The argument indices a group is chosen by; none when they are not indices.
QList<int> selectorOf(const QJsonObject& group)
{
    const QJsonValue by = group.value(QLatin1String("$byArgument"));
    QList<int> indices;
    const QJsonArray list = by.isArray() ? by.toArray() : QJsonArray{by};
    for (const QJsonValue& v : list) {
        if (!v.isDouble() || v.toDouble() < 0 || v.toDouble() != double(v.toInt()))
            return {};
        indices << v.toInt();
    }
    return indices;
}

// The event's further parts: every JSON file of its directory "parts", in name
// order, each with records, answers and named pushes of its own, merged into
// those of event.json. A name given twice is refused.
bool mergeParts(const QString& directory, QJsonObject& records, QJsonObject& answers, QJsonObject& pushes,
                QJsonObject& tunnel, QString& why)
{
    const QDir parts(QDir(directory).filePath(QStringLiteral("parts")));
    const QStringList files = parts.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile file(parts.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            why = QStringLiteral("cannot read %1").arg(file.fileName());
            return false;
        }
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
        if (!doc.isObject()) {
            why = QStringLiteral("%1: %2").arg(file.fileName(), parseError.errorString());
            return false;
        }
        const QJsonObject root = doc.object();
        const auto merge = [&](QJsonObject& into, const QJsonObject& from, const QString& what) {
            for (auto it = from.begin(); it != from.end(); ++it) {
                if (into.contains(it.key())) {
                    why = QStringLiteral("%1: %2 '%3' is given twice").arg(name, what, it.key());
                    return false;
                }
                into.insert(it.key(), it.value());
            }
            return true;
        };
        if (!merge(records, root.value(QLatin1String("records")).toObject(), QStringLiteral("record"))
            || !merge(pushes, root.value(QLatin1String("pushes")).toObject(), QStringLiteral("push"))
            || !merge(tunnel, root.value(QLatin1String("tunnel")).toObject(), QStringLiteral("tunnel host")))
            return false;
        const QJsonObject more = root.value(QLatin1String("answers")).toObject();
        for (auto d = more.begin(); d != more.end(); ++d) {
            QJsonObject operations = answers.value(d.key()).toObject();
            QJsonObject added = d.value().toObject();
            // An operation answered by argument in two parts takes the cases
            // of both, each case once; cases chosen by other arguments join as
            // a group of their own.
            for (auto op = added.begin(); op != added.end();) {
                const QJsonObject mine = op.value().toObject();
                const QJsonObject theirs = operations.value(op.key()).toObject();
                if (!isByArgument(mine) || !isByArgument(theirs)) {
                    ++op;
                    continue;
                }
                const QString what = d.key() + QLatin1Char('.') + op.key();
                QJsonArray groups = groupsOf(theirs);
                const QLatin1String casesKey("$cases"), otherwise("$otherwise");
                for (const QJsonValue& g : std::as_const(groups)) {
                    if (mine.contains(otherwise) && g.toObject().contains(otherwise)) {
                        why = QStringLiteral("%1: %2 $otherwise is given twice").arg(name, what);
                        return false;
                    }
                }
                bool joined = false;
                for (qsizetype i = 0; i < groups.size() && !joined; ++i) {
                    QJsonObject group = groups.at(i).toObject();
                    if (selectorOf(group) != selectorOf(mine) || group.value(QLatin1String("$byField")) != mine.value(QLatin1String("$byField")))
                        continue;
                    QJsonObject cases = group.value(casesKey).toObject();
                    if (!merge(cases, mine.value(casesKey).toObject(), what + QStringLiteral(" case")))
                        return false;
                    group.insert(casesKey, cases);
                    if (mine.contains(otherwise))
                        group.insert(otherwise, mine.value(otherwise));
                    groups[i] = group;
                    joined = true;
                }
                if (!joined)
                    groups.append(mine);
                operations.insert(op.key(), groups.size() == 1 ? groups.first().toObject()
                                                               : QJsonObject{{QStringLiteral("$anyOf"), groups}});
                op = added.erase(op);
            }
            if (!merge(operations, added, d.key() + QStringLiteral(" operation")))
                return false;
            answers.insert(d.key(), operations);
        }
    }
    return true;
}

} // namespace

bool SampleServer::loadEvent(const QString& directory, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QFile file(QDir(directory).filePath(QStringLiteral("event.json")));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(file.fileName()));
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isObject())
        return fail(QStringLiteral("%1: %2").arg(file.fileName(), parseError.errorString()));
    const QJsonObject root = doc.object();
    setStaticDirectory(QFileInfo(QDir(directory).filePath(QStringLiteral("static"))).canonicalFilePath());

    Reader reader;
    reader.records = root.value(QLatin1String("records")).toObject();
    QJsonObject answers = root.value(QLatin1String("answers")).toObject();
    QJsonObject pushes = root.value(QLatin1String("pushes")).toObject();
    QString why;
    // The tunnelling page's scripted outside hosts, by name ("yammer").
    QJsonObject tunnel;
    if (!mergeParts(directory, reader.records, answers, pushes, tunnel, why))
        return fail(why);
    if (tunnel.contains(QLatin1String("yammer"))) {
        // The pages name the sample's own pictures by "${base}".
        const QByteArray pages = QJsonDocument(tunnel.value(QLatin1String("yammer")).toObject())
                                     .toJson(QJsonDocument::Compact)
                                     .replace("${base}", baseUrl().toUtf8());
        if (!urlTunnelPage().loadYammer(QJsonDocument::fromJson(pages).object(), &why))
            return fail(QStringLiteral("tunnel: %1").arg(why));
    }
    const QString linkedIn = QDir(directory).filePath(QStringLiteral("linkedin.json"));
    if (QFileInfo::exists(linkedIn) && !outsideServices().loadLinkedIn(linkedIn, &why))
        return fail(QStringLiteral("%1: %2").arg(linkedIn, why));
    reader.base = baseUrl();
    reader.loadedAtMs = serverNow();
    reader.rtmp = _rtmpBase;
    reader.chat = _chatServer;
    const QJsonObject keys = root.value(QLatin1String("keys")).toObject();
    _eventKeys.clear();
    for (auto it = keys.begin(); it != keys.end(); ++it)
        _eventKeys.insert(it.key(), it.value().toString().replace(QLatin1String("${base}"), reader.base));

    const QString connection = QStringLiteral("FlashClientConnectionInterface");
    const QString signIn = QStringLiteral("initMobileClientWithDetection");
    QStringList pushesAfterAnswers; // checked once the named pushes are read
    for (auto d = answers.begin(); d != answers.end(); ++d) {
        const QJsonObject operations = d.value().toObject();
        for (auto op = operations.begin(); op != operations.end(); ++op) {
            const QJsonObject form = op.value().toObject();
            if (form.contains(QLatin1String("$search"))) {
                SearchForm search;
                const QJsonValue argument = form.value(QLatin1String("$search"));
                search.argument = argument.toInt(-1);
                search.list = form.value(QLatin1String("$in")).toString();
                for (const QJsonValue& field : form.value(QLatin1String("$fields")).toArray())
                    search.fields << field.toString();
                search.echo = form.value(QLatin1String("$echo")).toString();
                reader.timed = false;
                search.answer = reader.convert(form.value(QLatin1String("$answer")), 0);
                const QJsonObject fewer = form.value(QLatin1String("$fewer")).toObject();
                for (auto f = fewer.begin(); f != fewer.end(); ++f)
                    search.fewer.append({f.key(), reader.convert(f.value(), 0)});
                if (reader.error.isEmpty() && (!argument.isDouble() || search.argument < 0 || search.list.isEmpty()
                                               || search.fields.isEmpty() || !search.answer.object()))
                    reader.error = QStringLiteral("$search takes an argument index, $in, $fields and a record $answer");
                if (reader.error.isEmpty() && reader.timed)
                    reader.error = QStringLiteral("$now has no place in a $search answer");
                if (!reader.error.isEmpty())
                    return fail(QStringLiteral("%1.%2: %3").arg(d.key(), op.key(), reader.error));
                setHandler(d.key(), op.key(), [search](const QList<Value>& args) {
                    const Value sent = search.argument < args.size() ? args[search.argument] : Value();
                    return Answer(search.answerFor(sent.toString()));
                });
                continue;
            }
            if (isByArgument(form)) {
                // One answer per value of some arguments, e.g. a dictionary per
                // locale, or a page per key and start index.
                struct Group {
                    QList<int> indices;
                    QHash<QString, Value> cases;
                    QString field; // "$byField": an object argument is chosen by this member
                    QHash<QString, QStringList> pushes; // by case: what is pushed after the answer
                };
                QList<Group> groups;
                Value otherwise = Value::null();
                QStringList otherwisePushes;
                reader.timed = false;
                for (const QJsonValue& g : groupsOf(form)) {
                    const QJsonObject group = g.toObject();
                    Group built{selectorOf(group), {}, group.value(QLatin1String("$byField")).toString(), {}};
                    if (built.indices.isEmpty())
                        return fail(QStringLiteral("%1.%2: $byArgument is not an index or a list of them")
                                        .arg(d.key(), op.key()));
                    const QJsonObject jsonCases = group.value(QLatin1String("$cases")).toObject();
                    for (auto c = jsonCases.begin(); c != jsonCases.end(); ++c) {
                        QStringList then;
                        built.cases.insert(c.key(), reader.convert(withoutPushes(c.value(), then), 0));
                        if (!then.isEmpty())
                            built.pushes.insert(c.key(), then);
                    }
                    if (group.contains(QLatin1String("$otherwise")))
                        otherwise = reader.convert(withoutPushes(group.value(QLatin1String("$otherwise")), otherwisePushes), 0);
                    for (const QStringList& then : std::as_const(built.pushes))
                        pushesAfterAnswers << then;
                    groups << built;
                }
                pushesAfterAnswers << otherwisePushes;
                // The group chosen by the most arguments is asked first.
                std::stable_sort(groups.begin(), groups.end(),
                                 [](const Group& a, const Group& b) { return a.indices.size() > b.indices.size(); });
                const bool refuseOthers = d.key() == connection && op.key() == signIn;
                if (!reader.error.isEmpty())
                    return fail(QStringLiteral("%1.%2: %3").arg(d.key(), op.key(), reader.error));
                const bool timed = reader.timed;
                setHandler(d.key(), op.key(), [this, groups, otherwise, otherwisePushes, refuseOthers,
                                               timed](const QList<Value>& args) {
                    for (const Group& group : groups) {
                        QStringList texts;
                        for (const int index : group.indices) {
                            // A number matches its decimal text ("50", "1234567"), as a page's start or an id.
                            Value arg = index < args.size() ? args[index] : Value();
                            if (!group.field.isEmpty())
                                arg = memberOf(arg, group.field);
                            texts << (arg.isNumber() ? QString::number(arg.toDouble(), 'g', 17) : arg.toString());
                        }
                        const QString key = texts.join(QLatin1Char('|'));
                        const auto found = group.cases.constFind(key);
                        if (found != group.cases.constEnd()) {
                            pushAfterAnswer(group.pushes.value(key));
                            return answerOf(timed ? stamped(*found, serverNow()) : *found, args);
                        }
                    }
                    // A sign-in with a ticket the event does not know is refused.
                    if (refuseOthers)
                        return Answer(signInRefusal());
                    pushAfterAnswer(otherwisePushes);
                    return answerOf(timed ? stamped(otherwise, serverNow()) : otherwise, args);
                });
                continue;
            }
            reader.timed = false;
            QStringList then;
            const Value answer = reader.convert(withoutPushes(op.value(), then), 0);
            if (!reader.error.isEmpty())
                return fail(QStringLiteral("%1.%2: %3").arg(d.key(), op.key(), reader.error));
            pushesAfterAnswers << then;
            if (!then.isEmpty())
                setHandler(d.key(), op.key(), [this, answer, then, timed = reader.timed](const QList<Value>& args) {
                    pushAfterAnswer(then);
                    return answerOf(timed ? stamped(answer, serverNow()) : answer, args);
                });
            else if (reader.timed)
                setHandler(d.key(), op.key(),
                           [answer](const QList<Value>& args) { return answerOf(stamped(answer, serverNow()), args); });
            else if (isThrow(answer) || isMarks(answer))
                setHandler(d.key(), op.key(), [answer](const QList<Value>& args) { return answerOf(answer, args); });
            else
                setAnswer(d.key(), op.key(), answer);
        }
    }

    // Named pushed messages: each a ServerMessage whose number the server gives when pushing it.
    _namedPushes.clear();
    _pushSequence.clear();
    for (auto it = pushes.begin(); it != pushes.end(); ++it) {
        QJsonObject message = it.value().toObject();
        message.insert(QStringLiteral("$alias"), QStringLiteral("com.kestrova.proxy.flashproxy.infra.messages.ServerMessage"));
        reader.timed = false;
        const Value value = reader.convert(message, 0);
        if (reader.timed)
            reader.error = QStringLiteral("$now is for answers only");
        if (!reader.error.isEmpty() || !value.object())
            return fail(QStringLiteral("push %1: %2").arg(it.key(), reader.error));
        _namedPushes.insert(it.key(), value);
    }
    for (const QString& name : std::as_const(pushesAfterAnswers))
        if (!_namedPushes.contains(name))
            return fail(QStringLiteral("$thenPush names %1, which is no push of the event").arg(name));

    // Twitter's search on the tunnelling page, and the sign-in address pushed after its ask.
    if (tunnel.contains(QLatin1String("twitter"))
        && !installTwitter(*this, twitterPages(), tunnel.value(QLatin1String("twitter")).toObject(), &why))
        return fail(QStringLiteral("tunnel: %1").arg(why));

    // The sign-in is refused unless it carries the event's ticket.
    const QString ticket = _eventKeys.value(QStringLiteral("ticket"));
    const QJsonValue signInAnswer = answers.value(connection).toObject().value(signIn);
    if (!ticket.isEmpty() && signInAnswer.isObject() &&
        !isByArgument(signInAnswer.toObject())) {
        const Value connectResult = reader.convert(signInAnswer, 0);
        setHandler(connection, signIn, [ticket, connectResult](const QList<Value>& args) {
            if (args.size() >= 3 && args[2].toString() == ticket)
                return Answer(stamped(connectResult, serverNow()));
            return Answer(signInRefusal());
        });
    }

    // The attendee's language, as setMyLocale stores it for the next
    // sign-in: its user window then carries that locale, and the captions
    // asked for without a locale are those of the stored one. Kept until the
    // event is loaded again, as everything the attendee tells the server.
    _kept = std::make_shared<KeptState>();
    const QString users = QStringLiteral("UserServiceInterface");
    const QString setMyLocale = QStringLiteral("setMyLocale");
    if (answers.value(users).toObject().contains(setMyLocale) && hasHandler(connection, signIn)) {
        auto kept = _kept;
        setHandler(users, setMyLocale, [kept](const QList<Value>& args) {
            kept->locale = args.value(0).toString();
            return Answer(Value::null());
        });
        const OperationHandler answerSignIn = handlerOf(connection, signIn);
        setHandler(connection, signIn, [kept, answerSignIn](const QList<Value>& args) {
            Answer answer = answerSignIn(args);
            const auto* result = std::get_if<Value>(&answer);
            if (kept->locale.isEmpty() || !result)
                return answer;
            return Answer(withMember(*result, QStringLiteral("userWindow"),
                                     withMember(memberOf(*result, QStringLiteral("userWindow")),
                                                QStringLiteral("locale"), Value(kept->locale))));
        });
        const QString exhibition = QStringLiteral("ExhibitionServiceInterface");
        const OperationHandler captionsOf = handlerOf(exhibition, QStringLiteral("getDictionaryWithSpecificLocale"));
        const OperationHandler captions = handlerOf(exhibition, QStringLiteral("getDictionary"));
        if (captionsOf && captions)
            setHandler(exhibition, QStringLiteral("getDictionary"), [kept, captions, captionsOf](const QList<Value>& args) {
                return kept->locale.isEmpty() ? captions(args) : captionsOf({Value(kept->locale)});
            });
    }
    // A sign-in opens a new session, whose queue a client numbers from its
    // first message: the pushes to its destination count from 0 again. A
    // reconnection keeps its session, and the numbers go on.
    if (hasHandler(connection, signIn)) {
        const OperationHandler answerSignIn = handlerOf(connection, signIn);
        setHandler(connection, signIn, [this, answerSignIn](const QList<Value>& args) {
            Answer answer = answerSignIn(args);
            if (const auto* result = std::get_if<Value>(&answer)) {
                const QString destination =
                    memberOf(memberOf(*result, QStringLiteral("initInfo")), QStringLiteral("destinationName")).toString();
                if (!destination.isEmpty())
                    _pushSequence.remove(destination);
            }
            return answer;
        });
    }
    keepSettings();
    keepForumPosts();
    keepPushedHallLinks();
    return true;
}

} // namespace vx::sampleserver
