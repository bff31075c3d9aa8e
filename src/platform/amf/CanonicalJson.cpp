#include "platform/amf/CanonicalJson.h"

#include "platform/amf/Convert.h"
#include "platform/amf/FlexMessages.h"
#include "platform/amf/Record.h"

#include <QtCore/QHash>

#include <cmath>
#include <limits>

namespace vx::platform::amf {

namespace {

QString nameStep(const QString& name)
{
    bool identifier = !name.isEmpty();
    for (qsizetype i = 0; identifier && i < name.size(); ++i) {
        const QChar c = name[i];
        identifier = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || (i > 0 && c >= u'0' && c <= u'9');
    }
    if (identifier)
        return u'.' + name;
    return u'[' + QString::fromUtf8(jsonQuote(name)) + u']';
}

QString indexStep(qsizetype i) { return u'[' + QString::number(i) + u']'; }

const char* externalNote(const QString& alias)
{
    if (alias == QLatin1String(ARRAY_COLLECTION_ALIAS) || alias == QLatin1String(ARRAY_LIST_ALIAS))
        return "IExternalizable; writeExternal writes the source Array as one AMF3 value";
    if (alias == QLatin1String(OBJECT_PROXY_ALIAS))
        return "IExternalizable; writeExternal writes the wrapped Object as one AMF3 value";
    if (alias == QLatin1String(AcknowledgeMessage::SMALL_ALIAS))
        return "ISmallMessage form of flex.messaging.messages.AcknowledgeMessage: flag bytes per class level, then the flagged fields as AMF3 values";
    if (alias == QLatin1String(AsyncMessage::SMALL_ALIAS))
        return "ISmallMessage form of flex.messaging.messages.AsyncMessage: flag bytes per class level, then the flagged fields as AMF3 values";
    if (alias == QLatin1String(CommandMessage::SMALL_ALIAS))
        return "ISmallMessage form of flex.messaging.messages.CommandMessage: flag bytes per class level, then the flagged fields as AMF3 values";
    return nullptr;
}

Json doubleJson(double d)
{
    if (std::isnan(d))
        return Json::fromString(QStringLiteral("NaN"));
    if (std::isinf(d))
        return Json::fromString(d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
    if (d == 0 && std::signbit(d))
        return Json::fromString(QStringLiteral("-0"));
    return Json::fromDouble(d);
}

Json dateJson(double ms)
{
    if (std::isfinite(ms) && ms == std::trunc(ms))
        return Json::fromInteger(ms);
    return doubleJson(ms);
}

Json str(const char* s) { return Json::fromString(QString::fromLatin1(s)); }

// Value to JSON in two passes: the first walks in stream order to find where
// each complex value is first written, the second writes the canonical form.
class Emitter {
public:
    Json run(const Value& v)
    {
        visit(v, QStringLiteral("$"));
        return render(v, QStringLiteral("$"));
    }

private:
    // Record fields are read once, so both passes see the same values.
    const QList<Value>& recordFields(const RecordPtr& r)
    {
        auto it = _recordFields.find(r.get());
        if (it == _recordFields.end()) {
            QList<Value> fields;
            for (int i = 0; i < r->amfFieldNames().size(); ++i)
                fields.append(r->amfGet(i));
            it = _recordFields.insert(r.get(), fields);
        }
        return *it;
    }

    void visit(const Value& v, const QString& path)
    {
        const void* id = v.identity();
        if (!id || _first.contains(id))
            return;
        _first.insert(id, path);
        _alive.append(v);
        switch (v.kind()) {
        case Value::Kind::Array: {
            auto a = v.array();
            for (const auto& [key, item] : a->assoc) // the associative part comes first on the wire
                visit(item, path + nameStep(key));
            for (qsizetype i = 0; i < a->dense.size(); ++i)
                visit(a->dense[i], path + indexStep(i));
            break;
        }
        case Value::Kind::Object:
            for (const auto& [name, item] : v.object()->members)
                visit(item, path + nameStep(name));
            break;
        case Value::Kind::Record: {
            const RecordPtr r = v.record();
            const QList<Value> fields = recordFields(r); // a copy: nested records grow the cache
            for (qsizetype i = 0; i < fields.size(); ++i)
                visit(fields[i], path + nameStep(r->amfFieldNames()[i]));
            break;
        }
        case Value::Kind::Dictionary: {
            auto d = v.dictionary();
            for (qsizetype i = 0; i < d->entries.size(); ++i) {
                visit(d->entries[i].first, path + QStringLiteral("{key:%1}").arg(i));
                visit(d->entries[i].second, path + QStringLiteral("{value:%1}").arg(i));
            }
            break;
        }
        case Value::Kind::VectorObject: {
            auto vo = v.vectorObject();
            for (qsizetype i = 0; i < vo->items.size(); ++i)
                visit(vo->items[i], path + indexStep(i));
            break;
        }
        case Value::Kind::Externalizable: {
            auto e = v.externalizable();
            visit(e->inner, path + QStringLiteral("{inner}"));
            for (const auto& [name, item] : e->members)
                visit(item, path + nameStep(name));
            break;
        }
        default: break;
        }
    }

    Json members(const QList<std::pair<QString, Value>>& list, const QString& path)
    {
        Json j = Json::object();
        for (const auto& [name, item] : list)
            j.add(name, render(item, path + nameStep(name)));
        return j;
    }

    Json render(const Value& v, const QString& path)
    {
        Json j = Json::object();
        switch (v.kind()) {
        case Value::Kind::Undefined: return j.add(QStringLiteral("t"), str("undefined"));
        case Value::Kind::Null: return j.add(QStringLiteral("t"), str("null"));
        case Value::Kind::Bool: return j.add(QStringLiteral("t"), str("bool")).add(QStringLiteral("v"), Json::fromBool(v.toBool()));
        case Value::Kind::Int: return j.add(QStringLiteral("t"), str("int")).add(QStringLiteral("v"), Json::fromInteger(v.toInt()));
        case Value::Kind::Double: return j.add(QStringLiteral("t"), str("double")).add(QStringLiteral("v"), doubleJson(v.toDouble()));
        case Value::Kind::String: return j.add(QStringLiteral("t"), str("string")).add(QStringLiteral("v"), Json::fromString(v.toString()));
        default: break;
        }
        const void* id = v.identity();
        if (!id)
            return j.add(QStringLiteral("t"), str("null"));
        const QString first = _first.value(id);
        if (first != path)
            return j.add(QStringLiteral("t"), str("ref")).add(QStringLiteral("path"), Json::fromString(first));

        switch (v.kind()) {
        case Value::Kind::Date:
            return j.add(QStringLiteral("t"), str("date")).add(QStringLiteral("v"), dateJson(v.dateMs()));
        case Value::Kind::Array: return array(*v.array(), path, std::move(j));
        case Value::Kind::Object: return object(*v.object(), path, std::move(j));
        case Value::Kind::Record: return record(v.record(), path, std::move(j));
        case Value::Kind::ByteArray:
            return j.add(QStringLiteral("t"), str("bytearray"))
                .add(QStringLiteral("hex"), Json::fromString(QString::fromLatin1(v.bytes()->bytes.toHex())));
        case Value::Kind::Xml: {
            auto x = v.xmlValue();
            return j.add(QStringLiteral("t"), str("xml")).add(QStringLiteral("v"), Json::fromString(x->text)).add(QStringLiteral("doc"), Json::fromBool(x->document));
        }
        case Value::Kind::Dictionary: return dictionary(*v.dictionary(), path, std::move(j));
        case Value::Kind::VectorInt:
        case Value::Kind::VectorUInt:
        case Value::Kind::VectorDouble: return numberVector(v, std::move(j));
        case Value::Kind::VectorObject: return objectVector(*v.vectorObject(), path, std::move(j));
        case Value::Kind::Externalizable: return externalizable(*v.externalizable(), path, std::move(j));
        default: return j.add(QStringLiteral("t"), str("null"));
        }
    }

    // The complex kinds, each first met at path; j is the value's object so far.
    Json array(const Array& a, const QString& path, Json j)
    {
        Json dense = Json::array();
        for (qsizetype i = 0; i < a.dense.size(); ++i)
            dense.add(render(a.dense[i], path + indexStep(i)));
        j.add(QStringLiteral("t"), str("array")).add(QStringLiteral("dense"), std::move(dense));
        return j.add(QStringLiteral("assoc"), members(a.assoc, path));
    }

    Json object(const Object& o, const QString& path, Json j)
    {
        Json sealed = Json::array();
        for (const QString& s : o.sealed)
            sealed.add(Json::fromString(s));
        j.add(QStringLiteral("t"), str("object")).add(QStringLiteral("alias"), Json::fromString(o.alias));
        j.add(QStringLiteral("dynamic"), Json::fromBool(o.dynamic)).add(QStringLiteral("sealed"), std::move(sealed));
        return j.add(QStringLiteral("members"), members(o.members, path));
    }

    Json record(const RecordPtr& r, const QString& path, Json j)
    {
        const QList<Value> fields = recordFields(r); // a copy: nested records grow the cache
        Json sealed = Json::array();
        Json m = Json::object();
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const QString& name = r->amfFieldNames()[i];
            sealed.add(Json::fromString(name));
            m.add(name, render(fields[i], path + nameStep(name)));
        }
        j.add(QStringLiteral("t"), str("object")).add(QStringLiteral("alias"), Json::fromString(r->amfAlias()));
        j.add(QStringLiteral("dynamic"), Json::fromBool(false)).add(QStringLiteral("sealed"), std::move(sealed));
        return j.add(QStringLiteral("members"), std::move(m));
    }

    Json dictionary(const Dictionary& d, const QString& path, Json j)
    {
        Json entries = Json::array();
        for (qsizetype i = 0; i < d.entries.size(); ++i) {
            Json pair = Json::array();
            pair.add(render(d.entries[i].first, path + QStringLiteral("{key:%1}").arg(i)));
            pair.add(render(d.entries[i].second, path + QStringLiteral("{value:%1}").arg(i)));
            entries.add(std::move(pair));
        }
        j.add(QStringLiteral("t"), str("dictionary")).add(QStringLiteral("weak"), Json::fromBool(d.weakKeys));
        return j.add(QStringLiteral("entries"), std::move(entries));
    }

    static Json numberVector(const Value& v, Json j)
    {
        if (auto vi = v.vectorInt()) {
            Json items = Json::array();
            for (qint32 i : vi->items)
                items.add(Json::fromInteger(i));
            return j.add(QStringLiteral("t"), str("vector-int")).add(QStringLiteral("fixed"), Json::fromBool(vi->fixed)).add(QStringLiteral("items"), std::move(items));
        }
        if (auto vu = v.vectorUInt()) {
            Json items = Json::array();
            for (quint32 i : vu->items)
                items.add(Json::fromInteger(i));
            return j.add(QStringLiteral("t"), str("vector-uint")).add(QStringLiteral("fixed"), Json::fromBool(vu->fixed)).add(QStringLiteral("items"), std::move(items));
        }
        auto vd = v.vectorDouble();
        Json items = Json::array();
        for (double d : vd->items)
            items.add(doubleJson(d));
        return j.add(QStringLiteral("t"), str("vector-double")).add(QStringLiteral("fixed"), Json::fromBool(vd->fixed)).add(QStringLiteral("items"), std::move(items));
    }

    Json objectVector(const VectorObject& vo, const QString& path, Json j)
    {
        Json items = Json::array();
        for (qsizetype i = 0; i < vo.items.size(); ++i)
            items.add(render(vo.items[i], path + indexStep(i)));
        j.add(QStringLiteral("t"), str("vector-object")).add(QStringLiteral("fixed"), Json::fromBool(vo.fixed));
        return j.add(QStringLiteral("type"), Json::fromString(vo.typeName)).add(QStringLiteral("items"), std::move(items));
    }

    Json externalizable(const Externalizable& e, const QString& path, Json j)
    {
        j.add(QStringLiteral("t"), str("externalizable")).add(QStringLiteral("alias"), Json::fromString(e.alias));
        if (const char* note = externalNote(e.alias))
            j.add(QStringLiteral("note"), str(note));
        if (smallMessageLevels(e.alias) > 0) {
            Json flags = Json::array();
            for (const QByteArray& f : e.flags.isEmpty() ? smallMessageFlags(e.alias, e.members) : e.flags)
                flags.add(Json::fromString(QString::fromLatin1(f.toHex())));
            j.add(QStringLiteral("flags"), std::move(flags));
            return j.add(QStringLiteral("members"), members(e.members, path));
        }
        return j.add(QStringLiteral("inner"), render(e.inner, path + QStringLiteral("{inner}")));
    }

    QHash<const void*, QString> _first;
    QHash<const void*, QList<Value>> _recordFields;
    QList<Value> _alive; // no address is reused while the passes run
};

// JSON to Value: references are resolved once the whole tree is built, by
// walking their path from the root.
class Builder {
public:
    Value run(const Json& j)
    {
        Value root;
        build(j, root, 0);
        for (const Pending& p : _pending) {
            Value target = resolve(root, p.path);
            if (!target.isComplex())
                throw JsonError("canonical JSON: reference '" + p.path.toStdString() + "' does not name an object");
            *p.slot = p.ancestors.contains(target.identity()) ? Value::weakRef(target) : target;
        }
        return root;
    }

private:
    struct Pending {
        Value* slot;
        QString path;
        QList<const void*> ancestors;
    };

    [[noreturn]] static void fail(const std::string& what) { throw JsonError("canonical JSON: " + what); }

    static const Json& field(const Json& j, const char* name)
    {
        const Json* f = j.find(QLatin1String(name));
        if (!f)
            fail(std::string("missing \"") + name + "\"");
        return *f;
    }
    static const Json& typed(const Json& j, const char* name, Json::Type type)
    {
        const Json& f = field(j, name);
        if (f.type != type)
            fail(std::string("\"") + name + "\" has the wrong type");
        return f;
    }
    static bool boolField(const Json& j, const char* name) { return typed(j, name, Json::Type::Bool).boolean; }
    static QString stringField(const Json& j, const char* name) { return typed(j, name, Json::Type::String).string; }

    static double number(const Json& j)
    {
        if (j.type == Json::Type::Number)
            return j.number;
        if (j.type == Json::Type::String) {
            if (j.string == QLatin1String("NaN"))
                return std::numeric_limits<double>::quiet_NaN();
            if (j.string == QLatin1String("Infinity"))
                return std::numeric_limits<double>::infinity();
            if (j.string == QLatin1String("-Infinity"))
                return -std::numeric_limits<double>::infinity();
            if (j.string == QLatin1String("-0"))
                return -0.0;
        }
        fail("number expected");
    }
    static double integer(const Json& j, double min, double max)
    {
        if (j.type != Json::Type::Number || j.number != std::trunc(j.number) || j.number < min || j.number > max)
            fail("integer out of range");
        return j.number;
    }

    void buildMembers(const Json& j, QList<std::pair<QString, Value>>& out, int depth)
    {
        if (j.type != Json::Type::Object)
            fail("members must be an object");
        out.resize(static_cast<qsizetype>(j.members.size()));
        for (std::size_t i = 0; i < j.members.size(); ++i) {
            out[i].first = j.members[i].key;
            build(j.members[i].value, out[i].second, depth + 1);
        }
    }

    void buildList(const Json& j, QList<Value>& out, int depth)
    {
        if (j.type != Json::Type::Array)
            fail("array expected");
        out.resize(static_cast<qsizetype>(j.items.size()));
        for (std::size_t i = 0; i < j.items.size(); ++i)
            build(j.items[i], out[i], depth + 1);
    }

    void build(const Json& j, Value& out, int depth)
    {
        if (depth > 1024)
            fail("nesting too deep");
        if (j.type != Json::Type::Object)
            fail("value must be an object");
        const QString t = stringField(j, "t");
        if (t == QLatin1String("undefined")) {
            out = Value::undefined();
        } else if (t == QLatin1String("null")) {
            out = Value::null();
        } else if (t == QLatin1String("bool")) {
            out = Value(boolField(j, "v"));
        } else if (t == QLatin1String("int")) {
            out = Value(static_cast<qint32>(integer(field(j, "v"), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())));
        } else if (t == QLatin1String("double")) {
            out = Value(number(field(j, "v")));
        } else if (t == QLatin1String("string")) {
            out = Value(stringField(j, "v"));
        } else if (t == QLatin1String("ref")) {
            if (depth == 0)
                fail("the top-level value cannot be a reference");
            _pending.append({&out, stringField(j, "path"), _ancestors});
        } else if (t == QLatin1String("date")) {
            out = Value::date(number(field(j, "v")));
        } else if (t == QLatin1String("bytearray")) {
            out = Value::byteArray(QByteArray::fromHex(stringField(j, "hex").toLatin1()));
        } else if (t == QLatin1String("xml")) {
            out = Value::xml(stringField(j, "v"), boolField(j, "doc"));
        } else {
            buildComplex(t, j, out, depth);
        }
    }

    template <class T> std::shared_ptr<T> enter(Value& out)
    {
        auto p = std::make_shared<T>();
        out = Value(p);
        _ancestors.append(p.get());
        return p;
    }

    void buildComplex(const QString& t, const Json& j, Value& out, int depth)
    {
        if (t == QLatin1String("array")) {
            auto a = enter<Array>(out);
            buildList(field(j, "dense"), a->dense, depth);
            buildMembers(field(j, "assoc"), a->assoc, depth);
        } else if (t == QLatin1String("object")) {
            auto o = enter<Object>(out);
            o->alias = stringField(j, "alias");
            o->dynamic = boolField(j, "dynamic");
            for (const Json& s : typed(j, "sealed", Json::Type::Array).items) {
                if (s.type != Json::Type::String)
                    fail("sealed names must be strings");
                o->sealed.append(s.string);
            }
            buildMembers(field(j, "members"), o->members, depth);
        } else if (t == QLatin1String("dictionary")) {
            auto d = enter<Dictionary>(out);
            d->weakKeys = boolField(j, "weak");
            const Json& entries = typed(j, "entries", Json::Type::Array);
            d->entries.resize(static_cast<qsizetype>(entries.items.size()));
            for (std::size_t i = 0; i < entries.items.size(); ++i) {
                const Json& e = entries.items[i];
                if (e.type != Json::Type::Array || e.items.size() != 2)
                    fail("a dictionary entry is a [key, value] pair");
                build(e.items[0], d->entries[i].first, depth + 1);
                build(e.items[1], d->entries[i].second, depth + 1);
            }
        } else if (t == QLatin1String("vector-int") || t == QLatin1String("vector-uint") || t == QLatin1String("vector-double")) {
            const bool fixed = boolField(j, "fixed");
            const auto& items = typed(j, "items", Json::Type::Array).items;
            if (t == QLatin1String("vector-int")) {
                auto v = enter<VectorInt>(out);
                v->fixed = fixed;
                for (const Json& i : items)
                    v->items.append(static_cast<qint32>(integer(i, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())));
            } else if (t == QLatin1String("vector-uint")) {
                auto v = enter<VectorUInt>(out);
                v->fixed = fixed;
                for (const Json& i : items)
                    v->items.append(static_cast<quint32>(integer(i, 0, std::numeric_limits<quint32>::max())));
            } else {
                auto v = enter<VectorDouble>(out);
                v->fixed = fixed;
                for (const Json& i : items)
                    v->items.append(number(i));
            }
        } else if (t == QLatin1String("vector-object")) {
            auto v = enter<VectorObject>(out);
            v->fixed = boolField(j, "fixed");
            v->typeName = stringField(j, "type");
            buildList(field(j, "items"), v->items, depth);
        } else if (t == QLatin1String("externalizable")) {
            auto e = enter<Externalizable>(out);
            e->alias = stringField(j, "alias");
            if (const Json* flags = j.find(u"flags")) {
                for (const Json& f : flags->items)
                    e->flags.append(QByteArray::fromHex(f.string.toLatin1()));
            }
            if (const Json* inner = j.find(u"inner"))
                build(*inner, e->inner, depth + 1);
            if (const Json* m = j.find(u"members"))
                buildMembers(*m, e->members, depth);
        } else {
            fail("unknown value type \"" + t.toStdString() + "\"");
        }
        _ancestors.removeLast();
    }

    // Walks a path such as $.a[0]{inner}["odd name"]{key:1} from the root.
    static Value resolve(const Value& root, const QString& path)
    {
        auto bad = [&path]() -> Value { fail("bad reference path '" + path.toStdString() + "'"); };
        if (!path.startsWith(u'$'))
            return bad();
        Value current = root;
        qsizetype i = 1;
        while (i < path.size()) {
            const QChar c = path[i];
            if (c == u'.') {
                qsizetype k = i + 1;
                while (k < path.size() && path[k] != u'.' && path[k] != u'[' && path[k] != u'{')
                    ++k;
                current = member(current, path.mid(i + 1, k - i - 1));
                i = k;
            } else if (c == u'[' && i + 1 < path.size() && path[i + 1] == u'"') {
                // A quoted name: find the closing quote, honouring escapes.
                qsizetype k = i + 2;
                while (k < path.size() && path[k] != u'"')
                    k += path[k] == u'\\' ? 2 : 1;
                if (k + 1 >= path.size() || path[k + 1] != u']')
                    return bad();
                const Json name = Json::parse(path.mid(i + 1, k - i).toUtf8());
                current = member(current, name.string);
                i = k + 2;
            } else if (c == u'[') {
                const qsizetype k = path.indexOf(u']', i);
                bool ok = false;
                const qsizetype index = k < 0 ? -1 : path.mid(i + 1, k - i - 1).toLongLong(&ok);
                if (!ok)
                    return bad();
                const QList<Value>* items = nullptr;
                if (auto a = current.array())
                    items = &a->dense;
                else if (auto vo = current.vectorObject())
                    items = &vo->items;
                if (!items || index < 0 || index >= items->size())
                    return bad();
                current = (*items)[index];
                i = k + 1;
            } else if (c == u'{') {
                const qsizetype k = path.indexOf(u'}', i);
                if (k < 0)
                    return bad();
                const QString step = path.mid(i + 1, k - i - 1);
                if (step == QLatin1String("inner")) {
                    auto e = current.externalizable();
                    if (!e)
                        return bad();
                    current = e->inner;
                } else {
                    const bool key = step.startsWith(QLatin1String("key:"));
                    if (!key && !step.startsWith(QLatin1String("value:")))
                        return bad();
                    bool ok = false;
                    const qsizetype index = step.mid(step.indexOf(u':') + 1).toLongLong(&ok);
                    auto d = current.dictionary();
                    if (!ok || !d || index < 0 || index >= d->entries.size())
                        return bad();
                    current = key ? d->entries[index].first : d->entries[index].second;
                }
                i = k + 1;
            } else {
                return bad();
            }
        }
        return current;
    }

    static Value member(const Value& v, const QString& name)
    {
        const QList<std::pair<QString, Value>>* list = nullptr;
        if (auto o = v.object())
            list = &o->members;
        else if (auto a = v.array())
            list = &a->assoc;
        else if (auto e = v.externalizable())
            list = &e->members;
        if (list) {
            for (const auto& m : *list) {
                if (m.first == name)
                    return m.second;
            }
        }
        fail("reference path names no member '" + name.toStdString() + "'");
    }

    QList<Pending> _pending;
    QList<const void*> _ancestors;
};

} // namespace

Json toCanonicalJson(const Value& v)
{
    return Emitter().run(v);
}

Json toCanonicalJson(const Packet& p)
{
    Json headers = Json::array();
    for (const PacketHeader& h : p.headers) {
        Json j = Json::object();
        j.add(QStringLiteral("name"), Json::fromString(h.name)).add(QStringLiteral("mustUnderstand"), Json::fromBool(h.mustUnderstand));
        j.add(QStringLiteral("length"), Json::fromInteger(h.length)).add(QStringLiteral("value"), toCanonicalJson(h.value));
        headers.add(std::move(j));
    }
    Json bodies = Json::array();
    for (const PacketBody& b : p.bodies) {
        Json j = Json::object();
        j.add(QStringLiteral("target"), Json::fromString(b.target)).add(QStringLiteral("response"), Json::fromString(b.response));
        j.add(QStringLiteral("length"), Json::fromInteger(b.length)).add(QStringLiteral("value"), toCanonicalJson(b.value));
        bodies.add(std::move(j));
    }
    Json j = Json::object();
    j.add(QStringLiteral("t"), str("packet")).add(QStringLiteral("version"), Json::fromInteger(p.version));
    return j.add(QStringLiteral("headers"), std::move(headers)).add(QStringLiteral("bodies"), std::move(bodies));
}

Value valueFromCanonicalJson(const Json& j)
{
    return Builder().run(j);
}

bool isPacketJson(const Json& j)
{
    const Json* t = j.find(u"t");
    return t && t->type == Json::Type::String && t->string == QLatin1String("packet");
}

Packet packetFromCanonicalJson(const Json& j)
{
    auto fail = [](const char* what) -> void { throw JsonError(std::string("canonical JSON packet: ") + what); };
    if (!isPacketJson(j))
        fail("\"t\" must be \"packet\"");
    auto get = [&](const Json& o, const char* name, Json::Type type) -> const Json& {
        const Json* f = o.find(QLatin1String(name));
        if (!f || f->type != type)
            throw JsonError(std::string("canonical JSON packet: \"") + name + "\" missing or of the wrong type");
        return *f;
    };
    auto length = [](const Json& o) -> quint32 {
        const Json* l = o.find(u"length");
        if (!l || l->type != Json::Type::Number || l->number < 0 || l->number > UNKNOWN_LENGTH)
            return UNKNOWN_LENGTH;
        return static_cast<quint32>(l->number);
    };
    Packet p;
    const double version = get(j, "version", Json::Type::Number).number;
    if (version < 0 || version > 0xFFFF)
        fail("version out of range");
    p.version = static_cast<quint16>(version);
    for (const Json& h : get(j, "headers", Json::Type::Array).items) {
        PacketHeader header;
        header.name = get(h, "name", Json::Type::String).string;
        header.mustUnderstand = get(h, "mustUnderstand", Json::Type::Bool).boolean;
        header.length = length(h);
        header.value = valueFromCanonicalJson(get(h, "value", Json::Type::Object));
        p.headers.append(std::move(header));
    }
    for (const Json& b : get(j, "bodies", Json::Type::Array).items) {
        PacketBody body;
        body.target = get(b, "target", Json::Type::String).string;
        body.response = get(b, "response", Json::Type::String).string;
        body.length = length(b);
        body.value = valueFromCanonicalJson(get(b, "value", Json::Type::Object));
        p.bodies.append(std::move(body));
    }
    return p;
}

} // namespace vx::platform::amf
